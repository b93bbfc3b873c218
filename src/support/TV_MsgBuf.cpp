/*
 * Allocates the zeroed bytes with the non-throwing new, so that a failure surfaces as
 * TV_StringFormatExc with the size in its text.
 */
#include "support/TV_MsgBuf.h"

#include "support/TV_StringFormatExc.h"

#include <new>

TV_MsgBuf::TV_MsgBuf(uint32_t size) : m_size(size), m_data(new (std::nothrow) unsigned char[size]())
{
    if (!m_data) {
        throw TV_StringFormatExc("TV_MsgBuf::TV_MsgBuf - Size %u - No hay memoria", size);
    }
}

TV_MsgBuf::~TV_MsgBuf() = default;
