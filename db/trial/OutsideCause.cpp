/*
 * Sorts failures of a trial into causes that lie outside the database file, and words those causes
 * for the user. A cause comes either from an errno value, with one function for the file and one
 * for the work folder, or from the text of the engine's message, matched against two tables.
 * FileCauseOf then narrows it to what the program distinguishes about a file, and OutsideCauseText
 * turns it into a Slovak sentence. None means that no outside cause was recognised, so the caller
 * has to explain the failure in another way.
 */
#include "db/trial/OutsideCause.h"

#include <QDir>
#include <QRegularExpression>
#include <array>
#include <cerrno>

namespace {

// A fragment of a message and the cause it stands for. The tables are searched from the top and
// the first fragment found decides, so order matters where one message could hold two of them.
struct TCauseWords {
    const char *Words;
    TOutsideCause Cause;
};

// The engine's own words of causes outside the file, wherever they stand.
constexpr std::array<TCauseWords, 13> KEngineCauseWords = {{
    {"already opened with engine instance", TOutsideCause::InUse},
    {"during \"lock\" operation", TOutsideCause::InUse},
    {"unable to allocate memory", TOutsideCause::Memory},
    {"Cannot allocate memory", TOutsideCause::Memory},
    {"Insufficient memory", TOutsideCause::Memory},
    {"not enough memory", TOutsideCause::Memory},
    {"mmap failed", TOutsideCause::Memory},
    {"pthread_create failed", TOutsideCause::Memory},
    {"cannot start thread", TOutsideCause::Memory},
    {"Too many open files", TOutsideCause::TooManyFiles},
    {"No free space found in temporary directories", TOutsideCause::WorkFolderFull},
    {"Can not access lock files directory", TOutsideCause::WorkFolderClosed},
    {"Can't access lock files directory", TOutsideCause::WorkFolderClosed},
}};

// The system's words of an error (the trial program speaks English), where
// they tell a cause of the folder the engine worked in.
constexpr std::array<TCauseWords, 7> KSystemCauseWords = {{
    {"No space left on device", TOutsideCause::WorkFolderFull},
    {"Disk quota exceeded", TOutsideCause::WorkFolderFull},
    {"Permission denied", TOutsideCause::WorkFolderClosed},
    {"Operation not permitted", TOutsideCause::WorkFolderClosed},
    {"Read-only file system", TOutsideCause::WorkFolderClosed},
    {"no permission for read-write access", TOutsideCause::WorkFolderClosed},
    {"read-only database", TOutsideCause::WorkFolderClosed},
}};

bool Holds(const QString &words, const char *mark)
{
    return words.contains(QLatin1String(mark), Qt::CaseInsensitive);
}

// Whether every file the words name lies in folder (none named: they do).
bool NamesOnlyFilesIn(const QString &words, const QString &folder)
{
    // Captures the path between the quotes after the word file, as in: file "/tmp/trial/copy".
    // Each such path in the message is checked, and one outside the folder is enough to fail.
    static const QRegularExpression KNamedFile(QStringLiteral("file \"([^\"]*)\""));
    // The closing slash keeps a sibling out: with /tmp/trial as the folder, /tmp/trial2/copy must
    // not pass as lying inside it. Cleaning both paths first resolves any ".." before the prefixes
    // are compared.
    const QString inside = QDir::cleanPath(folder) + QLatin1Char('/');
    for (auto match = KNamedFile.globalMatch(words); match.hasNext();)
        if (!QDir::cleanPath(match.next().captured(1)).startsWith(inside))
            return false;
    return true;
}

// The errors of the machine or the process, wherever they are met.
TOutsideCause MachineCauseOf(int error)
{
    // EMFILE is the limit of this process and ENFILE that of the whole system; both are told as
    // the same cause.
    if (error == EMFILE || error == ENFILE)
        return TOutsideCause::TooManyFiles;
    return error == ENOMEM ? TOutsideCause::MachineMemory : TOutsideCause::None;
}

QString Named(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

// Interprets an error met on the database file itself. Codes that are not listed, such as EIO,
// give None rather than a guess, unlike the work folder's function below.
TOutsideCause OutsideCauseOfFileError(int error)
{
    if (const TOutsideCause machine = MachineCauseOf(error); machine != TOutsideCause::None)
        return machine;
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return TOutsideCause::Gone;
    case EACCES:
    case EPERM:
        return TOutsideCause::Unreadable;
    default:
        return TOutsideCause::None;
    }
}

TOutsideCause OutsideCauseOfWorkFolderError(int error)
{
    if (const TOutsideCause machine = MachineCauseOf(error); machine != TOutsideCause::None)
        return machine;
    // An error on the work folder always yields a cause: no space, an exceeded quota or a file
    // size limit count as full, and whatever else remains counts as closed. The machine's own
    // shortages were taken out above.
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? TOutsideCause::WorkFolderFull
                                                                : TOutsideCause::WorkFolderClosed;
}

QString OtherEngineVersionOf(const QString &engineWords)
{
    // The engine refuses the on-disk structure of another engine's version
    // (8 to 13, its own 12 with another minor version) as it refuses a
    // header whose version bytes are broken, which is a damage.
    static const QRegularExpression KOds(QStringLiteral("unsupported on-disk structure[^;]*; found (\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = KOds.match(engineWords);
    if (!match.hasMatch())
        return QString();
    const int major = match.captured(1).toInt();
    // A major number outside 8 to 13 is not taken for another engine's format: "found 11.2"
    // returns "11.2", while "found 77.1" returns an empty string and is left to be judged as
    // damage.
    if (major < 8 || major > 13 || major == 12)
        return QString();
    return match.captured(1) + QLatin1Char('.') + match.captured(2);
}

// Goes from the most specific words to the most general. The engine's own phrases and a foreign
// on-disk version decide at once; the system's phrases count only after the named files have been
// checked, and a missing file only if it is the copy, quoted exactly as passed in.
TOutsideCause OutsideCauseOfEngineWords(const QString &engineWords, const QString &copy, const QString &workFolder)
{
    for (const TCauseWords &words : KEngineCauseWords)
        if (Holds(engineWords, words.Words))
            return words.Cause;
    if (!OtherEngineVersionOf(engineWords).isEmpty())
        return TOutsideCause::OtherEngineVersion;
    // "Permission denied" says nothing about the work folder if it concerns, say, a library
    // elsewhere. With /tmp/trial as the folder, a message naming /tmp/trial/copy goes on to the
    // system's words, while one naming /usr/lib/module ends here with None.
    if (!NamesOnlyFilesIn(engineWords, workFolder))
        return TOutsideCause::None;
    for (const TCauseWords &words : KSystemCauseWords)
        if (Holds(engineWords, words.Words))
            return words.Cause;
    // The copy itself gone from the temporary folder (a cleaner took it).
    if (Holds(engineWords, "No such file or directory") && engineWords.contains(QStringLiteral("\"%1\"").arg(copy)))
        return TOutsideCause::WorkFolderClosed;
    return TOutsideCause::None;
}

// Keeps just the three causes that have a counterpart in TDbFileCause; the rest, such as a full
// work folder or a missing file, become None and are told by their text alone.
TDbFileCause FileCauseOf(TOutsideCause cause)
{
    switch (cause) {
    case TOutsideCause::InUse:
        return TDbFileCause::InUse;
    case TOutsideCause::ReadOnly:
        return TDbFileCause::ReadOnly;
    case TOutsideCause::Unreadable:
        return TDbFileCause::Unreadable;
    default:
        return TDbFileCause::None;
    }
}

// Builds the sentence for a cause from the values in words, of which each case uses only those it
// needs: the free megabytes for a lack of memory, the needed ones for a full folder, the version
// for a foreign format.
QString OutsideCauseText(TOutsideCause cause, const TOutsideCauseWords &words)
{
    const QString file = Named(words.File);
    // The file name is filled in here, before the rest of a sentence is joined on. The later arg
    // calls apply to the appended literal alone, so a percent sign in the file name cannot be
    // taken for one of its markers.
    const QString notTried = QStringLiteral("Súbor databázy „%1“ sa teraz nepodarilo vyskúšať: ").arg(file);
    switch (cause) {
    // These two have no sentence of their own and leave the switch for the empty string at the
    // end. A lack of memory met by the engine is thus kept apart from MachineMemory, which does
    // get a text.
    case TOutsideCause::None:
    case TOutsideCause::Memory:
        break;
    case TOutsideCause::InUse:
    case TOutsideCause::ReadOnly:
        return DbFileCauseText(FileCauseOf(cause));
    case TOutsideCause::MachineMemory:
        return notTried + QStringLiteral("počítaču chýba voľná pamäť (voľných %1 MB). Zatvorte niektoré programy a "
                                         "skúste to znova.")
                              .arg(words.AvailableMb);
    case TOutsideCause::Unreadable:
        return QStringLiteral("Nemáte právo čítať súbor databázy „%1“.").arg(file);
    // Both values go into one arg call, which replaces the markers in a single pass, so a "%2"
    // inside the file name stays as it is.
    case TOutsideCause::OtherEngineVersion:
        return QStringLiteral("Súbor databázy „%1“ má formát inej verzie databázového stroja (ODS %2), ktorý tento "
                              "program nevie otvoriť.")
            .arg(file, words.Version);
    case TOutsideCause::Gone:
        return QStringLiteral("Súbor databázy „%1“ neexistuje.").arg(file);
    case TOutsideCause::WorkFolderFull:
        return notTried + QStringLiteral("na disku dočasného priečinka „%1“ nie je dosť voľného miesta (skúška "
                                         "potrebuje kópiu súboru, %2 MB). Uvoľnite miesto na disku a skúste to znova.")
                              .arg(Named(words.TempFolder))
                              .arg(words.NeededMb);
    case TOutsideCause::WorkFolderClosed:
        return notTried + QStringLiteral("do dočasného priečinka „%1“ nie je možné zapisovať. Požiadajte správcu "
                                         "počítača, aby vám zápis doň povolil.")
                              .arg(Named(words.TempFolder));
    case TOutsideCause::TooManyFiles:
        return notTried + QStringLiteral("v počítači je otvorených priveľa súborov. Zatvorte niektoré programy a "
                                         "skúste to znova.");
    }
    return QString();
}
