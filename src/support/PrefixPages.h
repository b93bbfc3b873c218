#pragma once

#include <cstddef>
#include <functional>
#include <vector>

/// Whether the `count` characters of a text that start at `begin` fit on one page.
using PageFits = std::function<bool(std::size_t begin, std::size_t count)>;

/// Splits a text of `length` characters into pages: each page is the longest run from where the previous
/// one ended that `fits` accepts, found by bisection on the character count (so `fits` is taken to be
/// monotonic: what fits stays fitting when shortened). A page takes at least one character even when none
/// fits, so the split always ends. Returns the pages' lengths, in order; they add up to `length` (none
/// for an empty text).
std::vector<std::size_t> SplitPrefixPages(std::size_t length, const PageFits& fits);
