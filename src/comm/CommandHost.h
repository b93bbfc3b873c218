#pragma once

#include <optional>
#include <string>

/// What a host drives of a running device command: the start of its steps once the progress dialog is up,
/// and the user's Cancel. CComunicaciones implements it.
class CommandRun
{
public:
    virtual ~CommandRun() = default;

    /// The progress dialog has appeared: the command runs its first step (which sends the first request).
    /// Called once per RunModal, from inside the host's loop.
    virtual void Begin() = 0;
    /// The user pressed "Cancelar": the command ends with "Comando cancelado por el usuario.". Does
    /// nothing once the command has ended.
    virtual void Cancel() = 0;
};

/// What a running device command needs around it: the progress dialog "Comunicándose con el equipo" with
/// its text line, message boxes, the yes/no question, the access-code prompt and the modal run itself.
/// The progress dialog of the desktop, the console host of vtx73ctl and the tests' host implement it.
///
/// A command never waits inside the core. Its public operation calls RunModal, whose loop (the dialog's
/// modal loop, the console's event loop, a test's manual clock) dispatches the replies that the port
/// delivers and the reply timer; the command ends the run by calling EndModal from inside that loop.
///
/// The reply timer is not the host's business: the command arms it on the EventQueue that the port uses
/// too, so a test drives replies and time-outs with one manual clock.
///
/// Every operation is called on the user-interface thread. ShowMessage, AskYesNo and AskAccessCode may
/// run a nested modal loop; the command keeps its reply timer stopped while it asks.
class CommandHost
{
public:
    /// The icon of a message box.
    enum class MessageKind
    {
        Error,       ///< the result messages of a command
        Warning,     ///< "El equipo no es de la familia esperada."
        Information, ///< for completeness; the commands do not use it
    };

    virtual ~CommandHost() = default;

    /// Shows `text` in the progress dialog's text line (control 1065).
    virtual void ShowProgress(const std::string& text) = 0;
    /// How far the running command has come: `done` of `total` exchanges. An exchange is a request the
    /// controller answered or a resend after a time-out; each resend adds one to the total too, so the
    /// count only grows and reaches the total when the command ends well. Reported when the run starts
    /// (0 of the command's requests), after each answered request and after each resend.
    virtual void ShowProgressCount(int /*done*/, int /*total*/) {}
    /// A message box with one OK button over the progress dialog, or without a parent when no run is on
    /// ("El puerto no ha sido abierto."). An empty caption means the program's own title.
    virtual void ShowMessage(const std::string& text, MessageKind kind, const std::string& caption) = 0;
    /// A question with Yes and No and the question icon; true for Yes.
    virtual bool AskYesNo(const std::string& text, const std::string& caption) = 0;
    /// The dialog "Ingrese código de acceso": the code typed (0 to 9999), or nothing on Cancel.
    virtual std::optional<int> AskAccessCode() = 0;

    /// Shows the progress dialog, calls command.Begin() once it is up and runs the modal loop until
    /// EndModal is called; returns the value given to EndModal. EndModal may come from inside Begin. When
    /// the user cancels, the host calls command.Cancel() and goes on looping: the command ends the run.
    virtual int RunModal(CommandRun& command) = 0;
    /// Closes the progress dialog with `result`: RunModal returns it.
    virtual void EndModal(int result) = 0;

    /// The status bar's transmit and receive indicators (lit while a frame goes out or comes in).
    virtual void SetTxIndicator(bool /*on*/) {}
    virtual void SetRxIndicator(bool /*on*/) {}
};
