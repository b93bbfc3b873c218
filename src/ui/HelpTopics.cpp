/*
 * Finds the manual page in two steps: by the class of the asking window, then by the view command
 * id of the active child frame. PageOf tries PageOfDialog first and takes its empty string as "no
 * page of its own", which leads on to PageOfView; the contents page is the last resort of both
 * steps.
 */
#include "ui/HelpTopics.h"

#include "ui/CChildFrame.h"
#include "ui/CommandIds.h"
#include "ui/DebugLevelsDialog.h"
#include "ui/ErrorsDialog.h"
#include "ui/comm/AccessCodeDialog.h"
#include "ui/comm/ChangeAccessCodeDialog.h"
#include "ui/comm/DialingDialog.h"
#include "ui/comm/DiffDialog.h"
#include "ui/comm/EventRecordsDialog.h"
#include "ui/comm/OptionsDialog.h"
#include "ui/comm/VersionResultDialog.h"
#include "ui/sheet/CConfigSheet.h"

namespace {

// The anchor is read as UTF-8 because it can hold accented letters, as in "código-de-acceso";
// Latin-1 would turn each of them into two wrong characters.
QString Page(const char* page, const char* anchor = nullptr)
{
    QString text = QString::fromLatin1(page);
    if (anchor) {
        text += QLatin1Char('#') + QString::fromUtf8(anchor);
    }
    return text;
}

// The page of one of the program's dialogs, empty when the dialog has none of its own.
QString PageOfDialog(const QWidget* window)
{
    using namespace HelpTopics;
    // qobject_cast also matches subclasses, so a dialog derived from another one in this chain has
    // to be tested before its base.
    if (qobject_cast<const CConfigSheet*>(window)) {
        return Page(kSheet);
    }
    if (qobject_cast<const OptionsDialog*>(window)) {
        return Page(kCommunication, "opciones");
    }
    if (qobject_cast<const DialingDialog*>(window)) {
        return Page(kCommunication, "marcar-y-colgar");
    }
    if (qobject_cast<const VersionResultDialog*>(window)) {
        // An anchor must equal what ManualFiles::HeadingAnchor makes of the page's heading,
        // accents included, or the browser finds no place to scroll to.
        return Page(kCommunication, "recibir-versión");
    }
    if (qobject_cast<const AccessCodeDialog*>(window) ||
        qobject_cast<const ChangeAccessCodeDialog*>(window)) {
        return Page(kCommunication, "código-de-acceso");
    }
    if (qobject_cast<const DiffDialog*>(window)) {
        return Page(kCommunication, "comparar");
    }
    if (qobject_cast<const EventRecordsDialog*>(window)) {
        return Page(kEvents);
    }
    if (qobject_cast<const DebugLevelsDialog*>(window)) {
        return Page(kDebug);
    }
    if (qobject_cast<const ErrorsDialog*>(window)) {
        return Page(kJob, "validación");
    }
    return {};
}

} // namespace

namespace HelpTopics {

QString PageOfView(int viewCommandId)
{
    if (viewCommandId == Cmd::kDiagramView) {
        return Page(kJob);
    }
    if (viewCommandId >= Cmd::kFirstConfigView && viewCommandId <= Cmd::kLastConfigView) {
        return Page(kReport);
    }
    if (viewCommandId >= Cmd::kFirstLabelView && viewCommandId <= Cmd::kLastLabelView) {
        return Page(kLabel);
    }
    if (viewCommandId == CChildFrame::kDebugFrame) {
        return Page(kDebug);
    }
    return Page(kContents);
}

QString PageOf(const QWidget* window, const CChildFrame* activeFrame)
{
    if (window) {
        // window() climbs to the top-level window, so a button or an edit inside a dialog gives
        // the dialog's page too.
        QString page = PageOfDialog(window->window());
        if (!page.isEmpty()) {
            return page;
        }
    }
    return activeFrame ? PageOfView(activeFrame->ViewCommandId()) : Page(kContents);
}

} // namespace HelpTopics
