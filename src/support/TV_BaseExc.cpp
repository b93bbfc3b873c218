#include "support/TV_BaseExc.h"

#include "support/SystemError.h"
#include "support/TV_Format.h"

#include <cerrno>
#include <cstdarg>

TV_BaseExc::TV_BaseExc(const char* format, ...)
{
    char buffer[kMaxFormatted + 1];
    va_list args;
    va_start(args, format);
    size_t length = TV_VFormatCut(buffer, sizeof buffer, format, args);
    va_end(args);
    // The code is the error left by the call that failed, read once the text is formatted.
    m_code = errno;
    m_text.assign(buffer, length);
    m_text += SystemErrorText(m_code);
}

TV_BaseExc::TV_BaseExc(Prepared, int32_t code, std::string text) : m_code(code), m_text(std::move(text)) {}

TV_BaseExc::~TV_BaseExc() = default;
