#pragma once

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// PDF documents made by the tests themselves.
namespace TestPdfs {

// The colour of the band across the top of page i (from 0), by which a test tells the pages
// apart on the screen.
inline QColor pageColour(int page)
{
    static const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta, Qt::cyan};
    return colours[page % 5];
}

// An A4 document laid out like a manual: a coloured band across the top (pageColour), the
// page's heading under it, a column of text on the left and a drawing on the right, with white
// between the columns.
inline bool writeDocument(const QString &path, int pages,
                          const QPageSize &size = QPageSize(QPageSize::A4))
{
    QPdfWriter writer(path);
    writer.setPageSize(size);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("tests"));
    QPainter painter(&writer);
    if (!painter.isActive())
        return false;
    const QRect area = painter.viewport();
    const int w = area.width();
    const int h = area.height();
    const QString text = QStringLiteral(
        "Before the first pressing of the day, let the platen reach the set temperature and wait "
        "one more minute so that the whole plate is even. Lay the item flat on the lower pad, "
        "smooth out folds, place the transfer face down and close the press with the handle "
        "until it locks. The countdown starts by itself; when it ends the press beeps. Open it, "
        "let the transfer cool as the material asks and peel it off in one steady movement.");
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, w, h * 14 / 100), pageColour(i));
        QFont font = painter.font();
        font.setPixelSize(qMax(6, w / 22));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(w * 6 / 100, h * 15 / 100, w * 88 / 100, h * 8 / 100),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1. Pressing a transfer").arg(i + 1));
        font.setBold(false);
        font.setPixelSize(qMax(4, w / 48));
        painter.setFont(font);
        painter.drawText(QRect(w * 6 / 100, h * 26 / 100, w * 40 / 100, h * 70 / 100),
                         Qt::TextWordWrap, text + QStringLiteral("\n\n") + text);
        // The drawing: the press from the side, its platen and the item on the pad.
        painter.setPen(QPen(Qt::darkGray, qMax(1, w / 200)));
        const QRect figure(w * 56 / 100, h * 28 / 100, w * 38 / 100, h * 28 / 100);
        painter.drawRect(figure);
        painter.fillRect(QRect(figure.x() + figure.width() / 8, figure.y() + figure.height() / 4,
                               figure.width() * 3 / 4, figure.height() / 8),
                         pageColour(i).darker(150));
        painter.drawEllipse(figure.center(), figure.width() / 10, figure.width() / 10);
        painter.drawText(QRect(figure.x(), figure.bottom() + h / 100, figure.width(), h / 20),
                         Qt::AlignHCenter, QStringLiteral("Figure %1: platen and pad").arg(i + 1));
    }
    return painter.end();
}

// A document written object by object (for what QPdfWriter will not write): objects are
// numbered from 1 in the order given, object 1 is the catalogue.
inline QByteArray handWritten(const QList<QByteArray> &objects)
{
    QByteArray out = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

inline QByteArray noPages()
{
    return handWritten(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [] /Count 0 >>"});
}

// One page of the given edge in points, with a little content.
inline QByteArray squarePage(int points)
{
    const QByteArray edge = QByteArray::number(points);
    const QByteArray content = "0 0 1 rg 0 0 " + edge + " " + edge + " re f";
    return handWritten({"<< /Type /Catalog /Pages 2 0 R >>",
                        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + edge + " " + edge +
                            "] /Contents 4 0 R >>",
                        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" +
                            content + "\nendstream"});
}

inline QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray out(size, '\0');
    for (char &c : out)
        c = char(random.bounded(256));
    return out;
}

inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The first `fraction` of a document written by writeDocument.
inline bool writeTruncated(const QString &path, int pages, double fraction)
{
    if (!writeDocument(path, pages))
        return false;
    QFile file(path);
    return file.resize(qint64(file.size() * fraction));
}

// A copy encrypted with qpdf (AES-256); an empty user password gives a document that opens
// without one (only its owner's rights are protected). False when qpdf is missing.
inline bool writeEncrypted(const QString &path, const QString &userPassword)
{
    const QString plain = path + QStringLiteral(".plain.pdf");
    if (!writeDocument(plain, 2))
        return false;
    const int exit = QProcess::execute(QStringLiteral("qpdf"),
                                       {QStringLiteral("--encrypt"), userPassword,
                                        QStringLiteral("owner-secret"), QStringLiteral("256"),
                                        QStringLiteral("--"), plain, path});
    QFile::remove(plain);
    return exit == 0;
}

inline bool makeFifo(const QString &path)
{
    return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace TestPdfs
