// Medians, nearest-rank percentiles and least-squares slopes over the samples.
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

namespace bench {

namespace {

// Reduces series of samples to single figures and pairs two series entry by entry. The order-based
// figures work on a sorted copy, so the caller's series keeps its order, which ratios and
// differences rely on to match entries by index. An empty series throws in the summarising
// functions but simply gives an empty result when two are paired.
void requireSamples(std::span<const double> samples) {
    if (samples.empty()) {
        throw std::invalid_argument("no samples");
    }
}

void requireSameSize(std::span<const double> a, std::span<const double> b) {
    if (a.size() != b.size()) {
        throw std::invalid_argument("the two series differ in length");
    }
}

std::vector<double> sorted(std::span<const double> samples) {
    std::vector<double> copy(samples.begin(), samples.end());
    std::sort(copy.begin(), copy.end());
    return copy;
}

} // namespace

double median(std::span<const double> samples) {
    requireSamples(samples);
    const std::vector<double> s = sorted(samples);
    const std::size_t mid = s.size() / 2;
    // Four samples average s[1] and s[2]; five take s[2].
    return s.size() % 2 == 1 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
}

double percentile(std::span<const double> samples, double p) {
    requireSamples(samples);
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(p > 0 && p <= 100)) {
        throw std::invalid_argument("a percentile lies in (0, 100]");
    }
    const std::vector<double> s = sorted(samples);
    // p * n before the division keeps whole ranks exact (99 % of 100 is rank 99, not 100).
    constexpr double Slack = 1e-9;
    // The slack stops a rounding error just above a whole rank from being raised to the next one.
    // The 25th percentile of 30 samples is 7.5, so rank 8.
    const auto rank =
        static_cast<std::size_t>(std::ceil(p * static_cast<double>(s.size()) / 100 - Slack));
    // A tiny p can give rank 0, and subtracting 1 from that would wrap around.
    return s[std::max<std::size_t>(rank, 1) - 1];
}

Interval medianInterval(std::span<const double> samples) {
    requireSamples(samples);
    const std::vector<double> s = sorted(samples);
    // The normal approximation of the binomial's ranks, 1.96 / 2 standard deviations
    // either side of the middle rank: for 100 samples, the 40th and the 61st.
    const auto n = static_cast<double>(s.size());
    constexpr double HalfWidth = 0.98;
    // For 30 samples, 15.5 - 0.98 * 5.48 is about 10.1, so the bounds are the 10th and 21st
    // values.
    const double rank = std::floor((n + 1) / 2 - HalfWidth * std::sqrt(n));
    // With five samples or fewer the rank falls to 0, and the interval becomes the smallest to the
    // largest sample.
    const std::size_t low = rank < 1 ? 0 : static_cast<std::size_t>(rank) - 1;
    return {s[low], s[s.size() - 1 - low]};
}

double mean(std::span<const double> samples) {
    requireSamples(samples);
    // The 0.0 keeps the running sum a double; an int 0 would truncate every step.
    return std::accumulate(samples.begin(), samples.end(), 0.0) /
           static_cast<double>(samples.size());
}

double slope(std::span<const double> x, std::span<const double> y) {
    // Equal sizes are checked first, so testing x for emptiness covers y as well.
    requireSameSize(x, y);
    requireSamples(x);
    const double mx = mean(x);
    const double my = mean(y);
    double sxy = 0;
    double sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        sxy += (x[i] - mx) * (y[i] - my);
        sxx += (x[i] - mx) * (x[i] - mx);
    }
    // A single sample also ends up here, since it equals its own mean.
    if (sxx == 0) {
        throw std::invalid_argument("a slope needs at least two distinct x");
    }
    return sxy / sxx;
}

std::vector<double> ratios(std::span<const double> a, std::span<const double> b) {
    requireSameSize(a, b);
    std::vector<double> result(a.size());
    std::transform(a.begin(), a.end(), b.begin(), result.begin(), std::divides<>{});
    return result;
}

std::vector<double> differences(std::span<const double> a, std::span<const double> b) {
    requireSameSize(a, b);
    std::vector<double> result(a.size());
    std::transform(a.begin(), a.end(), b.begin(), result.begin(), std::minus<>{});
    return result;
}

} // namespace bench
