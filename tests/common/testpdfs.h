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

// An A4 document: each page a coloured band in its upper third, its number and some text.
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
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, area.width(), area.height() / 3), pageColour(i));
        QFont font = painter.font();
        font.setPixelSize(qMax(8, area.width() / 12));
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, area.height() / 3, area.width(), area.height() / 3),
                         Qt::AlignCenter, QStringLiteral("Page %1").arg(i + 1));
        font.setPixelSize(qMax(6, area.width() / 50));
        painter.setFont(font);
        for (int line = 0; line < 20; ++line)
            painter.drawText(40, area.height() * 2 / 3 + line * font.pixelSize() * 3 / 2,
                             QStringLiteral("Line %1 of the operating instructions, page %2.")
                                 .arg(line + 1)
                                 .arg(i + 1));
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
