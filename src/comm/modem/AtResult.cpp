/*
 * Recognises modem result lines by their text. ClassifyAtLine first trims the line and puts it in
 * upper case, then compares it whole with the fixed results, or by its first word where a rate or
 * other detail may follow; text that matches nothing gives None. AtResultName goes the other way
 * with one fixed name per value, so the wording received is not recovered.
 */
#include "comm/modem/AtResult.h"

#include <cctype>
#include <string>

namespace {

std::string Normalised(std::string_view line)
{
    size_t first = 0;
    size_t last = line.size();
    // The cast matters where char is signed: passing a negative value to std::isspace or
    // std::toupper is undefined.
    while (first < last && std::isspace(static_cast<unsigned char>(line[first]))) {
        ++first;
    }
    while (last > first && std::isspace(static_cast<unsigned char>(line[last - 1]))) {
        --last;
    }
    std::string text;
    text.reserve(last - first);
    for (size_t i = first; i < last; ++i) {
        text.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(line[i]))));
    }
    return text;
}

bool StartsWithWord(const std::string& text, std::string_view word)
{
    // A text shorter than the word compares unequal, so the index below stays inside the text.
    if (text.compare(0, word.size(), word) != 0) {
        return false;
    }
    // "CONNECT 19200" and "CONNECT/ARQ" are the same result; "CONNECTED" is not one.
    return text.size() == word.size() || !std::isalnum(static_cast<unsigned char>(text[word.size()]));
}

} // namespace

AtResult ClassifyAtLine(std::string_view line)
{
    const std::string text = Normalised(line);
    // Whole comparison keeps text such as "OK 1" out and tells RING from RINGING.
    if (text == "OK") {
        return AtResult::Ok;
    }
    if (StartsWithWord(text, "CONNECT")) {
        return AtResult::Connect;
    }
    if (text == "RING") {
        return AtResult::Ring;
    }
    if (text == "NO CARRIER") {
        return AtResult::NoCarrier;
    }
    if (text == "ERROR") {
        return AtResult::Error;
    }
    // Only outer blanks were trimmed, so both spellings are listed.
    if (text == "NO DIALTONE" || text == "NO DIAL TONE") {
        return AtResult::NoDialTone;
    }
    if (text == "BUSY") {
        return AtResult::Busy;
    }
    if (text == "NO ANSWER") {
        return AtResult::NoAnswer;
    }
    if (text == "RINGING") {
        return AtResult::Ringing;
    }
    if (StartsWithWord(text, "CARRIER") || StartsWithWord(text, "PROTOCOL") ||
        StartsWithWord(text, "COMPRESSION")) {
        return AtResult::Progress;
    }
    if (StartsWithWord(text, "DELAYED") || StartsWithWord(text, "BLACKLISTED")) {
        return AtResult::Refused;
    }
    return AtResult::None;
}

const char* AtResultName(AtResult result)
{
    switch (result) {
    case AtResult::None:
        return "-";
    case AtResult::Ok:
        return "OK";
    case AtResult::Connect:
        return "CONNECT";
    case AtResult::Ring:
        return "RING";
    case AtResult::NoCarrier:
        return "NO CARRIER";
    case AtResult::Error:
        return "ERROR";
    case AtResult::NoDialTone:
        return "NO DIALTONE";
    case AtResult::Busy:
        return "BUSY";
    case AtResult::NoAnswer:
        return "NO ANSWER";
    case AtResult::Ringing:
        return "RINGING";
    case AtResult::Progress:
        return "PROGRESS";
    case AtResult::Refused:
        return "REFUSED";
    }
    // Reached only for a value outside the enumeration.
    return "-";
}
