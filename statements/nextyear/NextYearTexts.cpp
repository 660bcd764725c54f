#include "statements/nextyear/NextYearTexts.h"

#include <QDir>

QString NextYearQuestion(const QString &path, int year)
{
    return QStringLiteral("Program vytvorí databázu roku %1:\r\n\n   %2\r\n\n")
               .arg(year + 1)
               .arg(QDir::toNativeSeparators(path)) +
           QStringLiteral("ako kópiu tejto databázy: dom, priestory, vlastníci, nájomníci, merače a odpočty, služby, "
                          "cenníky a predpisy záloh, partneri, bankové účty, účely, účtový rozvrh, úroky, "
                          "neuhradené pohľadávky a záväzky a doklady predchádzajúcich rokov.\r\n") +
           QStringLiteral("Začiatočné zostatky roku %1 budú konečné zostatky roku %2.\r\n\n").arg(year + 1).arg(year) +
           QStringLiteral("Pohľadávky z vyúčtovania program nevytvorí: zadajte ich v novom roku\r\n"
                          "aj s ich členením do služieb.\r\n\n") +
           QStringLiteral("Chcete vytvoriť databázu ďalšieho roku?   ");
}

QString NextYearDoneText(const QString &path, int year)
{
    return QStringLiteral("Databáza roku %1 bola vytvorená:\r\n\n   %2   ")
        .arg(year + 1)
        .arg(QDir::toNativeSeparators(path));
}

QString NextYearOpenQuestion(int year)
{
    return QStringLiteral("Chcete teraz otvoriť databázu roku %1?   ").arg(year + 1);
}
