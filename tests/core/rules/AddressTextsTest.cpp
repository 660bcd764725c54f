/*
 * Pins down the exact texts composed for addresses, persons, accounts and reminders, down to
 * double spaces and line breaks. Most cases leave out one part and show what happens to its label
 * and separator, or which substitute takes its place. The functions are called directly with plain
 * values; only the reminder fees read shared state, the global DbSettings, which their test puts
 * back.
 */
#include "core/base/AddressTexts.h"
#include "core/rules/AgendaTexts.h"
#include "core/state/DbSettings.h"

#include <gtest/gtest.h>

TEST(AddressTexts, PostcodesStreetsAndBlocks)
{
    EXPECT_EQ(FormatZipCity("81101", "Bratislava", false), "811 01 Bratislava");
    // The last argument sets two spaces between postcode and city instead of one. Without a
    // postcode the gap goes too.
    EXPECT_EQ(FormatZipCity("81101", "Bratislava", true), "811 01  Bratislava");
    EXPECT_EQ(FormatZipCity("", "Bratislava", true), "Bratislava");
    EXPECT_EQ(FormatZipCity("", "", true), "");
    EXPECT_EQ(ZipCityOrFallback("04001", "Košice", "81101", "Bratislava"), "040 01  Košice");
    // A missing city replaces the whole pair: its own postcode 04001 is dropped as well, never
    // joined to the other city.
    EXPECT_EQ(ZipCityOrFallback("04001", "", "81101", "Bratislava"), "811 01  Bratislava");
    EXPECT_EQ(StreetLineOrFallback("Nitra", "", "7", "Vchod A"), "č. 7");
    EXPECT_EQ(StreetLineOrFallback("Nitra", "Hlavná", "12", "Vchod A"), "Hlavná 12");
    // The substitute line depends on the first argument being empty, not on the street: here
    // Hlavná 12 is passed over, while below an address without street and number stays empty.
    EXPECT_EQ(StreetLineOrFallback("", "Hlavná", "12", "Vchod A"), "Vchod A");
    EXPECT_EQ(StreetLineOrFallback("Nitra", "", "", "Vchod A"), "");
    EXPECT_EQ(AddressBlockWithIds("Hlavná", "12", "81101", "Bratislava", "12345678", ""),
              "Hlavná 12\r\n811 01  Bratislava\r\nIČO: 12345678\r\n");
    // This form puts both numbers on one line, four spaces apart, and ends without the line break
    // that the form above has.
    EXPECT_EQ(AddressBlockWithIds2("", "5", "81101", "Bratislava", "12345678", "2020123456"),
              "č. 5\r\n811 01  Bratislava\r\nIČO: 12345678    DIČ: 2020123456");
    EXPECT_EQ(AddressBlockWithIds2("Hlavná", "5", "", "Bratislava", "", "2020123456"),
              "Hlavná 5\r\nBratislava\r\nDIČ: 2020123456");
}

TEST(AddressTexts, OneLineAddressWithContacts)
{
    struct TCase {
        QStringList Parts; // street, nr, zip, city, ico, dic, phone prefix, phone, mobile prefix, mobile, e-mail
        QString Line;
    };
    // A part left out takes its comma and label with it. A dialling prefix is joined by a slash
    // only when there is one: 02/5555, but 0905111222 alone.
    const TCase cases[] = {
        {{"Hlavná", "12", "81101", "Bratislava", "12345678", "", "", "", "", "", ""},
         "Hlavná 12, 811 01 Bratislava, IČO: 12345678"},
        {{"Hlavná", "", "", "", "", "", "", "", "", "", ""}, "Hlavná"},
        {{"", "", "", "Nitra", "", "", "", "", "", "", ""}, "Nitra"},
        {{"", "3", "", "", "", "2020", "02", "5555", "", "0905111222", "a@b.sk"},
         "č. 3, DIČ: 2020, Tel.: 02/5555, Mobil: 0905111222, E-mail: a@b.sk"},
    };
    for (const TCase &c : cases) {
        const QStringList &p = c.Parts;
        EXPECT_EQ(AddressLineWithContacts(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9], p[10]), c.Line);
    }
}

TEST(AddressTexts, NamesAndEntranceSplitting)
{
    EXPECT_EQ(PersonFullName("Novák", "Ján", "Ing."), "Ing. Ján Novák");
    EXPECT_EQ(PersonFullName("Novák", "", "Ing."), "Ing. Novák");
    EXPECT_EQ(PersonFullName("Novák", "", ""), "Novák");
    // The text is split at its last space, so "Nám. SNP 5" keeps its inner space and "Ulica  Mieru
    // 3" both of its own. Without a space everything goes to the first part.
    const std::tuple<QString, QString, QString> cases[] = {
        {"Hlavná 12", "Hlavná", "12"},
        {"Nám. SNP 5", "Nám. SNP", "5"},
        {"Hlavná", "Hlavná", ""},
        {"", "", ""},
        {"Ulica  Mieru 3", "Ulica  Mieru", "3"},
    };
    for (const auto &[text, first, second] : cases) {
        const TAddressLines lines = SplitAddressLines(text);
        EXPECT_EQ(lines.First, first) << text.toStdString();
        EXPECT_EQ(lines.Second, second) << text.toStdString();
    }
}

TEST(AgendaTexts, DueDaysAndReminders)
{
    EXPECT_EQ(DueDayText(25, true), "do 25. dňa v mesiaci");
    EXPECT_EQ(DueDayText(15, false), "do 15. dňa, mesiac vopred");
    EXPECT_EQ(DueDayText(5, true), "do 5. dňa v mesiaci");
    EXPECT_EQ(ReminderLevelText(1), "1. upomienka");
    EXPECT_EQ(ReminderLevelText(3), "3. upomienka");
    // A level of 0 has no number to show and gets an X.
    EXPECT_EQ(ReminderLevelText(0), "X. upomienka");
    // The settings are global, so later tests would see the fees set here. The checks up to the
    // restoring line are EXPECTs, which do not leave the test before it.
    const TDbSettings saved = DbSettings;
    DbSettings.Reminder1_Fee = 150;
    DbSettings.Reminder2_Fee = 300;
    DbSettings.Reminder3_Fee = 1000;
    // Fees are stored in hundredths: 150 gives 1.5. A level beyond the third costs nothing.
    EXPECT_DOUBLE_EQ(ReminderFee(1), 1.5);
    EXPECT_DOUBLE_EQ(ReminderFee(2), 3.0);
    EXPECT_DOUBLE_EQ(ReminderFee(3), 10.0);
    EXPECT_DOUBLE_EQ(ReminderFee(4), 0.0);
    DbSettings = saved;
}

TEST(AgendaTexts, AccountTypesAndNumbers)
{
    // The last column does not follow the word in brackets: type 2 is named Súvahový and yet gives
    // false, type 3 is Výsledkový and gives true. A type outside 1 to 6 shows its bare number.
    const std::tuple<int, QString, QString, bool> types[] = {
        {1, "Aktívny  (Súvahový)", "A", true},
        {2, "Pasívny  (Súvahový)", "P", false},
        {3, "Nákladový  (Výsledkový)", "N", true},
        {4, "Výnosový  (Výsledkový)", "V", false},
        {5, "Závierkový", "Z", true},
        {6, "Podsúvahový", "PS", true},
        {0, "0", "0", false},
        {7, "7", "7", false},
    };
    for (const auto &[type, name, code, balance] : types) {
        EXPECT_EQ(AccountTypeName(type), name);
        EXPECT_EQ(AccountTypeCode(type), code);
        EXPECT_EQ(IsBalanceAccountType(type), balance) << type;
    }
    // -1 stands for no account and gives an empty text; other numbers are filled up to six digits.
    EXPECT_EQ(FormatAccountId(-1), "");
    EXPECT_EQ(FormatAccountId(315100), "315100");
    EXPECT_EQ(FormatAccountId(42), "000042");
    // An account that is given wins over the type. With -1 the type decides: 1 takes the bank's
    // account, 2 to 6 a fixed text, and 7 gives nothing.
    const std::tuple<int, int, int, QString> numbers[] = {
        {315100, 1, 221001, "315100"}, {-1, 1, 221001, "221001"}, {-1, 2, 0, "221xxx"}, {-1, 3, 0, "211000"},
        {-1, 4, 0, "211000"},          {-1, 5, 0, "395000"},      {-1, 6, 0, "395000"}, {-1, 7, 0, ""},
    };
    for (const auto &[account, type, bank, text] : numbers)
        EXPECT_EQ(AccountNumberText(account, type, bank), text) << account << " " << type;
}

TEST(AgendaTexts, LeadingZeros)
{
    EXPECT_EQ(StripLeadingZeros("000123"), "123");
    EXPECT_EQ(StripLeadingZeros("0"), "");
    // A prefix of zeros alone disappears together with its dash, and the main number then loses
    // its zeros. With a prefix such as 19 only the front is stripped, and the zeros after the dash
    // stay.
    EXPECT_EQ(StripLeadingZerosSigned("000000-0012345678"), "12345678");
    EXPECT_EQ(StripLeadingZerosSigned("12345678"), "12345678");
    EXPECT_EQ(StripLeadingZerosSigned("000019-0012345678"), "19-0012345678");
}
