/*
 * Packs a folder tree into one archive file and unpacks or lists such a file. The format is
 * written with QDataStream: an entry count, then for each folder a "dir##name" string, its
 * sub-folder count and sub-folders in turn, its file count and, per file, a "file##name" string, a
 * 32-bit length and the raw bytes. Strings use QDataStream's layout: a big-endian byte count,
 * 0xFFFFFFFF for a null string, then UTF-16 big-endian. Reading goes through walkArchive and a
 * Walk that holds one pass's state. unpack runs a checking pass with no destination and then a
 * writing pass, list runs one pass with a listener, and each result's text is kept in m_message.
 */
#include "archive.h"

#include "safepath.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The archive code stands alone (the service tool and the fuzzer use it without the parameter
// module), so it has its own category below the module's.
Q_LOGGING_CATEGORY(lcArchive, "param_mge.archive")
} // namespace

namespace {

const QString kSeparator = QStringLiteral("##");
const QString kDirTag = QStringLiteral("dir");
const QString kFileTag = QStringLiteral("file");
// Stands for a null string in a name record and, in a length field, for empty contents. The writer
// uses it for empty, unreadable or oversized files, and the reader takes it as length 0.
constexpr quint32 kNullMarker = 0xFFFFFFFFu;
// Contents move in pieces of 64 KiB, so a large file is never held in memory whole.
constexpr qint64 kChunk = 64 * 1024;

// End means the data ran out, which the walk reports as a cut archive; Corrupt means the bytes
// cannot be a valid record, which the walk refuses.
enum class Record
{
    Ok,
    End,
    Corrupt
};

qint64 remaining(QIODevice *in)
{
    return in->size() - in->pos();
}

Record readInt(QIODevice *in, quint32 &value)
{
    uchar raw[4];
    // A short read, including one at the very end of the device, is End rather than an error.
    if (in->read(reinterpret_cast<char *>(raw), 4) != 4)
        return Record::End;
    value = qFromBigEndian<quint32>(raw);
    return Record::Ok;
}

Record readName(QIODevice *in, QString &name, QString &why)
{
    quint32 bytes = 0;
    if (readInt(in, bytes) != Record::Ok)
        return Record::End;
    name.clear();
    // A null string reads as an empty name, which matches no tag, so the walk passes over it.
    if (bytes == kNullMarker)
        return Record::Ok;
    // UTF-16 needs two bytes per character, so an odd count cannot be a name.
    if (bytes & 1u) {
        why = QStringLiteral("name record of odd length %1").arg(bytes);
        return Record::Corrupt;
    }
    // The cap is checked before anything is read, so a damaged length cannot make the reader
    // allocate a huge buffer.
    if (bytes > Archive::MaxNameBytes) {
        why = QStringLiteral("name record of %1 bytes").arg(bytes);
        return Record::Corrupt;
    }
    // A name longer than what is left makes the archive cut, not corrupt.
    if (bytes > remaining(in))
        return Record::End;
    const QByteArray raw = in->read(bytes);
    if (raw.size() != int(bytes))
        return Record::End;
    name.resize(int(bytes / 2));
    // Each two bytes form one big-endian UTF-16 unit: 0x00 0x61 gives 'a'.
    for (int i = 0; i < name.size(); ++i)
        name[i] = QChar(qFromBigEndian<quint16>(raw.constData() + 2 * i));
    return Record::Ok;
}

// A name taken from an archive becomes one path component below the destination, never more.
bool safeName(const QString &name)
{
    return SafePath::isSafeName(name);
}

QString shown(const QString &name)
{
    return '"' + Archive::printable(name) + '"';
}

// Replaces what stands at target by a new file rather than writing through it: opening a FIFO
// would wait for a reader for ever, and a hard link would carry the contents to the other names
// of that file, possibly outside the destination.
bool clearSpecialEntry(const QString &target)
{
    struct stat st;
    // lstat looks at the entry itself, not at what a link points to.
    if (::lstat(QFile::encodeName(target).constData(), &st) != 0)
        return true; // nothing there
    // A regular file with a single name is kept and later truncated by the open. A FIFO, a device
    // or a file with other hard links is unlinked so that the open creates a new file. A failed
    // unlink gives false, and the caller skips the entry.
    if (S_ISREG(st.st_mode) && st.st_nlink <= 1)
        return true;
    return ::unlink(QFile::encodeName(target).constData()) == 0;
}

} // namespace

// Holds the state of one pass over an archive. An empty dest makes it a pass that only reads,
// counting and reporting entries, which is how check and list use it.
struct Archive::Walk
{
    QIODevice *in = nullptr;
    QString dest; // with a trailing "/"; empty: nothing is written
    std::function<void(const ArchiveEntry &)> listener;
    QString why;            // reason of a refusal or cut
    QStringList notWritten; // entries that could not be written, with the reason

    Result cut(const QString &what)
    {
        // cut and refuse store the reason together with the device position in why, and return the
        // result the walk passes up.
        why = QStringLiteral("the archive ends early (%1, byte %2)").arg(what).arg(in->pos());
        return Truncated;
    }
    Result refuse(const QString &what)
    {
        why = QStringLiteral("refused at byte %1: %2").arg(in->pos()).arg(what);
        return Refused;
    }
    // With dest "/data/" and path ["a", "b.txt"] the target is "/data/a/b.txt", so dest must
    // already end in "/".
    QString target(const QStringList &path) const { return dest + path.join(QLatin1Char('/')); }
    void report(const QStringList &path, bool folder, qint64 size)
    {
        if (!listener)
            return;
        ArchiveEntry entry;
        // Folders end in "/", so the listener sees "a/b/" for a folder and "a/b/c.txt" for a file.
        entry.path = path.join(QLatin1Char('/')) + (folder ? QStringLiteral("/") : QString());
        entry.folder = folder;
        entry.size = size;
        listener(entry);
    }
};

Archive::Archive(QObject *parent) : QObject(parent) {}

const QStringList &Archive::suffixes()
{
    // Each suffix keeps its leading dot, the form compared against strSuffix and against '.' plus
    // a file's suffix.
    static const QStringList list{QStringLiteral(".qzzip"), QStringLiteral(".tech"),
                                  QStringLiteral(".dir"), QStringLiteral(".upd")};
    return list;
}

QString Archive::outputFileName(const QString &srcPath, const QString &destPath,
                                const QString &strSuffix)
{
    // With srcPath "/home/u/job" the folder is "job", and a ".qzzip" archive into "/mnt" becomes
    // "/mnt/job.qzzip". The other listed suffixes take destPath as the full file name. An unknown
    // suffix gives an empty name, which compression refuses.
    const QString folder = srcPath.mid(srcPath.lastIndexOf(QLatin1Char('/')) + 1);
    if (strSuffix == QLatin1String(".qzzip"))
        return destPath + '/' + folder + strSuffix;
    if (suffixes().contains(strSuffix))
        return destPath;
    return QString();
}

QString Archive::printable(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Escapes what could break or disguise a log line, such as names read from an archive. A
    // newline becomes a backslash followed by n, a bell (0x07) becomes "\x07", and 0x7f to 0x9f
    // are escaped the same way; other characters stay as they are.
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\n') {
            out += QStringLiteral("\\n");
        } else if (u == '\r') {
            out += QStringLiteral("\\r");
        } else if (u == '\t') {
            out += QStringLiteral("\\t");
        } else if (u == 0) {
            out += QStringLiteral("\\0");
        } else if (u < 0x20 || (u >= 0x7f && u < 0xa0)) {
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        } else if (u == 0x2028 || u == 0x2029 || (u >= 0x202a && u <= 0x202e) ||
                   (u >= 0x2066 && u <= 0x2069)) {
            // Line and paragraph separators and the marks that reorder a line's text.
            out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
        } else {
            out += c;
        }
    }
    return out;
}

Archive::Result Archive::fail(Result result, const QString &message)
{
    // Messages often quote names from an archive, so each one is escaped before it is kept.
    m_message = printable(message);
    return result;
}

Archive::Result Archive::compression_file_my(const QString &srcPath, const QString &destPath,
                                             const QString &strSuffix)
{
    qCDebug(lcArchive) << "compression_file_my thread" << QThread::currentThreadId();
    // These are cleared first, so an early failure never leaves the outputs of a previous run
    // behind.
    m_outputPath.clear();
    m_unreadable.clear();
    m_leftOut.clear();
    m_folders = m_files = 0;
    if (srcPath.isEmpty() || destPath.isEmpty()) {
        emit logLine(QStringLiteral("路径为空，压缩数据失败"));
        return fail(EmptyPath, QStringLiteral("source or destination not given"));
    }
    const QFileInfo dest(destPath);
    // An existing file as destination is accepted only with one of the archive suffixes, whose
    // output name is destPath itself.
    if (dest.isFile() && !suffixes().contains(strSuffix)) {
        emit logLine(QStringLiteral("文件非.tech .dir .udp,目标路径不能是文件名"));
        return fail(ForeignSuffix, QStringLiteral("%1 is a file and %2 is not an archive suffix")
                                       .arg(destPath, strSuffix));
    }
    if (QFileInfo(srcPath).isFile())
        return fail(SourceIsFile, QStringLiteral("%1 is a file, not a folder").arg(srcPath));
    const QString folder = srcPath.mid(srcPath.lastIndexOf(QLatin1Char('/')) + 1);
    if (folder.isEmpty())
        return fail(NoFolderName, QStringLiteral("%1 ends in \"/\"").arg(srcPath));

    m_outputPath = outputFileName(srcPath, destPath, strSuffix);
    qCDebug(lcArchive) << "saveFileName:" << m_outputPath;
    QFile out(m_outputPath);
    // ReadWrite with Truncate empties an existing archive of that name before packing starts.
    if (m_outputPath.isEmpty() || !out.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        emit logLine(QStringLiteral("文件写入失败") + m_outputPath);
        return fail(
            CannotOpenOutput,
            m_outputPath.isEmpty()
                ? QStringLiteral("no output name for suffix %1").arg(strSuffix)
                : QStringLiteral("cannot write %1: %2").arg(m_outputPath, out.errorString()));
    }
    // The output may lie inside the folder being packed; it must not pack itself.
    m_outputCanonical = QFileInfo(m_outputPath).canonicalFilePath();
    // Holds the chain of canonical folders from the root to the one being packed. Each recursion
    // pushes its folder and pops it on return, and a sub-folder already in the chain means a loop.
    m_openFolders = QStringList{QFileInfo(srcPath).canonicalFilePath()};

    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_5_12);
    // The stream opens with an entry count of 1 and the root folder's record; the recursion writes
    // that folder's counts and contents after it.
    stream << qint32(1) << (QStringLiteral("dir##") + folder);
    emit logLine(QStringLiteral("压缩文件源") + folder + QStringLiteral("目标位置") + m_outputPath);
    ergodic_compression_my(stream, folder, srcPath);
    stream << qint32(0);
    out.flush();
    // An error reported by either the stream or the file counts as failure.
    const bool failed = stream.status() != QDataStream::Ok || out.error() != QFile::NoError;
    const QString error = out.errorString();
    out.close();
    m_openFolders.clear();
    if (failed) {
        // A cut-off archive would unpack as a silently partial tree: leave none.
        QFile::remove(m_outputPath);
        emit logLine(QStringLiteral("文件写入失败") + m_outputPath);
        return fail(WriteFailed, QStringLiteral("writing %1 failed: %2").arg(m_outputPath, error));
    }
    emit progress(0.5);
    m_message = QStringLiteral("packed %1 folders and %2 files into %3")
                    .arg(m_folders)
                    .arg(m_files)
                    .arg(m_outputPath);
    return Ok;
}

void Archive::ergodic_compression_my(QDataStream &t_stream, const QString &rootPath,
                                     const QString &filePath)
{
    const QDir dir(filePath);

    // Hidden folders are left out; links to folders are followed, but never back into a folder
    // that is being packed already (a link loop would recurse for ever).
    QFileInfoList folders;
    const QFileInfoList dirEntries = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : dirEntries) {
        // A leading dot marks a hidden folder; packable also logs and records each name it leaves
        // out.
        if (info.fileName().startsWith(QLatin1Char('.')) || !packable(info))
            continue;
        if (m_openFolders.contains(info.canonicalFilePath())) {
            emit logLine(QStringLiteral("跳过循环链接 ") + info.absoluteFilePath());
            continue;
        }
        folders << info;
    }
    // Sorts case-insensitively, with exact comparison breaking ties, so "b", "B", "a" always come
    // out as "a", "B", "b".
    std::sort(folders.begin(), folders.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const int order = a.fileName().compare(b.fileName(), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.fileName() < b.fileName();
    });
    // The count is of the folders kept after filtering. It must equal the number of records that
    // follow, or the reader loses its place.
    t_stream << qint32(folders.size());
    for (const QFileInfo &info : qAsConst(folders)) {
        t_stream << (QStringLiteral("dir##") + info.fileName());
        ++m_folders;
        // A folder stays on the chain only during its own recursion, so sibling folders reached
        // through different links are still packed.
        m_openFolders << info.canonicalFilePath();
        ergodic_compression_my(t_stream, rootPath, info.absoluteFilePath());
        m_openFolders.removeLast();
    }

    // Regular files only, hidden ones included; never links, devices or the output itself.
    QFileInfoList files;
    const QFileInfoList fileEntries =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &info : fileEntries) {
        // Keeps only regular files that are not the archive being written, compared by canonical
        // path.
        if (info.isFile() && !info.isSymLink() && info.canonicalFilePath() != m_outputCanonical &&
            packable(info))
            files << info;
    }
    // Uses plain code-unit order here, so "B" sorts before "a".
    std::sort(files.begin(), files.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.fileName() < b.fileName(); });
    t_stream << qint32(files.size());
    for (const QFileInfo &info : qAsConst(files)) {
        t_stream << (QStringLiteral("file##") + info.fileName());
        writeContents(t_stream, info.absoluteFilePath());
        ++m_files;
    }
}

bool Archive::packable(const QFileInfo &info)
{
    // A backslash is legal in a Linux name, but the reader refuses it (it separates folders
    // elsewhere): such an entry would make the whole archive unusable, so it is left out.
    if (!info.fileName().contains(QLatin1Char('\\')))
        return true;
    // The name goes into m_leftOut and the log, and the archive is still written without it.
    m_leftOut << info.absoluteFilePath();
    emit logLine(QStringLiteral("名称含反斜杠，未压缩 ") + info.absoluteFilePath());
    return false;
}

void Archive::writeContents(QDataStream &t_stream, const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        m_unreadable << file;
        emit logLine(QStringLiteral("文件读取失败，按空文件压缩 ") + file);
        // Writes the null marker, which the reader takes as an empty file; the file's name goes to
        // m_unreadable.
        t_stream << kNullMarker;
        return;
    }
    const qint64 size = in.size();
    // An empty file also gets the marker, with no log line. From 0xFFFFFFFF bytes on, the length
    // cannot fit a 32-bit field apart from the marker.
    if (size <= 0 || size >= qint64(kNullMarker)) {
        if (size > 0) {
            m_unreadable << file;
            emit logLine(QStringLiteral("文件过大，按空文件压缩 ") + file);
        }
        t_stream << kNullMarker;
        return;
    }
    // writeRawData adds no length of its own, so the 32-bit length written here is the only
    // framing of the bytes that follow.
    t_stream << quint32(size);
    qint64 left = size;
    while (left > 0) {
        const QByteArray chunk = in.read(qMin(left, kChunk));
        // An empty read ends the loop early, and the padding below makes up the rest.
        if (chunk.isEmpty())
            break;
        t_stream.writeRawData(chunk.constData(), chunk.size());
        left -= chunk.size();
    }
    if (left > 0) {
        // The file shrank or a read failed: the record must still hold the length it announced.
        m_unreadable << file;
        emit logLine(QStringLiteral("文件读取不完整 ") + file);
        // Zeros fill out the announced length, reusing one 64 KiB buffer. A file announced at 100
        // bytes that yields 60 gets 40 zero bytes, which keeps the next record where the reader
        // expects it.
        const QByteArray zeros(int(qMin(left, kChunk)), '\0');
        while (left > 0) {
            const int n = int(qMin(left, kChunk));
            t_stream.writeRawData(zeros.constData(), n);
            left -= n;
        }
    }
}

Archive::Result Archive::decompression_file_my(const QString &srcPathAndName,
                                               const QString &destPath)
{
    qCDebug(lcArchive) << "decompression_file_my thread" << QThread::currentThreadId();
    m_folders = m_files = 0;
    if (srcPathAndName.isEmpty() || destPath.isEmpty())
        return fail(EmptyPath, QStringLiteral("archive or destination not given"));
    const QFileInfo dest(destPath);
    if (!dest.isDir())
        return fail(BadDestination, QStringLiteral("%1 is not an existing folder").arg(destPath));
    const QFileInfo src(srcPathAndName);
    // The source's last suffix, with a dot added, must be listed: "a.tech" gives ".tech".
    if (!src.isFile() || !suffixes().contains('.' + src.suffix()))
        return fail(BadSource, QStringLiteral("%1 is not an archive file (%2)")
                                   .arg(srcPathAndName, suffixes().join(QLatin1Char(' '))));
    QFile in(srcPathAndName);
    if (!in.open(QIODevice::ReadOnly))
        return fail(CannotOpenArchive,
                    QStringLiteral("cannot read %1: %2").arg(srcPathAndName, in.errorString()));
    return unpack(&in, destPath);
}

Archive::Result Archive::unpack(QIODevice *archive, const QString &destPath)
{
    m_folders = m_files = 0;
    // The walk seeks back to the start and past file contents, so a sequential device cannot be
    // read.
    if (!archive || !archive->isReadable() || archive->isSequential())
        return fail(CannotOpenArchive, QStringLiteral("the archive is not readable"));

    // A first pass reads the whole archive without writing: an unsafe or corrupt archive is
    // refused before it has touched the destination.
    Walk check;
    check.in = archive;
    archive->seek(0);
    Result result = walkArchive(check);
    // Only a refusal stops here. An archive the check found cut short still goes to the writing
    // pass, which writes what comes before the cut and reports Truncated.
    if (result == Refused)
        return fail(Refused, check.why);

    // The checking pass counted every entry; the writing pass counts only what it makes.
    m_folders = m_files = 0;
    Walk write;
    write.in = archive;
    // Walk::target adds no separator of its own, so dest needs its trailing "/".
    write.dest = destPath.endsWith(QLatin1Char('/')) ? destPath : destPath + '/';
    archive->seek(0);
    result = walkArchive(write);
    const QString done =
        QStringLiteral("unpacked %1 folders and %2 files").arg(m_folders).arg(m_files);
    QString notWritten;
    if (!write.notWritten.isEmpty())
        notWritten = QStringLiteral("; %1 entries not written, first: %2")
                         .arg(write.notWritten.size())
                         .arg(write.notWritten.first());
    if (result == Truncated)
        return fail(Truncated, write.why + "; " + done + notWritten);
    if (result != Ok) // cannot happen after a passed check, but never report it as success
        return fail(result, write.why);
    // A complete walk that skipped entries is not Ok, and the first reason is quoted in the
    // message.
    if (!write.notWritten.isEmpty())
        return fail(NotAllWritten, done + notWritten);
    m_message = done;
    return Ok;
}

Archive::Result Archive::list(QIODevice *archive,
                              const std::function<void(const ArchiveEntry &)> &entry)
{
    m_folders = m_files = 0;
    if (!archive || !archive->isReadable() || archive->isSequential())
        return fail(CannotOpenArchive, QStringLiteral("the archive is not readable"));
    Walk walk;
    walk.in = archive;
    // With no dest nothing is written, and each folder and file reaches the listener as it is
    // read.
    walk.listener = entry;
    archive->seek(0);
    const Result result = walkArchive(walk);
    if (result != Ok)
        return fail(result, walk.why);
    m_message = QStringLiteral("%1 folders and %2 files").arg(m_folders).arg(m_files);
    return Ok;
}

// Reads the top-level count and walks each top-level folder. Every pass reads the same records
// through this method and the recursion below, and the Walk's dest and writable alone decide
// whether anything is written.
Archive::Result Archive::walkArchive(Walk &walk)
{
    quint32 count = 0;
    if (readInt(walk.in, count) != Record::Ok)
        return walk.cut(QStringLiteral("no entry count"));
    // The writer stores counts as qint32, so a count of 0x80000000 or more, read here as unsigned,
    // is refused.
    if (qint32(count) < 0)
        return walk.refuse(QStringLiteral("negative entry count %1").arg(qint32(count)));
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        const Record record = readName(walk.in, name, walk.why);
        if (record == Record::End)
            return walk.cut(QStringLiteral("folder entry %1 of %2").arg(i + 1).arg(count));
        if (record == Record::Corrupt)
            return walk.refuse(walk.why);
        // "dir##job" splits into "dir" and "job", and a record without the dir tag is passed over.
        const QStringList parts = name.split(kSeparator);
        if (parts.first() != kDirTag)
            continue;
        const QString folder = parts.value(1);
        if (!safeName(folder))
            return walk.refuse(QStringLiteral("unsafe folder name %1").arg(shown(folder)));
        QStringList path{folder};
        // Top-level folders start at depth 1 and as writable; a failure anywhere below ends the
        // whole walk with that result.
        const Result result = ergodic_decompression_my(walk, path, true, 1);
        if (result != Ok)
            return result;
    }
    return Ok;
}

Archive::Result Archive::ergodic_decompression_my(Walk &walk, QStringList &path, bool writable,
                                                  int depth)
{
    // Bounds the recursion, so deep nesting in a damaged archive cannot exhaust the stack.
    if (depth > MaxDepth)
        return walk.refuse(QStringLiteral("folders nested deeper than %1").arg(MaxDepth));

    // The folder itself. One that cannot be made, or that is a link in the destination (which
    // could lead anywhere), is read past without writing anything below it.
    walk.report(path, true, 0);
    // Once a folder is not writable, false is passed down, so everything below it is read and
    // skipped without touching the destination. An existing folder is reused and counted.
    if (!walk.dest.isEmpty() && writable) {
        const QString target = walk.target(path);
        const QFileInfo info(target);
        if (info.isSymLink()) {
            walk.notWritten << QStringLiteral("%1 is a link").arg(target);
            writable = false;
        } else if (info.exists() && !info.isDir()) {
            walk.notWritten << QStringLiteral("%1 is not a folder").arg(target);
            writable = false;
        } else if (!info.exists() && !QDir().mkdir(target)) {
            walk.notWritten << QStringLiteral("cannot create %1").arg(target);
            writable = false;
        } else {
            ++m_folders;
        }
    } else if (walk.dest.isEmpty()) {
        ++m_folders;
    }

    quint32 count = 0;
    if (readInt(walk.in, count) != Record::Ok)
        return walk.cut(QStringLiteral("sub-folder count of %1").arg(path.join('/')));
    if (qint32(count) < 0)
        return walk.refuse(QStringLiteral("negative sub-folder count %1").arg(qint32(count)));
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        const Record record = readName(walk.in, name, walk.why);
        if (record == Record::End)
            return walk.cut(QStringLiteral("sub-folder %1 of %2 in %3")
                                .arg(i + 1)
                                .arg(count)
                                .arg(path.join('/')));
        if (record == Record::Corrupt)
            return walk.refuse(walk.why);
        const QStringList parts = name.split(kSeparator);
        if (parts.first() != kDirTag)
            continue;
        const QString folder = parts.value(1);
        if (!safeName(folder))
            return walk.refuse(QStringLiteral("unsafe folder name %1").arg(shown(folder)));
        path << folder;
        const Result result = ergodic_decompression_my(walk, path, writable, depth + 1);
        path.removeLast();
        if (result != Ok)
            return result;
    }

    if (readInt(walk.in, count) != Record::Ok)
        return walk.cut(QStringLiteral("file count of %1").arg(path.join('/')));
    if (qint32(count) < 0)
        return walk.refuse(QStringLiteral("negative file count %1").arg(qint32(count)));
    for (quint32 i = 0; i < count; ++i) {
        QString name;
        const Record record = readName(walk.in, name, walk.why);
        if (record == Record::End)
            return walk.cut(
                QStringLiteral("file %1 of %2 in %3").arg(i + 1).arg(count).arg(path.join('/')));
        if (record == Record::Corrupt)
            return walk.refuse(walk.why);
        const QStringList parts = name.split(kSeparator);
        if (parts.first() != kFileTag)
            continue;
        const QString file = parts.value(1);
        if (!safeName(file))
            return walk.refuse(QStringLiteral("unsafe file name %1").arg(shown(file)));
        quint32 size = 0;
        if (readInt(walk.in, size) != Record::Ok)
            return walk.cut(QStringLiteral("length of %1/%2").arg(path.join('/'), file));
        // The null marker means empty contents, so nothing is read for it.
        if (size == kNullMarker)
            size = 0;
        // Contents that the data cannot hold are not written at all: an existing file of that
        // name keeps what it had instead of being replaced by a fragment.
        if (qint64(size) > remaining(walk.in))
            return walk.cut(QStringLiteral("contents of %1/%2, %3 bytes announced")
                                .arg(path.join('/'), file)
                                .arg(size));
        path << file;
        walk.report(path, false, size);
        // The start is remembered so that the seek at the end lands on the next record, whether
        // the contents were written, skipped or only partly read: with start 120 and size 10,
        // reading resumes at 130.
        const qint64 start = walk.in->pos();
        if (walk.dest.isEmpty()) {
            ++m_files;
        } else if (writable) {
            const QString target = walk.target(path);
            const QFileInfo info(target);
            QFile out(target);
            if (info.isSymLink()) {
                walk.notWritten << QStringLiteral("%1 is a link").arg(target);
            } else if (info.isDir()) {
                walk.notWritten << QStringLiteral("%1 is a folder").arg(target);
            } else if (!clearSpecialEntry(target)) {
                walk.notWritten << QStringLiteral("cannot replace %1").arg(target);
            } else if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                walk.notWritten << QStringLiteral("cannot write %1").arg(target);
            } else {
                qint64 left = size;
                bool ok = true;
                while (left > 0 && ok) {
                    const QByteArray chunk = walk.in->read(qMin(left, kChunk));
                    // The remaining length was checked beforehand, so an empty chunk means a
                    // failed read; a short write also stops the loop.
                    ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
                    left -= chunk.size();
                }
                out.close();
                // A file is counted only when every byte went out and closing reported no error.
                // Otherwise it stays partly written and is listed in notWritten.
                if (ok && out.error() == QFile::NoError)
                    ++m_files;
                else
                    walk.notWritten << QStringLiteral("writing %1 failed").arg(target);
            }
        }
        path.removeLast();
        walk.in->seek(start + size);
    }
    return Ok;
}
