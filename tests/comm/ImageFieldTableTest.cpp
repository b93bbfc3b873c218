// Each field of the image layouts: what one change to a job does to the bytes of one packet, and that
// no two fields share a bit.
#include "comm/ImageEncoder.h"

#include "ImageTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace image_test;
using namespace image_test::image_paths;

/// One change to a default BAS job and the bytes it changes in one packet; every other byte must stay.
struct ChangeCase
{
    // 0 is the coordinator, 1 to 6 a car controller. It selects the packet to look at; the changed
    // item may belong to other equipment.
    int equipment;
    int packet;
    // Path of the item in the job tree, passed to SetNumber. Indexes within it, such as those of
    // stops, cars and relays, count from 0.
    std::string path;
    // The raw number to store. It has to differ from the item's default, or a row with an empty
    // map would pass without proving anything.
    int value;
    // The byte is the complete new value, including neighbouring bits that are already set. Byte
    // 113 is 0xB0 by default, so setting the 0x08 bit is written as 0xB8.
    std::map<int, int> bytes; // offset -> new byte; empty: the packet does not carry the item
};

// Patches the listed bytes into the default packet and compares it whole with the packet of the
// changed job. That fails both when a field misses its place and when it disturbs another.
TEST(ImageFieldTableTest, EachFieldChangesOnlyItsOwnBits)
{
    // General items are shared, so one item can have a different offset for each kind of
    // equipment: the number of stops is byte 74 for the coordinator and byte 73 for a car. Rows
    // with an empty map record the packets that do not carry it.
    const std::string g = kGeneral;
    // Cancelled calls are bit maps of five bytes, ascending from 103 and descending from 108. Stop
    // s is bit s mod 8 of byte s / 8, so descending stop 16 is bit 0 of byte 110. Relays take
    // three bytes from 114, which puts the last byte of relay 9 at 114 + 27 + 2 = 143.
    const std::string q = kCoordinator;
    // Car 3 is index 2 in the general group, hence the rows with "Cabina\2". Its stops have one
    // byte each from 16, so stop 39 is byte 55, and the default 0x01 shows through in the expected
    // values. Byte 56 is a sum: dispatch 2 with terminals 3 gives (2 × 16 + 3) × 2 = 70, or 0x46,
    // and independent buttons add 1.
    const std::string k = Car(3);
    // Some flags are set by one value only: the message type sets 0x20 for 1 and nothing for 2.
    // Items that are on by default are tested by switching them off: byte 136 starts at 0x21 and
    // falls to 0x20 without the automatic door. When a new field shares a byte, its row must
    // include the default bits of that byte.
    const std::vector<ChangeCase> cases = {
        // Coordinator, packet 1.
        {0, 1, g + "\\Cantidad de cabinas", 5, {{73, 5}}},
        {0, 1, g + "\\Cantidad de paradas", 40, {{74, 40}}},
        {0, 1, g + "\\Cabina\\0\\Primera parada del pasadizo", 4, {{87, 4}}},
        {0, 1, g + "\\Cabina\\5\\Primera parada del pasadizo", 7, {{92, 7}}},
        {0, 1, g + "\\Cabina\\0\\Última parada del pasadizo", 12, {{93, 12}}},
        {0, 1, g + "\\Cabina\\5\\Última parada del pasadizo", 13, {{98, 13}}},
        {0, 1, g + "\\Con Coordinador", 0, {}},
        {0, 1, g + "\\Idioma", 1, {}},
        // Coordinator, packet 2.
        {0, 2, g + "\\Estación\\0\\Primera parada de estación", 5, {{81, 5}}},
        {0, 2, g + "\\Estación\\5\\Primera parada de estación", 6, {{86, 6}}},
        {0, 2, g + "\\Estación\\0\\Amplitud de zona de estación", 7, {{87, 7}}},
        {0, 2, g + "\\Estación\\5\\Amplitud de zona de estación", 8, {{92, 8}}},
        {0, 2, g + "\\Estación\\0\\Tiempo de retención", 99, {{93, 99}}},
        {0, 2, g + "\\Estación\\5\\Tiempo de retención", 98, {{98, 98}}},
        {0, 2, g + "\\Estación\\0\\Puerta en estación", 1, {{99, 0x01}}},
        {0, 2, g + "\\Estación\\2\\Puerta en estación", 1, {{99, 0x04}}},
        {0, 2, g + "\\Estación\\5\\Puerta en estación", 1, {{99, 0x20}}},
        {0, 2, g + "\\Pulsadores de llamadas externas independientes", 1, {{99, 0x40}}},
        {0, 2, g + "\\Funcionamiento interbloqueado", 1, {{99, 0x80}}},
        {0, 2, g + "\\Idioma", 1, {{100, 1}}},
        {0, 2, q + "\\Período máximo entre inspecciones", 120, {{101, 120}}},
        {0, 2, q + "\\Tiempo de tolerancia", 60, {{102, 60}}},
        {0, 2, q + "\\Llamadas eliminadas\\0\\Ascendente", 1, {{103, 0x01}}},
        {0, 2, q + "\\Llamadas eliminadas\\8\\Ascendente", 1, {{104, 0x01}}},
        {0, 2, q + "\\Llamadas eliminadas\\39\\Ascendente", 1, {{107, 0x80}}},
        {0, 2, q + "\\Llamadas eliminadas\\16\\Descendente", 1, {{110, 0x01}}},
        {0, 2, q + "\\Llamadas eliminadas\\39\\Descendente", 1, {{112, 0x80}}},
        {0, 2, q + "\\Configuración de bornes", 3, {{113, 0xB3}}},
        {0, 2, q + "\\Placa de expansión", 1, {{113, 0xB8}}},
        {0, 2, q + "\\Configuración de bornes", 9, {{113, 0xB1}}}, // value AND 7
        {0, 2, g + "\\Tipo de despacho", 0, {{113, 0x80}}},
        {0, 2, g + "\\Tipo de despacho", 1, {{113, 0x90}}},
        {0, 2, g + "\\Con Controlador de llamadas externas", 0, {{113, 0x30}}},
        {0, 2, q + "\\Relé\\0\\Código de función", 7, {{114, 7}}},
        {0, 2, q + "\\Relé\\0\\Ordinal de cabina", 6, {{115, 6}}},
        {0, 2, q + "\\Relé\\0\\Ordinal de estación", 5, {{116, 5}}},
        {0, 2, q + "\\Relé\\9\\Ordinal de estación", 4, {{143, 4}}},
        {0, 2, q + "\\Parámetros auxiliares\\2:144", 12, {{144, 12}}},
        {0, 2, q + "\\Parámetros auxiliares\\2:152", 0, {{152, 0}}},
        {0, 2, g + "\\Cantidad de cabinas", 5, {}},
        // Car controller 3, packet 1.
        {3, 1, g + "\\Cantidad de paradas", 30, {{73, 30}}},
        {3, 1, k + "\\Función", 2, {{74, 2}}},
        {3, 1, k + "\\Número de cabina", 6, {{75, 6}}},
        {3, 1, g + "\\Cabina\\2\\Primera parada del pasadizo", 5, {{78, 5}}},
        {3, 1, g + "\\Cabina\\2\\Última parada del pasadizo", 15, {{79, 15}}},
        {3, 1, g + "\\Cabina\\0\\Primera parada del pasadizo", 5, {}},
        {3, 1, g + "\\Cantidad de cabinas", 5, {}},
        // Car controller 3, packet 2.
        {3, 2, k + "\\Estaciones\\Funcionamiento aislado\\Tiempo de retención", 50, {{1, 50}}},
        {3, 2, k + "\\Estaciones\\Funcionamiento aislado\\Primera parada de estación", 40, {{2, 40}}},
        {3, 2, k + "\\Estaciones\\Funcionamiento aislado\\Amplitud de zona de estación", 3, {{3, 3}}},
        {3, 2, g + "\\Estación\\0\\Tiempo de retención", 9, {{4, 9}}},
        {3, 2, g + "\\Estación\\1\\Amplitud de zona de estación", 8, {{9, 8}}},
        {3, 2, g + "\\Estación\\2\\Amplitud de zona de estación", 8, {}},
        {3, 2, g + "\\Estación\\0\\Puerta en estación", 1, {{10, 0x01}}},
        {3, 2, g + "\\Estación\\1\\Puerta en estación", 1, {{10, 0x02}}},
        {3, 2, g + "\\Estación\\2\\Puerta en estación", 1, {}},
        {3, 2, k + "\\Estaciones\\Funcionamiento aislado\\Puerta en estación", 1, {{10, 0x04}}},
        {3, 2, k + "\\Avanzada\\Borrar fallas F4 y F5 por llamada externa", 1, {{10, 0x08}}},
        {3, 2, k + "\\Pulsador de cabina borra llamada registrada", 1, {{10, 0x10}}},
        {3, 2, k + "\\Avanzada\\Tipo de mensaje de anunciador vocal al iniciar viaje", 1, {{10, 0x20}}},
        {3, 2, k + "\\Avanzada\\Tipo de mensaje de anunciador vocal al iniciar viaje", 2, {}},
        {3, 2, k + "\\Avanzada\\Servicio asociado a borne ASC", 1, {{10, 0x40}}},
        {3, 2, k + "\\Avanzada\\Servicio asociado a borne ASC", 3, {}},
        {3, 2, k + "\\Puerta\\Reapertura por cualquier pulsador externo", 1, {{10, 0x80}}},
        {3, 2, k + "\\Estaciones\\Emergencia primaria", 7, {{11, 7}}},
        {3, 2, k + "\\Estaciones\\Emergencia secundaria", 9, {{12, 9}}},
        {3, 2, g + "\\Idioma", 1, {{13, 1}}},
        {3, 2, k + "\\Período máximo entre inspecciones", 100, {{14, 100}}},
        {3, 2, k + "\\Tiempo de tolerancia", 110, {{15, 110}}},
        {3, 2, k + "\\Accesos habilitados\\0\\Puerta primaria", 0, {{16, 0x00}}},
        {3, 2, k + "\\Llamadas eliminadas - funcionamiento en batería\\0\\De cabina", 1, {{16, 0x03}}},
        {3, 2, k + "\\Llamadas eliminadas - funcionamiento en batería\\0\\Descendente", 1, {{16, 0x05}}},
        {3, 2, k + "\\Llamadas eliminadas - funcionamiento en batería\\0\\Ascendente", 1, {{16, 0x09}}},
        {3, 2, k + "\\Accesos habilitados\\0\\Puerta secundaria", 1, {{16, 0x11}}},
        {3, 2, k + "\\Llamadas eliminadas - funcionamiento aislado\\0\\De cabina", 1, {{16, 0x21}}},
        {3, 2, k + "\\Llamadas eliminadas - funcionamiento aislado\\0\\Descendente", 1, {{16, 0x41}}},
        {3, 2, k + "\\Llamadas eliminadas - funcionamiento aislado\\0\\Ascendente", 1, {{16, 0x81}}},
        {3, 2, k + "\\Llamadas eliminadas - funcionamiento aislado\\39\\Ascendente", 1, {{55, 0x81}}},
        {3, 2, g + "\\Pulsadores de llamadas externas independientes", 1, {{56, 0x67}}},
        {3, 2, k + "\\Configuración de bornes", 4, {{56, 0x68}}},
        {3, 2, k + "\\Configuración de bornes", 0, {{56, 0x60}}},
        {3, 2, k + "\\Configuración de bornes", 20, {{56, 0x88}}}, // (3 × 16 + 20) × 2, not masked
        {3, 2, g + "\\Tipo de despacho", 0, {{56, 0x06}}},
        {3, 2, g + "\\Tipo de despacho", 2, {{56, 0x46}}},
        {3, 2, k + "\\Sistema de pantallas", 3, {{57, 3}}},
        {3, 2, k + "\\Velocidad de la cabina", 200, {{58, 200}}},
        {3, 2, k + "\\Salidas\\Relés de placa de base\\0", 17, {{59, 17}}},
        {3, 2, k + "\\Salidas\\Relés de placa de base\\9", 18, {{68, 18}}},
        {3, 2, k + "\\Salidas\\Relés de placa de expansión\\0", 19, {{69, 19}}},
        {3, 2, k + "\\Salidas\\Relés de placa de expansión\\7", 20, {{76, 20}}},
        {3, 2, k + "\\Salidas\\Bornes auxiliares\\0", 21, {{77, 21}}},
        {3, 2, k + "\\Salidas\\Bornes auxiliares\\3", 22, {{80, 22}}},
        {3, 2, k + "\\Salidas\\Modelo de salida auxiliar", 1, {{81, 0x07}}},
        {3, 2, k + "\\Salidas\\Función de salida auxiliar", 0, {{81, 0x00}}},
        {3, 2, k + "\\Salidas\\Función de salida auxiliar", 2, {{81, 0x04}}},
        {3, 2, k + "\\Relés auxiliares en bornera Unidades", 1, {{81, 0x16}}},
        {3, 2, k + "\\Comunicación can-bus con palier", 1, {{81, 0x26}}},
        {3, 2, k + "\\Comunicación can-bus con cabina", 1, {{81, 0x46}}},
        {3, 2, k + "\\Apertura PAS PAD PN", 1, {{81, 0x86}}},
        {3, 2, k + "\\Salidas\\Salida de indicador", 1, {{82, 0x01}}},
        {3, 2, k + "\\Salidas\\Salida de indicador", 2, {{82, 0x09}}},
        {3, 2, k + "\\Con renivelación", 1, {{82, 0x02}}},
        {3, 2, k + "\\Placa de expansión", 1, {{82, 0x04}}},
        {3, 2, k + "\\Avanzada\\Mensaje de anunciador vocal de sentido de próximo viaje", 1, {{82, 0x10}}},
        {3, 2, k + "\\Avanzada\\Mensaje de anunciador vocal al iniciar viaje", 1, {{82, 0x20}}},
        {3, 2, k + "\\Avanzada\\Mensaje de anunciador vocal al cambiar posición", 1, {{82, 0x40}}},
        {3, 2, k + "\\Avanzada\\Mensaje de anunciador vocal al operar puerta", 1, {{82, 0x80}}},
        {3, 2, k + "\\Parámetros auxiliares\\2:083", 12, {{83, 12}}},
        {3, 2, k + "\\Parámetros auxiliares\\2:099", 0, {{99, 0}}},
        {3, 2, k + "\\Parámetros auxiliares\\2:088", 7, {}}, // not in the BAS definition
        {3, 2, k + "\\Avanzada\\Cantidad de paradas falsas", 9, {{132, 9}}},
        {3, 2, k + "\\Avanzada\\Cantidad máxima de llamadas de cabina con peso minimo", 8, {{133, 8}}},
        {3, 2, k + "\\Puerta\\Intentos de apertura", 7, {{134, 7}}},
        {3, 2, k + "\\Puerta\\Intentos de cierre", 6, {{135, 6}}},
        {3, 2, k + "\\Puerta\\Puerta automática", 0, {{136, 0x20}}},
        {3, 2, k + "\\Avanzada\\Entradas ABR y MAN Activas en 0V", 1, {{136, 0x23}}},
        {3, 2, k + "\\Puerta\\Puerta en independiente", 1, {{136, 0x25}}},
        {3, 2, k + "\\Puerta\\Zona de puerta máxima", 1, {{136, 0x29}}},
        {3, 2, k + "\\Puerta\\Preapertura", 1, {{136, 0x31}}},
        {3, 2, k + "\\Puerta\\Abre siempre que llega", 0, {{136, 0x01}}},
        {3, 2, k + "\\Puerta\\Pulsadores de cabina cierran puerta", 1, {{136, 0x61}}},
        {3, 2, k + "\\Puerta\\Apertura condicionada", 1, {{136, 0xA1}}},
        {3, 2, k + "\\Avanzada\\Gong solo si hay llamadas", 0, {{137, 0x24}}},
        {3, 2, k + "\\Avanzada\\Código de posición invertido", 1, {{137, 0x27}}},
        {3, 2, g + "\\Con Controlador de llamadas externas", 0, {{137, 0x21}}},
        {3, 2, k + "\\Avanzada\\Llamadas exteriores destellan en cabina", 1, {{137, 0x2D}}},
        {3, 2, k + "\\Avanzada\\Arranque inicial arriba", 1, {{137, 0x35}}},
        {3, 2, k + "\\Avanzada\\Mensajes de dos dígitos", 0, {{137, 0x05}}},
        {3, 2, g + "\\Funcionamiento interbloqueado", 1, {{137, 0x65}}},
        {3, 2, k + "\\Avanzada\\Anunciador vocal especial", 1, {{137, 0xA5}}},
        {3, 2, k + "\\Avanzada\\Puerto de supervisión", 3, {{138, 3}}},
        {3, 2, g + "\\Cantidad de cabinas", 6, {{139, 6}}},
        {3, 2, g + "\\Cabina\\1\\Primera parada del pasadizo", 4, {{142, 4}}},
        {3, 2, g + "\\Cabina\\1\\Última parada del pasadizo", 16, {{143, 16}}},
        {3, 2, g + "\\Cabina\\2\\Última parada del pasadizo", 16, {}},
        {3, 2, k + "\\Salidas\\Relés de bornera unidades\\0", 23, {{144, 23}}},
        {3, 2, k + "\\Salidas\\Relés de bornera unidades\\6", 24, {{150, 24}}},
        {3, 2, k + "\\Avanzada\\Indicador LCD con mando RS-485", 1, {}},
        {3, 2, g + "\\Con Coordinador", 0, {}},
        {3, 2, Car(2) + "\\Velocidad de la cabina", 99, {}},
    };
    // Stays unchanged through the loop, as the changes go to a separate job; the expected packets
    // start from it.
    const auto base = DefaultJob();
    for (const ChangeCase& c : cases) {
        // The rows share a single check, so the trace is what tells which row failed.
        SCOPED_TRACE(std::to_string(c.equipment) + "/" + std::to_string(c.packet) + " " + c.path + " = " +
                     std::to_string(c.value));
        // A new job for each row keeps changes from adding up. Many rows touch the same byte, such
        // as 16 or 136, and would otherwise see the bits of the rows before.
        auto job = DefaultJob();
        SetNumber(*job, c.path, c.value);
        // Encoded for the row's own equipment and packet, because the default bytes differ between
        // them.
        const ImagePacket before = Encode(*base, c.equipment, c.packet);
        // With an empty map this copy remains equal to the default packet, so the row then demands
        // that nothing changes at all.
        ImagePacket after = before;
        for (const auto& [offset, byte] : c.bytes) {
            // Replaces the byte instead of adding bits, which also allows rows that clear a bit,
            // such as 0x25 to 0x24 in byte 137.
            after[offset] = static_cast<uint8_t>(byte);
        }
        // Differences covers the whole packet, so bytes that the row does not list are checked as
        // well.
        EXPECT_EQ(Differences(Encode(*job, c.equipment, c.packet), after), std::vector<std::string>{});
    }
}

// Works on the described fields and not on encoded bytes, so it finds a shared bit even where the
// default values would hide it. Fields may share a byte as long as their bits are separate.
TEST(ImageFieldTableTest, LayoutFieldsNeverOverlapAndStayInThePacket)
{
    // The fields are described for a given job, so this covers the layout of an HV job, while the
    // table above works with a BAS one.
    const auto job = DefaultJob(Edition::HV);
    // Includes 0 for the coordinator and 6 for the last car; 7 would already be outside the job.
    for (int equipment = 0; equipment <= 6; ++equipment) {
        for (int packet : {1, 2}) {
            // Holds the bits taken so far in each byte. It starts at zero again for every packet,
            // since the same offset may serve different fields in different packets.
            std::array<int, 200> usedBits{};
            for (const ImageField& field : DescribeImage(*job, equipment, packet)) {
                // One full byte is the starting point, and the cases below change only the length
                // or only the mask.
                int bytes = 1;
                int mask = 0xFF;
                switch (field.kind) {
                case ImageFieldKind::Word:
                    // Both bytes are fully taken, as with the serial number in bytes 1 and 2.
                    bytes = 2;
                    break;
                case ImageFieldKind::Text:
                case ImageFieldKind::StopName:
                    // A text owns its whole field, padding included, so nothing may be placed in
                    // the blanks after a short one.
                    bytes = field.size;
                    break;
                case ImageFieldKind::Flag:
                case ImageFieldKind::FlagEquals:
                    // Both kinds take a single bit, bit 3 being 0x08, and up to eight of them can
                    // share a byte. They differ in when the bit is set, which does not matter
                    // here.
                    mask = 1 << field.bit;
                    break;
                case ImageFieldKind::Bits:
                    // Builds `width` ones and moves them up to `bit`: width 3 at bit 4 gives 7 <<
                    // 4 = 0x70.
                    mask = ((1 << field.width) - 1) << field.bit;
                    break;
                case ImageFieldKind::IndicatorOutput:
                    // The indicator output uses bits 0 and 3, which are not adjacent: value 1
                    // gives 0x01 and value 2 gives 0x09. The bits between them, 0x02 and 0x04,
                    // belong to other fields of byte 82.
                    mask = 0x09;
                    break;
                // Other kinds count as a whole byte. A new kind that uses only part of one needs
                // its own case, or its neighbours are reported as overlapping.
                default:
                    break;
                }
                // Offset 0 is reserved for the packet number. This check and the next are fatal
                // because the loop below indexes the array with these offsets.
                ASSERT_GT(field.offset, 0);
                // The end is exclusive, so a field may finish exactly at 200; a word at 198 takes
                // the last two bytes.
                ASSERT_LE(field.offset + bytes, 200);
                for (int b = field.offset; b < field.offset + bytes; ++b) {
                    // Not fatal, so one run lists all the overlaps it meets, each with the name of
                    // the later field.
                    EXPECT_EQ(usedBits[b] & mask, 0)
                        << equipment << "/" << packet << " offset " << b << " " << field.item->Name();
                    // Marked only after the check, otherwise a field would collide with itself.
                    usedBits[b] |= mask;
                }
            }
        }
    }
}

} // namespace
