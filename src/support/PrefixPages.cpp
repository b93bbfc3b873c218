/*
 * Cuts a text greedily into pages, trying the whole remainder first and bisecting only when that
 * does not fit.
 */
#include "support/PrefixPages.h"

std::vector<std::size_t> SplitPrefixPages(std::size_t length, const PageFits& fits)
{
    std::vector<std::size_t> pages;
    std::size_t begin = 0;
    while (begin < length) {
        const std::size_t remaining = length - begin;
        std::size_t count = remaining;
        if (!fits(begin, remaining)) {
            // fits(low) holds or low is the forced single character; fits(high) fails.
            std::size_t low = 1;
            std::size_t high = remaining;
            // With 10 characters left and room for 6, low and high go 1/10, 5/10, 5/7, 6/7, so
            // count becomes 6.
            while (high - low > 1) {
                const std::size_t middle = low + (high - low) / 2;
                if (fits(begin, middle)) {
                    low = middle;
                } else {
                    high = middle;
                }
            }
            count = low;
        }
        pages.push_back(count);
        begin += count;
    }
    return pages;
}
