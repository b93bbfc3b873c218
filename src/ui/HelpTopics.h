#pragma once

#include <QString>

class CChildFrame;
class QWidget;

/// Which page of the manual speaks of which window, so that F1 opens the help where the user is.
namespace HelpTopics {

inline constexpr const char* kContents = "index.md";
inline constexpr const char* kStart = "inicio.md";
inline constexpr const char* kJob = "obra.md";
inline constexpr const char* kSheet = "configuracion.md";
inline constexpr const char* kReport = "reporte.md";
inline constexpr const char* kLabel = "etiquetas.md";
inline constexpr const char* kCommunication = "comunicaciones.md";
inline constexpr const char* kEvents = "registros.md";
inline constexpr const char* kDebug = "depuracion.md";
inline constexpr const char* kCommandLine = "vtx73ctl.md";
inline constexpr const char* kKeys = "teclado.md";

/// The page of a child frame's view, by its view command id (33016 the diagram, 33001-33015 the
/// reports and labels, 130 the debug window); the contents for any other.
QString PageOfView(int viewCommandId);

/// The page of `window`: a dialog of the program has its own page; the main window (or any other
/// window) gives the page of its active child frame `activeFrame`, the contents when there is none.
/// A page may carry an anchor ("comunicaciones.md#opciones").
QString PageOf(const QWidget* window, const CChildFrame* activeFrame);

} // namespace HelpTopics
