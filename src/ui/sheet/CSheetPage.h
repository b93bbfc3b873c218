#pragma once

#include "ui/sheet/PageBinder.h"
#include "ui/sheet/SheetContext.h"

#include <QWidget>

/// A page of the configuration sheet. It exists only while it is selected: the sheet creates it, calls
/// LoadData, and calls SaveData before the selection moves away, on "Apli&car" and on "Aceptar"; a page
/// that fails to save keeps the selection and the focus on the failing control. Most pages are a table of
/// bindings (Binder()) declared in their constructor; a page with rules of its own overrides LoadData and
/// SaveData and calls the base versions for its bindings.
class CSheetPage : public QWidget
{
    Q_OBJECT

public:
    CSheetPage(SheetContext context, QWidget* parent = nullptr);
    ~CSheetPage() override;

    virtual void LoadData();
    /// False when a control failed; its message has been shown and FailedControl() names it.
    virtual bool SaveData();
    /// The control that failed the last SaveData, null when none did.
    virtual QWidget* FailedControl() const;

protected:
    PageBinder& Binder() { return m_binder; }
    SheetContext& Context() { return m_context; }

private:
    SheetContext m_context;
    PageBinder m_binder;
};
