// The link's receive handler fed arbitrary chunks in both modes (batch acknowledgements and
// status polling): it must not crash and must not keep more than a bounded partial line.
//
// Input layout: byte 0 picks the starting mode and the piece counter; the rest is cut into chunks
// at every 0xFF byte, and a chunk that starts with 0xFE switches the mode first.

#include "baseparameter.h"
#include "vevodaraserial.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {
// Each input meets a fresh link, so that no state carries over from one input to the next. The
// last one is left to the end of the process: the module registry it leaves at destruction is
// gone by the time static objects are destroyed.
VevOdaraSerial *g_link = nullptr;
const QString kStart = QStringLiteral("M190*117\n");

// Batch mode: a start on the wire, awaiting its acknowledgement (the port is closed, so nothing
// is written).
void toBatch(VevOdaraSerial &link)
{
    link.enqueue({kStart});
    if (!link.sendQueue().awaitingAck())
        link.SetTimer_update();
}

// Poll mode: the batch acknowledged line by line until the queue drains.
void toPoll(VevOdaraSerial &link)
{
    while (link.isWriting()) {
        if (link.sendQueue().awaitingAck())
            link.handleReceived(QStringLiteral("ik\n"));
        else
            link.SetTimer_update();
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QTemporaryDir home;
    qputenv("TAVRIO_HOME", home.path().toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false"); // a line per fresh link otherwise
    static QCoreApplication app(*argc, *argv);
    GlobalPara::get_instance()->set_para(QStringLiteral("m_nUseSeparateCounter"),
                                         QStringLiteral("1"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    delete g_link;
    g_link = new VevOdaraSerial();
    g_link->init();
    VevOdaraSerial &link = *g_link;
    link.setProductionCount(data[0] >> 1);
    if (data[0] & 1)
        toBatch(link);

    size_t begin = 1;
    while (begin <= size) {
        size_t end = begin;
        while (end < size && data[end] != 0xFF)
            ++end;
        const char *chunk = reinterpret_cast<const char *>(data + begin);
        int length = static_cast<int>(end - begin);
        if (length > 0 && static_cast<uint8_t>(chunk[0]) == 0xFE) {
            if (link.isWriting())
                toPoll(link);
            else
                toBatch(link);
            ++chunk;
            --length;
        }
        link.handleReceived(QString::fromUtf8(chunk, length));
        // Batch mode keeps at most the first half of an acknowledgement split across reads.
        if (link.isWriting() && link.pendingReceiveChars() > 1)
            std::abort();
        if (link.pendingReceiveChars() > VevOdaraSerial::kMaxReceiveChars)
            std::abort(); // unbounded growth
        begin = end + 1;
    }
    return 0;
}
