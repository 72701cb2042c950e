#pragma once
// The benchmarks' figures: milliseconds of a duration and percentiles of samples.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace Tamarind::Bench {

inline double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The sample at fraction p (0.5 the median, 1 the slowest); 0 without samples.
inline double Percentile(std::vector<double> v, double p)
{
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    auto index = static_cast<std::size_t>(std::min<double>(v.size() - 1, p * (v.size() - 1) + 0.5));
    return v[index];
}

} // namespace Tamarind::Bench
