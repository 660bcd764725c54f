/*
 * Edits the due-date rules of advances in a list with an editor below it. Reload fills Rules and
 * the tree together, and each tree row carries its index into Rules, which the row texts and
 * LoadRecord use. Rule is the record being shown: LoadRecord or NewRecord sets it, ShowRecord
 * copies it to the editors, and SaveRecord checks and stores a copy. The day is edited through a
 * date picker held to January, so the day and the InMonth choice are converted by hand, while the
 * month goes through FForm.
 */
#include "services/AdvPlanMaturityDlg.h"

#include "core/base/Calendar.h"
#include "core/rules/AgendaTexts.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/TabDialog.h"
#include "db/Transaction.h"
#include "services/AdvPlanMaturityRules.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The day picker shows the days of January of the current year.
QDate DayPickerMonth()
{
    return QDateFromDate(StartOfYear(TodayDate()));
}
} // namespace

TdlgAdvPlanMaturity::TdlgAdvPlanMaturity(QWidget *parent) : TfrmTab(parent)
{
    setObjectName(QStringLiteral("dlgAdvPlanMaturity"));
    SetActionCaptions(QStringLiteral("Nová splatnosť"), QStringLiteral("Upraviť splatnosť"),
                      QStringLiteral("Vymazať splatnosť"));
    QToolBar *toolBar = ActionToolBar(pnlForm, QStringLiteral("tbarAdvPlanMaturity"), {actnNew, actnEdit, actnDelete});

    vst = new TTreeList(pnlForm);
    vst->setObjectName(QStringLiteral("vst"));
    vst->SetColumns({TTreeColumn{QString(), 110}, TTreeColumn{QString(), 200}});
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        // The index is valid only for the Rules that the tree was filled from, so the two must
        // always be refilled together.
        const TAdvPlanMaturityRec &rule = Rules[data.Index];
        return column == 0 ? AdvPlanMaturityFromText(rule) : AdvPlanMaturityDueText(rule);
    });
    TreePopup(this, vst, QStringLiteral("popupVst"), {actnNew, actnEdit, actnDelete});

    grpbxAdvPlanMaturity = new QGroupBox(QStringLiteral("Predpisy záloh"), pnlForm);
    grpbxAdvPlanMaturity->setObjectName(QStringLiteral("grpbxAdvPlanMaturity"));
    TFormGrid grid(grpbxAdvPlanMaturity);
    dtFromDate = grid.Date("dtFromDate", QStringLiteral("Platné"), KFromMonthFormat, 0);
    lbFromDate = grid.LabelOf(dtFromDate);
    dtMaturityDay = grid.Date("dtMaturityDay", QStringLiteral("Splatnosť"), QStringLiteral("'do' d'. dňa'"), 1);
    lbMaturityDay = grid.LabelOf(dtMaturityDay);
    dtMaturityDay->setCalendarPopup(false);
    // With wrapping, stepping up from 31 gives 1 and stepping down from 1 gives 31.
    dtMaturityDay->setWrapping(true);
    // January 1 plus 30 days is January 31, so the range offers the days 1 to 31 and stays within
    // one month.
    dtMaturityDay->setDateRange(DayPickerMonth(), DayPickerMonth().addDays(30));
    cboxInMonth = new QComboBox(grpbxAdvPlanMaturity);
    grid.Field(cboxInMonth, "cboxInMonth", QString(), 1, 2);
    // The ids 1 and 0 stand for InMonth true and false; ShowRecord and SaveRecord rely on them.
    ComboAddItem(cboxInMonth, AdvanceDueModeText(true), 1);
    ComboAddItem(cboxInMonth, AdvanceDueModeText(false), 0);
    grid.Layout()->setColumnStretch(3, 1);
    // Room for the widest month and day with the picker's buttons.
    const int pickerWidth = dtFromDate->fontMetrics().horizontalAdvance(QStringLiteral("od 12 / 2012")) + 48;
    dtFromDate->setMinimumWidth(pickerWidth);
    dtMaturityDay->setMinimumWidth(pickerWidth);

    FForm.Month(dtFromDate, lbFromDate, &TAdvPlanMaturityRec::FromDate);
    // These two editors are not part of FForm, so their tracking and their link to the record's
    // fields are set up here.
    TrackEditor(dtMaturityDay);
    TrackEditor(cboxInMonth);
    BindField(&TAdvPlanMaturityRec::MaturityDay, dtMaturityDay, [this] { return lbMaturityDay->text(); });
    // The combo has no caption of its own and shares the label of the day beside it.
    BindField(&TAdvPlanMaturityRec::InMonth, cboxInMonth, [this] { return lbMaturityDay->text(); });

    auto *layout = new QVBoxLayout(pnlForm);
    layout->addWidget(toolBar);
    layout->addWidget(vst, 1);
    layout->addWidget(grpbxAdvPlanMaturity);
    layout->addWidget(pnlOkCancel);
    pnlForm->setMinimumWidth(toolBar->sizeHint().width() + 24);
    WatchTree(vst);
    EditorFor(nkAdvPlanMaturity, {grpbxAdvPlanMaturity});
    DeleteQuestion(nkAdvPlanMaturity, QStringLiteral("Naozaj chcete vymazať túto splatnosť?"), 1);
    // A month can hold one rule; naming the constraint ties a duplicate month to the FromDate
    // field.
    SetConstraintFields({{"UN_ADVPLANMATURITIES_FROMDATE", &TAdvPlanMaturityRec::FromDate}});
}

void TdlgAdvPlanMaturity::Activate()
{
    // The limit is renewed at each activation, before the base activates the tab. NewRecord also
    // reads it back through MaxDate when it proposes a month.
    dtFromDate->SetMaxDate(LastPickableMonth());
    TfrmTab::Activate();
}

void TdlgAdvPlanMaturity::Reload(int SelectId)
{
    ReloadTree(
        SelectId,
        [this] {
            GetAdvPlanMaturities(&Rules);
            // The position in Rules is stored with each row beside the id: the id finds a rule
            // again after a reload, the index reaches its record.
            for (size_t i = 0; i < Rules.size(); ++i)
                vst->AddChild(NoNode, {nkAdvPlanMaturity, Rules[i].AdvPlanMaturityId, static_cast<int32_t>(i)});
        },
        ReloadLastRow);
}

void TdlgAdvPlanMaturity::LoadRecord()
{
    // When the current row is not a rule, an empty record replaces the earlier one, so the editors
    // do not keep old values.
    Rule = CurrentKind == nkAdvPlanMaturity ? Rules[SelectedKey.Index] : TAdvPlanMaturityRec{};
}

void TdlgAdvPlanMaturity::NewRecord()
{
    // Whether a rule is selected decides the proposed month: the next month if one is, the start
    // of the year if not.
    Rule = NewAdvPlanMaturity(SelectedKey.Kind == nkAdvPlanMaturity, TodayDate(), dtFromDate->MaxDate());
    CurrentKind = nkAdvPlanMaturity;
}

void TdlgAdvPlanMaturity::ShowRecord()
{
    FForm.Show(Rule);
    // The clamp keeps the picker inside its range: a stored 0 would show as 1 and a 40 as 31. A
    // day of 25 becomes January 1 plus 24 days, January 25.
    const int day = std::clamp(Rule.MaturityDay, 1, 31);
    dtMaturityDay->setDate(DayPickerMonth().addDays(day - 1));
    ComboSelectId(cboxInMonth, Rule.InMonth ? 1 : 0, true);
}

void TdlgAdvPlanMaturity::FocusForNew()
{
    dtFromDate->setFocus();
}

void TdlgAdvPlanMaturity::FocusForEdit()
{
    dtMaturityDay->setFocus();
}

bool TdlgAdvPlanMaturity::SaveRecord()
{
    // Works on a copy, so a refused check or a failed write leaves Rule unchanged.
    TAdvPlanMaturityRec rule = Rule;
    if (const TCheckResult refusal = FForm.Read(rule))
        return Refuse(*refusal);
    // Reverses ShowRecord: only the day of the January date counts, its month and year are
    // dropped.
    rule.MaturityDay = dtMaturityDay->date().day();
    rule.InMonth = ComboSelectedId(cboxInMonth) == 1;
    if (const TCheckResult refusal = CheckAdvPlanMaturity(rule))
        return Refuse(*refusal);
    // The lambda takes the rule by reference because inserting writes the new id into it. The
    // Reload below needs that id to select the new row.
    if (!WriteInTransaction([&](TTransaction &tx) { WriteAdvPlanMaturity(tx, rule); }))
        return false;
    Rule = rule;
    Reload(rule.AdvPlanMaturityId);
    return true;
}

void TdlgAdvPlanMaturity::DeleteRecord()
{
    // The delete works on its own copy of the record, and the list is reloaded only when the
    // transaction succeeded.
    const TAdvPlanMaturityRec rule = Rule;
    if (WriteInTransaction([&](TTransaction &tx) { DeleteAdvPlanMaturity(&tx, rule); }))
        Reload(ReloadAfterDelete);
}

void TdlgAdvPlanMaturity::UpdateControls()
{
    TfrmTab::UpdateControls();
    // The three editors accept input only while Modified is set; otherwise they just display the
    // selected rule.
    SetDatePickerReadOnly(dtFromDate, !Modified);
    SetDatePickerReadOnly(dtMaturityDay, !Modified);
    SetComboReadOnly(cboxInMonth, !Modified);
    // This can only narrow what the base class allowed, so it has to come after the base call:
    // deleting also requires the focus to be in the tree.
    actnDelete->setEnabled(actnDelete->isEnabled() && vst->hasFocus());
}

void ShowAdvPlanMaturities(QWidget *parent)
{
    TTabDialog dialog(new TdlgAdvPlanMaturity, QStringLiteral("Splatnosť predpisov záloh"), parent);
    dialog.exec();
}
