#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The text protocol of the press's controller board, panel side.
//
// Panel to controller: one register write ("$100=1800") or machine command ("M190") per line,
// framed as body + "*" + decimal XOR checksum + "\n"; the controller answers each with a text
// containing "ik". Between batches the panel asks "$?\n" and the controller answers with one
// status line of 13 "##"-separated fields such as "$99=1795".
namespace ControllerProtocol {

constexpr int kStatusFieldCount = 13;
extern const char kStatusRequest[]; // "$?\n"

// The controller's registers the panel writes or reads.
enum Register : int
{
    ActTemperature = 99,       // status, 0.1 °C
    DestTemperature = 100,     // write and status, 0.1 °C
    DestPressure = 101,        // status
    DestTime = 102,            // write and status, seconds of the active segment
    RemainingTime = 103,       // status, seconds left of the running countdown
    PressureReading = 105,     // status, raw strain-gauge count in hexadecimal
    TemperatureOffset = 106,   // write
    OvershootP = 107,          // write
    FullPowerDifference = 108, // write
    Beep = 109,                // write "1"
    WorkState = 110,           // status: 0 idle, 1 pressing, 2 emergency stop
    CountBeep = 111,           // write "1" or "0"
    AmbientTemperature = 120,  // status, 0.1 °C
    Humidity = 121,            // status, 0.1 %
    ProductionCounter = 122,   // write "0" and status
    ErrorCode = 130,           // status, 0 = none
    Sleep = 135,               // write "1"
};
// The pressure register carries the raw strain-gauge reading in hexadecimal.
constexpr int kPressureRegister = PressureReading;

// The machine commands: "M" + code.
enum MachineCommand : int
{
    StartCycle = 190, // the work screen's start button
    StopCycle = 200,  // the work screen's stop button
};

// The body of a register write: "$" + register + "=" + value.
QString writeBody(Register reg, const QString &value);
inline QString writeBody(Register reg, int value)
{
    return writeBody(reg, QString::number(value));
}
// One line of a batch text (see encodeBatch): a register write or a machine command, then "\n".
QString batchLine(Register reg, const QString &value);
inline QString batchLine(Register reg, int value)
{
    return batchLine(reg, QString::number(value));
}
QString batchLine(MachineCommand command);
// The register a line (framed or not) writes, or -1 for a machine command.
int writtenRegister(const QString &line);
// The value a line (framed or not) writes to its register: the text after "=", without the
// checksum and the line feed.
QString writtenValue(const QString &line);
// Registers that hold a setting: only their newest value matters, so a write of one may take
// the place of an earlier write still waiting. The rest are actions (start, stop, sleep, beep,
// counter reset) that happen once per line and keep their place.
bool isSetting(int reg);

// XOR of the Latin-1 codes of every character of body.
int checksum(const QString &body);
// body + "*" + checksum + "\n".
QString frame(const QString &body);
// A value of a floating-point parameter as the controller expects it: 6 significant digits,
// no trailing zeros, no decimal point for whole numbers (like "%g").
QString formatReal(double value);

// One framed line per line of text (each ending "\n"); white space is removed and lines that
// are then empty are skipped. bodies, when given, receives the unframed bodies.
QStringList encodeBatch(const QString &text, QStringList *bodies = nullptr);

// Whether a chunk received during a batch acknowledges the line in flight.
inline bool isAcknowledgement(const QString &chunk)
{
    return chunk.contains(QLatin1String("ik"));
}

struct StatusField
{
    int reg = 0;
    qint64 value = 0; // decimal integer, or the unsigned hexadecimal reading of register 105
    QStringRef text;  // the value as received; valid while the parsed line lives
    // The value as a decimal fraction, for the signals that carry one.
    double real() const { return text.toDouble(); }
};

// Takes the last complete line out of the accumulated text. Returns false and leaves the text
// alone while no line feed has arrived; otherwise returns the line before the last line feed,
// drops it and everything before it, and keeps the start of the next line: the port is read as
// soon as bytes arrive, so a line often comes in two reads.
bool takeLastLine(QString &accumulated, QString *line);

// Decodes a status line into its register fields, in order. Returns false (fields empty) unless
// the line has exactly 13 fields. Fields without "$" and "=", or with more than one "=", are
// skipped; a field "$130=0" ends the line (neither it nor any field after it is returned).
// The fields refer into line, which must outlive them.
bool parseStatusLine(const QString &line, QVector<StatusField> *fields);

} // namespace ControllerProtocol
