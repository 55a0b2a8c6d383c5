// tavrio-pdf: renders the pages of one PDF document for the panel, one page at a time, in a
// process of its own, so that a damaged or hostile file can cost only this process. The
// protocol and the limits are in pdfprotocol.h.

#include "pdfprotocol.h"

#include <poppler-qt5.h>

#include <QByteArray>
#include <QImage>
#include <QVariant>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void setLimit(int resource, rlim_t value)
{
    const rlimit limit{value, value};
    setrlimit(resource, &limit);
}

// Address space now in use: the libraries are mapped by the time main() runs.
rlim_t mappedBytes()
{
    FILE *statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (statm) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

void applyLimits()
{
    // Ends with the panel, even in the middle of a page.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    setLimit(RLIMIT_AS, mappedBytes() + PdfProtocol::kHelperHeapBytes);
    setLimit(RLIMIT_CPU, PdfProtocol::kHelperCpuSeconds);
    setLimit(RLIMIT_CORE, 0);
    setLimit(RLIMIT_FSIZE, 0);
    // A panel gone away must not kill the helper in a write it can report.
    std::signal(SIGPIPE, SIG_IGN);
    // A page is some megabytes: a larger pipe wakes the panel less often (the system's maximum
    // may be lower; the default then stays).
    fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1024 * 1024);
}

bool say(const QByteArray &line)
{
    const QByteArray out = line + '\n';
    return std::fwrite(out.constData(), 1, size_t(out.size()), stdout) == size_t(out.size()) &&
           std::fflush(stdout) == 0;
}

int fail(const char *why)
{
    say(QByteArray(PdfProtocol::kFail) + ' ' + why);
    return 0;
}

// The file's bytes, or an empty array with the reason. Opened without blocking and checked to
// be a regular file: a FIFO or a device put in the document's place is never read.
QByteArray readDocument(const char *path, const char **why)
{
    *why = PdfProtocol::kFailUnreadable;
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return {};
    struct stat st;
    QByteArray data;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (st.st_size == 0) {
            *why = PdfProtocol::kFailEmpty;
        } else if (st.st_size > PdfProtocol::kMaxFileBytes) {
            *why = PdfProtocol::kFailTooLarge;
        } else {
            data.resize(int(st.st_size));
            qint64 got = 0;
            while (got < st.st_size) {
                const ssize_t n = ::read(fd, data.data() + got, size_t(st.st_size - got));
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0)
                    break;
                got += n;
            }
            // A file that shrank while read is not the file that was measured.
            if (got != st.st_size)
                data.clear();
        }
    }
    ::close(fd);
    return data;
}

// The rendered size of a page for a wanted width, within the pixel limit; empty when the
// page's own size is not a sane one.
QSize renderSize(const QSizeF &points, int width)
{
    if (!(points.width() >= 1.0 && points.height() >= 1.0) ||
        points.width() > PdfProtocol::kMaxPagePoints ||
        points.height() > PdfProtocol::kMaxPagePoints)
        return {};
    double w = width;
    double h = width * points.height() / points.width();
    const double pixels = w * h;
    if (pixels > double(PdfProtocol::kMaxPixels)) {
        const double shrink = std::sqrt(double(PdfProtocol::kMaxPixels) / pixels);
        w *= shrink;
        h *= shrink;
    }
    return QSize(std::max(1, int(std::floor(w))), std::max(1, int(std::floor(h))));
}

bool renderPage(const Poppler::Document &document, int index, int width)
{
    const std::unique_ptr<Poppler::Page> page(document.page(index));
    if (!page)
        return false;
    const QSizeF points = page->pageSizeF();
    const QSize size = renderSize(points, width);
    if (size.isEmpty())
        return false;
    const double xres = 72.0 * size.width() / points.width();
    const double yres = 72.0 * size.height() / points.height();
    QImage image = page->renderToImage(xres, yres, 0, 0, size.width(), size.height());
    if (image.isNull())
        return false;
    if (image.size() != size)
        image = image.copy(0, 0, size.width(), size.height());
    image = image.convertToFormat(QImage::Format_RGB32);
    if (image.isNull())
        return false;
    if (!say(QByteArray(PdfProtocol::kImage) + ' ' + QByteArray::number(index) + ' ' +
             QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height())))
        return false;
    const size_t row = size_t(size.width()) * 4;
    for (int y = 0; y < size.height(); ++y) {
        if (std::fwrite(image.constScanLine(y), 1, row, stdout) != row)
            return false;
    }
    return std::fflush(stdout) == 0;
}

void quietPoppler(const QString &, const QVariant &) {}

} // namespace

int main(int argc, char **argv)
{
    applyLimits();
    if (argc != 2) {
        std::fputs("usage: tavrio-pdf FILE\n", stderr);
        return 2;
    }
    Poppler::setDebugErrorFunction(quietPoppler, QVariant());

    const char *why = nullptr;
    const QByteArray data = readDocument(argv[1], &why);
    if (data.isEmpty())
        return fail(why);
    const std::unique_ptr<Poppler::Document> document(Poppler::Document::loadFromData(data));
    if (!document)
        return fail(PdfProtocol::kFailUnreadable);
    // A document that opens without a password (one with only an owner password) is shown; one
    // that wants the reader's password is not: the panel asks for none.
    if (document->isLocked())
        return fail(PdfProtocol::kFailEncrypted);
    const int pages = document->numPages();
    if (pages <= 0)
        return fail(PdfProtocol::kFailEmpty);
    if (pages > PdfProtocol::kMaxPages)
        return fail(PdfProtocol::kFailTooLarge);
    document->setRenderBackend(Poppler::Document::SplashBackend);
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    document->setRenderHint(Poppler::Document::TextHinting);
    if (!say(QByteArray(PdfProtocol::kOpen) + ' ' + QByteArray::number(pages)))
        return 0;

    char line[PdfProtocol::kMaxLineBytes];
    while (std::fgets(line, sizeof line, stdin)) {
        int index = -1;
        int width = 0;
        char word[16] = {};
        if (std::sscanf(line, "%15s %d %d", word, &index, &width) >= 1 &&
            std::strcmp(word, PdfProtocol::kQuit) == 0)
            break;
        if (std::strcmp(word, PdfProtocol::kPage) != 0 || index < 0 || index >= pages ||
            width < 1 || width > PdfProtocol::kMaxWidth)
            return fail(PdfProtocol::kFailUnreadable);
        if (!renderPage(*document, index, width))
            return fail(PdfProtocol::kFailUnreadable);
    }
    return 0;
}
