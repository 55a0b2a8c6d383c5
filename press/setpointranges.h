#pragma once

#include <QVariantMap>

// What the operator may set for a material, the one rule behind the set-point pages, the check
// of material files and the last check before the controller: a destination temperature of 0
// to 220 °C and a pressing time of 1 to 999 s for the countdown and for each segment in use, in
// up to four segments. In °F the pages show and accept the same span converted (32 to 428 °F).
namespace SetpointRanges {

struct Span
{
    int min;
    int max;
};

constexpr Span kTemperatureC{0, 220};
constexpr Span kSeconds{1, 999};
constexpr int kMaxSegments = 4;

constexpr int toFahrenheit(int celsius)
{
    return celsius * 9 / 5 + 32;
}
constexpr Span kTemperatureF{toFahrenheit(kTemperatureC.min), toFahrenheit(kTemperatureC.max)};
static_assert(kTemperatureC.min * 9 % 5 == 0 && kTemperatureC.max * 9 % 5 == 0,
              "the °F limits are whole degrees");

// The ranges as the screens read them, by name.
inline QVariantMap forScreens()
{
    return {{QStringLiteral("temperatureMinC"), kTemperatureC.min},
            {QStringLiteral("temperatureMaxC"), kTemperatureC.max},
            {QStringLiteral("temperatureMinF"), kTemperatureF.min},
            {QStringLiteral("temperatureMaxF"), kTemperatureF.max},
            {QStringLiteral("secondsMin"), kSeconds.min},
            {QStringLiteral("secondsMax"), kSeconds.max},
            {QStringLiteral("maxSegments"), kMaxSegments}};
}

} // namespace SetpointRanges
