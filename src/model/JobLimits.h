#pragma once

// The sizes of an installation that the job schema fixes.

/// Cars (and car controllers) of a job.
inline constexpr int kMaxCars = 6;
/// Stops of a job.
inline constexpr int kMaxStops = 40;
