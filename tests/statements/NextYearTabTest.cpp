// "Prechod do ďalšieho roku" on the closing tab: the question (No leaves
// everything as it was), the run with its progress, the information naming
// the new file and the offer to open it.

#include "NextYearFixture.h"

#include "core/ui/DatabaseSwitch.h"
#include "core/ui/DatePicker.h"
#include "db/tables/Receivables.h"
#include "statements/NextYearDlg.h"
#include "statements/YearClosing.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CaughtMessages.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

class TNextYearTabTest : public TNextYearTest {
protected:
    std::vector<TDatabaseInfo> Opened;
    std::unique_ptr<TfrmYearClosing> Tab;

    void SetUp() override
    {
        TNextYearTest::SetUp();
        CurrentDatabase = {QStringLiteral("SVB Lipová"), QStringLiteral("test"), Y, QStringLiteral(".d26")};
        OpenAnotherDatabase = [this](const TDatabaseInfo &database) { Opened.push_back(database); };
        Tab = std::make_unique<TfrmYearClosing>();
        Tab->resize(1000, 500);
        Tab->show();
        Tab->Activate();
        Messages.clear();
    }
    void TearDown() override
    {
        Tab.reset();
        OpenAnotherDatabase = nullptr;
        TNextYearTest::TearDown();
    }
};

} // namespace

TEST_F(TNextYearTabTest, TheButtonAsksMakesTheFileAndOffersToOpenIt)
{
    ASSERT_TRUE(Tab->btnConvertYear->isEnabled());
    EXPECT_TRUE(Tab->btnConvertYear->toolTip().isEmpty());
    SaveScreenshot(*Tab, "next-year-tab.png");

    // The question names the file, the receivables it makes with their
    // sums, and takes their dates; "Nie" is the default and leaves all.
    int receivables = 0;
    {
        TStatementList statements;
        GetStatements(&statements);
        for (const TStatementRec &s : statements)
            receivables += std::llround(s.Difference * 100) != 0;
    }
    ASSERT_GT(receivables, 0);
    OnNextModal([&](TdlgNextYear *question) {
        EXPECT_EQ(question->windowTitle(), QStringLiteral("Potvrdenie"));
        EXPECT_TRUE(question->btnNo->isDefault());
        const QString text = question->lbQuestion->text();
        EXPECT_TRUE(text.contains(QDir::toNativeSeparators(NextPathAlways()))) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("program vytvorí %1 pohľadáv").arg(receivables)))
            << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("nedoplatky spolu"))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("nevytvorí: zadajte")));
        EXPECT_TRUE(question->grpbxReceivables->isVisible());
        SaveScreenshot(*question, "next-year-question.png");
        question->btnNo->click();
    });
    QTest::mouseClick(Tab->btnConvertYear, Qt::LeftButton);
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(QFileInfo::exists(NextPathAlways()));

    Messages.clear();
    Answer = TMsgResult::Yes;
    OnNextModal([&](TdlgNextYear *question) {
        question->dtIssueDate->SetDate(D(Y + 1, 2, 10));
        question->dtMaturityDate->SetDate(D(Y + 1, 2, 25));
        question->btnYes->click();
    });
    QTest::mouseClick(Tab->btnConvertYear, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 2u);
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Information);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("bola vytvorená"))) << Messages[0].Text.toStdString();
    EXPECT_TRUE(Messages[0].Text.contains(QDir::toNativeSeparators(NextPathAlways())));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Pohľadávky z vyúčtovania: %1.").arg(receivables)));
    EXPECT_FALSE(Messages[0].Text.contains(QStringLiteral("315300"))) << "single entry";
    EXPECT_TRUE(Messages[1].Text.contains(QStringLiteral("otvoriť databázu roku %1").arg(Y + 1)));
    EXPECT_TRUE(QFileInfo::exists(NextPathAlways()));
    ASSERT_EQ(Opened.size(), 1u);
    EXPECT_EQ(Opened[0].Year, Y + 1);
    EXPECT_EQ(DatabaseFilePath(Db->Folder(), Opened[0]), NextPathAlways());
    {
        // The dates chosen in the question.
        Reconnect(NextPathAlways());
        const TReceivableList made = ReceivablesOfOpenFile(true);
        ASSERT_EQ(made.size(), static_cast<size_t>(receivables));
        for (const TReceivableRec &r : made) {
            EXPECT_EQ(r.IssueDate, D(Y + 1, 2, 10));
            EXPECT_EQ(r.MaturityDate, D(Y + 1, 2, 25));
        }
        Reconnect(Db->Path());
    }

    // A second time the file exists: refused, naming it.
    Messages.clear();
    QTest::mouseClick(Tab->btnConvertYear, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Icon, TMsgIcon::Warning);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("už existuje")));
    EXPECT_EQ(Opened.size(), 1u);
}

namespace {

class TNextYearTabDoubleEntryTest : public TNextYearTabTest {
protected:
    TTestDatabase::Schema DbSchema() const override { return TTestDatabase::Schema::DoubleEntry; }
};

} // namespace

// In double entry the information after the run names the closed year's
// advances prescribed and not paid (Varga's 180,00 for heating), carried
// from 315100 to 315300, and how to cancel them in the new year: the
// voucher and where it is, its date (the receivables' issue date) and
// period, each group's item and amount with a minus.
TEST_F(TNextYearTabDoubleEntryTest, TheInformationAfterTheRunNamesTheUnpaidPrescriptionsAndTheirCancellation)
{
    Answer = TMsgResult::No;
    OnNextModal([&](TdlgNextYear *question) {
        question->dtIssueDate->SetDate(D(Y + 1, 1, 10));
        question->btnYes->click();
    });
    QTest::mouseClick(Tab->btnConvertYear, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 2u);
    QString text = Messages[0].Text;
    EXPECT_TRUE(text.replace(QChar(0x00A0), QLatin1Char(' '))
                    .endsWith(QStringLiteral(
                                  "\r\n\nNeuhradené predpisy záloh roku %1 prešli so zostatkom účtu 315100 na účet "
                                  "315300 a pohľadávky z vyúčtovania roku %1 ich obsahujú znova. Zrušte ich v roku %2 "
                                  "dokladom „Interný doklad - Príjem“ (Účtovníctvo, Účtovné doklady, tlačidlo „Príjem“ "
                                  "v skupine „Interný doklad“), jedným za každú skupinu služieb: dátum 10.01.%2, za "
                                  "obdobie 01 / %2, účtovná položka a suma podľa zoznamu (aj so znamienkom mínus):\r\n"
                                  "   Služby spojené s bývaním: položka 7 „Storno neuhrad. predpisov - Služby“, suma "
                                  "-180,00 €")
                                  .arg(Y)
                                  .arg(Y + 1)))
        << text.toStdString();
    EXPECT_TRUE(Opened.empty());
    OnNextModal(
        [](QMessageBox *box) {
            SaveScreenshot(*box, "next-year-information.png");
            box->accept();
        },
        DialogTitled(Messages[0].Caption));
    ShowModalMessageBox(Messages[0]);
}

// In a file without what its year opened with to cancel (an earlier
// version's transition; 315300 opened at 40,00), the information after the
// run says it is unknown and where the program shows the two sums to
// compare in the new year.
TEST_F(TNextYearTabDoubleEntryTest, TheInformationOfAYearThatDoesNotKnowWhatItOpenedWithNamesWhereToCompare)
{
    Db->Dm().SetSysBoolean(QStringLiteral("IsFirstYear"), false);
    Db->Exec(QStringLiteral("update Accounts set InitialBalance = 40 where AccountId = 315300"));
    Answer = TMsgResult::No;
    OnNextModal([](TdlgNextYear *question) { question->btnYes->click(); });
    QTest::mouseClick(Tab->btnConvertYear, Qt::LeftButton);
    ASSERT_EQ(Messages.size(), 2u);
    const QString text = QString(Messages[0].Text).replace(QChar(0x00A0), QLatin1Char(' '));
    for (const QString &said :
         {QStringLiteral("Čo mal rok %1 zrušiť z neuhradených predpisov roku %2, je neznáme").arg(Y).arg(Y - 1),
          QStringLiteral("Po zaúčtovaní v roku %1 porovnajte dve sumy, ktoré by sa mali rovnať:\r\n"
                         "   konečný zostatok účtu 315300 v zostave „ÚČT - Hlavná kniha“ (Účtovníctvo, Účtovné "
                         "doklady, tlačidlo „Náhľad“),\r\n"
                         "   súčet stĺpca „Zostáva uhradiť“ pohľadávok z vyúčtovania")
              .arg(Y + 1),
          QStringLiteral("toto porovnanie robte každý rok.")})
        EXPECT_TRUE(text.contains(said)) << said.toStdString() << "\n" << text.toStdString();
    OnNextModal([](QMessageBox *box) {
        SaveScreenshot(*box, "next-year-information-unknown.png");
        box->accept();
    });
    ShowModalMessageBox(Messages[0]);
}

// The question by the keyboard alone: Enter answers "Nie"; Tab reaches the
// dates, typed dates are taken (the due date following the issue date), Shift+Tab from "Nie" reaches "Áno" and the
// space bar presses it.
TEST(NextYearQuestionKeys, EnterSaysNoAndTheDatesAndYesAreReachedByTab)
{
    TStatementReceivables receivables;
    receivables.Items.resize(1);
    receivables.Items[0].Receivable.Payment = 12.5;
    receivables.Arrears = 12.5;
    const TNextYearDates dates{QDate(2027, 1, 1), QDate(2027, 1, 31)};
    {
        TdlgNextYear question(QStringLiteral("/data/DOM.d27"), 2026, receivables, dates);
        question.show();
        QApplication::setActiveWindow(&question);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&question, KBusyMachineWaitMs));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(question.result(), QDialog::Rejected);
    }
    TdlgNextYear question(QStringLiteral("/data/DOM.d27"), 2026, receivables, dates);
    question.show();
    QApplication::setActiveWindow(&question);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question, KBusyMachineWaitMs));
    ASSERT_EQ(QApplication::focusWidget(), question.btnNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(question.dtIssueDate->isAncestorOf(QApplication::focusWidget()) ||
                QApplication::focusWidget() == question.dtIssueDate);
    question.dtIssueDate->setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31"));
    EXPECT_EQ(question.Dates().Issue, QDate(2027, 1, 31));
    EXPECT_EQ(question.Dates().Maturity, QDate(2027, 3, 2)) << "30 days after the issue date, as proposed";
    question.btnNo->setFocus();
    QTest::keyClick(question.btnNo, Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), question.btnYes);
    QTest::keyClick(question.btnYes, Qt::Key_Space);
    EXPECT_EQ(question.result(), QDialog::Accepted);
}

namespace {

// Types the month, or the day, into a date picker of the question as a user
// does: the section chosen, the digits typed.
void TypeDateSection(TDatePicker *picker, QDateTimeEdit::Section section, const QString &digits)
{
    picker->setFocus();
    picker->setSelectedSection(section);
    QTest::keyClicks(picker, digits);
}

} // namespace

// The question proposed on 16 December of the next year (issue that day,
// due 15 January after it): the issue date typed back to January takes the
// due date with it, 30 days after; a due date the user typed stays where it
// is, and "Áno" refuses it before the issue date naming the field, the
// question staying open, and accepts it on a later one.
TEST(NextYearQuestionDates, TheDueDateFollowsTheIssueDateUntilTypedAndIsRefusedBeforeIt)
{
    const TCaughtMessages caught;
    TStatementReceivables receivables;
    receivables.Items.resize(1);
    receivables.Items[0].Receivable.Payment = 12.5;
    receivables.Arrears = 12.5;
    TdlgNextYear question(QStringLiteral("/data/DOM.d26"), 2025, receivables,
                          DefaultNextYearDates(QDate(2026, 12, 16), 2025));
    question.show();
    QApplication::setActiveWindow(&question);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&question, KBusyMachineWaitMs));
    ASSERT_EQ(question.Dates().Maturity, QDate(2027, 1, 15));

    TypeDateSection(question.dtIssueDate, QDateTimeEdit::MonthSection, QStringLiteral("01"));
    EXPECT_EQ(question.Dates().Issue, QDate(2026, 1, 16));
    EXPECT_EQ(question.Dates().Maturity, QDate(2026, 2, 15)) << "not 15.01.2027";
    SaveScreenshot(question, "next-year-question-dates.png");

    TypeDateSection(question.dtMaturityDate, QDateTimeEdit::DaySection, QStringLiteral("20"));
    TypeDateSection(question.dtIssueDate, QDateTimeEdit::MonthSection, QStringLiteral("03"));
    EXPECT_EQ(question.Dates().Issue, QDate(2026, 3, 16));
    EXPECT_EQ(question.Dates().Maturity, QDate(2026, 2, 20)) << "typed by the user";
    question.btnYes->click();
    ASSERT_EQ(caught.Messages.size(), 1u);
    EXPECT_EQ(caught.Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(caught.Messages[0].Text.contains(QStringLiteral("Splatné dňa")))
        << caught.Messages[0].Text.toStdString();
    EXPECT_TRUE(caught.Messages[0].Text.contains(QStringLiteral("Zadajte dátum od 16.03.2026")));
    EXPECT_TRUE(question.isVisible());
    EXPECT_EQ(question.result(), 0);
    EXPECT_TRUE(question.dtMaturityDate->hasFocus());

    TypeDateSection(question.dtMaturityDate, QDateTimeEdit::MonthSection, QStringLiteral("04"));
    question.btnYes->click();
    EXPECT_EQ(caught.Messages.size(), 1u);
    EXPECT_EQ(question.result(), QDialog::Accepted);
    EXPECT_EQ(question.Dates().Issue, QDate(2026, 3, 16));
    EXPECT_EQ(question.Dates().Maturity, QDate(2026, 4, 20));
}
