#pragma once

#include <QString>

#include <optional>

struct MarinaSettings;

// A boat's measures, in the marina's unit (see MarinaSettings::sizeUnit); an empty value is unknown.
struct BoatSize {
    std::optional<double> loa;
    std::optional<double> beam;
    std::optional<double> draft;
};

// A slip's measures, in the marina's unit; an empty value is unknown. The slip table has always
// filled length and width with 0 where nobody measured them, so a length or width of 0 (or less)
// counts as unknown too; a depth of 0 is a real depth (a berth that dries out).
struct SlipSize {
    std::optional<double> length;
    std::optional<double> width;
    std::optional<double> depth;
};

// What the marina allows: how far a boat may stick out past the slip's length, and how much room it
// must keep at each side taken together (from the slip's width) and under its keel (from the depth).
struct FitLimits {
    double overhang = 0;
    double sideClearance = 0.5;
    double keelClearance = 1;

    // The limits of the marina's settings.
    static FitLimits of(const MarinaSettings& settings);
};

// Whether a boat can use a slip. One rule, written here twice: in C++ for the lists the windows
// show, and in SQL for the book's triggers (both engines) and its reads, so that what the wizard
// offers and what the book takes are the same.
//
// A boat fits a slip when
//     LOA   <= slip length + overhang
//     beam  <= slip width - side clearance
//     draft <= slip depth - keel clearance
// and a value unknown on either side never blocks its line. Measures are compared to a millionth of
// the unit, so that a boat exactly at a limit fits whatever the rounding of the numbers on the way.
namespace FitRule {
enum Misfit {
    Fits = 0,
    TooLong = 1,
    TooWide = 2,
    TooDeep = 4,
};

// The lines of the rule that the boat breaks (an OR of Misfit values); Fits when none.
int misfits(const BoatSize& boat, const SlipSize& slip, const FitLimits& limits);
inline bool fits(const BoatSize& boat, const SlipSize& slip, const FitLimits& limits) {
    return misfits(boat, slip, limits) == Fits;
}

// The room the boat leaves in each measure (the slip's limit less the boat's measure), or empty
// where either side is unknown: the free-slip list puts the closest fit first by them.
struct Spare {
    std::optional<double> length;
    std::optional<double> beam;
    std::optional<double> depth;
};
Spare spare(const BoatSize& boat, const SlipSize& slip, const FitLimits& limits);
// Closest fit first: least spare length, then least spare beam, then least spare depth; an unknown
// spare sorts after every known one.
bool closerFit(const Spare& a, const Spare& b);

} // namespace FitRule
