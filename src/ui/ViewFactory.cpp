#include "ui/ViewFactory.h"

#include "ui/CFondoView.h"
#include "ui/DebugView.h"
#include "ui/UiText.h"

// The report view and the label view plug in here: each needs its include and its one line below.
#include "ui/CConfigView.h"
#include "ui/CEtiquetaView.h"

namespace ViewFactory {

QWidget* CreateDiagramView(CVtxDoc& doc, QWidget* parent)
{
    return new CFondoView(doc, parent);
}

QWidget* CreateConfigView(CVtxDoc& doc, int commandId, QWidget* parent)
{
    (void)doc;
    return new CConfigView(doc, commandId, parent);
}

QWidget* CreateLabelView(CVtxDoc& doc, int commandId, int model, QWidget* parent)
{
    (void)doc;
    (void)model;
    return new CEtiquetaView(doc, commandId, model, parent);
}

QWidget* CreateDebugView(QWidget* parent)
{
    return new DebugView(parent);
}

} // namespace ViewFactory
