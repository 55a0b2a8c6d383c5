#pragma once

#include "controllerprotocol.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>

// The controller's side of the wire, for the stand-ins of the board: what it makes of a line the
// panel wrote and what it answers. Register numbers and the shape of a status line are the
// panel's own (ControllerProtocol); the check of a written line is written apart from the
// panel's checksum, so that a fault there shows as a rejected line instead of being mirrored.
namespace ControllerDouble {

// The answer to each written line the controller accepts.
extern const char kAcknowledgement[]; // "ik\n"
// A register the panel does not read: fills a status line up to its field count.
constexpr int kUnusedRegister = 140;

// Whether a line (without its line feed) is the panel's status request.
bool isStatusRequest(const QByteArray &line);

// Takes a written line (without its line feed) apart and checks it: body receives what precedes
// the last "*" (the whole line when there is none), also when the check fails. True only for a
// non-empty body followed by the decimal XOR of its bytes.
bool checkFrame(const QByteArray &line, QByteArray *body);

// A status line: "$register=value" fields joined by "##" in register order, the error code last
// (a zero there ends the panel's decoding of the line), filled up to `fields` fields with the
// unused register ahead of the error code, then "\n". More registers than fields make it longer.
QByteArray statusLine(const QMap<int, QByteArray> &registers,
                      int fields = ControllerProtocol::kStatusFieldCount);

} // namespace ControllerDouble
