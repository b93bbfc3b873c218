#pragma once

#include <string>

class ErrorReport;

/// The framework's question before a modified job is closed; "%s" is the job's title. The system takes
/// it from its framework, not from its string table, so it lives here.
inline constexpr const char* kSaveChangesText = "¿Desea guardar los cambios en %s?";

/// What the job document needs from the user: questions, error boxes, the "Errores" dialog and the folder
/// choice of "Guardar copia en...". The main window, the console tool and tests each provide one.
class JobUi
{
public:
    /// The answers to the save-changes question.
    enum class SaveChoice
    {
        Save,    ///< store the job, then close it
        Discard, ///< close it without storing
        Cancel,  ///< keep it open
    };

    virtual ~JobUi() = default;

    /// Asks `text` with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    /// Shows `text` as an error (stop icon).
    virtual void ShowError(const std::string& text) = 0;
    /// Shows the lines of `report` in the "Errores" dialog.
    virtual void ShowErrorReport(const ErrorReport& report) = 0;

    /// Asks whether the modified job `title` is to be stored before it is closed (Yes, No, Cancel). By
    /// default a yes/no question, which cannot be cancelled.
    virtual SaveChoice AskSaveChanges(const std::string& title);
    /// Lets the user choose a folder in a dialog titled `title`; false when cancelled. By default there is
    /// no such dialog and the choice counts as cancelled.
    virtual bool AskFolder(const std::string& title, std::string& folder);
};
