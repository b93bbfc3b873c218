/*
 * Stands in for a job file, so that a tree can be written and read without touching the disk. The
 * typed write methods turn a value into text and hand it to Put, and the read methods fetch the
 * text through Get, convert or check it and pass a bad one to Fail. Both sides address the map by
 * the archive's current section, so a store written by one archive can seed another.
 */
#pragma once

#include "model/ConfigArchive.h"
#include "model/ValueText.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <map>
#include <string>

/// An archive over an in-memory map of sections, with the tree's value texts, reporting malformed and
/// out-of-range values the way the job file format does: one line at the current depth and one more in
/// the count.
class MapArchive : public ConfigArchive
{
public:
    using Sections = std::map<std::string, std::map<std::string, std::string>>;

    // Takes the sections by value: a reader owns its copy, and a writer starts empty.
    explicit MapArchive(Mode mode, Sections sections = {})
        : ConfigArchive(mode), m_sections(std::move(sections))
    {
    }

    // The reference is good only as long as this archive lives.
    const Sections& Store() const { return m_sections; }

    bool WriteBool(std::string_view key, bool value) override { return Put(key, FlagToText(value)); }
    bool ReadBool(std::string_view key, bool& value) override
    {
        // A missing key returns false without a report, so the caller can tell it from a bad value
        // only by the report.
        const std::string* text = Get(key);
        if (!text) {
            return false;
        }
        if (FlagFromText(*text, value) == ValueTextError::None) {
            return true;
        }
        return Fail(
            StrPrintf("%s - %s: %s", std::string(key).c_str(), LoadText(34540).c_str(), text->c_str()));
    }
    bool WriteInt(std::string_view key, int32_t value) override { return Put(key, IntToText(value)); }
    bool ReadInt(std::string_view key, int32_t& value, int32_t minimum, int32_t maximum) override
    {
        const std::string* text = Get(key);
        if (!text) {
            return false;
        }
        switch (IntFromText(*text, minimum, maximum, value)) {
        case ValueTextError::None:
            return true;
        case ValueTextError::NotANumber:
            return Fail(
                StrPrintf("%s - %s: %s", std::string(key).c_str(), LoadText(34542).c_str(), text->c_str()));
        // The other errors here concern the limits, and their message quotes the text as it was
        // read.
        default:
            return Fail(
                StrPrintf("%s - %s", std::string(key).c_str(), TextPrintf(34544, text->c_str()).c_str()));
        }
    }
    bool WriteText(std::string_view key, const std::string& value) override { return Put(key, value); }
    bool ReadText(std::string_view key, std::string& value, int32_t maxLength) override
    {
        const std::string* text = Get(key);
        if (!text) {
            return false;
        }
        // Checked before the assignment, so a text that is too long leaves the caller's value as
        // it was.
        if (CheckTextLength(*text, maxLength) != ValueTextError::None) {
            return Fail(
                StrPrintf("%s - %s", std::string(key).c_str(), TextPrintf(34546, text->c_str()).c_str()));
        }
        value = *text;
        return true;
    }

private:
    bool Put(std::string_view key, const std::string& value)
    {
        // Creates the section on its first write. A group that writes no value of its own
        // therefore leaves no section behind.
        m_sections[Section()][std::string(key)] = value;
        return true;
    }
    const std::string* Get(std::string_view key) const
    {
        auto section = m_sections.find(Section());
        if (section == m_sections.end()) {
            return nullptr;
        }
        // The map compares std::string keys, so the view has to be copied before the lookup.
        auto entry = section->second.find(std::string(key));
        return entry == section->second.end() ? nullptr : &entry->second;
    }
    bool Fail(const std::string& line)
    {
        Report().AddLine(line);
        Report().AddToCount(1);
        return false;
    }

    Sections m_sections;
};
