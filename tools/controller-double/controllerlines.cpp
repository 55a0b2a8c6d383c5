/*
 * Recognises the panel's status poll, checks the XOR checksum on a written line, and builds the
 * controller's status answer from a map of registers. These are plain functions with no shared
 * state, so the order of calls does not matter.
 */
#include "controllerlines.h"

namespace ControllerDouble {

const char kAcknowledgement[] = "ik\n";

bool isStatusRequest(const QByteArray &line)
{
    // The request as the panel sends it, without its line feed.
    static const QByteArray request = QByteArray(ControllerProtocol::kStatusRequest).chopped(1);
    return line == request;
}

bool checkFrame(const QByteArray &line, QByteArray *body)
{
    // The split is at the last "*", so a body may itself contain "*". No star, or a star at
    // position 0, fails; body is still filled first. Example: "$105=3*30" passes, since
    // 0x24^0x31^0x30^0x35^0x3D^0x33 = 0x1E = 30.
    const int star = line.lastIndexOf('*');
    *body = star >= 0 ? line.left(star) : line;
    if (star <= 0)
        return false;
    bool ok = false;
    const int claimed = line.mid(star + 1).toInt(&ok);
    unsigned char sum = 0;
    for (const char c : *body)
        sum ^= static_cast<unsigned char>(c);
    return ok && claimed == sum;
}

QByteArray statusLine(const QMap<int, QByteArray> &registers, int fields)
{
    const auto field = [](int reg, const QByteArray &value) {
        return '$' + QByteArray::number(reg) + '=' + value;
    };
    QList<QByteArray> parts;
    for (auto it = registers.cbegin(); it != registers.cend(); ++it) {
        if (it.key() != ControllerProtocol::ErrorCode)
            parts << field(it.key(), it.value());
    }
    const bool hasError = registers.contains(ControllerProtocol::ErrorCode);
    // Padding is counted together with the error field and goes in before it, so the error code
    // stays the last field whatever the count.
    while (parts.size() + (hasError ? 1 : 0) < fields)
        parts << field(kUnusedRegister, "0");
    if (hasError)
        parts << field(ControllerProtocol::ErrorCode,
                       registers.value(ControllerProtocol::ErrorCode));
    return parts.join("##") + '\n';
}

} // namespace ControllerDouble
