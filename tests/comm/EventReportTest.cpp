/*
 * Compares the event report with text written out in full, so that columns, padding and the bare
 * \r line ends are fixed character by character. The tests share a small definition with two known
 * event codes and build the expected heading from caption, days and count; the event lines are
 * then spelled out after it. The last test covers the separate step that turns each \r into the
 * line end a text file needs.
 */
#include "comm/EventReport.h"

#include "model/ProgramDefinition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const std::string kDateLine = "Fecha:         viernes, 18 de diciembre de 2026, 23:51\r";

const std::string kRule = std::string(75, '-') + "\r";

ProgramDefinition SmallDefinition()
{
    ProgramDefinition definition(Edition::BAS);
    definition.LoadFromPlainText("[Evento - Tipo]\n001=F\n012=A\n"
                                 "[Evento - Descripcion]\n001=Fallo de red\n012=Alarma de cabina\n");
    return definition;
}

/// Everything the report prints before its event lines.
std::string Heading(const std::string& caption, int days, int count)
{
    char counts[128];
    // Numbers are padded to three places, so 7 prints as two blanks and a 7, while 123 fills the
    // field.
    std::snprintf(counts, sizeof counts, "\rTiempo encendido:     %3d días\r\rCantidad de eventos:  %3d\r\r",
                  days, count);
    return "\r\r" + std::string(16, ' ') + caption + "\r\r\r" + kDateLine + counts +
           " Núm. Origen  Parada  Tipo     Descripción\r" + kRule;
}

TEST(EventReportTest, WithoutEventsTheReportEndsAfterTheRule)
{
    const ProgramDefinition definition = SmallDefinition();
    const EventRecord none;
    const std::string text = EventReportText("Registros del Coordinador", kDateLine, none, 7, definition);
    EXPECT_EQ(text, Heading("Registros del Coordinador", 7, 0));
    EXPECT_TRUE(text.ends_with("-\r"));
}

TEST(EventReportTest, ListsTheEventsFromTheLastStoredOneNumberedDownToOne)
{
    const ProgramDefinition definition = SmallDefinition();
    EventRecord record;
    // An entry holds code, origin and stop: {1, 3, 12} is printed as CAB3, stop 12, with the type
    // F and the text of code 001.
    record.events = {
        {1, 3, 12}, // the first stored: the last line, number 1
        {12, 9, 4}, // an origin the controller does not name
        {2, 7, 0},  // the external calls, no stop; a code the definition does not describe
        {12, 0, 0}, // the coordinator
    };
    record.count = 4;
    const std::string text =
        EventReportText("Registros del Controlador de la cabina 3", kDateLine, record, 123, definition);
    const std::string expected = Heading("Registros del Controlador de la cabina 3", 123, 4) +
                                 "   4  COO       -         A      Alarma de cabina\r"
                                 "   3  EXT       -                Evento sin descripción\r"
                                 "   2  ---       4         A      Alarma de cabina\r"
                                 "   1  CAB3     12         F      Fallo de red\r";
    EXPECT_EQ(text, expected);
}

TEST(EventReportTest, TextFilesTakeTheirOwnLineEnds)
{
    // A last line without \r gets no line end added.
    EXPECT_EQ(WithLineEnds("\r\ra\rb", "\n"), "\n\na\nb");
    EXPECT_EQ(WithLineEnds("a\rb\r", "\r\n"), "a\r\nb\r\n");
    EXPECT_EQ(WithLineEnds("", "\n"), "");
}

} // namespace
