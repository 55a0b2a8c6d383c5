// Checks the pictures of the screenshots command: each is the whole window, 800 x 480, and shows
// something. A grab that failed or came before anything was drawn is one colour (a black or a
// white window), or nearly so.
//
//   check_screenshots [--verbose] FILE.png...
//
// Prints one line per picture that fails and exits with 1 when any did.

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;
// The least share of the picture that is not its most common colour. The emptiest page (the
// document viewer with no document) has some 15 % beside its background.
constexpr double kLeastDrawn = 0.05;

// Why the picture is no screen, or an empty string.
QString fault(const QString &path, double *drawn)
{
    QImage image(path);
    if (image.isNull())
        return QStringLiteral("not a picture");
    if (image.width() != kWidth || image.height() != kHeight)
        return QStringLiteral("%1 x %2 instead of %3 x %4")
            .arg(image.width())
            .arg(image.height())
            .arg(kWidth)
            .arg(kHeight);
    image = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            most = qMax(most, ++counts[line[x]]);
    }
    *drawn = 1.0 - double(most) / (image.width() * image.height());
    if (*drawn < kLeastDrawn)
        return QStringLiteral("blank: %1 % drawn beside the most common colour")
            .arg(*drawn * 100, 0, 'f', 2);
    return QString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const bool verbose = files.removeAll(QStringLiteral("--verbose")) > 0;
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: check_screenshots [--verbose] FILE.png...\n");
        return 2;
    }
    int failed = 0;
    for (const QString &file : qAsConst(files)) {
        double drawn = 0;
        const QString why = fault(file, &drawn);
        if (!why.isEmpty()) {
            std::printf("%s: %s\n", qPrintable(file), qPrintable(why));
            ++failed;
        } else if (verbose) {
            std::printf("%s: %.1f %% drawn\n", qPrintable(file), drawn * 100);
        }
    }
    return failed > 0 ? 1 : 0;
}
