#pragma once

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QProcess>
#include <QTimer>

// The panel's end of the document helper (tavrio-pdf): starts it for one file, asks it for one
// page at a time and turns its answers into images. Nothing here waits: the helper is started,
// read and ended through signals, and killed when it misses a deadline, sends what the protocol
// does not allow, or ends on its own.
class PdfRenderClient : public QObject
{
    Q_OBJECT
public:
    enum Failure
    {
        NoFailure,
        Unreadable, // not a document, damaged, beyond a limit, or the helper died or hung
        Encrypted,  // wants a password
        Empty       // no bytes or no pages
    };
    Q_ENUM(Failure)

    // Time to open a document and to render one page before the helper is killed.
    static constexpr int kOpenDeadlineMs = 10000;
    static constexpr int kPageDeadlineMs = 5000;

    explicit PdfRenderClient(QObject *parent = nullptr);
    ~PdfRenderClient() override;

    // The helper program: TAVRIO_PDF_HELPER when set, else tavrio-pdf beside the program.
    static QString helperProgram();

    // Opens a document, ending any open one. Answers with opened() or failed().
    void open(const QString &path);
    // Ends the helper; no signal follows.
    void close();
    // Asks for a page (from 0) at a width in pixels; answered with rendered() or failed().
    // Requests wait their turn; a request made again while waiting is not repeated.
    void render(int page, int width);
    // Forgets the requests not yet sent to the helper.
    void dropPending();

    bool isRunning() const { return m_process != nullptr; }
    bool isBusy() const { return m_state == State::Rendering || m_state == State::Receiving; }
    int pageCount() const { return m_pageCount; }
    qint64 helperPid() const;

    void setDeadlines(int openMs, int pageMs);

signals:
    void opened(int pageCount);
    void rendered(int page, int width, const QImage &image);
    void failed(PdfRenderClient::Failure why);

private:
    enum class State
    {
        Closed,
        Opening,
        Idle,
        Rendering,
        Receiving
    };
    struct Request
    {
        int page;
        int width;
        bool operator==(const Request &o) const { return page == o.page && width == o.width; }
    };

    void readHelper();
    bool takeLine(const QByteArray &line);
    bool takeImageBytes();
    void sendNext();
    void helperEnded();
    void fail(Failure why);
    void endHelper();

    QPointer<QProcess> m_process;
    QTimer m_deadline;
    State m_state = State::Closed;
    int m_pageCount = 0;
    int m_openDeadlineMs = kOpenDeadlineMs;
    int m_pageDeadlineMs = kPageDeadlineMs;
    QList<Request> m_pending;
    Request m_current{-1, 0};
    QImage m_incoming;
    qint64 m_received = 0;
};
