#pragma once

#include <cstdint>
#include <memory>

/// An owned byte buffer of fixed size, zero-filled at construction.
class TV_MsgBuf
{
public:
    /// Throws TV_StringFormatExc when the bytes cannot be allocated.
    explicit TV_MsgBuf(uint32_t size);
    virtual ~TV_MsgBuf();
    TV_MsgBuf(const TV_MsgBuf&) = delete;
    TV_MsgBuf& operator=(const TV_MsgBuf&) = delete;

    uint32_t Size() const noexcept { return m_size; }
    unsigned char* Data() noexcept { return m_data.get(); }
    const unsigned char* Data() const noexcept { return m_data.get(); }

private:
    uint32_t m_size;
    std::unique_ptr<unsigned char[]> m_data;
};
