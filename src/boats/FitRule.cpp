/*
 * Works out the fit rule in C++. spare turns the slip's measures and the marina's allowances into
 * the room left in each measure, misfits flags each room that is negative beyond the tolerance,
 * and closerFit orders spares for the free-slip list. An unknown measure on either side gives an
 * empty room, which never sets a flag and sorts last.
 */
#include "boats/FitRule.h"

#include "context/MarinaSettings.h"
#include "data/BoatSchema.h"

namespace {
// Measures closer than this count as equal, as in the book's rule.
constexpr double kTolerance = BoatSchema::kFitTolerance;

// A length or width of 0 or less reads as unmeasured. Depth skips this step, so a berth of depth 0
// still takes part in the rule.
std::optional<double> measured(const std::optional<double>& value) {
    return value && *value > 0 ? value : std::nullopt;
}

std::optional<double> room(const std::optional<double>& limit, double allowance, const std::optional<double>& boat) {
    if (!limit || !boat)
        return std::nullopt;
    return *limit + allowance - *boat;
}

// Unknown sorts last.
int compareSpare(const std::optional<double>& a, const std::optional<double>& b) {
    // A known spare sorts before an unknown one. Two unknowns tie, so closerFit moves on to the
    // next measure.
    if (!a || !b)
        return a ? -1 : b ? 1 : 0;
    if (*a < *b - kTolerance)
        return -1;
    if (*b < *a - kTolerance)
        return 1;
    return 0;
}
} // namespace

FitLimits FitLimits::of(const MarinaSettings& settings) {
    return {settings.fitOverhang, settings.fitSideClearance, settings.fitKeelClearance};
}

namespace FitRule {
Spare spare(const BoatSize& boat, const SlipSize& slip, const FitLimits& limits) {
    return {room(measured(slip.length), limits.overhang, boat.loa),
            room(measured(slip.width), -limits.sideClearance, boat.beam),
            room(slip.depth, -limits.keelClearance, boat.draft)};
}

int misfits(const BoatSize& boat, const SlipSize& slip, const FitLimits& limits) {
    const Spare left = spare(boat, slip, limits);
    int result = Fits;
    // Example: slip width 4, side clearance 0.5 and beam 3.6 give 4 - 0.5 - 3.6 = -0.1, so TooWide
    // is set. A spare of exactly 0 leaves the flag clear.
    if (left.length && *left.length < -kTolerance)
        result |= TooLong;
    if (left.beam && *left.beam < -kTolerance)
        result |= TooWide;
    if (left.depth && *left.depth < -kTolerance)
        result |= TooDeep;
    return result;
}

bool closerFit(const Spare& a, const Spare& b) {
    if (const int c = compareSpare(a.length, b.length))
        return c < 0;
    if (const int c = compareSpare(a.beam, b.beam))
        return c < 0;
    return compareSpare(a.depth, b.depth) < 0;
}

} // namespace FitRule
