/*
 * Builds the Slovak messages and display lines of the partner import from plain values, without
 * touching a database or a widget. The version text doubles as the check itself: an empty result
 * means the source is accepted. The runs of spaces and the line breaks inside the literals are
 * part of the layout of the messages.
 */
#include "receivables/partners/PartnerImportTexts.h"

#include "core/base/Formatting.h"
#include "core/base/Plurals.h"
#include "core/rules/ListTexts.h"

namespace {
const QString KLineBreak = QStringLiteral("\r\n");
const QString KParagraph = QStringLiteral("\r\n\n");

// The accusative needed after "vytvoril" and "nahradil": "partnera" for one, "partnerov" for the
// larger counts, which is why two of the forms are equal.
QString PartnerCount(int count)
{
    return PluralText(count, QStringLiteral("partnera"), QStringLiteral("partnerov"), QStringLiteral("partnerov"),
                      true);
}
} // namespace

QString ImportSourceText(const TDatabaseInfo &database)
{
    return database.Name + QStringLiteral("  - ") + QString::number(database.Year);
}

QString ImportConnectionFailedText()
{
    return QStringLiteral("Nepodarilo sa vytvoriť spojenie so zvolenou databázou.   ");
}

// Equal versions fall through both tests to the empty string, which the import run takes as
// permission to go on. With a source of 0 and any positive program version, the second branch
// answers, asking that the database be opened in the current program first.
QString ImportVersionText(int sourceVersion, int programVersion)
{
    const QString source = FormatVersion(sourceVersion, false);
    const QString program = FormatVersion(programVersion, false);
    if (programVersion < sourceVersion)
        return QStringLiteral("Zvolená databáza si vyžaduje novšiu verziu programu.   ") + QStringLiteral("    ") +
               KParagraph + QStringLiteral("   Nainštalovaná verzia:    ") + program + KLineBreak +
               QStringLiteral("   Požadovaná verzia:       ") + source;
    if (sourceVersion < programVersion)
        return QStringLiteral("Zvolená databáza je v staršej verzii ako program.   ") + QStringLiteral("    ") +
               KParagraph + QStringLiteral("   Verzia databázy:    ") + source + KLineBreak +
               QStringLiteral("   Verzia programu:    ") + program + KParagraph +
               QStringLiteral("Otvorte najprv túto databázu v aktuálnej verzii programu.   ");
    return QString();
}

QString NothingToImportText(bool sourceEmpty)
{
    return sourceEmpty ? QStringLiteral("V zvolenej databáze nie je žiadny partner.   ")
                       : QStringLiteral("Všetci partneri z tejto databázy už boli naimportovaní.   ");
}

// For 3 created and 0 replaced the question has a single "vytvoril" line; with both above zero the
// created line comes first. Two zeros would leave the question without a line, and the import run
// does not ask in that case.
QString PartnerImportQuestion(int created, int replaced)
{
    QStringList lines;
    if (created > 0)
        lines << QStringLiteral("     vytvoril ") + PartnerCount(created);
    if (replaced > 0)
        lines << QStringLiteral("     nahradil ") + PartnerCount(replaced);
    return QStringLiteral("Súhlasíte s tým, aby Import:") + QString(9, QLatin1Char(' ')) + KParagraph +
           lines.join(KLineBreak);
}

// The list has a fixed length: an empty field still takes its place, so the same index means the
// same data for both partners being compared.
QStringList PartnerComparisonLines(const TPartnerRec &partner)
{
    return {partner.Name,
            JoinNonEmpty(partner.ICO, QStringLiteral(", "), partner.DIC),
            JoinNonEmpty(partner.Street, QStringLiteral(" "), partner.StreetNr),
            partner.City,
            partner.ZIP,
            JoinNonEmpty(partner.AccountNr, QStringLiteral(" / "), partner.BankCode),
            partner.Proxy,
            partner.Phone,
            partner.Mobile,
            partner.Email,
            partner.Note};
}
