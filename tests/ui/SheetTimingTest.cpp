// How long the configuration sheet takes to open and to change pages on the largest installation (six
// cars, forty stops). The figures are printed for the developer, not checked: the machines that run the
// tests differ too much for a limit to mean anything.

#include "MainFrameFixture.h"

#include "sheet/SheetPageList.h"
#include "ui/sheet/CConfigSheet.h"
#include "ui/sheet/CSheetPage.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

class SheetTimingTest : public MainFrameFixture
{
};

TEST_F(SheetTimingTest, OpeningAndChangingPagesOfASixCarFortyStopJob)
{
    NewJob(12);
    GeneralConfig& general = Doc().Job().General();
    general.StopCount().ChangeValue(40);
    SetInstallation(6, true, true);
    CConfigSheet::ForgetRemembered();

    uitest::ModalDriver driver;
    QElapsedTimer timer;
    qint64 opening = -1;
    std::vector<qint64> changes;
    int shownPages = 0;
    driver.Then([&](QDialog* dialog) {
        auto* sheet = static_cast<CConfigSheet*>(dialog);
        dialog->repaint();
        opening = timer.elapsed();
        std::vector<int> pages{1, SheetPageList::kCoordinatorPage};
        for (int car = 1; car <= 6; ++car) {
            pages.push_back(SheetPageList::CarPage(car));
            pages.push_back(SheetPageList::CarPage(car) + 4);
            pages.push_back(SheetPageList::CarPage(car) + 6);
        }
        for (int page : pages) {
            QElapsedTimer change;
            change.start();
            if (sheet->SelectPage(page)) {
                sheet->CurrentPage()->repaint();
                changes.push_back(change.elapsed());
                ++shownPages;
            }
        }
        dialog->reject();
    });
    timer.start();
    m_frame->Dispatch(Cmd::kConfiguration);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(shownPages, 20);
    ASSERT_FALSE(changes.empty());
    std::printf(
        "[ timing ] sheet shown %lld ms after the command; page change: max %lld ms, mean %.1f ms over %zu\n",
        static_cast<long long>(opening),
        static_cast<long long>(*std::max_element(changes.begin(), changes.end())),
        static_cast<double>(std::accumulate(changes.begin(), changes.end(), qint64{0})) /
            static_cast<double>(changes.size()),
        changes.size());
}

} // namespace
