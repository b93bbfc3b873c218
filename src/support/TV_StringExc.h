#pragma once

#include "support/TV_BaseExc.h"

#include <string>

/// An exception carrying a given text as it stands, with code 0.
class TV_StringExc : public TV_BaseExc
{
public:
    explicit TV_StringExc(std::string text);
    ~TV_StringExc() override;
};
