/*
 * Passes loading, saving and the failed control on to the binder, whose table derived pages fill
 * through Binder().
 */
#include "ui/sheet/CSheetPage.h"

CSheetPage::CSheetPage(SheetContext context, QWidget* parent)
    : QWidget(parent), m_context(std::move(context)), m_binder(this)
{
}

CSheetPage::~CSheetPage() = default;

void CSheetPage::LoadData()
{
    m_binder.Load();
}

bool CSheetPage::SaveData()
{
    return m_binder.Save();
}

QWidget* CSheetPage::FailedControl() const
{
    return m_binder.FailedControl();
}
