#pragma once

#include "support/TV_BaseExc.h"

/// An exception whose text is formatted (at most 2047 characters), with code 0 and no system text.
class TV_StringFormatExc : public TV_BaseExc
{
public:
    explicit TV_StringFormatExc(const char* format, ...) __attribute__((format(printf, 2, 3)));
    ~TV_StringFormatExc() override;
};
