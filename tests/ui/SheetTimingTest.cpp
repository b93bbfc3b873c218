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
    // The form pages, then the pages made of lists (the 40-row stop tables above all).
    std::vector<int> formPages{1, SheetPageList::kCoordinatorPage};
    std::vector<int> listPages{2, SheetPageList::kCoordinatorPage + 1, SheetPageList::kCoordinatorPage + 2,
                               SheetPageList::kCoordinatorPage + 3};
    for (int car = 1; car <= 6; ++car) {
        for (int offset : {0, 4, 6}) {
            formPages.push_back(SheetPageList::CarPage(car) + offset);
        }
        for (int offset : {1, 2, 3, 7}) {
            listPages.push_back(SheetPageList::CarPage(car) + offset);
        }
    }
    std::vector<qint64> formChanges;
    std::vector<qint64> listChanges;
    driver.Then([&](QDialog* dialog) {
        auto* sheet = static_cast<CConfigSheet*>(dialog);
        dialog->repaint();
        opening = timer.elapsed();
        const auto visit = [sheet](const std::vector<int>& pages, std::vector<qint64>& changes) {
            for (int page : pages) {
                QElapsedTimer change;
                change.start();
                if (sheet->SelectPage(page)) {
                    sheet->CurrentPage()->repaint();
                    changes.push_back(change.elapsed());
                }
            }
        };
        visit(formPages, formChanges);
        visit(listPages, listChanges);
        dialog->reject();
    });
    timer.start();
    m_frame->Dispatch(Cmd::kConfiguration);
    ASSERT_EQ(driver.Seen(), 1);
    EXPECT_EQ(formChanges.size(), formPages.size());
    EXPECT_EQ(listChanges.size(), listPages.size());
    const auto report = [](const char* what, const std::vector<qint64>& changes) {
        if (changes.empty()) {
            return;
        }
        std::printf("[ timing ] %s: max %lld ms, mean %.1f ms over %zu\n", what,
                    static_cast<long long>(*std::max_element(changes.begin(), changes.end())),
                    static_cast<double>(std::accumulate(changes.begin(), changes.end(), qint64{0})) /
                        static_cast<double>(changes.size()),
                    changes.size());
    };
    std::printf("[ timing ] sheet shown %lld ms after the command\n", static_cast<long long>(opening));
    report("form page change", formChanges);
    report("list page change", listChanges);
}

} // namespace
