// How the main window routes its commands and decides which are enabled, and the menus that follow the
// active child frame.

#include "ui/CMainFrame.h"

#include "ui/CChildFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CToolBarEx.h"
#include "ui/CVtxDoc.h"
#include "ui/CommController.h"
#include "ui/CommandIds.h"
#include "ui/CommandTable.h"
#include "ui/CommandTarget.h"
#include "ui/FrameManager.h"

#include <QAction>
#include <QComboBox>
#include <QMdiArea>

namespace {

// Inherits from each handler and brings all their call operators into one overload set, so that
// std::visit in Dispatch runs the lambda matching the alternative held. An alternative added to
// the variant without a lambda for it there stops the build.
template <typename... Handlers> struct Overloaded : Handlers...
{
    using Handlers::operator()...;
};
template <typename... Handlers> Overloaded(Handlers...) -> Overloaded<Handlers...>;

// The frame's view, when it takes part in the command routing.
CommandTarget* TargetOf(const CChildFrame* frame)
{
    // Null for a missing frame, a frame without a view, or a view that is no CommandTarget; the
    // callers then go straight to the command table.
    return frame ? dynamic_cast<CommandTarget*>(frame->View()) : nullptr;
}

} // namespace

QAction* CMainFrame::Action(int id) const
{
    auto found = m_actions.find(id);
    return found == m_actions.end() ? nullptr : found->second;
}

bool CMainFrame::DeviceReady() const
{
    // A QComboBox has index -1 while nothing is selected, so an open port alone is not enough.
    return m_selector->currentIndex() >= 0 && m_comm->PortOpen();
}

// The main window's own answer, without asking the active view. Dispatch uses it again before
// running a handler.
bool CMainFrame::TableEnables(int id) const
{
    const CommandSpec* command = FindCommand(id);
    // A command without a handler is off here whatever its rule says, even Always; only a view can
    // still enable it.
    if (!command || std::holds_alternative<std::monostate>(command->handler)) {
        return false;
    }
    // Tests m_doc first, so the Modified rule can use the pointer once jobOpen is true.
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
    // Both modem rules need a modem line, so on any other line connecting and hanging up are off
    // together.
    case EnableRule::ModemIdle:
        return m_comm->IsModemLine() && !m_comm->ModemConnected();
    case EnableRule::ModemConnected:
        return m_comm->IsModemLine() && m_comm->ModemConnected();
    // IsCommandEnabled asks the view before the table, so getting here means that no view has
    // claimed the command.
    case EnableRule::ViewOnly:
        return false;
    case EnableRule::HasChildren:
        return !m_mdi->subWindowList().isEmpty();
    }
    return false;
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    // A view has three answers: true and false are both final, and an empty optional leaves the
    // decision to the table.
    if (CommandTarget* target = TargetOf(m_frames->ActiveFrame())) {
        if (std::optional<bool> enabled = target->IsCommandEnabled(id)) {
            return *enabled;
        }
    }
    return TableEnables(id);
}

bool CMainFrame::IsCommandChecked(int id) const
{
    if (CommandTarget* target = TargetOf(m_frames->ActiveFrame())) {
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
        const CChildFrame* frame = m_frames->FindFrame(id);
        // A frame that exists but is hidden counts as not open.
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
    if (CommandTarget* target = TargetOf(m_frames->ActiveFrame())) {
        // A view without an opinion (empty optional) is still offered the command. If OnCommand
        // returns false, the command goes on to the table.
        if (target->IsCommandEnabled(id).value_or(true) && target->OnCommand(id)) {
            UpdateCommandUi();
            return;
        }
    }
    const CommandSpec* command = FindCommand(id);
    // TableEnables has already refused commands without a handler, so the empty monostate lambda
    // is there only because std::visit needs every alternative covered.
    if (command && TableEnables(id)) {
        std::visit(Overloaded{[](std::monostate) {},
                              [this, id](void (CMainFrame::*handler)(int)) { (this->*handler)(id); },
                              [this, id](void (CommController::*handler)(int)) { ((*m_comm).*handler)(id); },
                              [this, id](void (FrameManager::*handler)(int)) { ((*m_frames).*handler)(id); }},
                   command->handler);
    }
    // Runs even when nothing took the command, so marks and enabled states match the real state
    // again after a click.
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
        // Checkable comes first, because an action shows no mark until it is checkable.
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
    // The run-time view items have a list of their own, which RebuildViewMenus empties and fills
    // again.
    for (QAction* action : m_viewMenuActions) {
        UpdateAction(action);
    }
    m_comm->UpdateIndicators();
}

// ---------------------------------------------------------------------------------------------------
// The menus that follow the active frame

int CMainFrame::ResourceOf(const CChildFrame* frame) const
{
    if (!frame) {
        return Res::kMainFrame;
    }
    const int id = frame->ViewCommandId();
    if (id == CChildFrame::kDebugFrame) {
        return Res::kDebug;
    }
    // Both ends belong to the range. The ids are offsets from its start, so kFirstConfigView + 2,
    // the item of car 2, gives the configuration menu.
    if (id >= Cmd::kFirstConfigView && id <= Cmd::kLastConfigView) {
        return Res::kConfigReport;
    }
    if (id >= Cmd::kFirstLabelView && id <= Cmd::kLastLabelView) {
        return Res::kLabel;
    }
    return Res::kDiagram;
}

void CMainFrame::OnActiveFrameChanged(CChildFrame* frame)
{
    SetMenuResource(ResourceOf(frame));
    // The zoom pane belongs to the active label view; any other view leaves it empty.
    if (!frame || !frame->IsLabelFrame()) {
        SetPaneTextById(Pane::kZoom, QString());
    }
    UpdateCommandUi();
}

void CMainFrame::OnDocumentUpdated()
{
    if (m_doc) {
        // The controller learns the job state first, because UpdateCommandUi ends by refreshing
        // its indicators.
        m_comm->SetJobOpen(m_doc->IsOpen());
    }
    UpdateCommandUi();
}
