/*
 * Composes the Slovak texts of opening, upgrading and repairing a database, and the description of
 * the automatic backup. The functions only build strings; showing them and ending the program is
 * left to the caller. Texts after which the program closes pass through Fatal, which adds the
 * common last sentence, while the others end by themselves. Paragraphs are parted by line breaks
 * written into the strings, so a piece that is joined to another must bring its own.
 */
#include "app/shell/OpeningTexts.h"

#include "core/base/FileHelpers.h"
#include "core/base/Formatting.h"
#include "core/rules/backup/BackupFiles.h"

#include <QDir>
#include <QFileInfo>

namespace {
// Inserts no break of its own: text must already end with one, or the closing sentence runs on in
// the same line.
QString Fatal(const QString &text)
{
    return text + KProgramWillEnd;
}
} // namespace

// The cause becomes a paragraph between the message and the closing sentence; when it is empty,
// its spaces and breaks are left out too.
QString ConnectFailedText(const QString &cause)
{
    return Fatal(QStringLiteral("Nepodarilo sa vytvoriť spojenie s databázou.   \r\n\n") +
                 (cause.isEmpty() ? QString() : cause + QStringLiteral("   \r\n\n")));
}

// Returns a text without the closing sentence and without a break at its end, so that it can serve
// as the cause of ConnectFailedText, which adds both.
QString DamagedDatabaseText(const QString &archiveDir, const QString &databaseFile, const QString &newestBackup,
                            bool backedUpNow, const QString &how)
{
    const QString paragraph = QStringLiteral("   \r\n\n");
    // A path on a line of its own, indented.
    const auto line = [&paragraph](const QString &path) {
        // The break comes before the path and none after it, so text that follows the path has to
        // begin with paragraph.
        return paragraph + QStringLiteral("    ") + QDir::toNativeSeparators(ExcludeTrailingBackslash(path));
    };
    // An empty folder is kept empty, because QDir takes an empty path for the current directory
    // and the message would then name a folder that has nothing to do with the archive.
    const QString archive = archiveDir.isEmpty() ? QString() : QDir(archiveDir).absolutePath();
    QString text = (how.isEmpty() ? QStringLiteral("Súbor databázy je poškodený.") : how) + paragraph;
    // Without a backup there is nothing to put in place of the file, so the text ends here: with a
    // colon and the folder when the archive is known, with a full stop otherwise.
    if (newestBackup.isEmpty()) {
        text += backedUpNow ? QStringLiteral("V archíve „Archiv“ nie je žiadna záloha tejto databázy urobená pred "
                                             "týmto otvorením; záloha urobená pri ňom je poškodená rovnako")
                            : QStringLiteral("V archíve „Archiv“ nie je žiadna záloha tejto databázy");
        return text + (archive.isEmpty() ? QStringLiteral(".") : QStringLiteral(":") + line(archive));
    }
    const QFileInfo file(databaseFile);
    // newestBackup is a bare file name, so it is joined to the archive folder for the user to
    // find; with no folder known the name alone is shown.
    text += QStringLiteral("Nahraďte poškodený súbor najnovšou zálohou z archívu „Archiv“:") +
            line(archive.isEmpty() ? newestBackup : QDir(archive).filePath(newestBackup)) + paragraph;
    // The two kinds of backup need different steps. For Dom.d26 a plain copy is to be copied into
    // the folder under the name Dom.d26, while a ZIP has Dom.d26 extracted from it. Each arg call
    // binds to its own literal before the strings are joined, so a percent sign in a folder's path
    // is not taken for a place marker.
    text += IsPlainCopy(newestBackup)
                ? QStringLiteral("Je to kópia súboru databázy: skopírujte ju do adresára") + line(file.absolutePath()) +
                      paragraph + QStringLiteral("pod menom „%1“ namiesto poškodeného súboru.").arg(file.fileName())
                : QStringLiteral("Je to archív ZIP: rozbaľte z neho súbor „%1“ do adresára").arg(file.fileName()) +
                      line(file.absolutePath()) + paragraph + QStringLiteral("namiesto poškodeného súboru.");
    text += QStringLiteral(" Ak je poškodená aj táto záloha, použite staršiu.");
    // Reached only when an older backup was named above; it warns the user off the one just made,
    // which holds the same damage.
    if (backedUpNow)
        text += paragraph + QStringLiteral("Záloha urobená pri tomto otvorení je poškodená rovnako.");
    return text;
}

QString UncleanRunChoiceText(const QString &file)
{
    return QStringLiteral("Program sa minule neskončil riadne (bol násilne ukončený alebo zlyhal), keď bola otvorená "
                          "databáza „%1“. Preto ju teraz neotvoril sám: znova ju vyskúšal a môžete si vybrať, "
                          "ktorú databázu otvoríte.")
        .arg(file);
}

// The cause is added after arg has run, so a percent sign in it stays as it is. It follows on the
// same line and should be a sentence of its own.
QString RecentYearRefusedText(const QString &file, const QString &cause)
{
    return QStringLiteral("Naposledy otvorenú databázu „%1“ teraz nie je možné otvoriť. ").arg(file) + cause;
}

QString RecentYearMissingText(const QString &file)
{
    return QStringLiteral("Naposledy otvorená databáza „%1“ sa v adresári s databázami už nenachádza.").arg(file);
}

QString NoDatabaseText(const QString &dataDir)
{
    return Fatal(QStringLiteral("V adresári s databázami sa nenachádza žiadna databáza:   \r\n\n    ") +
                 QDir::toNativeSeparators(ExcludeTrailingBackslash(dataDir)) +
                 QStringLiteral("   \r\n\nDatabázy sa očakávajú v tomto adresári, v súboroch s príponou .d a "
                                "dvojciferným rokom (napr. Dom.d26).   \r\n\n"));
}

// A tag is shown in parentheses to tell which repair failed; without one the message is general.
// The tag StatRecVer differs only in the spaces before the line break.
QString RepairFailedText(const QString &tag)
{
    if (tag.isEmpty())
        return Fatal(QStringLiteral("Neúspešný upgrade databázy na vyššiu verziu.\r\n\n"));
    return Fatal(QStringLiteral("Neúspešný upgrade databázy na vyššiu verziu.  (%1)").arg(tag) +
                 (tag == QStringLiteral("StatRecVer") ? QStringLiteral("\r\n\n") : QStringLiteral("   \r\n\n")));
}

QString Upgrade9aFailedText()
{
    return Fatal(QStringLiteral("Neúspešný upgrade databázy na verziu 9a\r\n\n"));
}

// The two program versions go through FormatVersion, while the database version is shown as the
// plain number.
QString NewerProgramText(int progVersion, int minProgVersion, int dbVersion)
{
    return Fatal(QStringLiteral("Vaša databáza si vyžaduje novšiu verziu programu.   ") + QStringLiteral("    ") +
                 QStringLiteral("\r\n\n") + QStringLiteral("   Nainštalovaná verzia:    ") +
                 FormatVersion(progVersion, false) + QStringLiteral("\r\n") +
                 QStringLiteral("   Požadovaná verzia:       ") + FormatVersion(minProgVersion, false) +
                 QStringLiteral("       (Verzia DB: ") + QString::number(dbVersion) + QStringLiteral(")") +
                 QStringLiteral("\r\n\n"));
}

QString NewerSchemaText(int dbVersion)
{
    return Fatal(QStringLiteral("Vaša databáza si vyžaduje novšiu verziu programu.   ") + QStringLiteral("    ") +
                 QStringLiteral("\r\n\n") + QStringLiteral("Verzia databázy:            ") +
                 QString::number(dbVersion) + QStringLiteral("\r\n\n"));
}

// With progVersion 900, a minProgVersion of 900 or more gives the description of a backup at
// opening, 0 gives a text with the target version alone, and 800 gives one with both versions.
QString UpgradeBackupDescription(int minProgVersion, int progVersion)
{
    if (minProgVersion >= progVersion)
        return KOpeningBackupDescription;
    if (minProgVersion < 1)
        return QStringLiteral("Automatická záloha  (upgrade na verziu %1)").arg(FormatVersion(progVersion, false));
    // Both values go into one arg call, which replaces the two markers in a single pass.
    return QStringLiteral("Automatická záloha  (upgrade %1 => %2)")
        .arg(FormatVersion(minProgVersion, false), FormatVersion(progVersion, false));
}

// The error stands as a paragraph of its own between the failed version and the closing sentence.
QString UpgradeStepFailedText(int version, const QString &error)
{
    return Fatal(QStringLiteral("Neúspešný upgrade databázy na verziu ") + QString::number(version) +
                 QStringLiteral(".   ") + QStringLiteral("\r\n\n") + error + QStringLiteral("\r\n\n"));
}

// Does not pass through Fatal, so it does not announce the end of the program; the same holds for
// CopyFailedText.
QString NoSpaceText()
{
    return QStringLiteral("V adresári Habitra nie je dostatok miesta.") + QStringLiteral("   ");
}

QString CopyFailedText()
{
    return QStringLiteral("Nepodarilo sa vytvoriť kópiu súboru.    \r\n\nPočas upgradu databázy nastala chyba.") +
           QStringLiteral("   ");
}

// Tells the user that the database kept its former version, so it fits only a failure that left
// the original file in place.
QString ReplaceFailedText()
{
    return Fatal(QStringLiteral("Nepodarilo sa nahradiť súbor databázy upgradovanou kópiou.   \r\n\n") +
                 QStringLiteral("Databáza zostala v pôvodnej verzii.   \r\n\n"));
}

QString ConnectUpgradedFailedText()
{
    return Fatal(QStringLiteral("Nepodarilo sa vytvoriť spojenie s upgradovanou databázou.\r\n\n"));
}

QString UnsplitStatementReceivablesText()
{
    return QStringLiteral("Program zistil, že máte nesprávne vytvorené Pohľadávky z Vyúčtovania:\r\n\n"
                          "Celková suma musí byť rozčlenená do jednotlivých služieb.\r\n\n"
                          "(Manuál:  kapitola ÚČTOVNÍCTVO / Pohľadávky / Členenie pohľadávky)");
}

QString ChartUpdatedText()
{
    return QStringLiteral("Účtový rozvrh bol úspešne aktualizovaný podľa   \r\n"
                          "rámcovej účtovej osnovy určenej pre rok 2008.   ");
}

// Not a fatal text: it promises another attempt at the next opening, so the update has to remain
// due after a failure.
QString ChartUpdateFailedText(const QString &error)
{
    return QStringLiteral("Bola spustená aktualizácia účtového rozvrhu podľa   \r\n"
                          "rámcovej účtovej osnovy určenej pre rok 2008:   \r\n\n") +
           error + QStringLiteral("\r\n\n") +
           QStringLiteral("Vyriešte prosím tento problém, pri najbližšom otvorení   ") + QStringLiteral("\r\n") +
           QStringLiteral("databázy sa program pokúsi o opätovnú aktualizáciu.   ");
}

QString YearReopenedText()
{
    return QStringLiteral("Program bol doplnený o nové kontroly nahraných dát.  \r\n"
                          "Databáza bude preto znovu odomknutá.   \r\n\n"
                          "Stlačte tlačidlo Aktualizovať na záložke Rozúčtovanie nákladov.   ");
}
