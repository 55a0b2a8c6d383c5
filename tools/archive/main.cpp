// tavrio-archive: the panel's archive format on a PC, for service engineers.

#include "archive.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>

namespace {

// Exit codes returned by main and every command. ArchiveFailed covers refused, cut-short,
// unwritable and unreadable archives alike.
enum Exit
{
    Success = 0,
    BadArguments = 1,
    ArchiveFailed = 2
};

const char kUsage[] =
    "Usage:\n"
    "  tavrio-archive pack SRC_DIR DEST SUFFIX\n"
    "      Pack the folder SRC_DIR. SUFFIX is one of .qzzip .tech .dir .upd.\n"
    "      With .qzzip, DEST is a folder and the archive is DEST/<name of SRC_DIR>.qzzip;\n"
    "      with the other suffixes DEST is the archive file itself (an existing one is\n"
    "      replaced). Hidden folders and symbolic links to files are left out; hidden\n"
    "      files are kept. Prints the archive's path.\n"
    "  tavrio-archive unpack ARCHIVE DEST_DIR\n"
    "      Unpack ARCHIVE (suffix .qzzip .tech .dir or .upd) into the existing folder\n"
    "      DEST_DIR. Files of the same name are overwritten, others are left alone.\n"
    "      An archive with names that could leave DEST_DIR, or otherwise corrupt, is\n"
    "      refused and nothing is written; of an archive cut short, the complete entries\n"
    "      are unpacked and the cut is reported.\n"
    "  tavrio-archive list ARCHIVE\n"
    "      Print the tree, one entry a line in archive order: folders end in \"/\",\n"
    "      files are followed by a tab and their size in bytes.\n"
    "  tavrio-archive --help\n"
    "\n"
    "Exit status: 0 success, 1 bad arguments, 2 the archive was refused, cut short or\n"
    "could not be written or read. Reasons go to standard error, one line each.\n";

// Writes straight to stdout, past Qt's message handler, so only results reach it and a script can
// capture them.
void out(const QString &line)
{
    const QByteArray text = line.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
}

// Returns code so callers can write "return error(...)". Warnings pass 0 and ignore the result.
int error(int code, const QString &reason)
{
    const QByteArray text = "tavrio-archive: " + reason.toUtf8() + '\n';
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    return code;
}

// The archive code writes debug lines for the panel's log; on the command line they are noise.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Any other message type is forwarded to stderr with the tool's prefix.
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    error(0, message);
}

int pack(const QStringList &args)
{
    // main has already checked that pack received exactly three arguments. The loop keeps at least
    // one character, so "/" stays a path while "data//" becomes "data".
    QString source = args.at(0);
    // A trailing "/" (as shells complete folder names) would leave no folder name to record.
    while (source.size() > 1 && source.endsWith('/'))
        source.chop(1);
    const QString &dest = args.at(1);
    const QString &suffix = args.at(2);
    // Argument checks come before any Archive exists, so mistakes exit with 1 and failures inside
    // packing exit with 2.
    if (!Archive::suffixes().contains(suffix))
        return error(BadArguments, QStringLiteral("suffix must be one of %1, not \"%2\"")
                                       .arg(Archive::suffixes().join(' '), suffix));
    if (!QFileInfo(source).isDir())
        return error(BadArguments, QStringLiteral("%1 is not a folder").arg(source));
    // Only .qzzip derives the archive name from the source folder, so only it needs DEST to be a
    // folder.
    if (suffix == QLatin1String(".qzzip") && !QFileInfo(dest).isDir())
        return error(BadArguments,
                     QStringLiteral("with .qzzip, %1 must be an existing folder").arg(dest));

    Archive archive;
    const Archive::Result result = archive.compression_file_my(source, dest, suffix);
    if (result != Archive::Ok)
        return error(ArchiveFailed, archive.message());
    // Unreadable files and left-out entries do not fail the pack: each becomes one warning on
    // stderr, and the status stays 0.
    const QStringList unreadable = archive.unreadableFiles();
    for (const QString &file : unreadable)
        error(0, QStringLiteral("warning: %1 could not be read and was packed empty").arg(file));
    const QStringList leftOut = archive.leftOut();
    for (const QString &entry : leftOut)
        error(0, QStringLiteral("warning: %1 was left out: its name holds a backslash").arg(entry));
    // The path is printed last, after any warnings.
    out(archive.outputPath());
    return Success;
}

int unpack(const QStringList &args)
{
    Archive archive;
    const Archive::Result result = archive.decompression_file_my(args.at(0), args.at(1));
    // Empty, bad-destination and bad-source results exit 1 like argument errors; any other failure
    // exits 2. On success the archive's message goes to stdout.
    switch (result) {
    case Archive::Ok:
        out(archive.message());
        return Success;
    case Archive::EmptyPath:
    case Archive::BadDestination:
    case Archive::BadSource:
        return error(BadArguments, archive.message());
    default:
        return error(ArchiveFailed, archive.message());
    }
}

int list(const QStringList &args)
{
    QFile file(args.at(0));
    // Checking isFile first means a folder or a missing path exits with 1 before any reading.
    if (!QFileInfo(file.fileName()).isFile() || !file.open(QIODevice::ReadOnly))
        return error(BadArguments, QStringLiteral("cannot read %1").arg(file.fileName()));
    Archive archive;
    // Each entry is printed from the callback as list hands it over, rather than collected first.
    const Archive::Result result = archive.list(&file, [](const ArchiveEntry &entry) {
        const QString path = Archive::printable(entry.path);
        // A file prints as path, tab, size, for example "a.txt\t42".
        out(entry.folder ? path : path + '\t' + QString::number(entry.size));
    });
    if (result != Archive::Ok)
        return error(ArchiveFailed, archive.message());
    return Success;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Installed before any command runs, so the archive code's debug lines are filtered from its
    // first call.
    qInstallMessageHandler(quietMessages);
    QStringList args = QCoreApplication::arguments().mid(1);
    // "--help" or "-h" anywhere wins over any command and goes to stdout with status 0. With no
    // arguments at all, the usage goes to stderr with status 1.
    if (args.contains(QLatin1String("--help")) || args.contains(QLatin1String("-h"))) {
        std::fputs(kUsage, stdout);
        return Success;
    }
    if (args.isEmpty()) {
        std::fputs(kUsage, stderr);
        return BadArguments;
    }
    const QString command = args.takeFirst();
    struct Command
    {
        const char *name;
        int arguments;
        int (*run)(const QStringList &);
    };
    // Each entry gives a name, the exact count of arguments after the command word, and a handler.
    // The right name with the wrong count exits 1, for example "pack takes 3 arguments".
    static const Command commands[] = {{"pack", 3, pack}, {"unpack", 2, unpack}, {"list", 1, list}};
    for (const Command &c : commands) {
        if (command != QLatin1String(c.name))
            continue;
        if (args.size() != c.arguments)
            return error(
                BadArguments,
                QStringLiteral("%1 takes %2 arguments; see --help").arg(command).arg(c.arguments));
        return c.run(args);
    }
    // Reached only when the command word matches no entry.
    return error(BadArguments, QStringLiteral("unknown command \"%1\"; see --help").arg(command));
}
