#pragma once

#include "CtlContext.h"
#include "support/Edition.h"

#include <memory>
#include <string>

class ConsoleJobUi;
class JobDocument;
class JobUi;
class ProgramDefinition;

/// The edition a command runs as: --edition when given, else the one the extension of `jobPath` implies
/// (".e73" and ".o73" BAS, ".a73" HV, ".d73" MDX), else BAS.
Edition CtlEdition(const CtlContext& context, const std::string& jobPath = {});

/// What the commands that work on jobs share: the running edition, the program definition, the console's
/// JobUi and job documents opened as the desktop opens them. Create one at the start of a command's
/// callback; every failure is written as "vtx73ctl <command>: <message>" on standard error and stored as
/// the exit code in the context.
class CtlEnvironment
{
public:
    /// Fixes the running edition (CtlEdition with `jobPath`) and applies --definitions. `command` names
    /// the subcommand in messages.
    CtlEnvironment(CtlContext& context, std::string command, const std::string& jobPath = {});
    ~CtlEnvironment();
    CtlEnvironment(const CtlEnvironment&) = delete;
    CtlEnvironment& operator=(const CtlEnvironment&) = delete;

    Edition GetEdition() const { return m_edition; }
    CtlContext& Context() const { return m_context; }

    /// Writes "vtx73ctl <command>: <message>" on standard error, its control characters made visible
    /// except line breaks (TerminalText.h), and sets the exit code.
    void Fail(int exitCode, const std::string& message);

    /// The program definition of the edition, loaded on the first call; null when its file is missing or
    /// damaged (the message is written and the exit code is kExitUsage).
    const ProgramDefinition* Definition();

    /// The console's JobUi: messages to standard error, questions answered as --yes says.
    JobUi& Ui();

    /// A job document of the edition without an open job; null when the definition is missing.
    std::unique_ptr<JobDocument> MakeDocument();
    /// Opens the job file at `path` into a new document as the desktop opens it (read errors are listed,
    /// a foreign header refuses it); null when it cannot be opened or is refused (exit code kExitUsage).
    std::unique_ptr<JobDocument> OpenDocument(const std::string& path);

private:
    CtlContext& m_context;
    std::string m_command;
    Edition m_edition;
    const ProgramDefinition* m_definition = nullptr;
    std::unique_ptr<ConsoleJobUi> m_ui;
};
