/*
 * Builds the page of one car controller's advanced options and ties its controls to the job's
 * working copy. The constructor makes the controls, lays them out in two columns, hides those the
 * edition lacks and registers the others with the page's binder. LoadData then works in a fixed
 * order: it fills the auxiliary output model list, lets the base class load the bound controls,
 * and derives the enabling from the result. The edition, the job and the car number all come from
 * the page's context.
 */
#include "ui/sheet/CPageCntAvanzadas.h"
#include "ui/sheet/ParameterSpinBox.h"

#include "model/AdvancedGroup.h"
#include "model/CarControllerConfig.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "model/OutputsGroup.h"
#include "sheet/SheetLists.h"
#include "ui/UiText.h"
#include "ui/sheet/ToolTipComboBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int kSupervisionPortText = 1119;
// Ports 0 to 3. The number is both the offset of the port's name in the string table and the
// item's data.
constexpr int kSupervisionPortCount = 4;
constexpr int kSpecialVoiceAnnouncerText = 1058;
constexpr int kHallCallsFlashInCarText = 1107;
constexpr int kInitialStartUpText = 1108;
constexpr int kGongOnlyWithCallsText = 1115;
constexpr int kInvertedPositionCodeText = 1114;
constexpr int kAbrManActiveLowText = 1118;
constexpr int kClearF4F5ByHallCallText = 1120;
constexpr int kFalseStopCountText = 1116;
constexpr int kMaxCarCallsMinLoadText = 1117;
constexpr int kAuxOutputModelText = 1126;
constexpr int kAuxOutputFunctionText = 1127;
/// "Indicador de posición lineal (por lámparas)" to "Linternas de llegada".
constexpr int kAuxOutputFunctionNameText = 290;
// The names are consecutive texts, 290 to 293, so a new function needs its text right after them.
constexpr int kAuxOutputFunctionCount = 4;
constexpr int kVoiceOnPositionChangeText = 3638;
constexpr int kVoiceOnDoorText = 3639;
constexpr int kVoiceNextDirectionText = 3640;
constexpr int kVoiceOnTripStartText = 3636;
constexpr int kTripStartMessageTypeText = 3646;
/// "En estación o en piso", "Programa".
constexpr int kTripStartMessageTypeNameText = 305;
constexpr int kAscTerminalServiceText = 3650;
/// "Ascensorista", "Rescate".
constexpr int kAscTerminalServiceNameText = 307;
/// In BAS the ASC terminal's service can be chosen only with this screen system.
constexpr int kAscScreenSystem = 4;

QCheckBox* NewCheck(QWidget* parent, int text, const char* name)
{
    auto* box = new QCheckBox(TableText(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

/// A list as narrow as the page needs, widened with it; the closed list tells a cut item's whole text in
/// its tool tip.
QComboBox* NewList(QWidget* parent, const char* name)
{
    auto* list = new ToolTipComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    // The size hint comes from the 14 characters set below instead of the longest item, so
    // refilling a list with longer texts does not widen the page.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(14);
    list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return list;
}

/// Fills `list` with the items of a list filled from data, each item's value as its data.
void FillList(QComboBox* list, const std::vector<SheetListItem>& items)
{
    // Clearing first lets a list be filled again on every load without doubling its items. It also
    // drops the current choice, so the caller has to load the control afterwards.
    list->clear();
    for (const SheetListItem& item : items) {
        list->addItem(ToQString(item.text), item.data);
    }
}

} // namespace

CPageCntAvanzadas::CPageCntAvanzadas(SheetContext context, QWidget* parent)
    : CSheetPage(std::move(context), parent)
{
    const Edition edition = Context().edition;
    // These are references into the working copy, not copies: the bindings made below go to the
    // job being edited, which must outlive the page.
    CarControllerConfig& car = Context().job.CarController(Context().car);
    AdvancedGroup& advanced = car.Advanced();
    OutputsGroup& outputs = car.Outputs();

    m_supervisionPort = NewList(this, "supervisionPort");
    for (int port = 0; port < kSupervisionPortCount; ++port) {
        // Row and data are the same number here, but the list is bound through ListData, so the
        // data must be set.
        m_supervisionPort->addItem(TableText(AdvancedGroup::kSupervisionPortNameText + port), port);
    }
    m_specialVoiceAnnouncer = NewCheck(this, kSpecialVoiceAnnouncerText, "specialVoiceAnnouncer");
    m_hallCallsFlashInCar = NewCheck(this, kHallCallsFlashInCarText, "hallCallsFlashInCar");
    m_initialStartUp = NewCheck(this, kInitialStartUpText, "initialStartUp");
    m_gongOnlyWithCalls = NewCheck(this, kGongOnlyWithCallsText, "gongOnlyWithCalls");
    m_invertedPositionCode = NewCheck(this, kInvertedPositionCodeText, "invertedPositionCode");
    m_abrManActiveLow = NewCheck(this, kAbrManActiveLowText, "abrManActiveLow");
    m_clearF4F5ByHallCall = NewCheck(this, kClearF4F5ByHallCallText, "clearF4F5ByHallCall");
    m_falseStopCount = new ParameterSpinBox(this);
    m_falseStopCount->setObjectName(QStringLiteral("falseStopCount"));
    m_maxCarCallsMinLoad = new ParameterSpinBox(this);
    m_maxCarCallsMinLoad->setObjectName(QStringLiteral("maxCarCallsMinLoad"));
    m_auxOutputModel = NewList(this, "auxOutputModel");
    m_auxOutputFunction = NewList(this, "auxOutputFunction");
    // Shown numbers start at 1 while rows start at 0: row 0 reads "1: " and text 290, row 3 reads
    // "4: " and text 293. The name is inserted last, so a percent mark in it is not taken for a
    // placeholder.
    for (int i = 0; i < kAuxOutputFunctionCount; ++i) {
        m_auxOutputFunction->addItem(
            QStringLiteral("%1: %2").arg(i + 1).arg(TableText(kAuxOutputFunctionNameText + i)));
    }
    m_voiceOnPositionChange = NewCheck(this, kVoiceOnPositionChangeText, "voiceOnPositionChange");
    m_voiceOnDoor = NewCheck(this, kVoiceOnDoorText, "voiceOnDoor");
    m_voiceNextDirection = NewCheck(this, kVoiceNextDirectionText, "voiceNextDirection");
    m_voiceOnTripStart = NewCheck(this, kVoiceOnTripStartText, "voiceOnTripStart");
    m_tripStartMessageType = NewList(this, "tripStartMessageType");
    // This list and the ASC service list do not depend on the job, so they are filled once here,
    // unlike the output model list.
    FillList(m_tripStartMessageType, NumberedTextItems(kTripStartMessageTypeNameText, 2));
    // The label is kept as a member because it is hidden and disabled together with its list. As
    // its buddy, the list gets the focus from the label's shortcut key, if the text has one.
    m_tripStartMessageTypeLabel = new QLabel(TableText(kTripStartMessageTypeText), this);
    m_tripStartMessageTypeLabel->setBuddy(m_tripStartMessageType);
    m_ascTerminalService = NewList(this, "ascTerminalService");
    FillList(m_ascTerminalService, NumberedTextItems(kAscTerminalServiceNameText, 2));
    m_ascTerminalServiceLabel = new QLabel(TableText(kAscTerminalServiceText), this);
    m_ascTerminalServiceLabel->setBuddy(m_ascTerminalService);

    // Two columns: the controller's options and counts on the left, the supervision port, the auxiliary
    // output and the voice announcer's messages on the right.
    auto* options = new QVBoxLayout;
    for (QCheckBox* box :
         {m_specialVoiceAnnouncer, m_hallCallsFlashInCar, m_initialStartUp, m_gongOnlyWithCalls,
          m_invertedPositionCode, m_abrManActiveLow, m_clearF4F5ByHallCall}) {
        options->addWidget(box);
    }
    auto* counts = new QFormLayout;
    // The spin boxes keep their natural width, while the lists of the other form below grow with
    // the column.
    counts->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    counts->addRow(TableText(kFalseStopCountText), m_falseStopCount);
    counts->addRow(TableText(kMaxCarCallsMinLoadText), m_maxCarCallsMinLoad);
    options->addLayout(counts);
    // The stretch takes the spare height, so the controls stay together at the top when the other
    // column is taller.
    options->addStretch();

    auto* voice = new QVBoxLayout;
    auto* auxOutput = new QFormLayout;
    auxOutput->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    auxOutput->addRow(TableText(kSupervisionPortText), m_supervisionPort);
    auxOutput->addRow(TableText(kAuxOutputModelText), m_auxOutputModel);
    auxOutput->addRow(TableText(kAuxOutputFunctionText), m_auxOutputFunction);
    voice->addLayout(auxOutput);
    // The element type is spelled out because check boxes, labels and lists have no common type
    // that the compiler could deduce from the braces.
    for (QWidget* control : std::initializer_list<QWidget*>{
             m_voiceOnPositionChange, m_voiceOnDoor, m_voiceNextDirection, m_voiceOnTripStart,
             m_tripStartMessageTypeLabel, m_tripStartMessageType, m_ascTerminalServiceLabel,
             m_ascTerminalService}) {
        voice->addWidget(control);
    }
    voice->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(options);
    layout->addSpacing(fontMetrics().averageCharWidth() * 2);
    layout->addLayout(voice);

    // MDX has neither the trip-start message type nor the ASC terminal's service: they are neither shown
    // nor bound, so the job keeps its values.
    const bool withVoiceChoices = edition == Edition::BAS || edition == Edition::HV;
    // A child hidden explicitly stays hidden when the sheet shows the page, and the sheet's tab
    // chain passes over it. Making one visible here opens nothing yet: it appears together with
    // the page.
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_tripStartMessageTypeLabel, m_tripStartMessageType,
                                         m_ascTerminalServiceLabel, m_ascTerminalService}) {
        control->setVisible(withVoiceChoices);
    }

    // Binding comes after all controls exist. ChildRef names the type of the child it fetches, so
    // check boxes go with ConfigBool, and spin boxes and lists with ConfigInt.
    PageBinder& bind = Binder();
    bind.ListData(m_supervisionPort, advanced.ChildRef<ConfigInt>(AdvancedGroup::kSupervisionPort));
    bind.Check(m_specialVoiceAnnouncer, advanced.ChildRef<ConfigBool>(AdvancedGroup::kSpecialVoiceAnnouncer));
    bind.Check(m_hallCallsFlashInCar, advanced.ChildRef<ConfigBool>(AdvancedGroup::kHallCallsFlashInCar));
    bind.Check(m_initialStartUp, advanced.ChildRef<ConfigBool>(AdvancedGroup::kInitialStartUp));
    bind.Check(m_gongOnlyWithCalls, advanced.ChildRef<ConfigBool>(AdvancedGroup::kGongOnlyWithCalls));
    bind.Check(m_invertedPositionCode, advanced.ChildRef<ConfigBool>(AdvancedGroup::kInvertedPositionCode));
    bind.Check(m_abrManActiveLow, advanced.ChildRef<ConfigBool>(AdvancedGroup::kAbrManActiveLow));
    bind.Check(m_clearF4F5ByHallCall, advanced.ChildRef<ConfigBool>(AdvancedGroup::kClearF4F5ByHallCall));
    bind.Spin(m_falseStopCount, advanced.ChildRef<ConfigInt>(AdvancedGroup::kFalseStopCount));
    bind.Spin(m_maxCarCallsMinLoad, advanced.ChildRef<ConfigInt>(AdvancedGroup::kMaxCarCallsMinLoad));
    // The model list is still empty at this point; LoadData fills it before the bound values are
    // loaded.
    bind.ListIndex(m_auxOutputModel, outputs.ChildRef<ConfigInt>(OutputsGroup::kAuxOutputModel));
    bind.ListIndex(m_auxOutputFunction, outputs.ChildRef<ConfigInt>(OutputsGroup::kAuxOutputFunction));
    bind.Check(m_voiceOnPositionChange, advanced.ChildRef<ConfigBool>(AdvancedGroup::kVoiceOnPositionChange));
    bind.Check(m_voiceOnDoor, advanced.ChildRef<ConfigBool>(AdvancedGroup::kVoiceOnDoor));
    bind.Check(m_voiceNextDirection, advanced.ChildRef<ConfigBool>(AdvancedGroup::kVoiceNextDirection));
    bind.Check(m_voiceOnTripStart, advanced.ChildRef<ConfigBool>(AdvancedGroup::kVoiceOnTripStart));
    if (withVoiceChoices) {
        bind.ListIndex(m_tripStartMessageType,
                       advanced.ChildRef<ConfigInt>(AdvancedGroup::kVoiceTripStartMessageType));
        bind.ListIndex(m_ascTerminalService,
                       advanced.ChildRef<ConfigInt>(AdvancedGroup::kAscTerminalService));
        // Connected just where the dependent lists are visible. A click on the box then enables or
        // disables the message type at once, without waiting for a save.
        connect(m_voiceOnTripStart, &QCheckBox::toggled, this, &CPageCntAvanzadas::UpdateEnabling);
    }
}

// The sheet calls this when it shows the page and again after a reload, an apply or a car copy, so
// it has to work repeatedly on the same controls.
void CPageCntAvanzadas::LoadData()
{
    // The items must be there before the base class loads the controls, since a row cannot be
    // selected in an empty list.
    FillModelList();
    CSheetPage::LoadData();
    // Called directly because toggled is emitted only when the box changes: a box loaded with the
    // state it already had would leave the enabling stale.
    UpdateEnabling();
}

void CPageCntAvanzadas::FillModelList()
{
    // The models offered depend on the job's number of stops, read anew on each load so that the
    // list follows a changed count.
    FillList(m_auxOutputModel, AuxOutputModelItems(Context().job.General().StopCount().Value()));
}

void CPageCntAvanzadas::UpdateEnabling()
{
    const Edition edition = Context().edition;
    // Read from the box, not from the working copy, so that a click not yet saved already counts.
    m_tripStartMessageTypeLabel->setEnabled(m_voiceOnTripStart->isChecked());
    m_tripStartMessageType->setEnabled(m_voiceOnTripStart->isChecked());
    // The screen system has no control on this page, so it is taken from this car's configuration,
    // as it stands when the page loads or the box is toggled.
    const int screenSystem = Context().job.CarController(Context().car).ScreenSystem().Value();
    // HV has the service with any screen system, BAS with system 4 alone: in BAS a value of 3
    // greys the list and 4 enables it. For MDX the result is false, on controls that are hidden
    // anyway.
    const bool ascEnabled =
        edition == Edition::HV || (edition == Edition::BAS && screenSystem == kAscScreenSystem);
    m_ascTerminalServiceLabel->setEnabled(ascEnabled);
    m_ascTerminalService->setEnabled(ascEnabled);
}
