// The penalization dialog driven as a user does: the calculation date
// stepped across month ends, the filters, owners unticked, a reminder
// issued, a penalty forgiven and deleted; the database after each step.

#include "core/base/Calendar.h"
#include "core/base/NodeData.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/ListHeader.h"
#include "core/ui/PageControl.h"
#include "core/ui/TreeList.h"
#include "receivables/penalization/PenalizationDlg.h"
#include "receivables/penalization/PenalizationSetupDlg.h"
#include "receivables/penalization/PenaltiesTab.h"
#include "receivables/penalization/PenaltyAccountingDlg.h"
#include "receivables/penalization/PenaltyDlg.h"
#include "receivables/penalization/PenaltyOwnerDlg.h"
#include "receivables/penalization/ReminderDlg.h"
#include "receivables/penalization/RemindersTab.h"
#include "tests/receivables/PenalFixture.h"
#include "tests/receivables/PenalIssuingFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/CutCells.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ProgramLook.h"
#include "tests/support/ScreenSize.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShowsWhole.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

class PenalizationDialog : public TPenalIssuingTest {
protected:
    // The day of the dialog's defaults.
    const TFixedToday FixedToday{D(2011, 4, 15)};
    // The dialog opens on a laptop's screen.
    const TScreenSize LaptopScreen{QSize(1366, 768)};
    bool SingleEntry() const override { return true; }

    void SetUp() override
    {
        TPenalIssuingTest::SetUp();
        // Novák owes too; Kováč pays every month on time.
        Second = AddOwner(QStringLiteral("2"), QStringLiteral("Novák"), QStringLiteral("1108"));
        Paying = AddOwner(QStringLiteral("3"), QStringLiteral("Kováč"), QStringLiteral("1109"));
        for (int month = 1; month <= 6; ++month)
            Pay(Paying.OwnerId, D(2011, month, 10), 100);
        Dlg = std::make_unique<TdlgPenalization>();
        Dlg->show();
    }
    void TearDown() override
    {
        Dlg.reset();
        TPenalIssuingTest::TearDown();
    }

    // The picker's day or month stepped up (+1) or down (-1) as the arrow keys do.
    void Step(QDateTimeEdit::Section section, int steps)
    {
        Dlg->dtCalcToDate->setFocus();
        Dlg->dtCalcToDate->setCurrentSection(section);
        for (int i = 0; i < std::abs(steps); ++i)
            QTest::keyClick(Dlg->dtCalcToDate, steps > 0 ? Qt::Key_Up : Qt::Key_Down);
    }
    QString CalcDate() const { return DateText(Dlg->CalcToDate()); }
    // The rows below the house as "kind:id".
    QStringList TreeRows() const
    {
        QStringList rows;
        for (TTreeNode n = Dlg->vst->First(); n != NoNode; n = Dlg->vst->Next(n))
            rows << QStringLiteral("%1:%2").arg(Dlg->vst->Data(n).Kind).arg(Dlg->vst->Data(n).Id);
        return rows;
    }
    TTreeNode Node(TNodeKind kind, int32_t id) const { return Dlg->vst->FindNode(kind, id); }
    void SelectOwner(int32_t id) { Dlg->vst->Select(Node(nkOwner, id)); }
    void Choose(QComboBox *combo, int index)
    {
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    QString OwnerRow(int32_t id) const { return QStringLiteral("%1:%2").arg(nkOwner).arg(id); }

    TOwnerRec Second, Paying;
    std::unique_ptr<TdlgPenalization> Dlg;
};

TEST_F(PenalizationDialog, UserStepsFiltersIssuesForgivesAndDeletes)
{
    // Opened at the end of the month before today; the payer is not listed.
    EXPECT_EQ(CalcDate(), QStringLiteral("31.03.2011"));
    EXPECT_EQ(TreeRows(), (QStringList{"1:0", "2:" + QString::number(Entrance.EntryId), OwnerRow(Owner.OwnerId),
                                       OwnerRow(Second.OwnerId)}));
    EXPECT_DOUBLE_EQ(Dlg->TickedUnpaid(), 600);
    const TTreeNode house = Dlg->vst->First();
    EXPECT_EQ(Dlg->vst->Text(house, 0), QStringLiteral("SVB Lipová"));
    EXPECT_EQ(Dlg->vst->Text(house, 2), QStringLiteral("600,00 "));

    // The day past the month's end gives the 1st of April, back the 31st of March.
    Step(QDateTimeEdit::DaySection, 1);
    EXPECT_EQ(CalcDate(), QStringLiteral("01.04.2011"));
    Step(QDateTimeEdit::DaySection, -1);
    EXPECT_EQ(CalcDate(), QStringLiteral("31.03.2011"));
    // A month end keeps to month ends.
    Step(QDateTimeEdit::MonthSection, 1);
    EXPECT_EQ(CalcDate(), QStringLiteral("30.04.2011"));
    EXPECT_DOUBLE_EQ(Dlg->TickedUnpaid(), 800);
    Step(QDateTimeEdit::MonthSection, -1);
    EXPECT_EQ(CalcDate(), QStringLiteral("31.03.2011"));

    // Unticking Novák leaves Horváth's sums on the house row.
    Dlg->vst->Model()->setData(Dlg->vst->Model()->IndexOf(Node(nkOwner, Second.OwnerId)), Qt::Unchecked,
                               Qt::CheckStateRole);
    EXPECT_DOUBLE_EQ(Dlg->TickedUnpaid(), 300);
    EXPECT_EQ(Dlg->vst->Text(house, 2), QStringLiteral("300,00 "));

    // Filters: one owner; then penalties only, without the reminder group.
    Choose(Dlg->cboxOwner, Dlg->cboxOwner->findData(Owner.OwnerId));
    EXPECT_EQ(TreeRows().size(), 3);
    EXPECT_TRUE(Dlg->btnFilterOff->isEnabled());
    Choose(Dlg->cboxEntryType, 2);
    EXPECT_TRUE(Dlg->grpbxReminder->isHidden());
    EXPECT_FALSE(Dlg->grpbxPenalty->isHidden());
    Dlg->btnFilterOff->click();
    EXPECT_FALSE(Dlg->btnFilterOff->isEnabled());
    EXPECT_EQ(TreeRows().size(), 4);

    // A reminder of Horváth, with its fee.
    SelectOwner(Owner.OwnerId);
    EXPECT_TRUE(Dlg->btnNewReminder->isEnabled());
    OnNextModal([](TdlgReminder *dialog) {
        EXPECT_EQ(dialog->grpbx->title(), QStringLiteral("Peter Horváth"));
        EXPECT_EQ(dialog->edReminderFee->text(), QStringLiteral("5,00"));
        SaveScreenshot(*dialog, QStringLiteral("reminder-dialog.png"));
        dialog->btnOK->click();
    });
    Dlg->btnNewReminder->click();
    EXPECT_EQ(Count(QStringLiteral("Reminders")), 1);
    EXPECT_EQ(Count(QStringLiteral("Receivables")), 1);
    const int32_t reminderId = Rows(QStringLiteral("select ReminderId from Reminders"))[0].toInt();
    EXPECT_NE(Node(nkReminder, reminderId), NoNode);
    // Again on the same day: refused, the reminder selected.
    SelectOwner(Owner.OwnerId);
    Dlg->btnNewReminder->click();
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Upomienka k tomuto dňu už existuje.   "));
    EXPECT_EQ(Dlg->vst->Data(Dlg->vst->Selected()).Kind, nkReminder);

    // Forgiving Horváth's penalty writes a notice without a receivable.
    SelectOwner(Owner.OwnerId);
    ASSERT_TRUE(Dlg->btnNewForgivenPenalty->isEnabled());
    OnNextModal([](TdlgPenalty *dialog) {
        EXPECT_EQ(dialog->lbPenalty->text(), QStringLiteral("Odpustené penále"));
        SaveScreenshot(*dialog, QStringLiteral("penalty-dialog.png"));
        dialog->btnOK->click();
    });
    Dlg->btnNewForgivenPenalty->click();
    EXPECT_EQ(Rows(QStringLiteral("select IsForgiven from Penalties")), QStringList{"1"});
    EXPECT_EQ(Count(QStringLiteral("Receivables")), 1);
    EXPECT_EQ(Dlg->vst->Data(Dlg->vst->Selected()).Kind, nkPenalty);
    SaveScreenshot(*Dlg, QStringLiteral("penalization-dialog.png"));
    // The names and the reminders' dates and levels show whole; the issued
    // and forgiven penalties' caption reads on into "penále".
    for (TTreeNode n = Dlg->vst->First(); n != NoNode; n = Dlg->vst->Next(n)) {
        const QString name = Dlg->vst->Text(n, 1);
        const int margins = 6; // the cell's, either side of the text
        EXPECT_LE(Dlg->vst->fontMetrics().horizontalAdvance(name) + margins, Dlg->vst->columnWidth(1))
            << name.toStdString();
    }
    const auto headerAlignment = [&](int column) {
        return Qt::Alignment(Dlg->vst->Model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
               Qt::AlignHorizontal_Mask;
    };
    EXPECT_EQ(headerAlignment(4), Qt::AlignRight);
    EXPECT_EQ(headerAlignment(5), Qt::AlignLeft);

    // Deleting it asks first; No keeps it, Yes deletes it.
    Answer = TMsgResult::No;
    Dlg->actnDelete->trigger();
    EXPECT_TRUE(LastMessage().Text.startsWith(QStringLiteral("Naozaj chcete vymazať toto penále?")));
    EXPECT_EQ(Count(QStringLiteral("Penalties")), 1);
    Answer = TMsgResult::Yes;
    Dlg->actnDelete->trigger();
    EXPECT_EQ(Count(QStringLiteral("Penalties")), 0);
    EXPECT_EQ(Count(QStringLiteral("PenaltyLines")), 0);
}

// On a laptop's screen the dialog opens wide enough for every column of its
// list: a long name, the reminders' levels, the issued and forgiven
// penalties and the total debt show whole.
TEST_F(PenalizationDialog, EveryColumnShowsWholeOnALaptop)
{
    const TProgramLook look;
    AddOwner(QStringLiteral("4"), QStringLiteral("Horváthová-Kráľovičová"), QStringLiteral("1110"));
    Dlg = std::make_unique<TdlgPenalization>();
    Dlg->show();
    ASSERT_GE(Dlg->width(), 1000);
    ASSERT_EQ(Dlg->height(), 600);
    SelectOwner(Owner.OwnerId);
    OnNextModal([](TdlgReminder *d) { d->btnOK->click(); });
    Dlg->btnNewReminder->click();
    SelectOwner(Owner.OwnerId);
    OnNextModal([](TdlgPenalty *d) { d->btnOK->click(); });
    Dlg->btnNewForgivenPenalty->click();
    ASSERT_EQ(Count(QStringLiteral("Penalties")), 1);

    Dlg->FitToColumns(QRect(QPoint(0, 0), KLaptopArea));
    QCoreApplication::processEvents();
    EXPECT_LE(Dlg->width(), KLaptopArea.width());
    EXPECT_LE(Dlg->vst->header()->length(), Dlg->vst->viewport()->width());
    EXPECT_EQ(CutCells(*Dlg->vst).join(u'\n'), QString());
    for (const int column : {4, 6})
        EXPECT_GE(Dlg->vst->columnWidth(column), Dlg->vst->header()->sectionSizeHint(column));
    SaveScreenshot(*Dlg, QStringLiteral("penalization-on-laptop.png"));
}

// On a screen of each size the dialog opens with every column of its list
// whole and in view: a debt in the hundreds of thousands, a reminder and a
// forgiven penalty, and the total debt in the last column; a longer name
// than the width left ends with "…".
class PenalizationOnScreen : public TPenalIssuingTest, public ::testing::WithParamInterface<QSize> {
protected:
    const TFixedToday FixedToday{D(2011, 4, 15)};
    bool SingleEntry() const override { return true; }
};

TEST_P(PenalizationOnScreen, OpensWithItsColumnsWhole)
{
    const TScreenSize screen(GetParam());
    ASSERT_TRUE(screen.Applied());
    const TProgramLook look;
    const TOwnerRec owing =
        AddOwner(QStringLiteral("4"), QStringLiteral("Horváthová-Kráľovičová"), QStringLiteral("1110"));
    TAdvancePlanRec plan;
    plan.OwnerId = owing.OwnerId;
    plan.FromDate = D(2011, 2, 1);
    plan.Payment = 165000;
    InsertAdvancePlan(TCommitted(), plan);
    // More owners than the list shows at once: it scrolls.
    for (int flat = 5; flat < 45; ++flat)
        AddOwner(QString::number(flat), QStringLiteral("Nováková"), QString::number(1100 + flat));
    // At the dialog's first calculation date, the end of last month.
    TPenalizationSession &session = Compute(D(2011, 3, 31));
    session.IssueReminder(session.NewReminder(owing.OwnerId, 1, D(2011, 3, 31)));
    session.IssuePenalty(session.NewPenalty(owing.OwnerId, true, D(2011, 3, 31)));

    TdlgPenalization dialog;
    dialog.show();
    QCoreApplication::processEvents();
    const QString size = QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height());
    SCOPED_TRACE(size.toStdString());
    const TTreeList &list = *dialog.vst;
    const TTreeNode row = list.FindNode(nkOwner, owing.OwnerId);
    ASSERT_NE(row, NoNode);
    EXPECT_EQ(list.Text(row, 6).remove(QChar(0xA0)).remove(u' ').size(), QStringLiteral("338210,00").size())
        << list.Text(row, 6).toStdString();
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_TRUE(QRect(QPoint(0, 0), GetParam()).contains(dialog.frameGeometry()));
    EXPECT_LE(list.header()->length(), list.viewport()->width());
    EXPECT_EQ(CutFigures(list).join(u'\n'), QString());
    for (int column = 1; column < list.header()->count(); ++column)
        EXPECT_GE(list.columnWidth(column), list.header()->sectionSizeHint(column)) << column;
    dialog.vst->Select(row);
    SaveScreenshot(dialog, QStringLiteral("penalization-on-%1.png").arg(size));
}

INSTANTIATE_TEST_SUITE_P(Screens, PenalizationOnScreen, ::testing::Values(QSize(1366, 768), QSize(1024, 768)),
                         [](const ::testing::TestParamInfo<QSize> &info) {
                             return std::to_string(info.param.width()) + "x" + std::to_string(info.param.height());
                         });

TEST_F(PenalizationDialog, MissingPostingOpensItsDialogAndCancelEnds)
{
    DbSettings.Penalty_ServiceId = -1;
    SelectOwner(Owner.OwnerId);
    OnNextModal([](TdlgPenaltyAccounting *d) { d->reject(); });
    Dlg->btnNewPenalty->click();
    EXPECT_EQ(Count(QStringLiteral("Penalties")), 0);
}

TEST_F(PenalizationDialog, StoredDocumentsOpenAsViewsAndALockedYearIssuesNothing)
{
    SelectOwner(Owner.OwnerId);
    OnNextModal([](TdlgPenalty *d) { d->btnOK->click(); });
    Dlg->btnNewPenalty->click();
    ASSERT_EQ(Count(QStringLiteral("Penalties")), 1);
    OnNextModal([](TdlgPenalty *dialog) {
        EXPECT_FALSE(dialog->btnOK->isEnabled());
        dialog->reject();
    });
    Dlg->actnEdit->trigger();
    // An issue date before the calculation date is refused.
    SelectOwner(Second.OwnerId);
    OnNextModal([this](TdlgReminder *dialog) {
        dialog->dtIssueDate->SetDate(D(2011, 3, 30));
        dialog->btnOK->click();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(LastMessage().Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zadajte dátum od 31.03.2011")));
        dialog->reject();
    });
    Dlg->btnNewReminder->click();
    EXPECT_EQ(Count(QStringLiteral("Reminders")), 0);

    IsLockedYear = true;
    SelectOwner(Second.OwnerId);
    Dlg->UpdateControls();
    EXPECT_FALSE(Dlg->actnNewReminder->isEnabled());
    EXPECT_FALSE(Dlg->actnNewPenalty->isEnabled());
    Dlg->vst->Select(Node(nkPenalty, Rows(QStringLiteral("select PenaltyId from Penalties"))[0].toInt()));
    EXPECT_FALSE(Dlg->actnDelete->isEnabled());
    EXPECT_TRUE(Dlg->actnEdit->isEnabled());
}

// Calculated to a day past today, a new reminder and a new penalty notice
// show that day as their issue date, which their OK takes: today would be
// refused ("Zadajte dátum od").
TEST_F(PenalizationDialog, ANewDocumentShowsAnIssueDateItsOkTakes)
{
    Step(QDateTimeEdit::MonthSection, 1);
    ASSERT_EQ(CalcDate(), QStringLiteral("30.04.2011"));
    SelectOwner(Owner.OwnerId);
    OnNextModal([](TdlgReminder *dialog) {
        EXPECT_EQ(dialog->dtIssueDate->Date(), D(2011, 4, 30));
        SaveScreenshot(*dialog, QStringLiteral("reminder-dialog-calculated-past-today.png"));
        dialog->btnOK->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    Dlg->btnNewReminder->click();
    EXPECT_EQ(Rows(QStringLiteral("select IssueDate from Reminders")), QStringList{"30.04.2011"});
    SelectOwner(Owner.OwnerId);
    OnNextModal([](TdlgPenalty *dialog) {
        EXPECT_EQ(dialog->dtIssueDate->Date(), D(2011, 4, 30));
        dialog->btnOK->click();
        EXPECT_FALSE(dialog->isVisible());
    });
    Dlg->btnNewPenalty->click();
    EXPECT_EQ(Rows(QStringLiteral("select IssueDate from Penalties")), QStringList{"30.04.2011"});
    for (const TMessageRequest &message : Messages)
        EXPECT_NE(message.Caption, QStringLiteral("Zápis zamietnutý")) << message.Text.toStdString();
}

TEST_F(PenalizationDialog, IssuedDocumentsPagesDeleteAndFilter)
{
    TPenalizationSession &s = Dlg->Session();
    ASSERT_GT(s.IssueReminder(s.NewReminder(Owner.OwnerId, 1, D(2011, 4, 1))), 0);
    const int32_t older = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, false, D(2011, 4, 1)));
    ASSERT_GT(s.IssuePenalty(s.NewPenalty(Second.OwnerId, false, D(2011, 4, 1))), 0);
    s.Run.CalcToDate = D(2011, 4, 30);
    s.ComputeAll();
    const int32_t later = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, true, D(2011, 5, 2)));
    ASSERT_EQ(Count(QStringLiteral("Receivables")), 3); // the fee and two penalties

    // "Upomienky": the reminder with its fee; deleted together.
    Dlg->pgcPages->SetActivePageIndex(1);
    TfrmReminders *reminders = Dlg->frmReminders;
    ASSERT_EQ(reminders->vst->NodeCount(), 1);
    EXPECT_EQ(reminders->vst->Text(reminders->vst->First(), 7), QStringLiteral("5,00"));
    SaveScreenshot(*Dlg, QStringLiteral("penalization-reminders.png"));
    reminders->vst->Select(reminders->vst->First());
    reminders->actnDelete->trigger();
    EXPECT_TRUE(LastMessage().Text.startsWith(QStringLiteral("Naozaj chcete vymazať túto upomienku?")));
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Zároveň bude vymazaná pohľadávka:")));
    EXPECT_EQ(Count(QStringLiteral("Reminders")), 0);
    EXPECT_EQ(Count(QStringLiteral("Receivables")), 2);
    EXPECT_FALSE(reminders->actnPreview->isEnabled());

    // "Penále": the forgiven ones alone, then every notice; the older of
    // Horváth's refused, the later deleted.
    Dlg->pgcPages->SetActivePageIndex(2);
    TfrmPenalties *penalties = Dlg->frmPenalties;
    EXPECT_EQ(penalties->vst->NodeCount(), 3);
    Choose(penalties->cboxEntryType, 2);
    EXPECT_EQ(penalties->vst->NodeCount(), 1);
    EXPECT_TRUE(penalties->pnlPenalty->text().startsWith(QStringLiteral("0,00")));
    SaveScreenshot(*Dlg, QStringLiteral("penalization-penalties.png"));
    penalties->btnFilterOff->click();
    EXPECT_EQ(penalties->vst->NodeCount(), 3);
    // Sorted by "Ku dňu": Horváth's later notice last, its cell shaded.
    emit penalties->Header->SortRequested(3);
    EXPECT_EQ(penalties->vst->Data(penalties->vst->Last()).Id, later);
    const QModelIndex cell = penalties->vst->Model()->IndexOf(penalties->vst->First(), 3);
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(245, 245, 245));
    EXPECT_TRUE(penalties->vst->Model()->IndexOf(penalties->vst->First(), 0).data(Qt::BackgroundRole).isValid());
    emit penalties->Header->SortRequested(0);
    penalties->vst->Select(penalties->vst->FindNode(nkPenalty, older));
    Messages.clear();
    penalties->actnDelete->trigger();
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Vlastník má vystavené penále za neskoršie obdobie.   "));
    EXPECT_EQ(Count(QStringLiteral("Penalties")), 3);
    penalties->vst->Select(penalties->vst->FindNode(nkPenalty, later));
    penalties->actnDelete->trigger();
    EXPECT_EQ(Count(QStringLiteral("Penalties")), 2);
    EXPECT_EQ(Count(QStringLiteral("Receivables")), 2);
    EXPECT_EQ(penalties->vst->NodeCount(), 2);
}

// Choosing a filter selects the first notice left, and the focus stays in
// the combo; a notice kept by the filter stays selected when the filter is
// taken off.
TEST_F(PenalizationDialog, AFilterSelectsTheFirstNoticeLeftAndLeavesTheFocus)
{
    TPenalizationSession &s = Dlg->Session();
    const int32_t first = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, false, D(2011, 4, 1)));
    ASSERT_GT(s.IssuePenalty(s.NewPenalty(Second.OwnerId, false, D(2011, 4, 1))), 0);
    s.Run.CalcToDate = D(2011, 4, 30);
    s.ComputeAll();
    const int32_t later = s.IssuePenalty(s.NewPenalty(Owner.OwnerId, true, D(2011, 5, 2)));
    Dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Dlg.get(), KBusyMachineWaitMs));
    Dlg->pgcPages->SetActivePageIndex(2);
    TfrmPenalties *penalties = Dlg->frmPenalties;
    ASSERT_EQ(penalties->vst->NodeCount(), 3);
    penalties->vst->Select(penalties->vst->Last());
    penalties->cboxOwner->setFocus();
    Choose(penalties->cboxOwner, penalties->cboxOwner->findData(Owner.OwnerId));
    ASSERT_EQ(penalties->vst->NodeCount(), 2);
    EXPECT_EQ(penalties->vst->Data(penalties->vst->First()).Id, first);
    EXPECT_EQ(penalties->vst->Selected(), penalties->vst->First());
    EXPECT_EQ(penalties->SelectedKey.Id, first);
    EXPECT_EQ(QApplication::focusWidget(), penalties->cboxOwner);
    penalties->vst->Select(penalties->vst->FindNode(nkPenalty, later));
    penalties->btnFilterOff->click();
    EXPECT_EQ(penalties->vst->NodeCount(), 3);
    EXPECT_EQ(penalties->SelectedKey.Id, later);
}

TEST_F(PenalizationDialog, OwnerDetailForgivesAMonthAndTheTreeFollows)
{
    const double before = Dlg->TickedPenalty();
    ASSERT_GT(before, 0);
    SelectOwner(Owner.OwnerId);
    EXPECT_EQ(Dlg->actnEdit->text(), QStringLiteral("Upraviť penalizáciu vlastníka"));
    double forgiven = 0;
    OnNextModal([&](TdlgPenaltyOwner *dialog) {
        // The total, the advances' group, January.
        TTreeList *debts = dialog->vstReceiv;
        const TTreeNode january = debts->Children(debts->Next(debts->First()))[0];
        debts->Select(january);
        EXPECT_EQ(debts->Text(january, 0), QStringLiteral("Predpis - 01 / 2011"));
        forgiven = Dlg->Session().ValuesOf(Owner.OwnerId).PenaltyTotal;
        EXPECT_EQ(dialog->vstPenalty->Text(dialog->vstPenalty->First(), 0), QStringLiteral("Spolu:        "));
        ASSERT_TRUE(dialog->actnEditPenaltyStop->isEnabled());
        QTest::keyClick(debts, Qt::Key_Return);
        EXPECT_EQ(Count(QStringLiteral("PenaltyStops")), 1);
        EXPECT_EQ(debts->Text(debts->FindNode(nkDebt, debts->Data(january).Id), 4), QStringLiteral("0,00 "));
        EXPECT_EQ(dialog->vstPenalty->Text(dialog->vstPenalty->First(), 4), QStringLiteral("Odpustené penále:  "));
        SaveScreenshot(*dialog, QStringLiteral("penalty-owner-dialog.png"));
        forgiven -= Dlg->Session().ValuesOf(Owner.OwnerId).PenaltyTotal;
        dialog->btnClose->click();
    });
    Dlg->actnEdit->trigger();
    EXPECT_GT(forgiven, 0);
    EXPECT_NEAR(Dlg->TickedPenalty(), before - forgiven, 1e-9);
    EXPECT_TRUE(Dlg->Session().ValuesOf(Owner.OwnerId).HasForgivenPenalty);
    EXPECT_EQ(Dlg->vst->Data(Dlg->vst->Selected()).Kind, nkOwner);

    // A locked year: nothing to change in the detail.
    IsLockedYear = true;
    OnNextModal([](TdlgPenaltyOwner *dialog) {
        TTreeList *debts = dialog->vstReceiv;
        debts->Select(debts->Children(debts->Next(debts->First()))[0]);
        EXPECT_FALSE(dialog->actnEditPenaltyStop->isEnabled());
        EXPECT_FALSE(dialog->actnPenalizable->isEnabled());
        dialog->btnClose->click();
    });
    Dlg->actnEdit->trigger();
}

TEST_F(PenalizationDialog, RemindersPageDeletesAloneOrNothingAndFollowsTheLock)
{
    // An empty list: no Preview, no Print.
    Dlg->pgcPages->SetActivePageIndex(1);
    TfrmReminders *reminders = Dlg->frmReminders;
    EXPECT_FALSE(reminders->actnPreview->isEnabled());
    EXPECT_FALSE(reminders->actnPrint->isEnabled());

    // Level 2 has no fee; level 1 of Novák has one, paid.
    TPenalizationSession &s = Dlg->Session();
    const int32_t alone = s.IssueReminder(s.NewReminder(Owner.OwnerId, 2, D(2011, 4, 1)));
    const int32_t paid = s.IssueReminder(s.NewReminder(Second.OwnerId, 1, D(2011, 4, 1)));
    Pay(Second.OwnerId, D(2011, 4, 5), 5, s.ReceivableOfReminder(paid).ReceivableId);
    Dlg->pgcPages->SetActivePageIndex(0);
    Dlg->pgcPages->SetActivePageIndex(1);
    ASSERT_EQ(reminders->vst->NodeCount(), 2);

    // Horváth's reminder without a fee goes alone.
    Choose(reminders->cboxOwner, reminders->cboxOwner->findData(Owner.OwnerId));
    reminders->vst->Select(reminders->vst->FindNode(nkReminder, alone));
    reminders->actnDelete->trigger();
    EXPECT_FALSE(LastMessage().Text.contains(QStringLiteral("Zároveň bude vymazaná pohľadávka")));
    EXPECT_EQ(Count(QStringLiteral("Reminders")), 1);
    // Horváth stays in the filter while selected, his rows gone; Preview
    // stays for the reminder the filter hides.
    EXPECT_EQ(reminders->vst->NodeCount(), 0);
    EXPECT_EQ(ComboSelectedId(reminders->cboxOwner), Owner.OwnerId);
    EXPECT_TRUE(reminders->actnPreview->isEnabled());
    reminders->btnFilterOff->click();
    EXPECT_EQ(reminders->cboxOwner->findData(Owner.OwnerId), -1);

    // The paid fee: the whole delete is refused by the money journal.
    reminders->vst->Select(reminders->vst->FindNode(nkReminder, paid));
    Messages.clear();
    reminders->actnDelete->trigger();
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("Peňažný denník")));
    EXPECT_EQ(Count(QStringLiteral("Reminders")), 1);
    EXPECT_EQ(Count(QStringLiteral("Receivables")), 1);

    // Locked: no delete; the view's OK disabled.
    IsLockedYear = true;
    reminders->UpdateControls();
    EXPECT_FALSE(reminders->actnDelete->isEnabled());
    OnNextModal([](TdlgReminder *dialog) {
        EXPECT_FALSE(dialog->btnOK->isEnabled());
        dialog->reject();
    });
    reminders->actnEdit->trigger();
}

TEST_F(PenalizationDialog, PenalizedFromADaySetupAndAFreeLevel)
{
    // "Za celé obdobie" unticked: "Od" penalizes from its date only.
    const double whole = Dlg->TickedPenalty();
    Dlg->chkbxCalcFromBegin->click();
    EXPECT_TRUE(Dlg->chkbxCalcFromDate->isChecked());
    EXPECT_FALSE(Dlg->dtCalcFromDate->isHidden());
    EXPECT_TRUE(Dlg->pnlCalcFromBegin->isHidden());
    Dlg->dtCalcFromDate->SetDate(D(2011, 3, 1));
    EXPECT_LT(Dlg->TickedPenalty(), whole);
    EXPECT_EQ(Dlg->vst->Text(Node(nkOwner, Owner.OwnerId), 4).left(17), QStringLiteral("<=  od 01.03.2011"));
    Dlg->chkbxCalcFromDate->click();
    EXPECT_TRUE(Dlg->chkbxCalcFromBegin->isChecked());
    EXPECT_DOUBLE_EQ(Dlg->TickedPenalty(), whole);

    // "Nastavenia..." closed with OK after the rate was doubled: the tree
    // is computed again with the stored settings.
    OnNextModal([](TdlgPenalizationSetup *dialog) {
        DbSettings.Penal_AdvRate = 200;
        dialog->accept();
    });
    Dlg->btnSetup->click();
    EXPECT_NEAR(Dlg->TickedPenalty(), 2 * whole, 0.011);

    // Level 2 has no fee: its field is empty and disabled.
    SelectOwner(Owner.OwnerId);
    OnNextModal([](TdlgReminder *dialog) {
        dialog->cboxReminderType->setCurrentIndex(1);
        emit dialog->cboxReminderType->activated(1);
        EXPECT_TRUE(dialog->edReminderFee->text().isEmpty());
        EXPECT_FALSE(dialog->edReminderFee->isEnabled());
        dialog->btnOK->click();
    });
    Dlg->btnNewReminder->click();
    EXPECT_EQ(Rows(QStringLiteral("select ReminderType from Reminders")), QStringList{"2"});
    EXPECT_EQ(Count(QStringLiteral("Receivables")), 0);
}

} // namespace
