/*
 * Moves the given text into the base's Prepared constructor without formatting it.
 */
#include "support/TV_StringExc.h"

#include <utility>

TV_StringExc::TV_StringExc(std::string text) : TV_BaseExc(Prepared{}, 0, std::move(text)) {}

TV_StringExc::~TV_StringExc() = default;
