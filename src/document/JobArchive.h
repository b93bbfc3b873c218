#pragma once

#include "document/SectionStore.h"
#include "model/ConfigArchive.h"

/// The archive through which a job tree is stored in, or read from, a job file's section store. Values are
/// written and read as the tree's value texts (model/ValueText.h: yes/no as "SI"/"NO", integers in
/// decimal, texts as they are), each under the item's name as key in the current section. Every malformed
/// value read adds one line to the report and one to its count.
class JobArchive : public ConfigArchive
{
public:
    /// Only the characters a read considers (the rest of the stored text is ignored).
    static constexpr size_t kBoolChars = 9;
    static constexpr size_t kIntChars = 19;
    /// How much of a text of unlimited length is read.
    static constexpr size_t kUnlimitedTextChars = 299;

    /// An archive over `store`, which must outlive it; writes go into the store.
    JobArchive(Mode mode, SectionStore& store);

    bool WriteBool(std::string_view key, bool value) override;
    bool ReadBool(std::string_view key, bool& value) override;
    bool WriteInt(std::string_view key, int32_t value) override;
    bool ReadInt(std::string_view key, int32_t& value, int32_t minimum, int32_t maximum) override;
    bool WriteText(std::string_view key, const std::string& value) override;
    /// Texts of unlimited length are read up to kUnlimitedTextChars characters and never reported.
    bool ReadText(std::string_view key, std::string& value, int32_t maxLength) override;

    SectionStore& Store() { return m_store; }

private:
    bool Put(std::string_view key, const std::string& text);
    /// Adds one error line and counts it.
    void AddError(const std::string& line);

    SectionStore& m_store;
};
