#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <utility>

/// The exception of the communication and support layers: a code (errno, or 0) and a text. Thrown by
/// value and caught by reference to TV_BaseExc; what() gives the text too.
class TV_BaseExc : public std::exception
{
public:
    /// Longest formatted part of a text; longer ones are cut.
    static constexpr size_t kMaxFormatted = 2047;

    /// Formats the text, then reads errno as the code and appends SystemErrorText(code) with no
    /// separator: "CComBase::Open - CreateFile - " becomes "CComBase::Open - CreateFile - Error: 2 - ...".
    explicit TV_BaseExc(const char* format, ...) __attribute__((format(printf, 2, 3)));
    ~TV_BaseExc() override;
    TV_BaseExc(const TV_BaseExc&) = default;
    TV_BaseExc& operator=(const TV_BaseExc&) = default;

    int32_t Code() const noexcept { return m_code; }
    const std::string& Text() const noexcept { return m_text; }
    const char* what() const noexcept override { return m_text.c_str(); }

protected:
    /// For the derived classes, which fix code and text themselves.
    struct Prepared
    {
    };
    TV_BaseExc(Prepared, int32_t code, std::string text);
    void SetText(std::string text) { m_text = std::move(text); }

private:
    int32_t m_code = 0;
    std::string m_text;
};
