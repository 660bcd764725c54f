// The cash and internal vouchers: which entries a run prints, the values of
// one voucher, the counterparty read from the database, both vouchers
// against reference files with their export, the dialog's choices and the
// setup of the number and the issuer.

#include "bookkeeping/reports/CashVoucherReport.h"
#include "bookkeeping/reports/CashVoucherDlg.h"
#include "bookkeeping/reports/CashVoucherParties.h"
#include "bookkeeping/reports/CashVoucherSetupDlg.h"
#include "core/base/AddressTexts.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportSheet.h"
#include "core/report/ReportXlsx.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "db/FixedRows.h"
#include "db/Transaction.h"
#include "db/tables/Partners.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/GoldenFile.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShownReports.h"
#include "tests/support/SmallHouse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Follows cash and internal vouchers from the journal to the printed page. VoucherEntries picks
// the entries for a kind and a choice, BuildCashVoucherLines turns them into numbers, amounts and
// words with a callback supplying the counterparty, and PrepareCashVoucher lays them out for the
// reference files, the texts and the exports. The dialog tests drive the same path through its
// buttons and look at the reports caught by TShownReports. DbSettings is shared by the tests, so
// whatever changes it has to put it back.
constexpr int32_t KCvBank = 3;
// The account decides the kind of voucher: 0 is the cash desk, -2 internal vouchers, and a bank
// account such as 3 belongs to neither.
constexpr int32_t KCvInternal = -2;

TDateTime CvDate(int y, int m, int d)
{
    return EncodeDate(y, m, d);
}

// One entry of the tab's list: its id, account, direction, date, payment.
TBookEntryRec CvEntry(int32_t id, int32_t account, bool income, TDateTime date, double payment,
                      const QString &description = {})
{
    TBookEntryRec e;
    e.BookEntryId = id;
    // Sequence and voucher number both equal the id, so an expected number follows from it: entry
    // 2 as a cash expense prints as "V-002".
    e.SequenceNr = id;
    e.VoucherNr = id;
    e.BankAccountId = account;
    e.IsIncome = income;
    e.EntryDate = date;
    e.Payment = payment;
    e.PurposeId = fpUnassigned;
    e.OwnerId = -1;
    e.PartnerId = -1;
    // An empty description is replaced by "Doklad" and the id. A test that needs an empty one has
    // to set it after this call.
    e.Description = description.isEmpty() ? QStringLiteral("Doklad %1").arg(id) : description;
    return e;
}

// Cash income and expense, a bank entry and internal vouchers in 2009.
std::vector<TBookEntryRec> CvJournal()
{
    // The ids are what the tests refer to: 1 and 5 are cash income, 2 is the one cash expense, 3
    // is the bank entry, 4 is internal income and 6 internal expense. Changing a row or its date
    // alters the expected lists and the reference files.
    return {CvEntry(1, 0, true, CvDate(2009, 1, 15), 100.5, QStringLiteral("Vklad do pokladne")),
            CvEntry(2, 0, false, CvDate(2009, 2, 3), 23.4, QStringLiteral("Čistiace prostriedky")),
            CvEntry(3, KCvBank, true, CvDate(2009, 2, 5), 500),
            CvEntry(4, KCvInternal, true, CvDate(2009, 2, 10), 12),
            CvEntry(5, 0, true, CvDate(2009, 3, 2), 7),
            CvEntry(6, KCvInternal, false, CvDate(2009, 3, 20), 8)};
}

// The choice of a whole run. The income type is 0 for both sides, 1 for income and 2 for expense,
// matching the order of the dialog's combo box.
TVoucherChoice CvAll(int incomeType, TDateTime from, TDateTime to)
{
    TVoucherChoice c;
    // Has to be switched off here, since a new choice stands on the selected voucher; CvSelected
    // relies on that default.
    c.Selected = false;
    c.IncomeType = incomeType;
    c.Period = {from, to};
    return c;
}

// The period is 2009 whatever the entry's date. It does not filter a selected voucher: tests below
// pick entries of December 2008 and May 2010 this way and still get their line.
TVoucherChoice CvSelected(int32_t id, bool withCopy)
{
    TVoucherChoice c;
    c.SelectedEntryId = id;
    c.WithCopy = withCopy;
    c.Period = {CvDate(2009, 1, 1), CvDate(2009, 12, 31)};
    return c;
}

// Keeps order and repetitions, so a voucher printed with its copy shows up as the same id twice.
QList<int32_t> CvIds(const std::vector<const TBookEntryRec *> &entries)
{
    QList<int32_t> ids;
    for (const TBookEntryRec *e : entries)
        ids << e->BookEntryId;
    return ids;
}

// The internal vouchers' digits set for a scope (other tests widen them).
class TCvInternalDigits {
public:
    // The old value is saved in the initializer list, before the body overwrites the setting.
    explicit TCvInternalDigits(int digits) : FSaved(DbSettings.InternalDigits) { DbSettings.InternalDigits = digits; }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~TCvInternalDigits() { DbSettings.InternalDigits = FSaved; }
    // A copy would restore the setting a second time, possibly after another scope has changed it.
    TCvInternalDigits(const TCvInternalDigits &) = delete;
    TCvInternalDigits &operator=(const TCvInternalDigits &) = delete;

private:
    int FSaved;
};

// Stands in for the counterparty lookup, so lines can be built without a database. The empty
// result gives an empty name and address.
TVoucherParty CvNobody(const TBookEntryRec &)
{
    return {};
}

// The texts of a prepared report, in page order.
QStringList CvTexts(const TPreparedReport &report)
{
    QStringList texts;
    // An entry of the list is the complete text of one item, and empty items are skipped. Searches
    // in the list therefore match whole texts, not parts of them.
    for (const auto &page : report.pages)
        for (const TPreparedItem &item : page.items)
            if (!item.text.isEmpty())
                texts << item.text;
    return texts;
}
} // namespace

TEST(CashVoucherRows, WhichEntriesARunPrints)
{
    const std::vector<TBookEntryRec> j = CvJournal();
    const TDateTime jan = CvDate(2009, 1, 1), feb = CvDate(2009, 2, 1), dec = CvDate(2009, 12, 31);
    const struct {
        const char *Case;
        TVoucherKind Kind;
        TVoucherChoice Choice;
        QList<int32_t> Ids;
    } cases[] = {
        {"the selected voucher", TVoucherKind::Cash, CvSelected(2, false), {2}},
        {"with the copy: twice in a row", TVoucherKind::Cash, CvSelected(2, true), {2, 2}},
        {"a bank entry is no cash voucher", TVoucherKind::Cash, CvSelected(3, true), {}},
        {"the selected internal voucher", TVoucherKind::Internal, CvSelected(4, true), {4, 4}},
        {"all cash vouchers", TVoucherKind::Cash, CvAll(0, jan, dec), {1, 2, 5}},
        {"income only", TVoucherKind::Cash, CvAll(1, jan, dec), {1, 5}},
        {"expense only", TVoucherKind::Cash, CvAll(2, jan, dec), {2}},
        {"within the period", TVoucherKind::Cash, CvAll(0, feb, CvDate(2009, 2, 28)), {2}},
        {"all internal vouchers", TVoucherKind::Internal, CvAll(0, jan, dec), {4, 6}},
    };
    // Choosing an entry of the wrong kind gives an empty run, even with the copy requested; it
    // does not fall back to the other vouchers. With a copy the entry follows itself directly, as
    // in {2, 2}.
    for (const auto &c : cases)
        EXPECT_EQ(CvIds(VoucherEntries(c.Kind, j, c.Choice)), c.Ids) << c.Case;
    // The copy belongs to the selected voucher only.
    TVoucherChoice all = CvAll(0, jan, dec);
    all.WithCopy = true;
    all.SelectedEntryId = 2;
    EXPECT_EQ(CvIds(VoucherEntries(TVoucherKind::Cash, j, all)), (QList<int32_t>{1, 2, 5}));
}

TEST(CashVoucherRows, SelectedVoucherOnlyForAnEntryOfTheKind)
{
    const std::vector<TBookEntryRec> j = CvJournal();
    const struct {
        int32_t SelectedId;
        bool Cash, Internal;
    } cases[] = {{1, true, false}, {4, false, true}, {3, false, false}, {-1, false, false}, {99, false, false}};
    // Besides the three kinds of account, the ids include -1 for no selection and 99, which is not
    // in the journal. Both must answer false for either kind of voucher.
    for (const auto &c : cases) {
        EXPECT_EQ(CanPrintSelectedVoucher(TVoucherKind::Cash, j, c.SelectedId), c.Cash) << c.SelectedId;
        EXPECT_EQ(CanPrintSelectedVoucher(TVoucherKind::Internal, j, c.SelectedId), c.Internal) << c.SelectedId;
    }
}

// The prefix needs both the advance payment purpose and a description starting with a month and
// year. "05/2009 Kováč" gets it; "00/2009" names no month and stays as it is, as do free text, an
// empty description and the same "05/2009" under another purpose.
TEST(CashVoucherRows, DescriptionOfAnAdvancePayment)
{
    const struct {
        int32_t Purpose;
        const char *Description, *Printed;
    } cases[] = {{fpAdvancePayment, "05/2009 Kováč", "Záloha za 05/2009 Kováč"},
                 {fpAdvancePayment, "12/2009", "Záloha za 12/2009"},
                 {fpAdvancePayment, "00/2009", "00/2009"},
                 {fpAdvancePayment, "Mimoriadny vklad", "Mimoriadny vklad"},
                 {fpAdvancePayment, "", ""},
                 {fpUnassigned, "05/2009", "05/2009"}};
    for (const auto &c : cases) {
        TBookEntryRec e = CvEntry(1, 0, true, CvDate(2009, 1, 1), 1, QString::fromUtf8(c.Description));
        // Set again because CvEntry turns the empty description of one case into "Doklad 1".
        e.Description = QString::fromUtf8(c.Description);
        e.PurposeId = c.Purpose;
        EXPECT_EQ(VoucherDescription(e), QString::fromUtf8(c.Printed)) << c.Description;
    }
}

TEST(CashVoucherRows, NumberCurrencyAndWordsOfOneVoucher)
{
    const TOpenedYear opened(2009);
    // The width of internal numbers is fixed at two, so entry 4 reads "I-04" whatever was set
    // before.
    const TCvInternalDigits digits(2);
    const std::vector<TBookEntryRec> j = CvJournal();
    const TVoucherSettings shown{true, QStringLiteral("Ing. Mráz")};
    const std::vector<TCashVoucherLine> cash = BuildCashVoucherLines(
        TVoucherKind::Cash, j, CvAll(0, CvDate(2009, 1, 1), CvDate(2009, 12, 31)), shown, CvNobody);
    ASSERT_EQ(cash.size(), 3u);
    // The prefix follows the side, P for income and V for expense, and the number is padded to
    // three digits.
    EXPECT_EQ(cash[0].VoucherNr, QStringLiteral("P-001"));
    EXPECT_EQ(cash[1].VoucherNr, QStringLiteral("V-002"));
    // The whole part is written in words and the cents as a fraction of 100.
    EXPECT_EQ(cash[0].PaymentInWords, QStringLiteral("jednosto 50/100 Eur"));
    EXPECT_DOUBLE_EQ(cash[0].PaymentDual, 3027.66); // 100.50 € in crowns
    EXPECT_EQ(cash[1].IssuedBy, QStringLiteral("Ing. Mráz"));
    // Neither owner nor partner: empty name and address.
    EXPECT_EQ(cash[0].PartnerName, QString());
    EXPECT_EQ(cash[0].PartnerAddress, QString());

    // The internal run goes through the same functions with one selected entry; only the prefix
    // and the number's width differ.
    const std::vector<TCashVoucherLine> internal =
        BuildCashVoucherLines(TVoucherKind::Internal, j, CvSelected(4, false), shown, CvNobody);
    ASSERT_EQ(internal.size(), 1u);
    EXPECT_EQ(internal[0].VoucherNr, QStringLiteral("I-04"));

    // The number stays empty when the setting is off.
    const std::vector<TCashVoucherLine> hidden =
        BuildCashVoucherLines(TVoucherKind::Cash, j, CvSelected(1, false), {false, {}}, CvNobody);
    ASSERT_EQ(hidden.size(), 1u);
    EXPECT_EQ(hidden[0].VoucherNr, QString());
}

// The currency date is fixed for the run: the selected entry's date, else
// the period's first day; amounts in words name its currency.
TEST(CashVoucherRows, CurrencyDateOfTheRun)
{
    // The opened year is 2008 for both cases, yet the second prints in euros: the currency comes
    // from the run's date, not from the opened year.
    const TOpenedYear opened(2008);
    // The amounts mirror each other at the rate 30,1260: 301,26 crowns are 10 euros, and 10 euros
    // are 301,26 crowns. The first case thus converts by dividing, the second by multiplying.
    std::vector<TBookEntryRec> j = {CvEntry(1, 0, true, CvDate(2008, 12, 20), 301.26),
                                    CvEntry(2, 0, true, CvDate(2009, 1, 10), 10)};
    EXPECT_EQ(VoucherCurrencyDate(j, CvSelected(2, false)), CvDate(2009, 1, 10));
    // The run reaches into January 2009 but starts in December 2008, so its first day decides and
    // the later entry does not.
    EXPECT_EQ(VoucherCurrencyDate(j, CvAll(0, CvDate(2008, 12, 1), CvDate(2009, 1, 31))), CvDate(2008, 12, 1));
    const struct {
        TVoucherChoice Choice;
        const char *Words;
        double Dual;
    } cases[] = {{CvSelected(1, false), "tristojeden 26/100 Sk", 10}, {CvSelected(2, false), "desať Eur", 301.26}};
    for (const auto &c : cases) {
        const auto lines = BuildCashVoucherLines(TVoucherKind::Cash, j, c.Choice, {}, CvNobody);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].PaymentInWords, QString::fromUtf8(c.Words));
        EXPECT_DOUBLE_EQ(lines[0].PaymentDual, c.Dual);
    }
}

// The kind, the number and the amount follow the entry's side and sign: a
// negative receipt (an overpayment paid back to an owner) stays a receipt
// of its number with its minus, in figures, in the other currency and in
// words alike; a negative disbursement likewise; the cash and the internal
// voucher alike.
TEST(CashVoucherRows, ANegativeAmountKeepsItsSideAndSign)
{
    const TOpenedYear opened(2009);
    const TCvInternalDigits digits(2);
    // Dual amounts are rounded to two decimals with the sign kept: 25.5 x 30.126 = 768.213 gives
    // 768.21, and -12 x 30.126 = -361.512 gives -361.51. The case of -0.5 matters for the words:
    // its whole part is zero, so the minus has to come from the amount itself, as in "mínus nula
    // 50/100 Eur".
    const struct {
        const char *Case;
        TVoucherKind Kind;
        bool Income;
        double Payment, Dual;
        const char *Words, *Number;
    } cases[] = {
        {"a receipt", TVoucherKind::Cash, true, 25.5, 768.21, "dvadsaťpäť 50/100 Eur", "P-001"},
        {"an overpayment paid back", TVoucherKind::Cash, true, -25.5, -768.21, "mínus dvadsaťpäť 50/100 Eur", "P-001"},
        {"a disbursement", TVoucherKind::Cash, false, 10, 301.26, "desať Eur", "V-001"},
        {"an expense returned", TVoucherKind::Cash, false, -10, -301.26, "mínus desať Eur", "V-001"},
        {"a negative internal income", TVoucherKind::Internal, true, -12, -361.51, "mínus dvanásť Eur", "I-01"},
        {"a negative internal expense", TVoucherKind::Internal, false, -0.5, -15.06, "mínus nula 50/100 Eur", "I-01"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Case);
        // The account is chosen to suit the kind, otherwise the selection would yield no line at
        // all.
        TBookEntryRec e =
            CvEntry(1, c.Kind == TVoucherKind::Cash ? 0 : KCvInternal, c.Income, CvDate(2009, 4, 1), c.Payment);
        e.PurposeId = fpStatementPayment;
        const std::vector<TBookEntryRec> j = {e};
        // Settings left at their defaults still print the number, which the check of VoucherNr
        // below depends on.
        const auto lines = BuildCashVoucherLines(c.Kind, j, CvSelected(1, false), {}, CvNobody);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].IsIncome, c.Income);
        EXPECT_DOUBLE_EQ(lines[0].Payment, c.Payment);
        EXPECT_DOUBLE_EQ(lines[0].PaymentDual, c.Dual);
        EXPECT_EQ(lines[0].PaymentInWords, QString::fromUtf8(c.Words));
        EXPECT_EQ(lines[0].VoucherNr, QString::fromUtf8(c.Number));
        // "Príjmové" and "Výdavkové" take it by its side.
        const TDateTime jan = CvDate(2009, 1, 1), dec = CvDate(2009, 12, 31);
        // Filtering goes by the income flag: a receipt of -25.5 is found under income and is
        // missing from the expenses.
        EXPECT_EQ(CvIds(VoucherEntries(c.Kind, j, CvAll(1, jan, dec))),
                  c.Income ? QList<int32_t>{1} : QList<int32_t>{});
        EXPECT_EQ(CvIds(VoucherEntries(c.Kind, j, CvAll(2, jan, dec))),
                  c.Income ? QList<int32_t>{} : QList<int32_t>{1});
    }
}

TEST(CashVoucherParties, OwnerAndPartnerAddresses)
{
    // The owner starts without a town, so the address is made from the entrance and the postcode
    // and town handed in. The postcode is printed as "010 01", with two spaces before the town.
    TVoucherOwnerRow owner;
    owner.EntryName = QStringLiteral("Lipová 12");
    owner.LastName = QStringLiteral("Kováč");
    owner.FirstName = QStringLiteral("Ján");
    owner.Title = QStringLiteral("Ing.");
    // No town of his own: the entrance and the association's town.
    TVoucherParty party = OwnerParty(owner, QStringLiteral("01001"), QStringLiteral("Žilina"));
    EXPECT_EQ(party.Name, QStringLiteral("Ing. Ján Kováč"));
    EXPECT_EQ(party.Address, QStringLiteral("Lipová 12\r\n010 01  Žilina"));
    // The same row now gets a proxy and a full address. The proxy becomes the first line of the
    // address, and the town and postcode passed as arguments are no longer used.
    owner.Proxy = QStringLiteral("Mária Kováčová");
    owner.Street = QStringLiteral("Hlavná");
    owner.StreetNr = QStringLiteral("5");
    owner.City = QStringLiteral("Martin");
    owner.ZIP = QStringLiteral("03601");
    party = OwnerParty(owner, QStringLiteral("01001"), QStringLiteral("Žilina"));
    EXPECT_EQ(party.Address, QStringLiteral("Mária Kováčová\r\nHlavná 5\r\n036 01  Martin"));

    TPartnerRec partner;
    partner.Name = QStringLiteral("Výťahy s.r.o.");
    partner.Street = QStringLiteral("Priemyselná");
    partner.StreetNr = QStringLiteral("3");
    partner.ZIP = QStringLiteral("01001");
    partner.City = QStringLiteral("Žilina");
    partner.ICO = QStringLiteral("12345678");
    partner.DIC = QStringLiteral("2020123456");
    party = PartnerParty(partner);
    EXPECT_EQ(party.Name, QStringLiteral("Výťahy s.r.o."));
    // The expected text comes from the shared address helper, so this checks which fields are
    // passed and in which order, not the layout of the block.
    EXPECT_EQ(party.Address, AddressBlockWithIds2(partner.Street, partner.StreetNr, partner.ZIP, partner.City,
                                                  partner.ICO, partner.DIC));
}

// The queries read the owner before the partner, bound by id; an entry
// with neither has an empty counterparty; both modes read the same tables.
TEST(CashVoucherParties, ReadFromTheDatabase)
{
    for (const auto schema : {TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry}) {
        TTestDatabase db(schema);
        const TSmallHouse house;
        TPersonRec person;
        person.LastName = QStringLiteral("Kováč");
        person.FirstName = QStringLiteral("Ján");
        person.Street = QStringLiteral("Hlavná");
        person.StreetNr = QStringLiteral("5");
        person.City = QStringLiteral("Martin");
        person.ZIP = QStringLiteral("03601");
        // The stored record is taken back because the owner row needs the PersonId it received on
        // insert.
        person = Stored(InsertPerson, person);
        const TOwnerRec owner = AnOwner(person.PersonId, house.Flat.RoomId, CvDate(2011, 1, 1));
        TPartnerRec partner;
        // The apostrophe makes sure that a name with a quote survives being written and read back.
        partner.Name = QStringLiteral("O'Brien s.r.o.");
        partner.City = QStringLiteral("Žilina");
        partner = Stored(InsertPartner, partner);

        // This entry names both an owner and a partner, to show that the owner wins; the next has
        // just the partner, and the third neither.
        TBookEntryRec byOwner = CvEntry(1, 0, true, CvDate(2011, 1, 1), 1);
        byOwner.OwnerId = owner.OwnerId;
        byOwner.PartnerId = partner.PartnerId;
        TBookEntryRec byPartner = CvEntry(2, 0, true, CvDate(2011, 1, 1), 1);
        byPartner.PartnerId = partner.PartnerId;
        const TBookEntryRec nobody = CvEntry(3, 0, true, CvDate(2011, 1, 1), 1);

        TTransaction tx;
        tx.StartTransaction();
        // The lookup is built on the open transaction, so the commit waits until the last
        // counterparty has been read.
        const TVoucherParties parties(tx, QStringLiteral("01001"), QStringLiteral("Žilina"));
        EXPECT_EQ(parties(byOwner).Name, QStringLiteral("Ján Kováč"));
        // The owner has a town of his own, so the postcode and town given to the lookup do not
        // appear.
        EXPECT_EQ(parties(byOwner).Address, QStringLiteral("Hlavná 5\r\n036 01  Martin"));
        EXPECT_EQ(parties(byPartner).Name, QStringLiteral("O'Brien s.r.o."));
        EXPECT_EQ(parties(nobody).Name, QString());
        EXPECT_EQ(parties(nobody).Address, QString());
        tx.Commit();
    }
}

namespace {
TCashVoucherHeader CvHeader()
{
    return {QStringLiteral("SVB Lipová"),
            QStringLiteral("Lipová 12\r\n010 01  Žilina\r\nIČO: 12345678    DIČ: 2020123456")};
}

// A cash income of an owner and a cash expense to a partner.
std::vector<TCashVoucherLine> CvCashLines(const std::vector<TBookEntryRec> &j, const TVoucherChoice &choice)
{
    // The longest issuer the setup takes.
    return BuildCashVoucherLines(
        TVoucherKind::Cash, j, choice, {true, QStringLiteral("Ing. Jana Mrázová, hospodárka domu č.")},
        [](const TBookEntryRec &e) {
            // Receipts get a name and address, disbursements an empty party, so one run lays out a
            // voucher with a counterparty and one without.
            if (e.IsIncome)
                return TVoucherParty{QStringLiteral("Ing. Ján Novák"), QStringLiteral("Lipová 12\r\n010 01  Žilina")};
            return TVoucherParty{};
        });
}

// Compares whole items: "25,50 €" is not found in a report that shows "-25,50 €".
bool CvShows(const TPreparedReport &report, const QString &text)
{
    return CvTexts(report).contains(text);
}
} // namespace

TEST(CashVoucherReport, CashAndInternalVouchersMatchTheReference)
{
    const TOpenedYear opened(2009);
    const TCvInternalDigits digits(2);
    std::vector<TBookEntryRec> j = CvJournal();
    // Together these make entry 1 print as "Záloha za 01/2009", which the search in the PDF text
    // looks for further down.
    j[0].PurposeId = fpAdvancePayment;
    j[0].Description = QStringLiteral("01/2009");
    // January and February cover entries 1 and 2, one receipt and one disbursement; the receipt of
    // March stays out of the reference.
    const TVoucherChoice all = CvAll(0, CvDate(2009, 1, 1), CvDate(2009, 2, 28));
    // The last date is given explicitly, so the dump can be compared with a stored file on any
    // day.
    const TPreparedReport cash = PrepareCashVoucher(TVoucherKind::Cash, CvCashLines(j, all), CvHeader(),
                                                    VoucherCurrencyDate(j, all), QDate(2009, 3, 1));
    ExpectMatchesGolden(DumpPreparedReport(cash), "bookkeeping/golden/cash-voucher.txt");
    // The second reference holds the cells made from the same report, so a change in the
    // spreadsheet's layout is noticed even when the page stays the same.
    ExpectMatchesGolden(DumpReportSheet(ReportSheetOf(cash)), "bookkeeping/golden/cash-voucher-cells.txt");
    SaveScreenshot(ReportPagePicture(cash.pages.at(0)), "cash-voucher.png");

    // The longest description and partner name, a partner address of
    // three lines and an amount of seven digits: nothing is cut.
    j[5].Description = QStringLiteral("Vyúčtovanie nákladov na opravu strechy a výmenu žľabov 2009.");
    j[5].Payment = 1234567.89;
    // Entry 6 is the one at index 5 changed just above; the journal is edited first because the
    // lines are built from it.
    const TVoucherChoice selected = CvSelected(6, false);
    const auto internalLines =
        BuildCashVoucherLines(TVoucherKind::Internal, j, selected, {true, {}}, [](const TBookEntryRec &) {
            return TVoucherParty{QStringLiteral("Stavebná spoločnosť Žilina s.r"),
                                 AddressBlockWithIds2(QStringLiteral("Priemyselná"), QStringLiteral("1234/56"),
                                                      QStringLiteral("01001"), QStringLiteral("Žilina"),
                                                      QStringLiteral("12345678"), QStringLiteral("2020123456"))};
        });
    const TPreparedReport internal = PrepareCashVoucher(TVoucherKind::Internal, internalLines, CvHeader(),
                                                        VoucherCurrencyDate(j, selected), QDate(2009, 3, 1));
    ExpectMatchesGolden(DumpPreparedReport(internal), "bookkeeping/golden/internal-voucher.txt");
    SaveScreenshot(ReportPagePicture(internal.pages.at(0)), "internal-voucher.png");

    // The export from the preview: PDF and spreadsheet.
    const QString text = PdfTextOf(cash);
    // Here the search is for parts of the PDF's whole text, unlike CvShows. The list holds labels
    // of both sides, so it proves that both vouchers reached the export.
    for (const char *expected : {"PRÍJMOVÝ", "VÝDAVKOVÝ", "Prijaté od:", "Vyplatené komu:", "Záloha za 01/2009",
                                 "Konverzný kurz: 30,1260", "P-001", "V-002", "Ing. Ján Novák"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("doklad.xlsx"));
    // The export answers with an error text, empty when it succeeded. The size is checked as well,
    // so that an empty file does not pass.
    EXPECT_EQ(ExportReportXlsx(cash, xlsx), QString());
    EXPECT_GT(QFileInfo(xlsx).size(), 0);
}

// An owner's overpayment paid back from the cash desk (a negative payment
// of his statement receivable) prints as a receipt from him with its minus.
TEST(CashVoucherReport, AnOverpaymentPaidBackPrintsAsANegativeReceipt)
{
    const TOpenedYear opened(2010);
    // The income flag stays true although the amount is negative; this pair is what makes it a
    // receipt with a minus rather than a disbursement.
    TBookEntryRec refund = CvEntry(7, 0, true, CvDate(2010, 5, 12), -25.5, QStringLiteral("Preplatok z vyúčtovania"));
    refund.PurposeId = fpStatementPayment;
    const std::vector<TBookEntryRec> j = {refund};
    const TVoucherChoice choice = CvSelected(7, false);
    const auto lines =
        BuildCashVoucherLines(TVoucherKind::Cash, j, choice, {true, QStringLiteral("Mráz")}, [](const TBookEntryRec &) {
            return TVoucherParty{QStringLiteral("Ing. Ján Novák"), QStringLiteral("Lipová 12\r\n010 01  Žilina")};
        });
    const TPreparedReport report =
        PrepareCashVoucher(TVoucherKind::Cash, lines, CvHeader(), VoucherCurrencyDate(j, choice), QDate(2010, 5, 12));
    ExpectMatchesGolden(DumpPreparedReport(report), "bookkeeping/golden/cash-voucher-refund.txt");
    SaveScreenshot(ReportPagePicture(report.pages.at(0)), "cash-voucher-refund.png");
}

TEST(CashVoucherReport, KindAndBackgroundOfEachVoucher)
{
    const struct {
        TVoucherKind Kind;
        bool Income;
        QColor Base;
    } cases[] = {{TVoucherKind::Cash, true, QColor(228, 255, 229)},
                 {TVoucherKind::Cash, false, QColor(255, 232, 226)},
                 {TVoucherKind::Internal, true, QColor(226, 238, 255)},
                 {TVoucherKind::Internal, false, QColor(226, 238, 255)}};
    // The shade must keep the hue of its base colour and be lighter by 1 to 6 steps. Both sides of
    // an internal voucher share one base, while cash income and expense differ.
    for (const auto &c : cases) {
        const QColor shade = VoucherBackground(c.Kind, c.Income);
        EXPECT_EQ(shade.hslHue(), c.Base.hslHue());
        EXPECT_GT(shade.lightness(), c.Base.lightness());
        EXPECT_LE(shade.lightness() - c.Base.lightness(), 6);
    }
}

// The amount in both currencies with the rate while the currency date lies
// in 2008 or 2009; one currency after.
TEST(CashVoucherReport, DualAmountOnlyInTheChangeoverYears)
{
    // At 30,1260 the amount of 100,50 converts to 3,34 € when the voucher is in crowns (100.5 /
    // 30.126 = 3.336) and to 3 027,66 Sk when it is in euros. For 2010 neither appears, nor does
    // the rate.
    const struct {
        int Year;
        bool Dual;
        const char *Payment;
    } cases[] = {{2008, true, "100,50 Sk"}, {2009, true, "100,50 €"}, {2010, false, "100,50 €"}};
    for (const auto &c : cases) {
        // Created inside the loop, so the year of one case is closed before the next one opens.
        const TOpenedYear opened(c.Year);
        const std::vector<TBookEntryRec> j = {CvEntry(1, 0, true, CvDate(c.Year, 4, 1), 100.5)};
        const TVoucherChoice choice = CvSelected(1, false);
        const TPreparedReport report =
            PrepareCashVoucher(TVoucherKind::Cash, CvCashLines(j, choice), CvHeader(), VoucherCurrencyDate(j, choice));
        EXPECT_TRUE(CvShows(report, QString::fromUtf8(c.Payment))) << c.Year;
        EXPECT_EQ(CvShows(report, QStringLiteral("Konverzný kurz: 30,1260")), c.Dual) << c.Year;
        // The thousands are separated by a non-breaking space, written as an escape because an
        // ordinary space looks the same but would not match.
        EXPECT_EQ(CvShows(report, QString::fromUtf8("3\u00a0027,66 Sk")), c.Year == 2009) << c.Year;
        EXPECT_EQ(CvShows(report, QStringLiteral("3,34 €")), c.Year == 2008) << c.Year;
    }
}

// Gives a dialog test its own database, an opened 2009 and catchers for messages and reports.
// Members are destroyed in reverse order, so the database goes last, after the objects declared
// below it.
class CashVoucherDialog : public ::testing::Test {
protected:
    TTestDatabase Db{TTestDatabase::Schema::SingleEntry};
    TOpenedYear Opened{2009};
    TCaughtMessages Messages;
    TShownReports Shown;
    // Kept in the fixture because the dialog receives its address; the journal has to outlive the
    // dialog.
    std::vector<TBookEntryRec> Journal = CvJournal();
    void TearDown() override
    {
        // The settings are global and outlast the test's database, so both return to their initial
        // state, number shown and no issuer, and the tests can run in any order.
        DbSettings.CashVchr_VoucherNrVisible = true;
        DbSettings.CashVchr_IssuedBy.clear();
    }
};

// A selection that is no voucher of the kind (or no entry at all) leaves
// only "Všetky doklady"; the copy goes with the selected voucher only.
TEST_F(CashVoucherDialog, SelectionDecidesWhatCanBePrinted)
{
    const struct {
        TVoucherKind Kind;
        int32_t SelectedId;
        bool Selectable;
    } cases[] = {{TVoucherKind::Cash, 1, true},     {TVoucherKind::Cash, 3, false},
                 {TVoucherKind::Cash, 4, false},    {TVoucherKind::Cash, -1, false},
                 {TVoucherKind::Internal, 4, true}, {TVoucherKind::Internal, 1, false}};
    for (const auto &c : cases) {
        TfrxCashVoucher dialog(c.Kind, TReportMode::Preview, {&Journal, c.SelectedId});
        // The two radio buttons exclude each other, and the remaining controls follow them: the
        // copy goes with the selected voucher, the income type and the period with the whole run.
        // With nothing to select, the dialog opens on the whole run.
        EXPECT_EQ(dialog.rbtnSelected->isEnabled(), c.Selectable) << c.SelectedId;
        EXPECT_EQ(dialog.rbtnSelected->isChecked(), c.Selectable) << c.SelectedId;
        EXPECT_EQ(dialog.rbtnAll->isChecked(), !c.Selectable) << c.SelectedId;
        EXPECT_EQ(dialog.chkbxWithCopy->isEnabled(), c.Selectable) << c.SelectedId;
        for (QWidget *w : std::initializer_list<QWidget *>{dialog.cboxIncomeType, dialog.dtFromPeriod,
                                                           dialog.chkbxToPeriod, dialog.dtToPeriod})
            EXPECT_EQ(w->isEnabled(), !c.Selectable) << c.SelectedId << " " << w->objectName().toStdString();
    }
    {
        // Back to all vouchers with December chosen: still no later month to tick.
        TfrxCashVoucher dialog(TVoucherKind::Cash, TReportMode::Preview, {&Journal, 1});
        // With December as the first month, the box for an end month is disabled. Switching to the
        // selected voucher and back re-enables the period controls as a group, and that must not
        // bring this box back; choosing November does.
        dialog.rbtnAll->click();
        dialog.dtFromPeriod->SetDate(EncodeDate(2009, 12, 1));
        EXPECT_FALSE(dialog.chkbxToPeriod->isEnabled());
        dialog.rbtnSelected->click();
        dialog.rbtnAll->click();
        EXPECT_FALSE(dialog.chkbxToPeriod->isEnabled());
        EXPECT_TRUE(dialog.dtFromPeriod->isEnabled());
        dialog.dtFromPeriod->SetDate(EncodeDate(2009, 11, 1));
        EXPECT_TRUE(dialog.chkbxToPeriod->isEnabled());
    }
    // One dialog class serves both kinds, so its object name, group title and window title have to
    // follow the arguments. The three income types correspond to the values 0, 1 and 2 of the
    // choice.
    TfrxCashVoucher internal(TVoucherKind::Internal, TReportMode::Print, {&Journal, 4});
    EXPECT_EQ(internal.objectName(), QStringLiteral("frxInternalVoucher"));
    EXPECT_EQ(internal.grpbxReport->title(), QStringLiteral("Interný doklad"));
    EXPECT_EQ(internal.windowTitle(), QStringLiteral("Tlač"));
    EXPECT_EQ(internal.cboxIncomeType->count(), 3);
    EXPECT_EQ(internal.cboxIncomeType->currentText(), QStringLiteral("Príjmové aj výdavkové"));
}

TEST_F(CashVoucherDialog, UserPrintsTheSelectedVoucherWithItsCopyAndAllExpenses)
{
    DbSettings.CashVchr_IssuedBy = QStringLiteral("Mráz");
    {
        TfrxCashVoucher dialog(TVoucherKind::Cash, TReportMode::Preview, {&Journal, 2});
        dialog.show();
        // The copy is ticked before the preview, so entry 2 is printed twice in one report rather
        // than in two.
        dialog.chkbxWithCopy->setChecked(true);
        SaveScreenshot(dialog, QStringLiteral("frxCashVoucher.png"));
        dialog.btnPreview->click();
    }
    {
        TfrxCashVoucher dialog(TVoucherKind::Cash, TReportMode::Print, {&Journal, 2});
        dialog.rbtnAll->setChecked(true);
        EXPECT_FALSE(dialog.chkbxWithCopy->isEnabled());
        // Index 2 is expenses only. Entry 2 is the journal's one cash expense, hence exactly one
        // "VÝDAVKOVÝ" below.
        dialog.cboxIncomeType->setCurrentIndex(2);
        dialog.btnPrint->click();
    }
    // Preview and print are collected separately, so each button is shown to have produced one
    // report of its own kind.
    ASSERT_EQ(Shown.Previewed.size(), 1u);
    ASSERT_EQ(Shown.Printed.size(), 1u);
    const QStringList twice = CvTexts(Shown.Previewed[0]);
    EXPECT_EQ(twice.count(QStringLiteral("V-002")), 2);
    EXPECT_EQ(twice.count(QStringLiteral("Čistiace prostriedky")), 2);
    EXPECT_EQ(twice.count(QStringLiteral("Mráz")), 2);
    const QStringList expenses = CvTexts(Shown.Printed[0]);
    EXPECT_EQ(expenses.count(QStringLiteral("VÝDAVKOVÝ")), 1);
    EXPECT_EQ(expenses.count(QStringLiteral("PRÍJMOVÝ")), 0);
    EXPECT_TRUE(Messages.Messages.empty());
}

TEST_F(CashVoucherDialog, SetupStoresTheNumberAndTheIssuerTogether)
{
    TfrxCashVoucher dialog(TVoucherKind::Cash, TReportMode::Preview, {&Journal, 1});
    // The handler is registered before the click, because the setup runs modally: the click
    // further down returns only after the handler has closed the dialog.
    OnNextModal([](TdlgCashVoucherSetup *setup) {
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Nastavenie Pokladničného dokladu"));
        EXPECT_TRUE(setup->chkbxVoucherNr->isChecked());
        setup->chkbxVoucherNr->setChecked(false);
        // The spaces around the name are expected to be trimmed before it is stored.
        setup->edIssuedBy->setText(QStringLiteral("  Jana Mrázová  "));
        SaveScreenshot(*setup, QStringLiteral("dlgCashVoucherSetup.png"));
        setup->btnOK->click();
    });
    dialog.btnSetup->click();
    EXPECT_FALSE(DbSettings.CashVchr_VoucherNrVisible);
    EXPECT_EQ(DbSettings.CashVchr_IssuedBy, QStringLiteral("Jana Mrázová"));
    // Reading with the default true means that false can only come from a stored row. The checks
    // above it cover the settings in memory, which have to change together with the database.
    EXPECT_FALSE(Db.Dm().GetSysBoolean(QStringLiteral("CashVchr_VoucherNrVisible"), true));
    EXPECT_EQ(Db.Dm().GetSysString(QStringLiteral("CashVchr_IssuedBy"), QString()), QStringLiteral("Jana Mrázová"));
    // The next preview takes them: no number, the issuer.
    dialog.btnPreview->click();
    ASSERT_EQ(Shown.Previewed.size(), 1u);
    const QStringList texts = CvTexts(Shown.Previewed[0]);
    EXPECT_FALSE(texts.contains(QStringLiteral("P-001")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Jana Mrázová")));

    // Cancel changes nothing.
    TdlgCashVoucherSetup cancelled;
    // Both fields are changed to values that differ from the stored ones; otherwise an accidental
    // save on Cancel would go unnoticed.
    cancelled.chkbxVoucherNr->setChecked(true);
    cancelled.edIssuedBy->setText(QStringLiteral("Iný"));
    cancelled.btnCancel->click();
    EXPECT_FALSE(DbSettings.CashVchr_VoucherNrVisible);
    EXPECT_EQ(Db.Dm().GetSysString(QStringLiteral("CashVchr_IssuedBy"), QString()), QStringLiteral("Jana Mrázová"));
}

// Both settings are one unit of work: when the database refuses the issuer,
// the number's setting stays too.
TEST_F(CashVoucherDialog, SetupThatTheDatabaseRefusesStoresNothing)
{
    // The trigger refuses just the issuer's insert and lets other keys through. A number setting
    // written separately would therefore remain in the table.
    Db.Exec({QStringLiteral("create exception EX_TEST_REFUSED 'refused'"),
             QStringLiteral("create trigger TEST_REFUSE_ISSUER for SysData active before insert as begin "
                            "if (new.KeyName = 'CashVchr_IssuedBy') then exception EX_TEST_REFUSED; end")});
    TdlgCashVoucherSetup setup;
    setup.chkbxVoucherNr->setChecked(false);
    setup.edIssuedBy->setText(QStringLiteral("Mráz"));
    setup.btnOKClick();
    // A refused save must leave the dialog unaccepted with one message, and neither the database
    // nor the settings in memory may have taken the new values.
    EXPECT_NE(setup.result(), QDialog::Accepted);
    EXPECT_EQ(Messages.Messages.size(), 1u);
    EXPECT_TRUE(Db.Dm().GetSysBoolean(QStringLiteral("CashVchr_VoucherNrVisible"), true));
    EXPECT_TRUE(DbSettings.CashVchr_VoucherNrVisible);
    EXPECT_EQ(DbSettings.CashVchr_IssuedBy, QString());
}

TEST_F(CashVoucherDialog, AStoredIssuerLongerThanItsEditSurvivesShowAndOK)
{
    const QString issuer = QStringLiteral("Ing. Jana Mrázová, predsedníčka rady spoločenstva");
    // Guards the test itself: if the limit were raised above this text's length, the rest would
    // prove nothing.
    ASSERT_GT(issuer.size(), KIssuedByLimit);
    // The long name is put into both the database and the settings in memory, as a finished start
    // of the program would leave them.
    Db.Dm().SetSysString(QStringLiteral("CashVchr_IssuedBy"), issuer);
    DbSettings.CashVchr_IssuedBy = issuer;
    TdlgCashVoucherSetup setup;
    setup.show();
    // The full text must be in the edit once it is shown. If it were cut to the limit there, OK
    // would store the shortened name without the user having typed anything.
    EXPECT_EQ(setup.edIssuedBy->text(), issuer);
    setup.btnOKClick();
    EXPECT_EQ(setup.result(), QDialog::Accepted);
    EXPECT_EQ(DbSettings.CashVchr_IssuedBy, issuer);
    EXPECT_EQ(Db.Dm().GetSysString(QStringLiteral("CashVchr_IssuedBy"), QString()), issuer);
}

// Both journal tabs print their cash vouchers through the dialog: in either
// mode the overpayment paid back prints as a receipt of its amount with its
// minus, in figures and in words.
TEST(CashVoucherDialogOfMode, AnOverpaymentPaidBackPrintsAsANegativeReceipt)
{
    for (const auto schema : {TTestDatabase::Schema::SingleEntry, TTestDatabase::Schema::DoubleEntry}) {
        const bool single = schema == TTestDatabase::Schema::SingleEntry;
        SCOPED_TRACE(single ? "single entry" : "double entry");
        // A new database is made for each schema, and the year, messages and caught reports start
        // afresh with it, so the count of one preview holds in both rounds.
        TTestDatabase db(schema);
        const TOpenedYear opened(2010);
        TCaughtMessages messages;
        TShownReports shown;
        TBookEntryRec refund = CvEntry(7, 0, true, CvDate(2010, 5, 12), -25.5, QStringLiteral("Preplatok"));
        refund.VoucherTypeId = single ? 0 : 3; // a cash receipt
        refund.PurposeId = fpStatementPayment;
        const std::vector<TBookEntryRec> journal = {refund};
        TfrxCashVoucher dialog(TVoucherKind::Cash, TReportMode::Preview, {&journal, 7});
        dialog.btnPreview->click();
        ASSERT_EQ(shown.Previewed.size(), 1u);
        const QStringList texts = CvTexts(shown.Previewed[0]);
        for (const char *printed : {"PRÍJMOVÝ", "Prijaté od:", "-25,50 €", "mínus dvadsaťpäť 50/100 Eur", "P-007"})
            EXPECT_TRUE(texts.contains(QString::fromUtf8(printed))) << printed;
        // The amount and words without the minus can be listed as absent because whole items are
        // compared; within the text "-25,50 €" they would be found.
        for (const char *absent : {"VÝDAVKOVÝ", "Vyplatené komu:", "25,50 €", "dvadsaťpäť 50/100 Eur"})
            EXPECT_FALSE(texts.contains(QString::fromUtf8(absent))) << absent;
        EXPECT_TRUE(messages.Messages.empty());
    }
}
