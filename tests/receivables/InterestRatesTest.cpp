// The interest rates: the caption of the reference rate by date, a new
// rate's defaults, the checks and the writer; and the dialog driven as the
// user does, the database checked after each step.

#include "core/base/Calendar.h"
#include "core/base/StringTable.h"
#include "core/ui/DatePicker.h"
#include "core/ui/SlovakLook.h"
#include "core/ui/TabDialog.h"
#include "db/DbError.h"
#include "receivables/penalization/InterestRateRules.h"
#include "receivables/penalization/InterestRatesDlg.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/OpenedYearScope.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {

// Checks interest rates on three levels: the rules that propose and check a rate, the writer on a
// test database, and the dialog worked through its actions and buttons. StoredRates is the common
// probe, reading the table each time, so the tests see what was stored and not what the dialog
// shows. A new database already holds some rates, so the tests take their number before the first
// write and count from it. The dates expected of the dialog rest on 2011 as the opened year:
// proposals reach 1 December 2012, and beyond that fall back to 1 January 2011.
std::vector<TInterestRateRec> StoredRates()
{
    std::vector<TInterestRateRec> rates;
    GetInterestRates(&rates);
    return rates;
}

TEST(InterestRateRules, ReferenceRateCaptionByTheDayOfTheEuro)
{
    // The two days on either side of the change: the last with the NBS rate and the first with the
    // ECB one.
    EXPECT_EQ(BaseRateCaption(EncodeDate(2008, 12, 31)), QStringLiteral("Sadzba NBS"));
    EXPECT_EQ(BaseRateCaption(EncodeDate(2009, 1, 1)), QStringLiteral("Sadzba ECB"));
    EXPECT_EQ(RatePercentText(2.5), QStringLiteral("2,50 %"));
}

TEST(InterestRateRules, NewRateAndItsChecks)
{
    // Holds the opened year for this test; the fallback date below is taken from it.
    const TOpenedYear year(2011);
    const TDateTime limit = EncodeDate(2012, 12, 1);
    TInterestRateRec rate = NewInterestRate(EncodeDate(2011, 5, 17), limit);
    EXPECT_EQ(rate.InterestRateId, -1);
    // The 17th is brought back to the first day of its month.
    EXPECT_EQ(QDateFromDate(rate.FromDate), QDate(2011, 5, 1));
    EXPECT_TRUE(rate.IsEditable);
    // Null rather than zero, so the dialog can show an empty field for the user to fill.
    EXPECT_EQ(rate.BaseRate, NullAmount);
    // Past the picker's limit: the first day of the opened year.
    EXPECT_EQ(QDateFromDate(NewInterestRate(EncodeDate(2013, 2, 3), limit).FromDate), QDate(2011, 1, 1));

    struct TCase {
        double Base, Interest;
        bool Refused;
        // The field a refusal has to point at; empty where the rate is accepted.
        TFieldRef Field;
    } cases[] = {
        {1.5, 9.5, false, {}},
        {NullAmount, 9.5, true, &TInterestRateRec::BaseRate},
        {0, 9.5, true, &TInterestRateRec::BaseRate},
        {1.5, 0, true, &TInterestRateRec::InterestRate},
        {1.5, -2, true, &TInterestRateRec::InterestRate},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(testing::Message() << c.Base << " " << c.Interest);
        rate.BaseRate = c.Base;
        rate.InterestRate = c.Interest;
        // Only the two rates change between cases, so a refusal can come from nothing else. Null,
        // zero and negative are all refused.
        const TCheckResult refusal = CheckInterestRate(rate);
        ASSERT_EQ(refusal.has_value(), c.Refused);
        if (refusal) {
            EXPECT_TRUE(refusal->Field == c.Field);
            EXPECT_EQ(refusal->Reason, SEnterPositiveNumber);
        }
    }
}

TEST(InterestRateRules, StoredRoundedAndOnePerDay)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    const size_t historical = StoredRates().size();
    // Passed as not editable on purpose: the row read back is editable, so the writer decides that
    // itself. The rates have three decimals to show the rounding to two, 1.256 to 1.26 and 9.254
    // to 9.25.
    TInterestRateRec rate{-1, EncodeDate(2011, 6, 1), 1.256, 9.254, false};
    WriteInterestRate(TCommitted(), rate);
    std::vector<TInterestRateRec> rates = StoredRates();
    ASSERT_EQ(rates.size(), historical + 1);
    EXPECT_EQ(rates[0].InterestRateId, rate.InterestRateId); // the newest first
    EXPECT_DOUBLE_EQ(rates[0].BaseRate, 1.26);
    EXPECT_DOUBLE_EQ(rates[0].InterestRate, 9.25);
    EXPECT_TRUE(rates[0].IsEditable);

    TInterestRateRec same{-1, EncodeDate(2011, 6, 1), 1, 2, true};
    // Caught by hand, not just expected, because the error also has to name the constraint that
    // was broken.
    try {
        WriteInterestRate(TCommitted(), same);
        ADD_FAILURE() << "a second rate of the same day was stored";
    } catch (const TDbError &error) {
        EXPECT_TRUE(error.Mentions(QStringLiteral("UN_INTERESTRATES_FROMDATE")));
    }
    EXPECT_EQ(StoredRates().size(), historical + 1);
}

class InterestRatesDialog : public TAgendaTest {
protected:
    // Finds a row by the text of its first column, the date as dd.mm.yyyy. A date not in the list
    // is reported, as the steps after it would otherwise work on the row selected before.
    void SelectRow(TdlgInterestRates &tab, const QString &date)
    {
        for (TTreeNode node = tab.vst->First(); node != NoNode; node = tab.vst->Next(node))
            if (tab.vst->Text(node, 0) == date) {
                tab.vst->Select(node);
                return;
            }
        ADD_FAILURE() << "no row " << date.toStdString();
    }
};

TEST_F(InterestRatesDialog, RatesAddedRefusedEditedAndDeleted)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    const size_t historical = StoredRates().size();
    auto *tab = new TdlgInterestRates;
    TTabDialog dialog(tab, QStringLiteral("Úrokové sadzby"));
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, KBusyMachineWaitMs)); // the focus checks below need it
    // December of the year after the opened one.
    EXPECT_EQ(tab->dtFromDate->MaxDate(), EncodeDate(2012, 12, 1));

    // The rates every database starts with: newest first, neither edited
    // nor deleted; the reference rate named by the rate's day.
    ASSERT_EQ(tab->vst->NodeCount(), static_cast<int>(historical));
    EXPECT_EQ(tab->vst->Text(tab->vst->First(), 0), QStringLiteral("13.05.2009"));
    // A day before 2009, so the caption has to name the NBS; the next row selected lies on the
    // change itself.
    SelectRow(*tab, QStringLiteral("10.12.2008"));
    EXPECT_EQ(tab->lbBaseRate->text(), QStringLiteral("Sadzba NBS"));
    EXPECT_EQ(tab->vst->Text(tab->vst->Selected(), 2), QStringLiteral("5,00 %"));
    SelectRow(*tab, QStringLiteral("01.01.2009"));
    EXPECT_EQ(tab->lbBaseRate->text(), QStringLiteral("Sadzba ECB"));
    tab->vst->setFocus();
    // Called directly so that the actions reflect the selection and the focus just set.
    tab->UpdateControls();
    EXPECT_TRUE(tab->actnNew->isEnabled());
    EXPECT_FALSE(tab->actnEdit->isEnabled());
    EXPECT_FALSE(tab->actnDelete->isEnabled());

    // A new rate: from the first day of today's month (past the picker:
    // the opened year's first day); empty rates are refused.
    tab->actnNew->trigger();
    EXPECT_TRUE(tab->dtFromDate->hasFocus());
    EXPECT_TRUE(tab->edBaseRate->text().isEmpty());
    // The caption follows the date while it is being edited, before anything is saved.
    tab->dtFromDate->SetDate(EncodeDate(2008, 12, 31));
    EXPECT_EQ(tab->lbBaseRate->text(), QStringLiteral("Sadzba NBS"));
    tab->dtFromDate->SetDate(EncodeDate(2011, 7, 1));
    EXPECT_EQ(tab->lbBaseRate->text(), QStringLiteral("Sadzba ECB"));
    struct TRefused {
        // Caption is the label the message has to name. The date was left at 1 July 2011, so the
        // reference rate appears as ECB; the third case has a good base rate and so reaches the
        // check of the interest.
        const char *Base, *Interest, *Caption;
    } refused[] = {{"", "9", "Sadzba ECB"}, {"0", "9", "Sadzba ECB"}, {"1", "-2", "Úrok z omeškania"}};
    for (const TRefused &r : refused) {
        SCOPED_TRACE(r.Base);
        Messages.clear();
        tab->edBaseRate->setText(QString::fromUtf8(r.Base));
        tab->edInterestRate->setText(QString::fromUtf8(r.Interest));
        tab->btnOK->click();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, SCaptionWriteRefused);
        EXPECT_TRUE(Messages[0].Text.contains(QString::fromUtf8(r.Caption)));
        EXPECT_TRUE(Messages[0].Text.contains(SEnterPositiveNumber));
        EXPECT_EQ(StoredRates().size(), historical);
    }
    // Refused attempts do not count as a change; the flag turns true with the first rate stored.
    EXPECT_FALSE(tab->RatesChanged);
    tab->edBaseRate->setText(QStringLiteral("1,256"));
    tab->edInterestRate->setText(QStringLiteral("9,25"));
    tab->btnOK->click();
    std::vector<TInterestRateRec> rates = StoredRates();
    ASSERT_EQ(rates.size(), historical + 1);
    EXPECT_EQ(QDateFromDate(rates[0].FromDate), QDate(2011, 7, 1));
    EXPECT_DOUBLE_EQ(rates[0].BaseRate, 1.26);
    EXPECT_DOUBLE_EQ(rates[0].InterestRate, 9.25);
    EXPECT_TRUE(rates[0].IsEditable);
    EXPECT_TRUE(tab->RatesChanged);
    // The saved rate stays selected and is shown as rounded, 1,256 as 1,26 %.
    EXPECT_EQ(tab->vst->Text(tab->vst->Selected(), 1), QStringLiteral("1,26 %"));

    // A second rate of the same day is refused by the database's rule.
    Messages.clear();
    tab->actnNew->trigger();
    tab->dtFromDate->SetDate(EncodeDate(2011, 7, 1));
    // Both rates pass the dialog's own checks, so the refusal can come only from the database.
    tab->edBaseRate->setText(QStringLiteral("1"));
    tab->edInterestRate->setText(QStringLiteral("9"));
    tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, SCaptionWriteRefused);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Platná od")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Sadzba s rovnakou platnosťou už existuje.")));
    // The entry stays open after the refusal with its values unsaved, so it has to be cancelled
    // before another row is selected.
    EXPECT_TRUE(tab->Modified);
    EXPECT_EQ(StoredRates().size(), historical + 1);
    tab->btnCancel->click();

    // The new rate is edited: the other rate stays as stored.
    SelectRow(*tab, QStringLiteral("01.07.2011"));
    ASSERT_TRUE(tab->actnEdit->isEnabled());
    tab->actnEdit->trigger();
    EXPECT_EQ(tab->edBaseRate->maxLength(), 6);
    tab->edInterestRate->setText(QStringLiteral("10,5"));
    tab->btnOK->click();
    rates = StoredRates();
    EXPECT_DOUBLE_EQ(rates[0].InterestRate, 10.5);
    EXPECT_DOUBLE_EQ(rates[0].BaseRate, 1.26);

    // Deleted from the list, which has the focus.
    QApplication::setActiveWindow(&dialog);
    // A widget has the focus only in an active window, so the window is activated first.
    tab->vst->setFocus();
    tab->UpdateControls();
    ASSERT_TRUE(tab->actnDelete->isEnabled());
    Messages.clear();
    tab->actnDelete->trigger();
    // The one message is the question before deleting, which names the rate by its date and its
    // edited interest of 10,50 %.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Naozaj chcete vymazať túto sadzbu?")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("01.07.2011")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("10,50 %")));
    EXPECT_EQ(StoredRates().size(), historical);
    SaveScreenshot(dialog, QStringLiteral("interest-rates.png"));
}

// A new rate starts on the first day of today's month (a fixed today, as
// every test of a date proposal fixes it); past the picker's last month, on
// the opened year's first day.
TEST_F(InterestRatesDialog, ANewRateStartsInTodaysMonth)
{
    const struct {
        // The second case proposes exactly the picker's last month, which is still allowed; the
        // third is past it and falls back to the opened year.
        TDateTime Today, Proposed;
    } cases[] = {{EncodeDate(2011, 7, 20), EncodeDate(2011, 7, 1)},
                 {EncodeDate(2012, 12, 31), EncodeDate(2012, 12, 1)},
                 {EncodeDate(2013, 1, 2), EncodeDate(2011, 1, 1)}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QDateFromDate(c.Today).toString(Qt::ISODate).toStdString());
        // Has to stand before the dialog is made and the action triggered, and lasts for this case
        // only.
        const TFixedToday today(c.Today);
        auto *tab = new TdlgInterestRates;
        TTabDialog dialog(tab, QStringLiteral("Úrokové sadzby"));
        dialog.show();
        tab->actnNew->trigger();
        EXPECT_EQ(tab->dtFromDate->Date(), c.Proposed);
    }
}

TEST_F(InterestRatesDialog, NothingChangesInALockedYear)
{
    // An editable rate, so that the locked year alone explains why it can be neither edited nor
    // deleted.
    TInterestRateRec own{-1, EncodeDate(2011, 3, 1), 1, 9, true};
    InsertInterestRate(TCommitted(), own);
    // Set before the dialog is made, so that it opens already locked.
    IsLockedYear = true;
    auto *tab = new TdlgInterestRates;
    TTabDialog dialog(tab, QStringLiteral("Úrokové sadzby"));
    dialog.show();
    // The newest rate is selected on opening: 1 March 2011 comes after the 13 May 2009 a new
    // database starts with.
    EXPECT_EQ(tab->vst->Text(tab->vst->Selected(), 0), QStringLiteral("01.03.2011"));
    EXPECT_TRUE(tab->grpbxInterestRate->isVisible());
    // The details remain visible for reading, only disabled.
    EXPECT_FALSE(tab->grpbxInterestRate->isEnabled());
    EXPECT_FALSE(tab->actnNew->isEnabled());
    EXPECT_FALSE(tab->actnEdit->isEnabled());
    EXPECT_FALSE(tab->actnDelete->isEnabled());
    EXPECT_TRUE(dialog.btnClose->isEnabled());
}

} // namespace
