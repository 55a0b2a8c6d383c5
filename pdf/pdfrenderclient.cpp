/*
 * Runs the document helper as a state machine: Opening until "open N" arrives, then Idle,
 * Rendering once a page line is written, Receiving while the pixels come in, and Idle again.
 * Requests queue in m_pending, and sendNext writes only from Idle, so at most one page is asked of
 * the helper at a time. One single-shot timer guards the opening or the current page. Its expiry,
 * a line outside the protocol, a "fail" line, a helper that ends on its own and a failed start all
 * go through fail(), which ends the helper, forgets the queue and emits failed().
 */
#include "pdfrenderclient.h"

#include "pdfprotocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcPdf, "tavrio.pdf")
} // namespace

PdfRenderClient::PdfRenderClient(QObject *parent) : QObject(parent)
{
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { fail(Unreadable); });
}

PdfRenderClient::~PdfRenderClient()
{
    endHelper();
}

QString PdfRenderClient::helperProgram()
{
    const QString configured = qEnvironmentVariable("TAVRIO_PDF_HELPER");
    if (!configured.isEmpty())
        return configured;
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tavrio-pdf"));
}

qint64 PdfRenderClient::helperPid() const
{
    return m_process ? m_process->processId() : 0;
}

void PdfRenderClient::setDeadlines(int openMs, int pageMs)
{
    m_openDeadlineMs = openMs;
    m_pageDeadlineMs = pageMs;
}

void PdfRenderClient::open(const QString &path)
{
    endHelper();
    m_pageCount = 0;
    m_pending.clear();
    // Only a regular file is handed on: a FIFO would leave a reader waiting for a writer, a
    // device would never end. The helper checks again on the descriptor it reads.
    const QFileInfo file(path);
    if (!file.isFile()) {
        // Queued, so that failed() reaches the caller only after open() has returned, as the
        // helper's own answers do.
        QMetaObject::invokeMethod(
            this, [this] { emit failed(Unreadable); }, Qt::QueuedConnection);
        return;
    }
    if (file.size() == 0) {
        QMetaObject::invokeMethod(
            this, [this] { emit failed(Empty); }, Qt::QueuedConnection);
        return;
    }

    auto *process = new QProcess(this);
    m_process = process;
    process->setProgram(helperProgram());
    process->setArguments({file.absoluteFilePath()});
    // Its messages are of no use to the operator and must not pile up unread.
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::readyReadStandardOutput, this, &PdfRenderClient::readHelper);
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), this,
            [this, process] {
                // Only the current helper counts; a process that has since been replaced is
                // ignored.
                if (process == m_process)
                    helperEnded();
            });
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError e) {
        // Only a failed start is handled here, because a helper that ends after starting brings
        // finished(), and helperEnded takes that.
        if (process == m_process && e == QProcess::FailedToStart) {
            qCWarning(lcPdf).noquote()
                << "document helper did not start:" << process->program() << process->errorString();
            fail(Unreadable);
        }
    });
    m_state = State::Opening;
    m_deadline.start(m_openDeadlineMs);
    process->start(QIODevice::ReadWrite);
}

void PdfRenderClient::close()
{
    endHelper();
    m_pending.clear();
    m_pageCount = 0;
}

void PdfRenderClient::render(int page, int width)
{
    const Request request{page, width};
    // The page now in flight is not queued again; m_current goes back to {-1, 0} once its image is
    // complete.
    if (m_current == request && isBusy())
        return;
    if (!m_pending.contains(request))
        m_pending.append(request);
    sendNext();
}

void PdfRenderClient::dropPending()
{
    m_pending.clear();
}

void PdfRenderClient::sendNext()
{
    if (m_state != State::Idle || m_pending.isEmpty() || !m_process)
        return;
    const Request request = m_pending.takeFirst();
    // A request made before the page count was known, or beyond it, is dropped here, and the next
    // one is tried. For example, page 5 of a 3-page document is skipped.
    if (request.page < 0 || request.page >= m_pageCount || request.width < 1 ||
        request.width > PdfProtocol::kMaxWidth) {
        sendNext();
        return;
    }
    m_current = request;
    m_state = State::Rendering;
    m_deadline.start(m_pageDeadlineMs);
    m_process->write(QByteArray(PdfProtocol::kPage) + ' ' + QByteArray::number(request.page) + ' ' +
                     QByteArray::number(request.width) + '\n');
}

void PdfRenderClient::readHelper()
{
    // Loops because one read may bring a header line and its pixels together, or the end of one
    // image and the next answer.
    while (m_process && m_state != State::Closed) {
        if (m_state == State::Receiving) {
            if (!takeImageBytes())
                return;
            continue;
        }
        if (!m_process->canReadLine()) {
            // More than kMaxLineBytes without a newline cannot be a header, so the helper has
            // broken the protocol.
            if (m_process->bytesAvailable() > PdfProtocol::kMaxLineBytes)
                fail(Unreadable);
            return;
        }
        const QByteArray line = m_process->readLine(PdfProtocol::kMaxLineBytes + 1);
        if (!line.endsWith('\n') || !takeLine(line.trimmed()))
            return;
    }
}

// One header line; false when the helper is gone after it.
bool PdfRenderClient::takeLine(const QByteArray &line)
{
    const QList<QByteArray> words = line.split(' ');
    const QByteArray &word = words.first();
    // A "fail" line is taken in any state; an unknown reason counts as Unreadable.
    if (word == PdfProtocol::kFail && words.size() == 2) {
        const QByteArray &why = words.at(1);
        fail(why == PdfProtocol::kFailEncrypted ? Encrypted
             : why == PdfProtocol::kFailEmpty   ? Empty
                                                : Unreadable);
        return false;
    }
    bool ok = false;
    if (m_state == State::Opening && word == PdfProtocol::kOpen && words.size() == 2) {
        const int pages = words.at(1).toInt(&ok);
        if (ok && pages >= 1 && pages <= PdfProtocol::kMaxPages) {
            m_deadline.stop();
            m_pageCount = pages;
            m_state = State::Idle;
            emit opened(pages);
            sendNext();
            return m_process != nullptr;
        }
    } else if (m_state == State::Rendering && word == PdfProtocol::kImage && words.size() == 4) {
        bool okWidth = false;
        bool okHeight = false;
        const int page = words.at(1).toInt(&ok);
        const int width = words.at(2).toInt(&okWidth);
        const int height = words.at(3).toInt(&okHeight);
        // The helper may render smaller than asked (a very tall page), never larger.
        if (ok && okWidth && okHeight && page == m_current.page && width >= 1 &&
            width <= m_current.width && height >= 1 &&
            qint64(width) * height <= PdfProtocol::kMaxPixels) {
            // A null image here means the pixel buffer could not be allocated, which also fails
            // the document.
            m_incoming = QImage(width, height, QImage::Format_RGB32);
            if (!m_incoming.isNull()) {
                m_received = 0;
                m_state = State::Receiving;
                return true;
            }
        }
    }
    fail(Unreadable);
    return false;
}

// Copies what has arrived of the page's pixels; false when more must come first.
bool PdfRenderClient::takeImageBytes()
{
    // Each RGB32 row is width * 4 bytes with no padding, so this equals the W * H * 4 bytes the
    // helper sends. For 800 x 1131 that is 3,619,200 bytes.
    const qint64 total = m_incoming.sizeInBytes();
    const qint64 got = m_process->read(reinterpret_cast<char *>(m_incoming.bits()) + m_received,
                                       total - m_received);
    if (got < 0) {
        fail(Unreadable);
        return false;
    }
    m_received += got;
    if (m_received < total)
        return false;
    m_deadline.stop();
    m_state = State::Idle;
    // Copied before the emit, because a slot may call open(), close() or render() and so reset
    // m_current or m_incoming.
    const Request done = m_current;
    m_current = Request{-1, 0};
    const QImage image = m_incoming;
    m_incoming = QImage();
    emit rendered(done.page, done.width, image);
    sendNext();
    // False when a slot, or sendNext, ended the helper, so readHelper stops reading.
    return m_process != nullptr;
}

void PdfRenderClient::helperEnded()
{
    // Ending after a fail line or a close is expected; ending otherwise (a crash, a limit of the
    // helper's own, a kill) costs the document.
    if (m_state != State::Closed)
        fail(Unreadable);
}

void PdfRenderClient::fail(Failure why)
{
    // The helper is ended before failed() is emitted, so a slot that calls open() starts from a
    // closed state.
    endHelper();
    m_pending.clear();
    m_pageCount = 0;
    emit failed(why);
}

void PdfRenderClient::endHelper()
{
    m_deadline.stop();
    m_state = State::Closed;
    m_current = Request{-1, 0};
    m_incoming = QImage();
    QProcess *process = m_process;
    m_process = nullptr;
    if (!process)
        return;
    // Without this, the finished() of the killed process would reach helperEnded and report a
    // failure nobody caused.
    process->disconnect(this);
    // Never waited for: the object goes once the process has ended.
    if (process->state() == QProcess::NotRunning) {
        process->deleteLater();
        return;
    }
    connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
            &QObject::deleteLater);
    // Unparented, so that destroying the client does not destroy a process that is still ending;
    // its own finished() deletes it.
    process->setParent(nullptr);
    process->kill();
}
