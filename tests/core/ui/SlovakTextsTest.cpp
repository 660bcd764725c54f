/*
 * Checks the Slovak wording built in code: plural forms, quantities, room names, amounts in words
 * and the layout of messages. Most tests run a table of inputs through one function and compare
 * whole strings, so blanks and line breaks count as much as the words. The amounts are tested from
 * both ends, as finished phrases and as the helpers for digits, tens, hundreds and group names.
 * The quantity test changes the default locale of the process and sets it to C when done, since
 * later tests in the same run share it. The last test also needs a tree list, because the
 * confirmation text quotes its selected row.
 */
#include "core/base/AmountInWords.h"
#include "core/base/MessageTexts.h"
#include "core/base/Plurals.h"
#include "core/base/RoomKinds.h"
#include "core/ui/TreeList.h"
#include "core/ui/WidgetMessages.h"

#include <QLabel>
#include <QLocale>
#include <gtest/gtest.h>

// The whole count chooses the form, not its last digit: 1 takes the first form, 2 to 4 the second
// and the rest the third. So 21, 22, 101 and 102 take the same form as 5, and so does -1.
TEST(SlovakTexts, PluralFormsByCount)
{
    struct TCase {
        int Count;
        QString Plural;
        QString WithNumber;
    };
    const TCase cases[] = {
        {0, "bytov", "0  záloh"},     {1, "byt", "1  záloha"},      {2, "byty", "2  zálohy"},
        {4, "byty", "4  zálohy"},     {5, "bytov", "5  záloh"},     {11, "bytov", "11  záloh"},
        {21, "bytov", "21  záloh"},   {22, "bytov", "22  záloh"},   {25, "bytov", "25  záloh"},
        {101, "bytov", "101  záloh"}, {102, "bytov", "102  záloh"}, {-1, "bytov", "-1  záloh"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Count);
        EXPECT_EQ(PluralText(c.Count, "byt", "byty", "bytov", false), c.Plural);
        EXPECT_EQ(PluralText(c.Count, "byt", "byty", "bytov", true), QString::number(c.Count) + " " + c.Plural);
        // The noun is passed with its own leading blank, and that blank is doubled as well, which
        // gives two blanks between number and noun even at width 0.
        EXPECT_EQ(NumberWithNoun(c.Count, 0, " záloha", " zálohy", " záloh"), c.WithNumber);
    }
    // Every blank of the padding is doubled.
    EXPECT_EQ(NumberWithNoun(7, 3, " záloha", " zálohy", " záloh"), "    7  záloh");
    // The digit already fills width 1, so no blank comes before it. At width 3 above, the 7 gets
    // two blanks of padding, doubled to four.
    EXPECT_EQ(NumberWithNoun(3, 1, " záloha", " zálohy", " záloh"), "3  zálohy");
}

TEST(SlovakTexts, QuantitiesAndRoomCounts)
{
    // The decimal comma in "0,25 bytu" belongs to this locale; the C locale writes a point.
    QLocale::setDefault(QLocale(QLocale::Slovak, QLocale::Slovakia));
    EXPECT_EQ(QuantityWithNoun("byt", "byty", "bytov", 1, "bytu", false), "byt");
    EXPECT_EQ(QuantityWithNoun("byt", "byty", "bytov", 0, "bytu", true), "0 bytov");
    // A part below one takes the separate fraction form "bytu", while 1.5 takes the plural
    // "bytov".
    EXPECT_EQ(QuantityWithNoun("byt", "byty", "bytov", 0.25, "bytu", true), "0,25 bytu");
    EXPECT_EQ(QuantityWithNoun("byt", "byty", "bytov", 1.5, "bytu", true), "1,5 bytov");
    // A value this close to a whole number counts as that number, so it gets the form for 3 and
    // not one for fractions.
    EXPECT_EQ(QuantityWithNoun("byt", "byty", "bytov", 3.0000000001, "bytu", false), "byty");

    // The total comes first, then the counts by kind that add up to it, as 10 + 2 + 2 + 1 = 15
    // below. If one kind makes up the total its own noun is used, otherwise the general
    // "priestory".
    EXPECT_EQ(RoomCountText(true, 3, 3, 0, 0, 0), "3 byty");
    EXPECT_EQ(RoomCountText(true, 3, 2, 1, 0, 0), "3 priestory");
    EXPECT_EQ(RoomCountText(true, 15, 10, 2, 2, 1), "15 priestorov");
    EXPECT_EQ(RoomCountText(true, 3, 0, 3, 0, 0), "3 garáže");
    // The third count stands for "garáž. st.", which is kind 3 in the functions that take a kind
    // number, so the counts do not follow the order of those numbers.
    EXPECT_EQ(RoomCountText(false, 2, 0, 0, 2, 0), "garáž. st.");
    EXPECT_EQ(RoomCountText(true, 0, 0, 0, 0, 0), "");
    EXPECT_EQ(RoomKindCountText(1, true, 5), "5 garáží");
    EXPECT_EQ(RoomKindCountText(1, true, 0.5), "0,5 garáže");
    EXPECT_EQ(RoomKindCountText(2, false, 7), "nebyt. p.");
    // Zero gives an empty text here, unlike QuantityWithNoun, which writes "0 bytov". A kind
    // without a name, such as 4, gives an empty text too.
    EXPECT_EQ(RoomKindCountText(0, true, 0), "");
    EXPECT_EQ(RoomKindCountText(4, true, 2), "");
    QLocale::setDefault(QLocale::c());
}

TEST(SlovakTexts, RoomKinds)
{
    EXPECT_EQ(RoomKindFullNameWithNumber(2, "3"), "Nebyt. priestor 3");
    EXPECT_EQ(RoomKindShortNameWithNumber(3, "4"), "Garáž.st. 4");
    EXPECT_EQ(RoomKindAbbrevWithNumber(3, "4"), "Gar.s. 4");
    EXPECT_EQ(RoomKindShortName(2), "Nebyt.p.");
    EXPECT_EQ(RoomKindShortName(9), "");
    // For an unknown kind the number is dropped as well, so no bare "1" is left standing.
    EXPECT_EQ(RoomKindFullNameWithNumber(-1, "1"), "");
    EXPECT_EQ(RoomLabelWithEntrance(2, 0, "7", "Hlavná 12"), "2 - Byt 7  (Hlavná 12)");
    // A floor below zero is written with S before it, so -2 becomes "S-2".
    EXPECT_EQ(RoomLabelWithEntrance(-2, 2, "1", "B"), "S-2 - Nebyt. priestor 1  (B)");
}

TEST(SlovakTexts, AmountsInWords)
{
    // The amount is split into groups of three digits: 1234567.80 is 1, 234 and 567, with a blank
    // between the groups and the name of a group joined to its digits. Hundredths follow as two
    // digits over 100 and are left out when zero. The sign is dropped, so -35 reads like 35.
    const std::pair<double, QString> cases[] = {
        {0, "nula"},
        {1, "jedna"},
        {2, "dva"},
        {5, "päť"},
        {11, "jedenásť"},
        {19, "devätnásť"},
        {20, "dvadsať"},
        {21, "dvadsaťjeden"},
        {100, "jednosto"},
        {101, "jednostojeden"},
        {150, "jednostopäťdesiat"},
        {234, "dvestotridsaťštyri"},
        {1000, "jedentisíc"},
        {1001, "jedentisíc jeden"},
        {2000, "dvetisíc"},
        {150000, "jednostopäťdesiattisíc"},
        {1000000, "jedenmilión"},
        {1000001, "jedenmilión jeden"},
        {1000500, "jedenmilión päťsto"},
        {2000000, "dvamilióny"},
        {5000000, "päťmiliónov"},
        {1000000000, "jednamiliarda"},
        {2000000000, "dvemiliardy"},
        {1234567.80, "jedenmilión dvestotridsaťštyritisíc päťstošesťdesiatsedem 80/100"},
        {123.45, "jednostodvadsaťtri 45/100"},
        {0.5, "nula 50/100"},
        {0.99, "nula 99/100"},
        {1.05, "jedna 05/100"},
        {-35, "tridsaťpäť"},
        {-0.07, "nula 07/100"},
        {1.999, "dva"},         // rounds to whole hundredths first
        {19.995, "dvadsať"},    // 1999.5 hundredths: the tie goes to the even one
        {0.125, "nula 12/100"}, // a tie goes to the even hundredth
    };
    for (const auto &[amount, words] : cases)
        EXPECT_EQ(AmountInWords(amount), words) << amount;
    // The words carry no currency: the voucher prints the currency word after them.
    EXPECT_EQ(AmountInWords(123.45) + " Sk", "jednostodvadsaťtri 45/100 Sk");
    EXPECT_EQ(AmountInWords(123.45) + " Eur", "jednostodvadsaťtri 45/100 Eur");
}

// The vouchers print a negative figure with its minus and its words with
// "mínus"; an amount that rounds to no hundredth has no sign to tell.
TEST(SlovakTexts, SignedAmountsInWords)
{
    const std::pair<double, QString> cases[] = {
        {25.5, "dvadsaťpäť 50/100"},
        {-25.5, "mínus dvadsaťpäť 50/100"},
        {-35, "mínus tridsaťpäť"},
        {-1, "mínus jedna"},
        {-150, "mínus jednostopäťdesiat"},
        {-1234567.8, "mínus jedenmilión dvestotridsaťštyritisíc päťstošesťdesiatsedem 80/100"},
        {-0.07, "mínus nula 07/100"},
        {-0.004, "nula"},
        {-0.0, "nula"},
        {0, "nula"},
    };
    // Apart from the leading "mínus", the words are those that AmountInWords gives for the same
    // amount.
    for (const auto &[amount, words] : cases)
        EXPECT_EQ(SignedAmountInWords(amount), words) << amount;
}

TEST(SlovakTexts, NumberWordsOfGroups)
{
    // The second argument is the index of the group, because the gender of the group name changes
    // the word: "dve" before tisíc (1), "dva" before milióny (2).
    EXPECT_EQ(DigitWord(1, 0), "jeden");
    EXPECT_EQ(DigitWord(1, 2), "");
    EXPECT_EQ(DigitWord(2, 1), "dve");
    EXPECT_EQ(DigitWord(2, 2), "dva");
    EXPECT_EQ(DigitWord(0, 0), "");
    // Units come first and tens second, so (3, 4) is 43.
    EXPECT_EQ(TensWord(7, 1), "sedemnásť");
    EXPECT_EQ(TensWord(3, 4), "štyridsaťtri");
    EXPECT_EQ(TensWord(0, 9), "deväťdesiat");
    // The hundred has no "jedno" in front here, although AmountInWords gives "jednostojeden" for
    // 101.
    EXPECT_EQ(ThreeDigitWords(101, 0), "stojeden");
    EXPECT_EQ(ThreeDigitWords(7, 0), "sedem");
    EXPECT_EQ(ThreeDigitWords(2, 3), "dve");
    // Each step of the index is a factor of 1000: 1 is thousands, 2 millions, 3 milliards. The
    // value chooses the plural form, and a group of value 0 has no name, so nothing is written for
    // it.
    const std::tuple<int, int, QString> names[] = {
        {1, 1, "tisíc"},    {0, 1, ""},          {1, 2, "milión"},       {3, 2, "milióny"},
        {7, 2, "miliónov"}, {1, 3, "miliarda"},  {2, 3, "miliardy"},     {12, 3, "miliárd"},
        {1, 4, "bilión"},   {4, 7, "triliardy"}, {9, 8, "kvadriliónov"}, {0, 9, ""},
    };
    for (const auto &[value, index, name] : names)
        EXPECT_EQ(ThousandsGroupName(value, index), name) << value << " " << index;
}

TEST(SlovakTexts, MessageLayouts)
{
    // The & that marks the shortcut key in a caption is removed, and both lines of text end in
    // three blanks.
    EXPECT_EQ(InvalidValueMessage("&Názov", "Zadajte nejaký údaj."),
              "Chybná hodnota v políčku:  <Názov>   \r\n\nZadajte nejaký údaj.   ");
    QLabel label("Plat&ný");
    EXPECT_EQ(InvalidValueMessageForLabel(&label, "x"), "Chybná hodnota v políčku:  <Platný>   \r\n\nx   ");
    EXPECT_EQ(PadMessage("Hotovo."), "Hotovo.   ");
    EXPECT_EQ(InUseMessage("Tento partner", "Záväzky"), "Tento partner sa používa:   \r\n\n    Záväzky");

    const QStringList cells[] = {{"Byt 7", "Novák"}, {"Byt 8", ""}, {"", "Kováč"}};
    TTreeList tree;
    tree.SetColumns({{"Priestor"}, {"Vlastník"}});
    // The third member of the node data is the row of the table above and starts at 0, while the
    // id starts at 1.
    tree.SetOnGetText([&](const TNodeData &data, int column) { return cells[data.Index][column]; });
    tree.BeginUpdate();
    std::vector<TTreeNode> rows;
    for (int i = 0; i < 3; ++i)
        rows.push_back(tree.AddChild(NoNode, {nkRoom, i + 1, i}));
    tree.EndUpdate();
    // With no row selected the frame remains: four blanks of indent and three at the end.
    EXPECT_EQ(ConfirmWithSelection("Vymazať?", &tree, 0, 1), "Vymazať?   \r\n\n       ");
    tree.Select(rows[0]);
    EXPECT_EQ(ConfirmWithSelection("Vymazať?", &tree, 0, 1), "Vymazať?   \r\n\n    Byt 7  -  Novák   ");
    // Column 5 does not exist and is left out together with its dash. Empty cells are treated the
    // same way below, whether the first or the second is empty.
    EXPECT_EQ(ConfirmWithSelection("Vymazať?", &tree, 0, 5), "Vymazať?   \r\n\n    Byt 7   ");
    tree.Select(rows[1]);
    EXPECT_EQ(ConfirmWithSelection("?", &tree, 0, 1), "?   \r\n\n    Byt 8   ");
    tree.Select(rows[2]);
    EXPECT_EQ(ConfirmWithSelection("?", &tree, 0, 1), "?   \r\n\n    Kováč   ");
}
