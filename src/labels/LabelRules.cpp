/*
 * Derives the texts of the labels from a job's configuration, the program definition and the
 * string table, without touching any shape. The functions keep no state, so a label can call them
 * in any order and as often as it refreshes. The car functions read the controller of one car and
 * turn its relay codes into mnemonics through RelayMnemonic. For the input strips, a default set
 * of names is laid down first and single terminals are then overwritten, so later rules win.
 */
#include "labels/LabelRules.h"

#include "labels/LabelTexts.h"
#include "model/AdvancedGroup.h"
#include "model/CarControllerConfig.h"
#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/OutputsGroup.h"
#include "model/ProgramDefinition.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

namespace {

int IntAt(const ConfigGroup& group, int index)
{
    return group.ChildRef<ConfigInt>(index).Value();
}

// Reads a value two levels down: `arrayIndex` picks a child group of `group`, and `element` picks
// the integer within it.
int ArrayIntAt(const ConfigGroup& group, int arrayIndex, int element)
{
    return IntAt(group.ChildRef<ConfigGroup>(arrayIndex), element);
}

// The input strip (0-based) and terminals that the inhibit rule rewrites.
constexpr int kInhibitStrip = 1;
// The rule fills three terminals in a row from here, 4 to 6, and AUX2 follows them at 7.
constexpr int kInhibitFirst = 4;
constexpr int kAux2Terminal = 7;
constexpr int kAscStrip = 3;
constexpr int kAscTerminal = 2;

// The large label names the otherwise free AUX2 terminal after the LCD indicator's bus.
constexpr const char* kLcd485 = "LCD485";
// Edition BAS and HV put the RTE service on the ASC terminal when the car asks for it.
constexpr const char* kRte = "RTE";
constexpr const char* kModelLinePrefix = "Cont. elec. de ascensores ";

} // namespace

std::string LabelJobLine(const JobConfig& job)
{
    // The format pads the number to five digits, so serial number 42 shows as "OBRA: 00042".
    return TextPrintf(LabelText::kJobLine, job.General().SerialNumber().Value());
}

std::array<std::string, 2> LabelLogoLines(const JobConfig& job)
{
    const GeneralConfig& general = job.General();
    return {general.ChildRef<ConfigText>(GeneralConfig::kLogoLine1).Value(),
            general.ChildRef<ConfigText>(GeneralConfig::kLogoLine2).Value()};
}

std::string LabelCarName(const JobConfig& job, int car)
{
    // Cars count from 1 but the shafts from 0, so the range is checked before 1 is subtracted; car
    // 0 would otherwise ask for shaft -1.
    if (car < 1 || car > kMaxCars) {
        return std::string();
    }
    return job.General().Shaft(car - 1).ChildRef<ConfigText>(CarShaftGroup::kCarName).Value();
}

std::string RelayMnemonic(const ProgramDefinition& definition, int code)
{
    return definition.RelayShortName(code);
}

InputStripNames BuiltInInputStripNames()
{
    InputStripNames names;
    for (int strip = 0; strip < kInputStripCount; ++strip) {
        for (int k = 0; k < kInputStripTerminals; ++k) {
            // The string numbers run strip by strip: strip 1, terminal 4 is 35904 + 1 * 8 + 4 =
            // 35916, which is also kSip5.
            names[strip][k] = LoadText(LabelText::kInputStripFirst + strip * kInputStripTerminals + k);
        }
    }
    return names;
}

InputStripNames CarInputStripNames(const JobConfig& job, int car, Edition edition,
                                   const ProgramDefinition& definition, bool largeLabel)
{
    const CarControllerConfig& controller = job.CarController(car);
    const OutputsGroup& outputs = controller.Outputs();

    InputStripNames names;
    // The stored screen system counts from 1 and the definition's index from 0. The strip goes the
    // other way: it is 0-based here and passed as strip + 1, while the terminal stays 0-based.
    const int system = controller.ScreenSystem().Value() - 1;
    for (int strip = 0; strip < kInputStripCount; ++strip) {
        for (int k = 0; k < kInputStripTerminals; ++k) {
            names[strip][k] = definition.ScreenTerminal(system, strip + 1, k);
        }
    }

    // The inhibit terminals follow the number of stops (one, two or three inhibit groups) and the
    // auxiliary-output model; the third terminal is the first auxiliary output unless it is free.
    const int stops = job.General().StopCount().Value();
    const int model = IntAt(outputs, OutputsGroup::kAuxOutputModel);
    const int aux0Code = ArrayIntAt(outputs, OutputsGroup::kAuxTerminals, 0);
    const int aux1Code = ArrayIntAt(outputs, OutputsGroup::kAuxTerminals, 1);
    const std::string aux0 = RelayMnemonic(definition, aux0Code);
    std::array<std::string, 3> inhibit;
    // Model 1 gives the first of the three terminals to kSip5, which leaves one for inhibit, or
    // two above 32 stops. With 40 stops and no function on the first auxiliary output, the three
    // are kSip5, kInh1 and kInh2.
    if (model == 1) {
        if (stops <= 32) {
            inhibit = {LoadText(LabelText::kSip5), LoadText(LabelText::kInh), aux0};
        } else {
            inhibit = {LoadText(LabelText::kSip5), LoadText(LabelText::kInh1),
                       aux0Code != 0 ? aux0 : LoadText(LabelText::kInh2)};
        }
    } else {
        // Without kSip5 there is room for up to three inhibit groups, split at 16 and 32 stops. At
        // 16 stops the second terminal is blanked on purpose, which also removes the name the
        // screen system gave it.
        if (stops <= 16) {
            inhibit = {LoadText(LabelText::kInh), std::string(), aux0};
        } else if (stops <= 32) {
            inhibit = {LoadText(LabelText::kInh1), LoadText(LabelText::kInh2), aux0};
        } else {
            // Above 32 stops an assigned auxiliary output takes the third terminal, and kInh3
            // shows only when its code is 0.
            inhibit = {LoadText(LabelText::kInh1), LoadText(LabelText::kInh2),
                       aux0Code != 0 ? aux0 : LoadText(LabelText::kInh3)};
        }
    }
    for (int i = 0; i < 3; ++i) {
        names[kInhibitStrip][kInhibitFirst + i] = inhibit[i];
    }

    // An assigned relay function comes first, then the fixed name on the large label. On the small
    // label with code 0 neither applies, and the terminal keeps the name from the screen system.
    if (aux1Code != 0) {
        names[kInhibitStrip][kAux2Terminal] = RelayMnemonic(definition, aux1Code);
    } else if (largeLabel) {
        names[kInhibitStrip][kAux2Terminal] = kLcd485;
    }

    // Runs after the screen system's names are in place, since it replaces one of them. Edition
    // MDX keeps that name whatever the setting says.
    if (edition != Edition::MDX && IntAt(controller.Advanced(), AdvancedGroup::kAscTerminalService) == 1) {
        names[kAscStrip][kAscTerminal] = kRte;
    }
    return names;
}

PositionIndicatorTexts CarPositionIndicatorTexts(const JobConfig& job, int car,
                                                 const ProgramDefinition& definition)
{
    const CarControllerConfig& controller = job.CarController(car);
    const OutputsGroup& outputs = controller.Outputs();
    PositionIndicatorTexts texts;
    texts.auxiliaryRelays =
        controller.ChildRef<ConfigBool>(CarControllerConfig::kUnitTerminalAuxRelays).Value();
    // When the relays are off their texts stay empty, so a caller can write all seven without
    // testing the flag.
    if (texts.auxiliaryRelays) {
        for (int i = 0; i < OutputsGroup::kUnitRelayCount; ++i) {
            texts.relays[i] =
                RelayMnemonic(definition, ArrayIntAt(outputs, OutputsGroup::kUnitTerminalRelays, i));
        }
    }
    // The element numbers are one below the terminal names: element 3 feeds AUX4 and element 2
    // feeds AUX3. Code 0 means no function is assigned, and the terminal then shows its fixed
    // text.
    const int aux3Code = ArrayIntAt(outputs, OutputsGroup::kAuxTerminals, 3);
    const int aux2Code = ArrayIntAt(outputs, OutputsGroup::kAuxTerminals, 2);
    texts.aux4 = aux3Code != 0 ? RelayMnemonic(definition, aux3Code) : LoadText(LabelText::kI7s3h);
    texts.aux3 = aux2Code != 0 ? RelayMnemonic(definition, aux2Code) : LoadText(LabelText::kImp3h);
    return texts;
}

std::string CarModelLine(Edition edition, int model, bool largeLabel)
{
    std::string line = largeLabel ? std::string(kModelLinePrefix) : std::string();
    line += ModelName(model);
    // Edition BAS adds no suffix, so its line ends with the model name.
    if (edition == Edition::HV || edition == Edition::MDX) {
        line += "-" + EditionName(edition);
    }
    return line;
}

// An empty string and std::nullopt differ for the caller: the first clears the caption, the second
// leaves it alone. Car 2 and station 5 give "2S5" for code 1, while codes 4 to 6 ignore the
// station and give "2FS" for code 4.
std::optional<std::string> CoordinatorRelayCaption(int code, int car, int station)
{
    switch (code) {
    case 0:
        return std::string();
    case 1:
        return TextPrintf(LabelText::kRelayStation, car, station);
    case 2:
        return TextPrintf(LabelText::kRelayB, car, station);
    case 3:
        return TextPrintf(LabelText::kRelayP, car, station);
    case 4:
        return TextPrintf(LabelText::kRelayFS, car);
    case 5:
        return TextPrintf(LabelText::kRelaySI, car);
    case 6:
        return TextPrintf(LabelText::kRelaySP, car);
    case 7:
        return TextPrintf(LabelText::kRelayZone, car, station);
    default:
        return std::nullopt;
    }
}
