#include "BankStatementFixtures.h"

#include "core/base/AmountCents.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {

QByteArray UniCreditFileOf(const QStringList &lines)
{
    return QByteArray("\xEF\xBB\xBF") + Utf8FileOf(lines);
}

QByteArray Utf8Line(const QString &line)
{
    return line.toUtf8();
}
QByteArray Win1250Line(const QString &line)
{
    return EncodeWin1250(line);
}

const TFileForm KXmlWin1250Form{CsvFileOf, Utf8Line, '>'};
const TFileForm KXmlUtf8Form{Utf8FileOf, Win1250Line, '>'};
const TFileForm KUniCreditForm{UniCreditFileOf, Win1250Line, ';'};

const QString KNbsp(QChar(0xA0));

} // namespace

TOwnAccount FixtureOwnAccount()
{
    return {QStringLiteral("000000-0123456789"), QStringLiteral("5600")};
}

std::vector<TBankStatementFixture> BankStatementFixtures()
{
    return {
        {"VUB",
         sfVub,
         KWin1250Form,
         {QStringLiteral("05.03.2013,000000-0123456789,Platba za byt č. 7,19-0001234567,0900,\"125,50\",x,0000000007,"
                         "0308,0000000001"),
          QStringLiteral("05.03.13,0123456789,Poplatok,,,\"-4,35\",,,,"),
          QStringLiteral("06.03.2013,0123456789,\"Vklad, hotovosť\",,,+1005,,,12345678901,")},
         {QStringLiteral("05.03.2013 | 123456789/0200 | 19-0001234567/0900 | 12550 | VS 0000000007 | KS 0308 | "
                         "SS 0000000001 | Platba za byt č. 7"),
          QStringLiteral("05.03.2013 | 123456789/0200 | / | -435 | VS  | KS  | SS  | Poplatok"),
          QStringLiteral("06.03.2013 | 123456789/0200 | / | 100500 | VS  | KS 1234567890 | SS  | Vklad, hotovosť")}},

        {"Tatra",
         sfTatra,
         KXmlUtf8Form,
         {QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), QStringLiteral("<OFX>"),
          QStringLiteral("<STMTRS>"), QStringLiteral("<CURDEF>EUR</CURDEF>"),
          QStringLiteral("<BANKACCTFROM><BANKID>1100</BANKID><ACCTID>2612345678</ACCTID></BANKACCTFROM>"),
          QStringLiteral("<BANKTRANLIST>"), QStringLiteral("<DTSTART>20130301</DTSTART>"),
          QStringLiteral("<STMTTRN><TRNTYPE>CREDIT</TRNTYPE><DTPOSTED>20130305</DTPOSTED><TRNAMT>125.50</TRNAMT>"
                         "<NAME>Novák Ján</NAME><TRNVASYM>0000000007</TRNVASYM><TRNCOSYM>0308</TRNCOSYM>"
                         "<TRNSPSYM>1</TRNSPSYM></STMTTRN>"),
          QStringLiteral("<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20130306120000.000</DTPOSTED>"
                         "<TRNAMT>-19.99</TRNAMT><NAME>Energie</NAME></STMTTRN>"),
          QStringLiteral("<STMTTRN><TRNTYPE>DEBIT</TRNTYPE><DTPOSTED>20130307</DTPOSTED><TRNAMT>4.35</TRNAMT>"
                         "<NAME>Poplatok</NAME></STMTTRN>"),
          QStringLiteral("<STMTTRN><TRNTYPE>PAYMENT</TRNTYPE><DTPOSTED>20130308</DTPOSTED><TRNAMT>-0.29</TRNAMT>"
                         "<NAME>Úrok</NAME><TRNVASYM></TRNVASYM></STMTTRN>"),
          QStringLiteral("</BANKTRANLIST>"), QStringLiteral("</STMTRS>"), QStringLiteral("</OFX>")},
         {QStringLiteral("08.03.2013 | 2612345678/1100 | / | -29 | VS  | KS  | SS  | Úrok"),
          QStringLiteral("07.03.2013 | 2612345678/1100 | / | -435 | VS  | KS  | SS  | Poplatok"),
          QStringLiteral("06.03.2013 | 2612345678/1100 | / | -1999 | VS  | KS  | SS  | Energie"),
          QStringLiteral("05.03.2013 | 2612345678/1100 | / | 12550 | VS 0000000007 | KS 0308 | SS 1 | Novák Ján")}},

        {"SLSP",
         sfSlsp,
         KWin1250Form,
         {QStringLiteral("05.03.2013;000000;0123456789;19;0001234567;0200;Platba byt;125.50;x;y;z;iné;0000000007;"
                         "0308;0000000001"),
          QStringLiteral("06.03.2013;000000;0123456789;;;;;-19.99;;;;Poplatok za vedenie;;;")},
         {QStringLiteral("05.03.2013 | 123456789/0900 | 19-0001234567/0200 | 12550 | VS 7 | KS 0308 | SS 1 | "
                         "Platba byt"),
          QStringLiteral("06.03.2013 | 123456789/0900 | / | -1999 | VS  | KS  | SS  | Poplatok za vedenie")}},

        {"Volksbank",
         sfVolksbank,
         TFileForm{CsvFileOf, Utf8Line, '|'},
         {QStringLiteral("000000-4012345678|a|b|050313|c|d|e|125.50|f|000000|0001234567|0900|0308|0000000007|"
                         "0000000001|Platba za byt"),
          QStringLiteral("   "), QStringLiteral("4012345678|||060313||||-19.99||||||||Poplatok")},
         {QStringLiteral("05.03.2013 | 4012345678/3100 | 1234567/0900 | 12550 | VS 7 | KS 0308 | SS 1 | "
                         "Platba za byt"),
          QStringLiteral("06.03.2013 | 4012345678/3100 | / | -1999 | VS  | KS  | SS  | Poplatok")}},

        {"CSOB",
         sfCsob,
         KXmlWin1250Form,
         {QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1250\"?>"), QStringLiteral("<FINSTA>"),
          QStringLiteral("<FINSTA03>"), QStringLiteral("<S25_CISLO_UCTU>0123456789/7500</S25_CISLO_UCTU>"),
          QStringLiteral("<FINSTA05><DPROCD>05.03.2013</DPROCD><S61_CASTKA>125,50</S61_CASTKA>"
                         "<S61_CD_INDIK>C</S61_CD_INDIK><PART_ID1_1>Novák Ján</PART_ID1_1>"
                         "<S86_VARSYMOUR>7</S86_VARSYMOUR><S86_KONSTSYM>0308</S86_KONSTSYM>"
                         "<S86_SPECSYMOUR>1</S86_SPECSYMOUR></FINSTA05>"),
          QStringLiteral("<FINSTA05><DPROCD>06.03.2013</DPROCD><S61_CASTKA>19,99</S61_CASTKA>"
                         "<S61_CD_INDIK>D</S61_CD_INDIK><PART_ID1_1>Energie</PART_ID1_1></FINSTA05>"),
          QStringLiteral("<S28_POR_CISLO>3</S28_POR_CISLO>"),
          QStringLiteral("<FINSTA05><DPROCD>07.03.2013</DPROCD><S61_CASTKA>-4,35</S61_CASTKA>"
                         "<S61_CD_INDIK>D</S61_CD_INDIK><PART_ID1_1>Poplatok</PART_ID1_1></FINSTA05>"),
          QStringLiteral("<FINSTA05><DPROCD>08.03.2013</DPROCD><S61_CASTKA>1,00</S61_CASTKA>"
                         "<S61_CD_INDIK>DR</S61_CD_INDIK><PART_ID1_1>Ďalší</PART_ID1_1></FINSTA05>"),
          QStringLiteral("</FINSTA03>"), QStringLiteral("</FINSTA>")},
         {QStringLiteral("05.03.2013 | 0123456789/7500 | / | 12550 | VS 7 | KS 0308 | SS 1 | Novák Ján"),
          QStringLiteral("06.03.2013 | 0123456789/7500 | / | -1999 | VS  | KS  | SS  | Energie"),
          QStringLiteral("07.03.2013 | 0123456789/7500 | / | -435 | VS  | KS  | SS  | Poplatok"),
          QStringLiteral("08.03.2013 | 0123456789/7500 | / | -100 | VS  | KS  | SS  | Ďalší")}},

        {"Prima1",
         sfPrima,
         KWin1250Form,
         {QStringLiteral("Dátum;Valuta;Suma;Popis"),
          QStringLiteral("05.03.2013;05.03.2013;125,50;\"000000 0123456789/0900 NOVÁK JÁN"),
          QStringLiteral("KS:0000000308 VS:0000001234 SS:0000000000"), QStringLiteral("Platba za byt\""),
          QStringLiteral("06.03.2013;06.03.2013;-4,35;\"Poplatok za vedenie"), QStringLiteral("\""),
          QStringLiteral("07.03.2013;07.03.2013;1") + KNbsp + QStringLiteral("005,70;\"000019 0001234567/0200 ENERGIE"),
          QStringLiteral("KS:0000000000 VS:0000000099 SS:0000000001\"")},
         {QStringLiteral("07.03.2013 | 123456789/5600 | / | 100570 | VS 99 | KS  | SS 1 | ENERGIE"),
          QStringLiteral("06.03.2013 | 123456789/5600 | / | -435 | VS  | KS  | SS  | Poplatok za vedenie"),
          QStringLiteral("05.03.2013 | 123456789/5600 | / | 12550 | VS 1234 | KS 308 | SS  | "
                         "Platba za byt - NOVÁK JÁN")}},

        {"Prima2",
         sfPrima,
         KWin1250Form,
         {QStringLiteral("Dátum;Valuta;Suma;Mena;Popis"),
          QStringLiteral("05.03.2013;05.03.2013;125,50;EUR;\"000000 0123456789/0900 NOVÁK JÁN"),
          QStringLiteral("KS:0000000308 VS:0000001234 SS:0000000000\""),
          QStringLiteral("06.03.2013;06.03.2013;-4,35;EUR;\"Poplatok"), QStringLiteral("za vedenie\""),
          QStringLiteral("07.03.2013;07.03.2013;19,99;EUR;\"000000 0123456789/0900 ŽOFIA"),
          QStringLiteral("KS:0000000000 VS:0000000042 SS:0000000000"), QStringLiteral("   "), QStringLiteral("Záloha"),
          QStringLiteral("apríl\"")},
         {QStringLiteral("07.03.2013 | 123456789/5600 | / | 1999 | VS 42 | KS  | SS  | Záloha - ŽOFIA"),
          QStringLiteral("06.03.2013 | 123456789/5600 | / | -435 | VS  | KS  | SS  | Poplatok za vedenie"),
          QStringLiteral("05.03.2013 | 123456789/5600 | / | 12550 | VS 1234 | KS 308 | SS  | NOVÁK JÁN")}},

        {"Prima3",
         sfPrima,
         KWin1250Form,
         {QStringLiteral("\"Datum\";\"Valuta\";\"Suma\";\"Mena\";\"Popis\""),
          QStringLiteral("\"05.03.2013\";\"05.03.2013\";\"125,50\";\"EUR\";\"000000 0123456789/0900 NOVÁK JÁN "
                         "KS:0000000308 VS:0000001234 SS:0000000000 \""),
          QStringLiteral("\"06.03.2013\";\"06.03.2013\";\"19,99\";\"EUR\";\"000000 0123456789/0900 ŽOFIA "
                         "KS:0000000000 VS:0000000042 SS:0000000000 "),
          QStringLiteral("Záloha apríl\""),
          QStringLiteral("\"07.03.2013\";\"07.03.2013\";\"-4,35\";\"EUR\";\"Poplatok za vedenie\"")},
         {QStringLiteral("07.03.2013 | 123456789/5600 | / | -435 | VS  | KS  | SS  | Poplatok za vedenie"),
          QStringLiteral("06.03.2013 | 123456789/5600 | / | 1999 | VS 42 | KS  | SS  | Záloha apríl - ŽOFIA"),
          QStringLiteral("05.03.2013 | 123456789/5600 | / | 12550 | VS 1234 | KS 308 | SS  | NOVÁK JÁN")}},

        {"Prima4",
         sfPrima,
         KUtf8Form,
         {QStringLiteral("\"Datum\";\"Valuta\";\"Suma\";\"Mena\";\"Popis\";\"Doplňujúca informácia\""),
          QStringLiteral("\"05.03.2013\";\"05.03.2013\";\"1") + KNbsp +
              QStringLiteral("005,70\";\"EUR\";\"000000 0123456789/0900 NOVÁK JÁN KS:0000000308 VS:0000001234 "
                             "SS:0000000000\";\"Doplnok\""),
          QStringLiteral("\"06.03.2013\";\"06.03.2013\";\"19,99\";\"EUR\";\"000000 0123456789/0900 ŠTEFAN ĎURIŠ "
                         "KS:0000000000 VS:0000000077 SS:0000000000 "),
          QStringLiteral("Úhrada faktúry č. 5\";\"\""),
          QStringLiteral("\"07.03.2013\";\"07.03.2013\";\"-4,35\";\"EUR\";\"Poplatok za vedenie\";\"\"")},
         {QStringLiteral("07.03.2013 | 123456789/5600 | / | -435 | VS  | KS  | SS  | Poplatok za vedenie"),
          QStringLiteral("06.03.2013 | 123456789/5600 | / | 1999 | VS 77 | KS  | SS  | "
                         "Úhrada faktúry č. 5 - ŠTEFAN ĎURIŠ"),
          QStringLiteral("05.03.2013 | 123456789/5600 | / | 100570 | VS 1234 | KS 308 | SS  | NOVÁK JÁN")}},

        {"Prima5",
         sfPrima,
         KWin1250Form,
         {QStringLiteral("\"Datum\";\"Valuta\";\"Suma\";\"Mena\";\"Popis\";\"Doplnujuca informacia\""),
          QStringLiteral("\"05.03.2013\";\"05.03.2013\";\"125,50\";\"EUR\";\"0123456789/0900 NOVAK JAN "
                         "KS:0000000308 VS:0000001234 SS:0000000000\";\"\""),
          QStringLiteral("\"06.03.2013\";\"06.03.2013\";\"-19,99\";\"EUR\";\"000019 0001234567/0200 ENERGIE "
                         "VS:0000000099 SS:0000000001\";\"\""),
          QStringLiteral("\"07.03.2013\";\"07.03.2013\";\"1 005,70\";\"EUR\";\"0123456789/0900 ZOFIA KS:0308"),
          QStringLiteral("Záloha apríl\";\"\""),
          QStringLiteral("\"08.03.2013\";\"08.03.2013\";\"-4,35\";\"EUR\";\"Poplatok za vedenie\";\"\"")},
         {QStringLiteral("08.03.2013 | 123456789/5600 | / | -435 | VS  | KS  | SS  | Poplatok za vedenie"),
          QStringLiteral("07.03.2013 | 123456789/5600 | / | 100570 | VS  | KS 308 | SS  | Záloha apríl - ZOFIA "),
          QStringLiteral("06.03.2013 | 123456789/5600 | / | -1999 | VS 99 | KS  | SS 1 | ENERGIE"),
          QStringLiteral("05.03.2013 | 123456789/5600 | / | 12550 | VS 1234 | KS 308 | SS  | NOVAK JAN ")}},

        {"OTP",
         sfOtp,
         KWin1250Form,
         {QStringLiteral("05.03.2013;x;1 005.70;EUR;\"Platba z účtu protiúčet: SK12 NOVÁK JÁN ; Platba z iného peňaž. "
                         "ústavu\";a;b;c;0308;0000001234;0000000001;d;Spr.: Záloha marec"),
          QStringLiteral("06.03.2013;x;-4.35;EUR;[príkaz na úhradu];;;;;;;;iná správa"),
          QStringLiteral("07.03.2013;;+12.00;;;;;;;;;;Spr.: Ďakujem")},
         {QStringLiteral("05.03.2013 | 123456789/5600 | / | 100570 | VS 1234 | KS 0308 | SS 1 | "
                         "Záloha marec - SK12 NOVÁK JÁN"),
          QStringLiteral("06.03.2013 | 123456789/5600 | / | -435 | VS  | KS  | SS  | "),
          QStringLiteral("07.03.2013 | 123456789/5600 | / | 1200 | VS  | KS  | SS  | Ďakujem")}},

        {"Postova",
         sfPostova,
         KWin1250Form,
         {QStringLiteral("5.3.2013;x;Platba za byt;125,50;000000-0001234567;0900;0308;0000001234;0000000001  "),
          QStringLiteral("15.10.2013;;Poplatok;-4,35;19-0123456789;0200;;;")},
         {QStringLiteral("05.03.2013 | 123456789/5600 | 1234567/0900 | 12550 | VS 1234 | KS 308 | SS 1 | "
                         "Platba za byt"),
          QStringLiteral("15.10.2013 | 123456789/5600 | 19-0123456789/0200 | -435 | VS  | KS  | SS  | Poplatok")}},

        {"UniCredit",
         sfUniCredit,
         KUniCreditForm,
         {QStringLiteral("Titul uctu;Ucet;Mena;Zostatok"),
          QStringLiteral("Spoločenstvo vlastníkov;SK3111110000001234567890;EUR;1000,00"),
          QStringLiteral("Z účtu;Suma;Mena;Dátum;Valuta;Banka;Adresa banky;Adresa banky;Účet príjemcu;Meno príjemcu;"
                         "Adresa príjemcu;Adresa príjemcu;Adresa príjemcu;Detail transakcie;Detail transakcie;"
                         "Detail transakcie;Detail transakcie;Detail transakcie;Detail transakcie;Konštantný symbol;"
                         "Variabilný symbol;Špeciálny symbol;Platobny titul;Referencia banky"),
          QStringLiteral("000000-1234567890;125,50;EUR;2013-03-05;2013-03-05;0900;a;b;000000-0001234567;NOVÁK JÁN;x;y;"
                         "z;Platba VS: 1234;VKLAD POKLADNA;;CAK-LCD 5;KS: 0308;Záloha;0308;0000001234;1;titul;ref"),
          QStringLiteral("1234567890;-19,99;EUR;2013-03-06;;0200;;;19-0123456789;Ж Energie;;;;;;;;;;;;;;")},
         {QStringLiteral("05.03.2013 | 1234567890/1111 | 1234567/0900 | 12550 | VS 0000001234 | KS 0308 | SS 1 | "
                         "NOVÁK JÁN - Platba VS:1234 - Záloha"),
          QStringLiteral("06.03.2013 | 1234567890/1111 | 19-0123456789/0200 | -1999 | VS  | KS  | SS  | ? Energie")}},
    };
}

TBankStatementFixture BankStatementFixtureNamed(const char *name)
{
    for (const TBankStatementFixture &fixture : BankStatementFixtures())
        if (qstrcmp(fixture.Name, name) == 0)
            return fixture;
    ADD_FAILURE() << "no fixture " << name;
    return {};
}

QString DescribeBankLine(const TImportBankData &line)
{
    const long long cents = std::llround(line.Amount * 100);
    const QString amount =
        QString::number(cents) + (line.Amount == CentsToAmount(cents) ? QString() : QStringLiteral(" inexact"));
    return QStringLiteral("%1 | %2/%3 | %4/%5 | %6 | VS %7 | KS %8 | SS %9 | %10")
        .arg(QDateFromDate(line.EntryDate).toString(QStringLiteral("dd.MM.yyyy")), line.AccountNr, line.BankCode,
             line.CounterAccountNr, line.CounterBankCode, amount, line.VarSymbol, line.ConstSymbol, line.SpecSymbol)
        .arg(line.Note);
}

QString TStatementFolder::Write(const QByteArray &bytes)
{
    if (!FLast.isEmpty())
        QFile::remove(FLast);
    FLast = FDir.filePath(QStringLiteral("statement-%1").arg(++FCount));
    QFile file(FLast);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << FLast.toStdString();
    return FLast;
}

bool TStatementFolder::Read(int format, const QByteArray &bytes, TImportBankLines &lines, TBankFileRead *read)
{
    lines.clear();
    return ReadBankStatementFile(format, Write(bytes), FixtureOwnAccount(), lines, read);
}

bool TStatementFolder::Read(int format, const QByteArray &bytes, QStringList &described, TBankFileRead *read)
{
    TImportBankLines lines;
    const bool ok = Read(format, bytes, lines, read);
    described.clear();
    for (const TImportBankData &line : lines)
        described << DescribeBankLine(line);
    return ok;
}
