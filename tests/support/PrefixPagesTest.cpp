#include "support/PrefixPages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// A page holds at most `lines` line breaks' worth of text: the part fits while it has fewer than
// `lines` breaks, or exactly `lines` with the last one at its end.
PageFits LinesPerPage(const std::string& text, std::size_t lines)
{
    return [&text, lines](std::size_t begin, std::size_t count) {
        const auto first = text.begin() + static_cast<std::ptrdiff_t>(begin);
        const std::size_t breaks =
            static_cast<std::size_t>(std::count(first, first + static_cast<std::ptrdiff_t>(count), '\n'));
        const bool endsWithBreak = count > 0 && text[begin + count - 1] == '\n';
        return breaks < lines || (breaks == lines && endsWithBreak);
    };
}

struct SplitCase
{
    const char* name;
    std::size_t length;
    std::size_t perPage; // characters a page holds; 0: none fits
    std::vector<std::size_t> pages;
};

class SplitByWidth : public testing::TestWithParam<SplitCase>
{
};

TEST_P(SplitByWidth, TakesTheLongestPrefixThatFits)
{
    const SplitCase& c = GetParam();
    const auto fits = [&c](std::size_t, std::size_t count) { return count <= c.perPage; };
    EXPECT_EQ(SplitPrefixPages(c.length, fits), c.pages);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SplitByWidth,
    testing::Values(SplitCase{"Empty", 0, 10, {}}, SplitCase{"AllOnOnePage", 7, 10, {7}},
                    SplitCase{"ExactlyOnePage", 10, 10, {10}}, SplitCase{"OneOver", 11, 10, {10, 1}},
                    SplitCase{"SeveralPages", 25, 10, {10, 10, 5}},
                    // Not a single character fits: each page still takes one, so the split ends.
                    SplitCase{"NothingFits", 3, 0, {1, 1, 1}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

TEST(PrefixPagesTest, PagesOfLinesGiveTheTextBackWithoutLossOrRepeat)
{
    std::string text;
    for (int i = 0; i < 23; ++i) {
        text += "linea " + std::to_string(i) + "\n";
    }
    text += "sin salto";
    const std::vector<std::size_t> pages = SplitPrefixPages(text.size(), LinesPerPage(text, 5));
    ASSERT_EQ(pages.size(), 5u);
    std::string joined;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string page = text.substr(begin, pages[i]);
        // Every full page ends at a line break: the longest prefix is five whole lines.
        if (i + 1 < pages.size()) {
            EXPECT_EQ(std::count(page.begin(), page.end(), '\n'), 5) << i;
            EXPECT_EQ(page.back(), '\n') << i;
        }
        joined += page;
        begin += pages[i];
    }
    EXPECT_EQ(joined, text);
    EXPECT_EQ(text.substr(begin - pages.back()), "linea 20\nlinea 21\nlinea 22\nsin salto");
}

TEST(PrefixPagesTest, SearchesByBisection)
{
    // A measure of a page costs as much as drawing it: the search asks about log2(n) prefixes per page,
    // not one per character.
    const std::size_t length = 100000;
    int calls = 0;
    const auto fits = [&calls](std::size_t, std::size_t count) {
        ++calls;
        return count <= 30000;
    };
    const std::vector<std::size_t> pages = SplitPrefixPages(length, fits);
    EXPECT_EQ(pages, (std::vector<std::size_t>{30000, 30000, 30000, 10000}));
    EXPECT_LE(calls, 4 * (static_cast<int>(std::log2(length)) + 2));
}

} // namespace
