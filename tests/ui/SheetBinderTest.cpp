// The six bindings of a sheet page between its controls and the job's parameters: loading, storing, and
// the checks that keep a page from being left with a value its parameter cannot take.

#include "UiTestSupport.h"

#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "ui/sheet/PageBinder.h"
#include "ui/sheet/ParameterSpinBox.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QWidget>

namespace {

using uitest::ModalDriver;

// Each test ties Qt controls to parameters through a PageBinder and then moves values both ways:
// Load copies the parameters into the controls, Save checks the controls and writes back. When
// Save meets a value it cannot store, it shows a message, returns false, names the control through
// FailedControl and leaves that parameter as it was. The message is modal, so a ModalDriver has to
// be ready before a Save that is expected to fail. The controls are children of a local page
// widget, which deletes them.
struct IntegerCase
{
    const char* typed;
    // Also the result expected from Save.
    bool stored;
    int32_t value;       ///< the parameter afterwards
    const char* message; ///< the message shown, empty for none
};

class SheetIntegerBindingTest : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(SheetIntegerBindingTest, StoresOnlyAnIntegerWithinTheLinkedBounds)
{
    const IntegerCase& c = GetParam();
    // The upper bound follows another parameter, as a stop number follows the stop count.
    ConfigInt stops("Cantidad de paradas", 12, 2, 40);
    ConfigInt speed("Velocidad de la cabina", 60, 1, 99, "m/min");
    // The link takes the place of the parameter's own maximum of 99: with stops at 12, speed may
    // run from 1 to 12. That is why 13 is refused below and the message names 12.
    speed.SetMaximumLink(&stops);
    QWidget page;
    auto* edit = new QLineEdit(&page);
    PageBinder binder(&page);
    binder.Integer(edit, speed);
    binder.Load();
    EXPECT_EQ(edit->text(), QStringLiteral("60"));
    // Moves the parameter away from the loaded 60, so that a refused Save can be seen to write
    // nothing: it must leave 5, neither the typed number nor the 60 shown before.
    speed.SetValue(5);
    edit->setText(QString::fromUtf8(c.typed));

    ModalDriver driver;
    // Answers whatever message appears. An unexpected one then fails the count below instead of
    // blocking the test.
    driver.Otherwise(uitest::Accept);
    EXPECT_EQ(binder.Save(), c.stored);
    EXPECT_EQ(speed.Value(), c.value);
    EXPECT_EQ(binder.FailedControl(), c.stored ? nullptr : edit);
    if (*c.message) {
        ASSERT_EQ(driver.Seen(), 1);
        EXPECT_EQ(driver.Texts()[0], QString::fromUtf8(c.message));
    } else {
        EXPECT_EQ(driver.Seen(), 0);
    }
}

// The unit after the range is the one given to the parameter's constructor.
constexpr const char* kSpeedRange =
    "El valor de 'Velocidad de la cabina' debe ser un entero entre 1 y 12 m/min.";

// 12 and 1 are the ends of the linked range, with 13 and 0 just outside. The eleven-digit number
// does not fit into 32 bits but is still reported as out of range, while "7x" and an empty text
// are reported as not being an integer.
INSTANTIATE_TEST_SUITE_P(Typed, SheetIntegerBindingTest,
                         ::testing::Values(IntegerCase{"12", true, 12, ""}, IntegerCase{" 1 ", true, 1, ""},
                                           IntegerCase{"13", false, 5, kSpeedRange},
                                           IntegerCase{"0", false, 5, kSpeedRange},
                                           IntegerCase{"-3", false, 5, kSpeedRange},
                                           IntegerCase{"7x", false, 5, "Escriba un número entero."},
                                           IntegerCase{"", false, 5, "Escriba un número entero."},
                                           IntegerCase{"99999999999", false, 5, kSpeedRange}));

TEST(SheetBinderTest, AnOverlongTextIsRefusedWithTheStandardMessage)
{
    ConfigText name("Nombre de la obra", "", 5);
    QWidget page;
    auto* edit = new QLineEdit(&page);
    PageBinder binder(&page);
    binder.Text(edit, name);
    binder.Load();
    // Binding and loading carry the parameter's length over to the edit, so ordinary typing cannot
    // exceed it. "Torre" fills the five characters exactly.
    EXPECT_EQ(edit->maxLength(), 5);
    edit->setText(QStringLiteral("Torre"));
    ASSERT_TRUE(binder.Save());
    EXPECT_EQ(name.Value(), "Torre");
    EXPECT_TRUE(name.IsChanged());

    // A text the edit lets through but the parameter's length (in the device's characters) does not.
    edit->setMaxLength(32767);
    edit->setText(QStringLiteral("Torres"));
    ModalDriver driver;
    driver.Then(uitest::Accept);
    EXPECT_FALSE(binder.Save());
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Texts()[0], QStringLiteral("Escriba como máximo 5 caracteres."));
    EXPECT_EQ(name.Value(), "Torre");
}

TEST(SheetBinderTest, SaveStopsAtTheFirstFailingControlInTableOrder)
{
    ConfigInt first("Primero", 1, 0, 9);
    ConfigInt second("Segundo", 1, 0, 9);
    ConfigBool last("Último", false);
    QWidget page;
    auto* a = new QLineEdit(&page);
    auto* b = new QLineEdit(&page);
    auto* c = new QCheckBox(&page);
    PageBinder binder(&page);
    // The order of these calls is the order in which Save works through the controls.
    binder.Integer(a, first);
    binder.Integer(b, second);
    binder.Check(c, last);
    binder.Load();
    a->setText(QStringLiteral("4"));
    b->setText(QStringLiteral("40"));
    c->setChecked(true);
    ModalDriver driver;
    driver.Then(uitest::Accept);
    EXPECT_FALSE(binder.Save());
    EXPECT_EQ(binder.FailedControl(), b);
    // Save does not undo earlier writes: the 4 before the failing control stays stored. The 40
    // exceeds the maximum of 9, and the check box after it is not reached.
    EXPECT_EQ(first.Value(), 4);
    EXPECT_EQ(second.Value(), 1);
    EXPECT_FALSE(last.Value());
}

TEST(SheetBinderTest, SpinShowsTheRangeAndAnOutOfRangeValueAsItIs)
{
    ConfigInt stops("Cantidad de paradas", 12, 2, 40);
    QWidget page;
    auto* spin = new QSpinBox(&page);
    PageBinder binder(&page);
    binder.Spin(spin, stops);
    binder.Load();
    EXPECT_EQ(spin->minimum(), 2);
    EXPECT_EQ(spin->maximum(), 40);
    spin->setValue(30);
    ASSERT_TRUE(binder.Save());
    EXPECT_EQ(stops.Value(), 30);

    // A stored value outside the range is not clamped on the way through the page.
    stops.SetValue(45);
    binder.Load();
    // A QSpinBox clamps its value to its range, so showing 45 means that loading has widened the
    // range beyond the parameter's maximum of 40.
    EXPECT_EQ(spin->value(), 45);
    ModalDriver driver;
    driver.Then(uitest::Accept);
    // Saving refuses the 45 even though nobody touched the control, and the parameter keeps it.
    EXPECT_FALSE(binder.Save());
    EXPECT_EQ(driver.Seen(), 1);
    EXPECT_EQ(stops.Value(), 45);
}

TEST(SheetBinderTest, AParameterSpinTakesATypedOutOfRangeValueAndStepsWithinTheRange)
{
    ConfigInt stops("Cantidad de paradas", 16, 2, 40);
    QWidget page;
    auto* spin = new ParameterSpinBox(&page);
    PageBinder binder(&page);
    binder.Spin(spin, stops);
    binder.Load();

    // Typed as a technician types it: every key reaches the edit, and saving answers with the range.
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("99"));
    // A plain spin box limited to 40 would not let the second 9 in. Here both digits must arrive,
    // and the refusal is left to Save.
    EXPECT_EQ(spin->cleanText(), QStringLiteral("99"));
    ModalDriver driver;
    driver.Then(uitest::Accept);
    EXPECT_FALSE(binder.Save());
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(driver.Texts().front(),
              QStringLiteral("El valor de 'Cantidad de paradas' debe ser un entero entre 2 y 40."));
    EXPECT_EQ(stops.Value(), 16);

    // The arrows stop at the parameter's bounds.
    spin->setValue(39);
    // The first step goes from 39 to 40, the second must change nothing. Going down from 3 works
    // the same way and ends at 2.
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Up);
    EXPECT_EQ(spin->value(), 40);
    spin->setValue(3);
    QTest::keyClick(spin, Qt::Key_Down);
    QTest::keyClick(spin, Qt::Key_Down);
    EXPECT_EQ(spin->value(), 2);
    // The earlier refusal leaves no trace: once the value is in range, the same binder saves it.
    ASSERT_TRUE(binder.Save());
    EXPECT_EQ(stops.Value(), 2);
}

TEST(SheetBinderTest, ListsStoreTheIndexWithItsOffsetOrTheItemData)
{
    ConfigInt cars("Cantidad de cabinas", 1, 1, 6);
    ConfigInt layout("Configuración de bornes", 2, 0, 9);
    QWidget page;
    auto* byIndex = new QComboBox(&page);
    auto* byData = new QComboBox(&page);
    for (int i = 1; i <= 6; ++i) {
        // Item 0 reads "1", so the stored value is the index plus the offset of 1: the value 3
        // selects index 2, and index 5 is stored as 6.
        byIndex->addItem(QString::number(i));
    }
    // The items are deliberately not in numeric order, so position and data differ: the value 2 is
    // found at index 1, and choosing index 0 stores 7.
    byData->addItem(QStringLiteral("siete"), 7);
    byData->addItem(QStringLiteral("dos"), 2);
    PageBinder binder(&page);
    binder.ListIndex(byIndex, cars, 1);
    binder.ListData(byData, layout);
    cars.SetValue(3);
    binder.Load();
    EXPECT_EQ(byIndex->currentIndex(), 2);
    EXPECT_EQ(byData->currentIndex(), 1);
    byIndex->setCurrentIndex(5);
    byData->setCurrentIndex(0);
    ASSERT_TRUE(binder.Save());
    EXPECT_EQ(cars.Value(), 6);
    EXPECT_EQ(layout.Value(), 7);

    // A value no item carries selects none, and saving with no selection keeps the value.
    layout.SetValue(5);
    binder.Load();
    EXPECT_EQ(byData->currentIndex(), -1);
    ASSERT_TRUE(binder.Save());
    EXPECT_EQ(layout.Value(), 5);
}

} // namespace
