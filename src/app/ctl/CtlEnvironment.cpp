/*
 * Gives a command its edition, program definition, console dialogs and job documents, and writes
 * its failures. The constructor fixes the edition from the options or the job file's extension;
 * the definition and the JobUi are fetched on first use and kept for later calls. Failures are
 * reported where they arise, so a caller that gets null only has to return.
 */
#include "CtlEnvironment.h"

#include "ConsoleJobUi.h"
#include "CtlTexts.h"
#include "TerminalText.h"
#include "document/JobDocument.h"
#include "model/ProgramDefinition.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

Edition CtlEdition(const CtlContext& context, const std::string& jobPath)
{
    if (!context.edition.empty()) {
        std::string upper;
        for (char c : context.edition) {
            // The cast to unsigned char is needed because std::toupper is undefined for negative
            // values, which a plain char can hold for non-ASCII bytes.
            upper.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
        }
        for (Edition edition : kSelectableEditions) {
            if (EditionName(edition) == upper) {
                return edition;
            }
        }
    }
    // An --edition that matches no selectable name ends up here too and is decided by the
    // extension, else BAS.
    if (!jobPath.empty()) {
        std::string extension = std::filesystem::path(jobPath).extension().string();
        if (!extension.empty()) {
            extension.erase(0, 1);
        }
        const Edition fromFile = EditionFromExtension(extension);
        if (fromFile != Edition::None) {
            return fromFile;
        }
    }
    return Edition::BAS;
}

CtlEnvironment::CtlEnvironment(CtlContext& context, std::string command, const std::string& jobPath)
    : m_context(context), m_command(std::move(command)), m_edition(CtlEdition(context, jobPath))
{
    SetRunningEdition(m_edition);
    if (!context.definitionsDir.empty()) {
        SetProgramDefinitionSearchPath(context.definitionsDir);
    }
}

// Defined here because the header only forward-declares ConsoleJobUi, and unique_ptr needs the
// whole type to delete it.
CtlEnvironment::~CtlEnvironment() = default;

void CtlEnvironment::Fail(int exitCode, const std::string& message)
{
    // A message may quote what a file holds.
    std::fprintf(stderr, "vtx73ctl %s: %s\n", m_command.c_str(), EscapeControlsInLines(message).c_str());
    m_context.exitCode = exitCode;
}

const ProgramDefinition* CtlEnvironment::Definition()
{
    // Only a success is kept: after a failure the next call checks again and reports again.
    if (m_definition == nullptr) {
        const ProgramDefinition& definition = ProgramDefinitionInstance();
        if (!definition.IsLoaded() || definition.GetEdition() != m_edition) {
            Fail(kExitUsage, "falta el archivo de definición de programa " +
                                 QuotedName(ProgramDefinitionPath(m_edition)) + ", o está dañado");
            return nullptr;
        }
        m_definition = &definition;
    }
    return m_definition;
}

JobUi& CtlEnvironment::Ui()
{
    if (!m_ui) {
        m_ui = std::make_unique<ConsoleJobUi>(m_context.yes);
    }
    return *m_ui;
}

std::unique_ptr<JobDocument> CtlEnvironment::MakeDocument()
{
    const ProgramDefinition* definition = Definition();
    if (definition == nullptr) {
        return nullptr;
    }
    return std::make_unique<JobDocument>(m_edition, *definition, Ui());
}

std::unique_ptr<JobDocument> CtlEnvironment::OpenDocument(const std::string& path)
{
    std::unique_ptr<JobDocument> document = MakeDocument();
    if (!document) {
        return nullptr;
    }
    if (!document->Open(path)) {
        Fail(kExitUsage, "no se abrió el archivo de obra " + QuotedName(path));
        return nullptr;
    }
    return document;
}
