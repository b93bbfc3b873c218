/*
 * Checks where the installation diagram puts its pictures and connecting lines, first as plain
 * geometry and then in a real window. The layout tests hand DiagramLayout::Compute() an
 * installation with fixed picture sizes and compare the rectangles and lines it returns, so they
 * need no widgets. The FondoViewTest fixture opens a main frame and creates a job through the
 * number dialog. Its tests change the job's configuration, refresh the views and then look at the
 * child widgets and at the layout the view holds.
 */
#include "UiTestSupport.h"

#include "model/CarShaftGroup.h"
#include "model/ConfigBool.h"
#include "model/ConfigInt.h"
#include "model/ConfigText.h"
#include "model/GeneralConfig.h"
#include "model/JobConfig.h"
#include "ui/CChildFrame.h"
#include "ui/CFondoView.h"
#include "ui/CMainFrame.h"
#include "ui/CVtxDoc.h"
#include "ui/CommController.h"
#include "ui/CommandIds.h"
#include "ui/DiagramLayout.h"
#include "ui/FrameManager.h"
#include "ui/JobNumberDialog.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QTemporaryDir>

namespace {

using uitest::ModalDriver;

// The sizes are constants that the expected values below rely on: half a coordinator is 48 by 32,
// half a car 32 wide, half a large car 48 by 60.
DiagramLayout::Input Installation(int cars, bool coordinator, bool external)
{
    DiagramLayout::Input input;
    input.carCount = cars;
    input.withCoordinator = coordinator;
    input.withExternalCalls = external;
    input.view = QSize(800, 500);
    input.coordinator = QSize(96, 64);
    input.car = QSize(64, 80);
    input.largeCar = QSize(96, 120);
    input.externalCalls = QSize(64, 64);
    return input;
}

// QRect::right() gives x + width - 1. This returns the first column past the rectangle, so
// subtracting it from the next x gives the true gap: 352 + 96 = 448, not 447.
int Right(const QRect& r)
{
    return r.x() + r.width();
}

// Across, (800 - 96) / 2 = 352. Down, the 80 of a car and the 140 between the coordinator's top
// and the car row come off the height, and 280 / 3 is truncated to 93. The external-call rectangle
// is computed even when it is not shown.
TEST(DiagramLayoutTest, CoordinatorCentredAThirdDown)
{
    const DiagramLayout layout = DiagramLayout::Compute(Installation(4, true, false));
    // Centred in 800; top (500 - 80 - 140) / 3.
    EXPECT_EQ(layout.coordinator, QRect(352, 93, 96, 64));
    // The external-call controller 40 pixels to its right, centred on it, hidden here.
    EXPECT_EQ(layout.externalCalls, QRect(448 + 40, 93 + 32 - 32, 64, 64));
    EXPECT_FALSE(layout.externalCallsVisible);
}

// The gap is the space between neighbouring cars. It is given with each case, so the test does not
// repeat the choice made inside Compute().
struct RowCase
{
    int cars;
    int gap;
};
// GoogleTest finds this by argument lookup and uses it to describe the parameter; otherwise it
// would print the bytes of the struct.
void PrintTo(const RowCase& c, std::ostream* out)
{
    *out << c.cars << " cars";
}

class DiagramRowTest : public ::testing::TestWithParam<RowCase>
{
};

TEST_P(DiagramRowTest, CarsOfThreeOrMoreHangFromABusJoinedToTheCoordinator)
{
    const RowCase c = GetParam();
    const DiagramLayout layout = DiagramLayout::Compute(Installation(c.cars, true, true));
    EXPECT_FALSE(layout.largeCars);
    const int centre = layout.coordinator.x() + 48;
    // With 3 cars, 2 * 121 + 3 * 64 = 434, so the first car starts at 400 - 217 = 183.
    const int rowWidth = (c.cars - 1) * c.gap + c.cars * 64;
    // Runs past the cars in use: hidden ones must be flagged invisible but still continue the row
    // with the same spacing and size.
    for (int k = 0; k < DiagramLayout::kMaxCars; ++k) {
        SCOPED_TRACE(k);
        const QRect& car = layout.cars[static_cast<size_t>(k)];
        EXPECT_EQ(layout.carVisible[static_cast<size_t>(k)], k < c.cars);
        EXPECT_EQ(car.x(), centre + k * (64 + c.gap) - rowWidth / 2);
        EXPECT_EQ(car.y(), layout.coordinator.y() + 140);
        EXPECT_EQ(car.size(), QSize(64, 80));
    }
    // One line up from each car, the bus, the coordinator's line down, and the external calls.
    ASSERT_EQ(layout.lines.size(), static_cast<size_t>(c.cars + 3));
    // For this view the cars stand at y 233, so the bus runs at 208. The lines stop 5 pixels short
    // of the pictures.
    const int busY = layout.cars[0].y() - 25;
    for (int k = 0; k < c.cars; ++k) {
        const QRect& car = layout.cars[static_cast<size_t>(k)];
        EXPECT_EQ(layout.lines[static_cast<size_t>(k)], QLine(car.x() + 32, car.y() - 5, car.x() + 32, busY));
    }
    const QLine bus = layout.lines[static_cast<size_t>(c.cars)];
    EXPECT_EQ(bus, QLine(layout.cars[0].x() + 32, busY, layout.cars[static_cast<size_t>(c.cars - 1)].x() + 32,
                         busY));
    const QLine down = layout.lines[static_cast<size_t>(c.cars + 1)];
    // With an odd count the line comes down over the middle car, index 5 / 2 = 2 of five; with an
    // even count no car is in the middle and the coordinator's centre is used.
    const int downX = c.cars % 2 == 1 ? layout.cars[static_cast<size_t>(c.cars / 2)].x() + 32 : centre;
    EXPECT_EQ(down, QLine(downX, layout.coordinator.y() + 64 + 25, downX, busY));
    const QLine external = layout.lines.back();
    EXPECT_EQ(external, QLine(Right(layout.coordinator) + 5, layout.coordinator.y() + 32,
                              layout.externalCalls.x() - 5, layout.coordinator.y() + 32));
}

// Integer division makes the gaps 121, 59, 28 and 10, narrowing as cars are added.
INSTANTIATE_TEST_SUITE_P(ThreeToSix, DiagramRowTest,
                         ::testing::Values(RowCase{3, (3 * 64 + 50) / 2}, RowCase{4, (2 * 64 + 50) / 3},
                                           RowCase{5, (64 + 50) / 4}, RowCase{6, 50 / 5}));

// The pair stands at (500 - 120) / 3 = 126 with 100 pixels between the pictures. The line runs at
// half height, 186, and leaves 5 pixels free at each end, so it spans 90.
TEST(DiagramLayoutTest, TwoCarsUseTheLargePicturesJoinedByOneLine)
{
    const DiagramLayout layout = DiagramLayout::Compute(Installation(2, false, false));
    EXPECT_TRUE(layout.largeCars);
    EXPECT_TRUE(layout.carVisible[0]);
    EXPECT_TRUE(layout.carVisible[1]);
    EXPECT_FALSE(layout.carVisible[2]);
    const QRect& first = layout.cars[0];
    const QRect& second = layout.cars[1];
    EXPECT_EQ(first.size(), QSize(96, 120));
    EXPECT_EQ(first.y(), (500 - 120) / 3);
    EXPECT_EQ(second.x() - Right(first), 100);
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0], QLine(Right(first) + 5, first.y() + 60, second.x() - 5, first.y() + 60));
}

TEST(DiagramLayoutTest, OneCarStandsAloneWithoutLines)
{
    const DiagramLayout layout = DiagramLayout::Compute(Installation(1, false, false));
    EXPECT_TRUE(layout.largeCars);
    EXPECT_TRUE(layout.carVisible[0]);
    EXPECT_FALSE(layout.carVisible[1]);
    EXPECT_TRUE(layout.lines.empty());
    // Centred under where the coordinator would be.
    EXPECT_EQ(layout.cars[0].x(), 400 - 48);
}

// Asking for external calls is not enough to get a line: without the coordinator there is nothing
// to join them to.
TEST(DiagramLayoutTest, WithoutCoordinatorNoBusIsDrawn)
{
    const DiagramLayout layout = DiagramLayout::Compute(Installation(4, false, true));
    EXPECT_FALSE(layout.coordinatorVisible);
    EXPECT_TRUE(layout.lines.empty());
}

// The diagram of a real job in its frame.
class FondoViewTest : public ::testing::Test
{
protected:
    // Clears the settings and the proposed job number first, so that earlier tests have no
    // influence. The answer to the number dialog is queued before Cmd::kNew is dispatched, because
    // the dialog blocks the dispatch until it is closed.
    void SetUp() override
    {
        uitest::ClearSettings();
        SetRunningEdition(Edition::BAS);
        JobDocument::SetProposedJobNumber(0);
        m_frame = std::make_unique<CMainFrame>();
        m_frame->CreateDocument(Edition::BAS, *m_definition);
        m_frame->Document()->Document().SetFolder(m_folder.path().toStdString());
        m_frame->resize(1000, 700);
        m_frame->show();
        ModalDriver driver;
        driver.Then([](QDialog* d) {
            static_cast<JobNumberDialog*>(d)->Edit()->setText(QStringLiteral("12"));
            d->accept();
        });
        m_frame->Dispatch(Cmd::kNew);
    }

    // Changes the model directly, so the refresh is needed before the diagram shows the new
    // installation.
    void SetInstallation(int cars, bool coordinator, bool external)
    {
        GeneralConfig& general = m_frame->Document()->Job().General();
        general.CarCount().ChangeValue(cars);
        general.WithCoordinator().ChangeValue(coordinator);
        general.WithExternalCallController().ChangeValue(external);
        m_frame->Document()->Document().RefreshViews(true);
    }

    // Null when no diagram frame is open or its view is of another type. The tests use the result
    // directly, so they depend on the new job having opened the diagram.
    CFondoView* View() const
    {
        CChildFrame* frame = m_frame->Frames().FindFrame(Cmd::kDiagramView);
        return frame ? qobject_cast<CFondoView*>(frame->View()) : nullptr;
    }

    // The child widgets carry their numeric id as object name. isVisible() also needs every parent
    // to be shown, which is why SetUp() shows the frame; a widget that does not exist counts as
    // not shown.
    bool Shown(int id) const
    {
        QWidget* w = View()->findChild<QWidget*>(QString::number(id));
        return w && w->isVisible();
    }

    // The frame is given a reference to the definition, so the definition is declared first and
    // destroyed last. The folder also outlives the frame.
    std::unique_ptr<ProgramDefinition> m_definition = uitest::LoadDefinition(Edition::BAS);
    QTemporaryDir m_folder;
    std::unique_ptr<CMainFrame> m_frame;
};

// The number typed as 12 appears padded to five digits. A new job name reaches the caption with
// the refresh.
TEST_F(FondoViewTest, NewJobOpensTheDiagramMaximisedWithItsCaption)
{
    CChildFrame* frame = m_frame->Frames().FindFrame(Cmd::kDiagramView);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->minimumSize(), QSize(500, 300));
    GeneralConfig& general = m_frame->Document()->Job().General();
    EXPECT_EQ(frame->windowTitle(),
              QStringLiteral("Obra 00012 - %1").arg(QString::fromStdString(general.JobName().Value())));
    general.JobName().ChangeValue("Torre Norte");
    m_frame->Document()->Document().RefreshViews(true);
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Obra 00012 - Torre Norte"));
}

struct InstallationCase
{
    int cars;
    bool coordinator;
    bool external;
};
void PrintTo(const InstallationCase& c, std::ostream* out)
{
    *out << c.cars << " cars" << (c.coordinator ? ", coordinator" : "")
         << (c.external ? ", external calls" : "");
}

// FondoViewTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FondoInstallationTest : public FondoViewTest, public ::testing::WithParamInterface<InstallationCase>
{
};

TEST_P(FondoInstallationTest, ShowsThePicturesOfTheInstallation)
{
    const InstallationCase c = GetParam();
    SetInstallation(c.cars, c.coordinator, c.external);
    GeneralConfig& general = m_frame->Document()->Job().General();
    general.Shaft(0).ChildRef<ConfigText>(CarShaftGroup::kCarName).ChangeValue("A");
    m_frame->Document()->Document().RefreshViews(true);

    EXPECT_EQ(Shown(CFondoView::kCoordinatorPicture), c.coordinator);
    EXPECT_EQ(Shown(CFondoView::kCoordinatorText), c.coordinator);
    EXPECT_EQ(Shown(CFondoView::kExternalCallsPicture), c.external);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        // One or two cars use the large pictures and three or more the small ones, never both. The
        // captions below are shared by the two sets.
        EXPECT_EQ(Shown(CFondoView::kFirstCarPicture + k), c.cars >= 3 && k < c.cars);
        if (k < 2) {
            EXPECT_EQ(Shown(CFondoView::kFirstLargeCarPicture + k), c.cars < 3 && k < c.cars);
        }
        EXPECT_EQ(Shown(CFondoView::kFirstCarText + k), k < c.cars);
    }
    auto* firstText = View()->findChild<QLabel*>(QString::number(CFondoView::kFirstCarText));
    EXPECT_EQ(firstText->text(), QStringLiteral("Cab. A"));
    // Lines: two cars are joined; with a coordinator every car hangs from the bus.
    size_t lines = c.cars == 2 ? 1 : 0;
    // One line for each car, the bus and the coordinator's line, and one more for external calls:
    // 4 cars with both give 7. Five cars without a coordinator give none.
    if (c.coordinator) {
        lines += static_cast<size_t>(c.cars) + 2 + (c.external ? 1 : 0);
    }
    EXPECT_EQ(View()->Layout().lines.size(), lines);
}

INSTANTIATE_TEST_SUITE_P(Installations, FondoInstallationTest,
                         ::testing::Values(InstallationCase{1, false, false},
                                           InstallationCase{2, false, false},
                                           InstallationCase{3, true, false}, InstallationCase{4, true, true},
                                           InstallationCase{6, true, true},
                                           InstallationCase{5, false, false}));

// The captions are placed from the layout: 5 pixels under the picture and centred on it. The
// tolerance of 1 covers the halving of odd widths.
TEST_F(FondoViewTest, CarCaptionsFollowUnderTheirPictures)
{
    SetInstallation(6, true, true);
    const DiagramLayout& layout = View()->Layout();
    for (int k = 0; k < 6; ++k) {
        auto* text = View()->findChild<QLabel*>(QString::number(CFondoView::kFirstCarText + k));
        const QRect& car = layout.cars[static_cast<size_t>(k)];
        EXPECT_EQ(text->y(), car.y() + car.height() + 5);
        EXPECT_NEAR(text->x() + text->width() / 2.0, car.x() + car.width() / 2.0, 1.0);
    }
}

} // namespace
