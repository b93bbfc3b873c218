#pragma once

class CVtxDoc;
class QWidget;

/// The views a child frame holds, made for it. Each returns a new widget that the frame takes over.
namespace ViewFactory {

/// The job diagram.
QWidget* CreateDiagramView(CVtxDoc& doc, QWidget* parent);
/// The configuration report of the coordinator (33001) or car N (33001 + N).
QWidget* CreateConfigView(CVtxDoc& doc, int commandId, QWidget* parent);
/// The label of the coordinator (33008), the external-call controller (33009) or car N (33009 + N);
/// `model` is the controller model chosen for a car's label, 0 when none was chosen.
QWidget* CreateLabelView(CVtxDoc& doc, int commandId, int model, QWidget* parent);
/// The debug window's view.
QWidget* CreateDebugView(QWidget* parent);

} // namespace ViewFactory
