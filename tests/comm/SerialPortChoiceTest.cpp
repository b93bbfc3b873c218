/*
 * Checks that a port list and a stored choice become labelled entries and an initial selection,
 * and that typed text turns back into a stored choice. The port tests share one list of two ports,
 * numbered by position from 1. A separate table checks the Spanish note composed from a command
 * kind and an equipment number.
 */
#include "comm/SerialPortChoice.h"
#include "comm/CommandNote.h"

#include <gtest/gtest.h>

namespace {

using Stored = SerialPortChoice::Stored;

const std::vector<SerialPortChoice::Port> kPorts = {
    {"/dev/ttyS0", ""},
    {"/dev/ttyUSB0", "FT232R USB UART"},
};

TEST(SerialPortChoiceTest, ListsThePortsByNumberNameAndDescription)
{
    const SerialPortChoice choice(kPorts, Stored{2, ""});
    ASSERT_EQ(choice.Entries().size(), 2u);
    // The first port has no description, so its label has no parentheses.
    EXPECT_EQ(choice.Entries()[0].label, "COM 1 - ttyS0");
    EXPECT_EQ(choice.Entries()[1].label, "COM 2 - ttyUSB0 (FT232R USB UART)");
    EXPECT_EQ(choice.Entries()[1].device, "/dev/ttyUSB0");
    EXPECT_EQ(choice.InitialIndex(), 1);
    EXPECT_EQ(choice.InitialText(), "COM 2 - ttyUSB0 (FT232R USB UART)");
}

TEST(SerialPortChoiceTest, AStoredNumberBeyondThePortsKeepsAnEntryOfItsOwn)
{
    // Number 7 exceeds the two ports, so an entry with the number alone is added at index 2; 51 is
    // past the limit of 50 and adds none.
    const SerialPortChoice choice(kPorts, Stored{7, ""});
    ASSERT_EQ(choice.Entries().size(), 3u);
    EXPECT_EQ(choice.Entries()[2].number, 7);
    EXPECT_EQ(choice.Entries()[2].label, "COM 7");
    EXPECT_EQ(choice.InitialIndex(), 2);
    // Nothing beyond the numbers the settings keep.
    EXPECT_EQ(SerialPortChoice(kPorts, Stored{51, ""}).Entries().size(), 2u);
}

TEST(SerialPortChoiceTest, AStoredPathIsShownAsItIs)
{
    const SerialPortChoice choice(kPorts, Stored{2, "/dev/pts/7"});
    // The stored path wins over number 2, although that number has an entry; -1 means that no
    // entry is selected.
    EXPECT_EQ(choice.InitialIndex(), -1);
    EXPECT_EQ(choice.InitialText(), "/dev/pts/7");
}

TEST(SerialPortChoiceTest, WhatTheFieldSaysBecomesTheStoredChoice)
{
    // The path cases keep this 2. COM 0 and COM 51 fall outside 1 to 50 and so count as paths,
    // while 5 and 12 are accepted without a matching port.
    const SerialPortChoice choice(kPorts, Stored{2, "/dev/pts/7"});
    struct Case
    {
        const char* text;
        std::optional<Stored> stored;
    };
    const Case cases[] = {
        // An entry, or a number however it is written: the number, the path cleared.
        {"COM 1 - ttyS0", Stored{1, ""}},
        {"COM 2 - ttyUSB0 (FT232R USB UART)", Stored{2, ""}},
        {"com5", Stored{5, ""}},
        {"  COM 12 ", Stored{12, ""}},
        {"3", Stored{3, ""}},
        {"COM 50", Stored{50, ""}},
        // Anything else is a device path, and the number stays as it was.
        {"/dev/ttyACM0", Stored{2, "/dev/ttyACM0"}},
        {" ttyUSB1 ", Stored{2, "ttyUSB1"}},
        {"COM 51", Stored{2, "COM 51"}},
        {"COM 0", Stored{2, "COM 0"}},
        // Nothing typed is no choice.
        {"", std::nullopt},
        {"   ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(choice.Resolve(c.text), c.stored) << c.text;
    }
}

TEST(CommandNoteTest, SaysWhatWasDoneWithWhichEquipment)
{
    struct Case
    {
        int kind;
        int equipment;
        const char* note;
    };
    // Equipment 0 is the coordinator, which needs an article (del, al, en el) where the cars take
    // a bare preposition; kind 8 gives an empty note.
    const Case cases[] = {
        {0, 1, "Versión leída de Cabina 1"},
        {0, 0, "Versión leída del Coordinador"},
        {2, 2, "Configuración enviada a Cabina 2"},
        {2, 0, "Configuración enviada al Coordinador"},
        {3, 0, "Configuración recibida del Coordinador"},
        {3, 6, "Configuración recibida de Cabina 6"},
        {1, 3, "Código de acceso cambiado en Cabina 3"},
        {4, 0, "Registros leídos del Coordinador"},
        {7, 0, "Configuración borrada en el Coordinador"},
        {8, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandNote(c.kind, c.equipment), c.note) << c.kind << " " << c.equipment;
    }
}

} // namespace
