/*
 * Checks a job in two stages: the tree's own Validate looks at single values, then the rules here
 * compare values with each other and correct the tree as they go. ValidateJob writes the headings,
 * seeds a RuleReporter with the first stage's result and hands it to the general rules, then to
 * those of the chosen equipment. The order matters, because later rules read values that earlier
 * ones may have corrected. The reporter turns each rule that fires into a false result and, if a
 * report is wanted, into its lines.
 */
#include "model/ValidateJob.h"

#include "model/AdvancedGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/CoordinatorConfig.h"
#include "model/ErrorReport.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/JobLimits.h"
#include "model/StationsGroup.h"
#include "support/StringTable.h"
#include "support/TextFormat.h"

#include <string>

namespace {

// The report's heading, and the texts of the rules: a problem line, then its correction line.
constexpr int kHeadingText = 34500;
constexpr int kCorrectionsHeadingText = 34501;
constexpr int kNeedsCoordinatorText = 34502;
constexpr int kWithCoordinatorText = 34503;
constexpr int kNoCoordinatorAllowedText = 34504;
constexpr int kWithoutCoordinatorText = 34505;
constexpr int kNoExternalCallsAllowedText = 34506;
constexpr int kWithoutExternalCallsText = 34507;
constexpr int kCoordinatorLayoutText = 34508;
constexpr int kCarLayoutText = 34509;
constexpr int kLayoutCorrectionText = 34510;
constexpr int kSupervisionPortText = 34511;
constexpr int kSupervisionCorrectionText = 34512;
constexpr int kSameEmergencyText = 34513;
constexpr int kSameEmergencyCorrectionText = 34514;
constexpr int kNoPrimaryEmergencyText = 34515;
constexpr int kNoPrimaryEmergencyCorrectionText = 34516;

// Supervision port values: none, RS232, RS422.
constexpr int kNoSupervision = 0;
constexpr int kRs232 = 1;
constexpr int kRs422 = 2;

// The terminal layout every controller can use without an expansion board.
constexpr int kBasicLayout = 1;

// Collects the outcome of the rules: each one that fires makes the job invalid and, when there is a report,
// adds its problem line and, with corrections, its correction line one level deeper.
class RuleReporter
{
public:
    RuleReporter(ErrorReport* report, bool correct) : m_report(report), m_correct(correct) {}

    void Fired(const std::string& problem, const std::string& correction)
    {
        // Set before the null check, so a run without a report still returns the right result.
        m_valid = false;
        if (!m_report) {
            return;
        }
        m_report->AddLine(problem);
        // The count grows with each line: a fired rule adds 1, or 2 with corrections. If one rule
        // fires and Validate adds nothing, a run with corrections ends at 4, two headings and two
        // lines.
        m_report->AddToCount(1);
        if (m_correct) {
            // Indent and Outdent are paired, so the next problem line returns to the level of this
            // one.
            m_report->Indent();
            m_report->AddLine(correction);
            m_report->AddToCount(1);
            m_report->Outdent();
        }
    }

    // Overwrites the result, so it has to run before the first rule; a later call could hide a
    // rule that has fired.
    void SetValid(bool valid) { m_valid = valid; }
    bool Valid() const { return m_valid; }

private:
    ErrorReport* m_report;
    bool m_correct;
    bool m_valid = true;
};

// Ties the coordinator to the number of cars: fewer than 3 must run without one, 3 or more need
// one. With 2 cars and the coordinator on it is switched off; with 3 cars and none it is switched
// on.
void CheckGeneral(GeneralConfig& general, RuleReporter& rules)
{
    ConfigBool& withCoordinator = general.WithCoordinator();
    const int cars = general.CarCount().Value();
    if (cars < 3 && withCoordinator.Value()) {
        withCoordinator.ChangeValue(false);
        rules.Fired(LoadText(kNoCoordinatorAllowedText), LoadText(kWithoutCoordinatorText));
    } else if (cars >= 3 && !withCoordinator.Value()) {
        withCoordinator.ChangeValue(true);
        rules.Fired(LoadText(kNeedsCoordinatorText), LoadText(kWithCoordinatorText));
    }
    // Reads the coordinator flag after the rule above may have changed it. With 2 cars and both
    // flags on, the coordinator goes off first and the external calls follow, so two problems are
    // reported.
    ConfigBool& withExternalCalls = general.WithExternalCallController();
    if (!withCoordinator.Value() && withExternalCalls.Value()) {
        withExternalCalls.ChangeValue(false);
        rules.Fired(LoadText(kNoExternalCallsAllowedText), LoadText(kWithoutExternalCallsText));
    }
}

std::string CarLayoutName(int layout)
{
    // Layout names sit at consecutive text numbers, so layout 2 is found at the base plus 2.
    return LoadText(CarControllerConfig::kTerminalLayoutNameText + layout);
}

std::string SupervisionPortName(int port)
{
    return LoadText(AdvancedGroup::kSupervisionPortNameText + port);
}

void CheckCarController(CarControllerConfig& car, int k, RuleReporter& rules)
{
    const bool expansion = car.ExpansionBoard().Value();

    ConfigInt& layout = car.TerminalLayout();
    // Kept from before the correction, because the problem line names the refused layout and not
    // the basic one.
    const int layoutValue = layout.Value();
    if (!expansion && (layoutValue == 2 || layoutValue == 5 || layoutValue == 6)) {
        layout.ChangeValue(kBasicLayout);
        rules.Fired(TextPrintf(kCarLayoutText, k, CarLayoutName(layoutValue).c_str()),
                    TextPrintf(kLayoutCorrectionText, CarLayoutName(kBasicLayout).c_str()));
    }

    ConfigInt& port = car.Advanced().ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort);
    // RS232 is refused with or without an expansion board. The port is then none, so the RS422
    // rule below cannot fire for the same car.
    if (port.Value() == kRs232) {
        port.ChangeValue(kNoSupervision);
        rules.Fired(TextPrintf(kSupervisionPortText, k, SupervisionPortName(kRs232).c_str()),
                    TextPrintf(kSupervisionCorrectionText, SupervisionPortName(kNoSupervision).c_str()));
    }
    if (!expansion && port.Value() == kRs422) {
        port.ChangeValue(kNoSupervision);
        rules.Fired(TextPrintf(kSupervisionPortText, k, SupervisionPortName(kRs422).c_str()),
                    TextPrintf(kSupervisionCorrectionText, SupervisionPortName(kNoSupervision).c_str()));
    }

    ConfigInt& primary = car.Stations().PrimaryEmergency();
    ConfigInt& secondary = car.Stations().SecondaryEmergency();
    // Two zeros count as equal too. Resetting the pair to 1 and 0 also keeps the next rule from
    // firing, so 0 and 0 gives one problem, not two.
    if (primary.Value() == secondary.Value()) {
        primary.ChangeValue(1);
        secondary.ChangeValue(0);
        rules.Fired(TextPrintf(kSameEmergencyText, k), LoadText(kSameEmergencyCorrectionText));
    }
    if (primary.Value() == 0) {
        primary.ChangeValue(1);
        rules.Fired(TextPrintf(kNoPrimaryEmergencyText, k), LoadText(kNoPrimaryEmergencyCorrectionText));
    }
}

void CheckCoordinator(CoordinatorConfig& coordinator, RuleReporter& rules)
{
    constexpr int kUpDownLayout = 2;
    ConfigInt& layout = coordinator.TerminalLayout();
    // Without an expansion board only layout 2 is refused here, while a car controller also loses
    // 5 and 6.
    if (!coordinator.ExpansionBoard().Value() && layout.Value() == kUpDownLayout) {
        layout.ChangeValue(kBasicLayout);
        const int nameBase = CoordinatorConfig::kTerminalLayoutNameText;
        rules.Fired(TextPrintf(kCoordinatorLayoutText, LoadText(nameBase + kUpDownLayout).c_str()),
                    TextPrintf(kLayoutCorrectionText, LoadText(nameBase + kBasicLayout).c_str()));
    }
}

} // namespace

bool ValidateJob(JobConfig& root, int equipment, ErrorReport* report, bool correct)
{
    if (report) {
        report->Clear();
        report->AddLine(LoadText(kHeadingText));
        report->AddToCount(1);
        if (correct) {
            // The lines that follow stay at the level of this second heading.
            report->Indent();
            report->AddLine(LoadText(kCorrectionsHeadingText));
            report->AddToCount(1);
        }
    }

    RuleReporter rules(report, correct);
    // Runs even without a report, and before the rules, so that with corrections they work on
    // values already reset to their limits.
    rules.SetValid(root.Validate(report, correct));

    CheckGeneral(root.General(), rules);
    // Equipment numbers outside 0 to kMaxCars, such as -1, get the general rules only.
    if (equipment >= 1 && equipment <= kMaxCars) {
        CheckCarController(root.CarController(equipment), equipment, rules);
    } else if (equipment == 0) {
        CheckCoordinator(root.Coordinator(), rules);
    }
    // Stays false when everything found has been corrected, so a caller learns that the job was
    // altered.
    return rules.Valid();
}
