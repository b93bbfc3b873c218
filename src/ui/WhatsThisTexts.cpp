/*
 * Attaches Spanish help texts, shown in what's-this mode, to the controls and views of the main
 * window. Fixed tables map command ids and pane ids to texts, while OfView chooses a view's text
 * by its command id. Apply must run after the main window's controls exist, since it skips missing
 * ones and does not come back to them. It sets the texts of the fixed controls at once, then
 * listens to the frame manager so that a view receives its text when its frame is activated. The
 * lookups return an empty string for an id they do not know.
 */
#include "ui/WhatsThisTexts.h"

#include "ui/CChildFrame.h"
#include "ui/CMainFrame.h"
#include "ui/CPaneStatusBar.h"
#include "ui/CommandIds.h"
#include "ui/FrameManager.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>

#include <span>

namespace {

// One row of a lookup table. The text is a UTF-8 literal that lives as long as the program, so a
// row owns nothing and its text is decoded on each use.
struct Entry
{
    int id;
    const char* text;
};

// Each text starts with the control's name in bold and says what it does and when it can be used.
const Entry kCommandTexts[] = {
    {Cmd::kNew, "<b>Nuevo</b><br>Crea una obra nueva. Pide el número de obra; la obra abierta se cierra "
                "antes (si tiene cambios, pregunta si se guardan). Teclas: Ctrl+N."},
    {Cmd::kOpen, "<b>Abrir</b><br>Abre un archivo de obra (.e73, .a73, .d73 u .o73 según el programa). "
                 "Teclas: Ctrl+A."},
    {Cmd::kSave,
     "<b>Guardar</b><br>Guarda la obra abierta en su archivo. Solo está disponible cuando la obra "
     "tiene cambios sin guardar. Teclas: Ctrl+G."},
    {Cmd::kPrint,
     "<b>Imprimir</b><br>Imprime el reporte o la etiqueta de la ventana activa. En el diálogo de "
     "impresión se puede elegir imprimir a un archivo PDF. Teclas: Ctrl+P."},
    {Cmd::kConfiguration,
     "<b>Configuración</b><br>Abre la configuración completa de la obra: la "
     "configuración general, las paradas, las cabinas, el coordinador y cada controlador. "
     "Necesita una obra abierta."},
    {Cmd::kReceiveVersion, "<b>Recibir versión</b><br>Pide al equipo elegido en el selector su versión de "
                           "programa, su número de serie y su modelo, y los muestra."},
    {Cmd::kReceiveConfiguration,
     "<b>Recibir configuración</b><br>Lee la configuración del equipo elegido en el "
     "selector y la pone en la obra abierta o en una obra nueva."},
    {Cmd::kSendConfiguration, "<b>Enviar configuración</b><br>Valida la obra y envía al equipo elegido en el "
                              "selector su configuración. Necesita una obra abierta."},
    {Cmd::kRecords,
     "<b>Registros</b><br>Muestra los registros de eventos y los contadores del equipo elegido; "
     "desde allí se pueden imprimir, exportar y borrar."},
    {Cmd::kDial, "<b>Marcar</b><br>Llama al controlador por el modem, al teléfono de las opciones de "
                 "comunicación. Solo con el medio Modem y sin llamada en curso."},
    {Cmd::kHangUp, "<b>Colgar</b><br>Corta la llamada del modem. Solo con el medio Modem y una llamada en "
                   "curso."},
    {Cmd::kHelpFinder,
     "<b>Temas de ayuda</b><br>Abre el manual del programa en la página de la ventana activa. "
     "Teclas: F1."},
    {Cmd::kHelpTopics,
     "<b>Temas de ayuda</b><br>Abre el manual del programa en la página de la ventana activa. "
     "Teclas: F1."},
    {Cmd::kContextHelp,
     "<b>¿Qué es esto?</b><br>Después de pulsarlo, haga clic en cualquier parte de la ventana "
     "para ver para qué sirve. Teclas: Mayús+F1; Esc lo cancela."},
    {Cmd::kEquipmentSelector,
     "<b>Equipo</b><br>El equipo con el que se comunican las órdenes del menú Comunicaciones: el coordinador "
     "o el "
     "controlador de una cabina. Con una obra abierta lista los equipos de la obra; sin obra, todos. Sin un "
     "equipo elegido las órdenes de comunicación no están disponibles."},
};

// Keyed by pane id, not by position in the bar. Apply asks the bar for the id at each position, so
// the order of these rows is free.
const Entry kPaneTexts[] = {
    {Pane::kMessages,
     "<b>Barra de estado</b><br>Muestra para qué sirve la orden del menú o el botón que señala "
     "el ratón, y los mensajes del programa."},
    {Pane::kZoom, "<b>Zoom</b><br>El tamaño con que se ve la etiqueta activa, en por ciento del tamaño real. "
                  "Vacío cuando la ventana activa no es una etiqueta."},
    {Pane::kAccess,
     "<b>Acceso</b><br>Una llave: el equipo aceptó el código de acceso. Un candado: se rechazaron "
     "más de tres códigos. Vacío: todavía no se dio un código."},
    {Pane::kTx,
     "<b>TX</b><br>Se enciende mientras el programa envía un paquete al equipo. Vacío cuando el puerto "
     "no está abierto."},
    {Pane::kRx,
     "<b>RX</b><br>Se enciende mientras el programa recibe datos del equipo. Vacío cuando el puerto no "
     "está abierto."},
};

// The view texts stand outside the tables because the report text and the label text each serve a
// whole range of command ids, while a table row matches a single id.
constexpr const char* kDiagramText = "<b>Diagrama de la obra</b><br>La instalación de la obra: el "
                                     "coordinador, los controladores de cabina y el "
                                     "controlador de llamadas externas, según la configuración general. El "
                                     "título dice el número y el nombre de "
                                     "la obra.";
constexpr const char* kReportText =
    "<b>Reporte de configuración</b><br>La configuración particular de un controlador, como se imprime. Se "
    "rehace sola cuando cambia la obra; los valores cambiados en esta sesión se ven en rojo. "
    "Se puede copiar el texto (Ctrl+C) e imprimir (Ctrl+P).";
constexpr const char* kLabelText =
    "<b>Etiqueta</b><br>La etiqueta de bornes de un controlador, a tamaño real al imprimirla. Con + y - del "
    "teclado numérico se acerca y se aleja; el menú Ver tiene Tamaño original y Ver completa.";
constexpr const char* kDebugText =
    "<b>Ventana de debug</b><br>Los mensajes del programa y de las comunicaciones. Con el botón derecho: "
    "Habilitar, Niveles de debug..., Copiar, Seleccionar todo y Borrar ventana.";
// No lookup returns this one; Apply puts it straight on the window area.
constexpr const char* kAreaText =
    "<b>Ventanas de la obra</b><br>Aquí se abren el diagrama de la obra y, desde el menú Ver, el reporte de "
    "configuración y la etiqueta de cada controlador.";

// Scans the rows in order and stops at the first match, so a second row with the same id would
// never be returned. The span lets tables of different lengths share this search.
QString Find(std::span<const Entry> entries, int id)
{
    for (const Entry& entry : entries) {
        if (entry.id == id) {
            return QString::fromUtf8(entry.text);
        }
    }
    return {};
}

// Runs on each change of the active frame, so a view may be given the same text again, which
// changes nothing. A null frame and a frame without a view are passed over.
void ApplyToView(CChildFrame* frame)
{
    if (frame && frame->View()) {
        frame->View()->setWhatsThis(WhatsThisTexts::OfView(frame->ViewCommandId()));
    }
}

} // namespace

namespace WhatsThisTexts {

QString OfCommand(int id)
{
    return Find(kCommandTexts, id);
}

QString OfPane(int paneId)
{
    return Find(kPaneTexts, paneId);
}

QString OfView(int viewCommandId)
{
    if (viewCommandId == Cmd::kDiagramView) {
        return QString::fromUtf8(kDiagramText);
    }
    // Both ends belong to the range, here and for the labels below. A report whose id lies past
    // kLastConfigView would not be recognised by this test.
    if (viewCommandId >= Cmd::kFirstConfigView && viewCommandId <= Cmd::kLastConfigView) {
        return QString::fromUtf8(kReportText);
    }
    if (viewCommandId >= Cmd::kFirstLabelView && viewCommandId <= Cmd::kLastLabelView) {
        return QString::fromUtf8(kLabelText);
    }
    if (viewCommandId == CChildFrame::kDebugFrame) {
        return QString::fromUtf8(kDebugText);
    }
    return {};
}

void Apply(CMainFrame& frame)
{
    // Rows whose id has no action are passed over. The equipment selector, a combo box, gets its
    // text from the same table further down.
    for (const Entry& entry : kCommandTexts) {
        if (QAction* action = frame.Action(entry.id)) {
            action->setWhatsThis(QString::fromUtf8(entry.text));
        }
    }
    if (QComboBox* selector = frame.EquipmentSelector()) {
        selector->setWhatsThis(OfCommand(Cmd::kEquipmentSelector));
    }
    if (QLabel* label = frame.EquipmentLabel()) {
        label->setWhatsThis(OfCommand(Cmd::kEquipmentSelector));
    }
    if (CPaneStatusBar* bar = frame.PaneStatusBar()) {
        bar->setWhatsThis(OfPane(Pane::kMessages));
        // Starts at 1 because the bar itself has just taken the message text. A pane whose id has
        // no row is given an empty text.
        for (int index = 1; index < bar->PaneCount(); ++index) {
            if (QWidget* pane = bar->PaneWidget(index)) {
                pane->setWhatsThis(OfPane(bar->PaneId(index)));
            }
        }
    }
    if (QMdiArea* area = frame.MdiArea()) {
        area->setWhatsThis(QString::fromUtf8(kAreaText));
    }
    // The main window is the context object, so the connection ends with it. Each call of Apply
    // adds another connection, so one call per window is enough.
    QObject::connect(&frame.Frames(), &FrameManager::ActiveFrameChanged, &frame, &ApplyToView);
    // The signal tells only of later changes, so the frame that is already active is served here.
    ApplyToView(frame.Frames().ActiveFrame());
}

} // namespace WhatsThisTexts
