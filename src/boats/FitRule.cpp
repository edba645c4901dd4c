#include "boats/FitRule.h"

#include "context/MarinaSettings.h"

namespace {
// Measures closer than this count as equal.
constexpr double kTolerance = 1e-6;
const char* const kToleranceText = "0.000001";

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

QString sqlMisfit(const QString& boat, const QString& slip, bool server, const QString& schema) {
    // A setting as a number; the settings window stores plain numbers ("0.5"). The server reads
    // only such a text, so that a hand-written word in the table cannot stop every booking.
    const auto setting = [&](const char* name, const char* feet, const char* metres) {
        const QString value = server ? QStringLiteral("CASE WHEN v.Value ~ '^\\s*[0-9]+(\\.[0-9]*)?\\s*$'"
                                                      " THEN CAST(v.Value AS double precision) END")
                                     : QStringLiteral("CAST(v.Value AS REAL)");
        return QStringLiteral("coalesce((SELECT %1 FROM %2marinasetting AS v WHERE v.Name = '%3'),"
                              " CASE WHEN (SELECT u.Value FROM %2marinasetting AS u WHERE u.Name = 'SizeUnit') = 'm'"
                              " THEN %5 ELSE %4 END)")
            .arg(value, schema, QLatin1String(name), QLatin1String(feet), QLatin1String(metres));
    };
    // Each comparison is NULL when a side is unknown, which IS TRUE reads as "does not block".
    return QStringLiteral("((%1.LOA > nullif(%2.length, 0) + %3 + %6 OR %1.Beam > nullif(%2.width, 0) - %4 + %6"
                          " OR %1.Draft > %2.Depth - %5 + %6) IS TRUE)")
        .arg(boat, slip, setting("FitOverhang", "0", "0"), setting("FitSideClearance", "0.5", "0.15"),
             setting("FitKeelClearance", "1", "0.3"), QLatin1String(kToleranceText));
}

QString sqlNoOverride(const QString& booking) {
    return QStringLiteral("trim(coalesce(%1.FitOverride, '')) = ''").arg(booking);
}
} // namespace FitRule
