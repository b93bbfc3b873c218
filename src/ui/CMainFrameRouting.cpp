// How the main window routes its commands and decides which are enabled, and the status-bar panes
// that follow the same idle update.

#include "ui/CMainFrame.h"

#include "comm/CComunicaciones.h"
#include "comm/transport/CComBase.h"
#include "ui/CChildFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CToolBarEx.h"
#include "ui/CVtxDoc.h"
#include "ui/CommandTable.h"
#include "ui/CommandTarget.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>

QAction* CMainFrame::Action(int id) const
{
    auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

CommandTarget* CMainFrame::ActiveTarget() const
{
    CChildFrame* frame = ActiveFrame();
    return frame ? dynamic_cast<CommandTarget*>(frame->View()) : nullptr;
}

bool CMainFrame::DeviceReady() const
{
    return m_selector->currentIndex() >= 0 && m_comm && m_comm->Puerto() && m_comm->Puerto()->IsOpen();
}

bool CMainFrame::IsModemPort() const
{
    const Port* port = m_comm ? m_comm->Puerto() : nullptr;
    return port && port->LineKind() == Port::Kind::Modem;
}

bool CMainFrame::TableEnables(int id) const
{
    const CommandSpec* command = FindCommand(id);
    if (!command || !command->handler) {
        return false;
    }
    const bool jobOpen = m_doc && m_doc->IsOpen();
    switch (command->enable) {
    case EnableRule::Always:
        return true;
    case EnableRule::JobOpen:
        return jobOpen;
    case EnableRule::Modified:
        return jobOpen && m_doc->IsModified();
    case EnableRule::Device:
        return DeviceReady();
    case EnableRule::DeviceAndJob:
        return DeviceReady() && jobOpen;
    case EnableRule::ModemIdle:
        // HOOK(modem): "not connected" comes from the modem's line events once the modem exists.
        return IsModemPort();
    case EnableRule::ModemConnected:
        return false;
    case EnableRule::ViewOnly:
        return false;
    case EnableRule::HasChildren:
        return !m_mdi->subWindowList().isEmpty();
    }
    return false;
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    if (CommandTarget* target = ActiveTarget()) {
        if (std::optional<bool> enabled = target->IsCommandEnabled(id)) {
            return *enabled;
        }
    }
    return TableEnables(id);
}

bool CMainFrame::IsCommandChecked(int id) const
{
    if (CommandTarget* target = ActiveTarget()) {
        if (std::optional<bool> checked = target->IsCommandChecked(id)) {
            return *checked;
        }
    }
    const CommandSpec* command = FindCommand(id);
    if (!command) {
        return false;
    }
    switch (command->check) {
    case CheckRule::None:
        return false;
    case CheckRule::FrameOpen: {
        const CChildFrame* frame = FindFrame(id);
        return frame && frame->isVisible();
    }
    case CheckRule::ToolBarVisible:
        return m_toolBar->isVisible();
    case CheckRule::StatusBarVisible:
        return m_statusBar->isVisible();
    }
    return false;
}

void CMainFrame::Dispatch(int id)
{
    if (CommandTarget* target = ActiveTarget()) {
        if (target->IsCommandEnabled(id).value_or(true) && target->OnCommand(id)) {
            UpdateCommandUi();
            return;
        }
    }
    const CommandSpec* command = FindCommand(id);
    if (command && command->handler && TableEnables(id)) {
        (this->*(command->handler))(id);
    }
    UpdateCommandUi();
}

void CMainFrame::UpdateAction(QAction* action)
{
    const int id = action->data().toInt();
    action->setEnabled(IsCommandEnabled(id));
    const CommandSpec* command = FindCommand(id);
    if (command && command->check == CheckRule::FrameOpen) {
        // A view's item carries a mark only while its frame is open, and no empty box otherwise.
        const bool checked = IsCommandChecked(id);
        action->setCheckable(checked);
        action->setChecked(checked);
    } else if (action->isCheckable()) {
        action->setChecked(IsCommandChecked(id));
    }
}

void CMainFrame::UpdateCommandUi()
{
    for (auto& [id, action] : m_actions) {
        UpdateAction(action);
    }
    for (QAction* action : m_viewMenuActions) {
        UpdateAction(action);
    }
    UpdateIndicators();
}
