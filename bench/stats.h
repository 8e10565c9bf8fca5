// Summary figures of the benchmarks' samples: medians, percentiles and trends.
#pragma once

#include <span>
#include <vector>

namespace bench {

// The middle value; the mean of the two middle values for an even count. Throws
// std::invalid_argument for no samples, as does every function here.
double median(std::span<const double> samples);

// The nearest-rank percentile (0 < p <= 100): the smallest sample with at least
// p percent of the samples at or below it, so that it is always a measured value.
double percentile(std::span<const double> samples, double p);

double mean(std::span<const double> samples);

// About a 95 % confidence interval of the median, whatever the samples' distribution: the
// order statistics the sign test puts on either side of it. Where it excludes zero, a paired
// difference's median is beyond the noise of the rounds.
struct Interval {
    double low = 0;
    double high = 0;
};
Interval medianInterval(std::span<const double> samples);

// The slope of the least-squares line through the points (x[i], y[i]). Throws
// std::invalid_argument when the sizes differ or all x are equal.
double slope(std::span<const double> x, std::span<const double> y);

// a[i] / b[i] and a[i] - b[i] for each pair; the sizes must match.
std::vector<double> ratios(std::span<const double> a, std::span<const double> b);
std::vector<double> differences(std::span<const double> a, std::span<const double> b);

} // namespace bench
