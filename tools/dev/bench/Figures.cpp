/*
 * Picks a percentile by sorting its own copy of the samples and rounding to the nearest position.
 */
#include "dev/bench/Figures.h"

#include <algorithm>

namespace dev {

double percentile(std::vector<double> samples, double share)
{
    if (samples.empty())
        return 0;
    std::ranges::sort(samples);
    // For 5 samples and a share of 0.5, 0.5 * 4 + 0.5 = 2.5 is cut to index 2, the middle one.
    return samples[static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1) + 0.5)];
}

} // namespace dev
