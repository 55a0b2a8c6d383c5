#include "setpointlimits.h"

#include "controllerprotocol.h"
#include "setpointranges.h"

#include <QRegularExpression>

#include <cmath>

namespace SetpointLimits {

namespace {

// Temperatures go out in tenths of a degree; temperatures and times are what a material may
// hold. The correction and the two regulation values follow the settings page. The
// remaining registers are switches with the only values the panel has reason to send.
const Range kRanges[] = {
    {100, SetpointRanges::kTemperatureC.min * 10.0, SetpointRanges::kTemperatureC.max * 10.0, false,
     false}, // destination temperature
    {102, SetpointRanges::kSeconds.min, SetpointRanges::kSeconds.max, true,
     false},                      // pressing time of the active segment
    {106, -50, 50, false, false}, // temperature correction
    {107, 1, 500, false, false},  // P overshoot parameter
    {108, 0, 10, false, false},   // full-power temperature difference
    {109, 1, 1, true, true},      // sound the beeper once
    {111, 0, 1, true, true},      // count beep off / on
    {122, 0, 0, true, true},      // clear the production counter
    {135, 1, 1, true, true},      // sleep
};

const QString kCommands[] = {QStringLiteral("M190"), QStringLiteral("M200")};

QString format(double value, bool whole)
{
    return whole ? QString::number(static_cast<qint64>(value))
                 : ControllerProtocol::formatReal(value);
}

} // namespace

const Range *range(int reg)
{
    for (const Range &r : kRanges) {
        if (r.reg == reg)
            return &r;
    }
    return nullptr;
}

Checked check(const QString &body)
{
    for (const QString &command : kCommands) {
        if (body == command)
            return {body, {}};
    }
    static const QRegularExpression line(QStringLiteral("^\\$(\\d{1,4})=(.*)$"));
    const QRegularExpressionMatch m = line.match(body);
    if (!m.hasMatch())
        return {{}, QStringLiteral("refused \"%1\": not a line the panel writes").arg(body)};
    const Range *r = range(m.captured(1).toInt());
    if (!r)
        return {{}, QStringLiteral("refused \"%1\": not a register the panel writes").arg(body)};
    bool ok = false;
    double value = m.captured(2).toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {{}, QStringLiteral("refused \"%1\": not a finite number").arg(body)};
    if (r->whole)
        value = std::round(value);
    if (r->switch_ && (value < r->min || value > r->max))
        return {{}, QStringLiteral("refused \"%1\": not a value of this switch").arg(body)};
    const double confined = qBound(r->min, value, r->max);
    if (confined == value && !(r->whole && m.captured(2) != format(value, true)))
        return {body, {}};
    const QString out = QStringLiteral("$%1=%2").arg(r->reg).arg(format(confined, r->whole));
    return {out, QStringLiteral("clamped \"%1\" to \"%2\" (%3 to %4)")
                     .arg(body, out)
                     .arg(r->min)
                     .arg(r->max)};
}

} // namespace SetpointLimits
