/*
 * Builds the lines the panel sends to the press controller and reads back what the controller
 * returns. Outgoing text is a body ("$reg=value" or "M" + code) framed with an XOR checksum;
 * encodeBatch turns a multi-line text into such frames. Incoming bytes are collected by the
 * caller, takeLastLine cuts out the newest complete line, and parseStatusLine splits that status
 * line into register fields. The parsed fields refer into the line's text, so the line must be
 * kept alive while they are used.
 */
#include "controllerprotocol.h"

namespace ControllerProtocol {

const char kStatusRequest[] = "$?\n";

// Only the low 8 bits are ever set, so the result is 0 to 255; for "M1", 77 XOR 49 gives 124 and
// frame() yields "M1*124\n".
int checksum(const QString &body)
{
    int sum = 0;
    for (const QChar c : body)
        sum ^= static_cast<unsigned char>(c.toLatin1());
    return sum;
}

QString frame(const QString &body)
{
    return body + QLatin1Char('*') + QString::number(checksum(body)) + QLatin1Char('\n');
}

QString writeBody(Register reg, const QString &value)
{
    return QLatin1Char('$') + QString::number(static_cast<int>(reg)) + QLatin1Char('=') + value;
}

QString batchLine(Register reg, const QString &value)
{
    return writeBody(reg, value) + QLatin1Char('\n');
}

QString batchLine(MachineCommand command)
{
    return QLatin1Char('M') + QString::number(static_cast<int>(command)) + QLatin1Char('\n');
}

// "$100=1800*5\n" gives 100; eq > 1 demands at least one character between "$" and "=", and a line
// without "=" or with a non-number there gives -1.
int writtenRegister(const QString &line)
{
    if (!line.startsWith(QLatin1Char('$')))
        return -1;
    const int eq = line.indexOf(QLatin1Char('='));
    bool ok = false;
    const int reg = line.midRef(1, eq - 1).toInt(&ok);
    return eq > 1 && ok ? reg : -1;
}

// The checksum star is looked for first, then the line feed, both only after "="; for
// "$100=1800*5\n" that is mid(5, 4), "1800", and with neither present the rest of the line is
// taken.
QString writtenValue(const QString &line)
{
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return QString();
    int end = line.indexOf(QLatin1Char('*'), eq);
    if (end < 0)
        end = line.indexOf(QLatin1Char('\n'), eq);
    return line.mid(eq + 1, end < 0 ? -1 : end - eq - 1);
}

bool isSetting(int reg)
{
    switch (reg) {
    case DestTemperature:
    case DestTime:
    case TemperatureOffset:
    case OvershootP:
    case FullPowerDifference:
    case CountBeep:
        return true;
    default:
        return false;
    }
}

// With 'g' and precision 6, 2.0 gives "2", 1.50 gives "1.5" and 123.4567 gives "123.457".
QString formatReal(double value)
{
    return QString::number(value, 'g', 6);
}

QStringList encodeBatch(const QString &text, QStringList *bodies)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // A text not ending in a line feed therefore loses its final line; an empty text leaves no
    // lines at all.
    lines.removeLast(); // the text after the final line feed
    QStringList framed;
    for (const QString &line : qAsConst(lines)) {
        QString body;
        body.reserve(line.size());
        // Spaces anywhere are dropped, so "$100 = 1800" becomes the body "$100=1800".
        for (const QChar c : line) {
            if (!c.isSpace())
                body += c;
        }
        if (body.isEmpty())
            continue;
        framed << frame(body);
        if (bodies)
            *bodies << body;
    }
    return framed;
}

// For "a\nbc\nde", last is 4 and previous 1, so the line is "bc", the older "a" is thrown away and
// "de" stays to be completed by the next read.
bool takeLastLine(QString &accumulated, QString *line)
{
    const int last = accumulated.lastIndexOf(QLatin1Char('\n'));
    if (last < 0)
        return false;
    const int previous = last > 0 ? accumulated.lastIndexOf(QLatin1Char('\n'), last - 1) : -1;
    *line = accumulated.mid(previous + 1, last - previous - 1);
    accumulated.remove(0, last + 1);
    return true;
}

namespace {
// Parses one field between begin and end (exclusive) of line; false when it carries no register.
bool parseField(const QString &line, int begin, int end, StatusField *field)
{
    const QStringRef text = line.midRef(begin, end - begin);
    if (!text.contains(QLatin1Char('$')))
        return false;
    const int eq = text.indexOf(QLatin1Char('='));
    if (eq < 0 || text.indexOf(QLatin1Char('='), eq + 1) >= 0)
        return false;
    // The first character is dropped whatever it is; the controller puts "$" there.
    const QStringRef reg = text.mid(1, eq - 1);
    const QStringRef value = text.mid(eq + 1);
    field->reg = reg.toInt();
    bool ok = false;
    // A hex value that does not parse becomes 0, as does a bad decimal one, while text still holds
    // what arrived.
    if (field->reg == kPressureRegister) {
        const uint hex = value.toUInt(&ok, 16); // either letter case
        field->value = ok ? hex : 0;
    } else {
        const int dec = value.toInt(&ok);
        field->value = ok ? dec : 0;
    }
    field->text = value;
    return true;
}
} // namespace

bool parseStatusLine(const QString &line, QVector<StatusField> *fields)
{
    fields->clear();
    // Find the field bounds first: a line that is not exactly 13 fields changes nothing.
    int bounds[kStatusFieldCount + 1];
    int count = 0;
    int begin = 0;
    bounds[0] = 0;
    for (;;) {
        // The early return stops at the 13th separator, before bounds (14 entries) could be
        // overrun; exactly 12 separators make 13 fields.
        const int sep = line.indexOf(QLatin1String("##"), begin);
        if (sep < 0)
            break;
        if (++count >= kStatusFieldCount)
            return false;
        bounds[count] = sep + 2;
        begin = sep + 2;
    }
    if (count != kStatusFieldCount - 1)
        return false;
    for (int i = 0; i < kStatusFieldCount; ++i) {
        const int start = bounds[i];
        // Each field but the last ends where the next one's "##" begins; the last runs to the end
        // of the line.
        const int end = i + 1 < kStatusFieldCount ? bounds[i + 1] - 2 : line.size();
        StatusField field;
        if (!parseField(line, start, end, &field))
            continue;
        // Fields before the zero error code are kept and the call still returns true.
        if (field.reg == ErrorCode && field.value == 0)
            break;
        fields->append(field);
    }
    return true;
}

} // namespace ControllerProtocol
