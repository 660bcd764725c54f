/*
 * Builds the Slovak reports of a finished renumbering from plain counts, touching neither the
 * database nor the screen. The voucher report adds one line per kind of book through CountLine.
 * The liability and receivable reports differ only in their heading and share DocumentsSortedText.
 * Both forms use the same sentence when no number has changed.
 */
#include "core/rules/renumbering/RenumberingTexts.h"

#include "core/base/Plurals.h"

namespace {

const QString KLineBreak = QStringLiteral("\r\n");
const QString KEmptyLine = QStringLiteral("\r\n\n");
const QString KBlanks = QStringLiteral("    ");
const QString KNoneRenumbered = QStringLiteral("Neboli prečíslované žiadne doklady.");

// Slovak needs three noun forms: for 1, for 2 to 4 and for larger counts. The nouns are read as
// UTF-8, so this source must stay in that encoding.
QString CountLine(int count, const char *noun1, const char *noun2to4, const char *noun5)
{
    return KLineBreak + QStringLiteral("      ") +
           PluralText(count, QString::fromUtf8(noun1), QString::fromUtf8(noun2to4), QString::fromUtf8(noun5), true);
}

QString DocumentsSortedText(const QString &heading, int renumbered)
{
    QString text = heading + KEmptyLine;
    // Zero is handled before any plural is chosen. Otherwise verb and noun come from two calls
    // with the same count so that they agree: 3 picks "Boli prečíslované" and "doklady.".
    if (renumbered == 0)
        text += KNoneRenumbered;
    else
        text += PluralText(renumbered, QStringLiteral("Bol prečíslovaný"), QStringLiteral("Boli prečíslované"),
                           QStringLiteral("Bolo prečíslovaných"), false) +
                QLatin1Char(' ') +
                PluralText(renumbered, QStringLiteral("doklad."), QStringLiteral("doklady."),
                           QStringLiteral("dokladov."), true);
    // The journal sentence follows in both cases, also after 0 renumbered documents.
    return text + KEmptyLine + QStringLiteral("Zároveň bol aktualizovaný Peňažný denník.") + KBlanks;
}

} // namespace

QString VouchersSortedText(TBookkeeping mode, const TRenumberedCounts &counts)
{
    QString text = mode == TBookkeeping::SingleEntry ? QStringLiteral("Peňažný denník bol zotriedený podľa dátumu.")
                                                     : QStringLiteral("Účtovné doklady boli zotriedené podľa dátumu.");
    text += KBlanks + KEmptyLine;
    // The report ends here when all four counts are 0, so the lines below appear only if at least
    // one voucher number changed.
    if (!counts.Any())
        return text + KNoneRenumbered + KBlanks;
    return text + QStringLiteral("Boli prečíslované doklady:") + KBlanks +
           CountLine(counts.Bank, " bankový", " bankové", " bankových") +
           CountLine(counts.CashIncome, " príjmový pokladničný", " príjmové pokladničné", " príjmových pokladničných") +
           CountLine(counts.CashExpense, " výdavkový pokladničný", " výdavkové pokladničné",
                     " výdavkových pokladničných") +
           CountLine(counts.Internal, " interný", " interné", " interných");
}

QString LiabilitiesSortedText(int renumbered)
{
    return DocumentsSortedText(QStringLiteral("Záväzky boli zotriedené podľa dátumu.    "), renumbered);
}

QString ReceivablesSortedText(int renumbered)
{
    return DocumentsSortedText(QStringLiteral("Pohľadávky boli zotriedené podľa dátumu.    "), renumbered);
}
