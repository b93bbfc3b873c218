#pragma once

#include <string>

class ErrorReport;

/// What storing and reading a job file need from the user: a yes/no question, an error box and the
/// "Errores" dialog. The main window, the console tool and tests each provide one.
class JobUi
{
public:
    virtual ~JobUi() = default;

    /// Asks `text` with Yes and No; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    /// Shows `text` as an error (stop icon).
    virtual void ShowError(const std::string& text) = 0;
    /// Shows the lines of `report` in the "Errores" dialog.
    virtual void ShowErrorReport(const ErrorReport& report) = 0;
};
