/*
 * Fills the shared tab of issued documents with penalty notices: their columns, type filter,
 * totals, colours, viewing and deletion. ReadDocuments loads Penalties, and the rows, the filter,
 * the order and the totals refer to its notices by index, so an index is valid only for the list
 * it was made from. LoadRecord copies the selected notice and its receivable into CurrentPenalty
 * and PenaltyReceivable, which the viewing and deleting methods then use, so it has to run first
 * for the current selection.
 */
#include "receivables/penalization/PenaltiesTab.h"

#include "core/base/AmountFormat.h"
#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocumentLookups.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/CurrencyColors.h"
#include "receivables/penalization/PenaltyDlg.h"
#include "receivables/penalization/listing/IssuedDocsList.h"
#include "receivables/penalization/listing/PenalDeletion.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// The trailing hex values list the bytes blue first, while QColor takes red first: $E2E9FF is red
// FF, green E9, blue E2.
const QColor KIssuedColor(0xFF, 0xE9, 0xE2);  // $E2E9FF
const QColor KForgivenTint(0xE4, 0xFE, 0xE5); // $E5FEE4

QString NoticeDayText(TDateTime date)
{
    return QDateFromDate(date).toString(QStringLiteral("dd.MM.yyyy"));
}

// An invalid background, as QColor() gives, makes a plain title; a valid one makes a coloured,
// right-aligned field for an amount.
QLabel *NoticeTotalLabel(QWidget *parent, const char *name, const QString &text, const QColor &background)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    if (background.isValid()) {
        // Without this the label would not paint its own Window colour.
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, background);
        label->setPalette(palette);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(100);
    }
    return label;
}

} // namespace

TfrmPenalties::TfrmPenalties(QWidget *parent) : TfrmIssuedDocsTab(nkPenalty, QStringLiteral("PENÁLE"), parent)
{
    setObjectName(QStringLiteral("frmPenalties"));
    SetActionCaptions(QStringLiteral("Nové penále"), QStringLiteral("Upraviť penále"),
                      QStringLiteral("Vymazať penále"));
    // The numbers are the type codes that come back as typeFilter in IsListed and go on to
    // IsNoticeListed, so they must match what that function tests.
    ComboAddItem(cboxEntryType, QStringLiteral("Všetky penále"), 0);
    ComboAddItem(cboxEntryType, QStringLiteral("Vystavené"), 9);
    ComboAddItem(cboxEntryType, QStringLiteral("Odpustené"), 10);
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    vst->SetColumns({TTreeColumn{QStringLiteral("Dátum"), 90}, TTreeColumn{QStringLiteral("Vlastník"), 220},
                     TTreeColumn{QStringLiteral("Odo dňa"), 80}, TTreeColumn{QStringLiteral("Ku dňu"), 80},
                     TTreeColumn{QStringLiteral("Vystavené penále"), 90, right},
                     TTreeColumn{QStringLiteral("Odpustené penále"), 90, right}});
    vst->SetCutFillColumn(1); // the owners' names in the width left, a longer one cut with "…"
    // The index is checked because the tree may ask about a node that has no notice in Penalties;
    // such a cell stays empty.
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        return data.Index >= 0 && static_cast<size_t>(data.Index) < Penalties.size()
                   ? CellText(Penalties[static_cast<size_t>(data.Index)], column)
                   : QString();
    });
    pnlPenaltyTitle = NoticeTotalLabel(pnlBottom, "pnlPenaltyTitle", QStringLiteral("Vystavené:"), QColor());
    pnlPenalty = NoticeTotalLabel(pnlBottom, "pnlPenalty", QString(), KIssuedColor);
    pnlForgivenPenaltyTitle =
        NoticeTotalLabel(pnlBottom, "pnlForgivenPenaltyTitle", QStringLiteral("Odpustené:"), QColor());
    pnlForgivenPenalty = NoticeTotalLabel(pnlBottom, "pnlForgivenPenalty", QString(), KForgivenTint);
    auto *totals = new QHBoxLayout(pnlBottom);
    totals->addWidget(pnlPenaltyTitle);
    totals->addWidget(pnlPenalty);
    totals->addWidget(pnlForgivenPenaltyTitle);
    totals->addWidget(pnlForgivenPenalty);
    totals->addStretch();
}

void TfrmPenalties::ReadDocuments()
{
    GetPenalties(&Penalties);
}

bool TfrmPenalties::IsListed(int index, int32_t ownerFilter, int typeFilter) const
{
    return IsNoticeListed(Penalties[static_cast<size_t>(index)], ownerFilter, typeFilter);
}

std::vector<int> TfrmPenalties::Ordered(const std::vector<int> &listed) const
{
    // The owner's text is passed as a function, the same OwnerText that fills column 1, so sorting
    // can follow the names the user sees.
    return NoticeOrder(Penalties, listed, SortColumn(), [this](int32_t id) { return OwnerText(id); });
}

void TfrmPenalties::AfterRebuild(const std::vector<int> &listed)
{
    // Only the listed notices are added up, so the totals change with the filters.
    const TNoticeTotals totals = NoticeTotals(Penalties, listed, YearStart);
    const QColor color = CurrencyColorForDate(QApplication::palette().color(QPalette::WindowText), YearStart);
    for (auto [label, amount] :
         {std::pair{pnlPenalty, totals.Issued}, std::pair{pnlForgivenPenalty, totals.Forgiven}}) {
        label->setText(FormatConvertedAmount(YearStart, amount));
        // Starts from the label's own palette, so the background set by NoticeTotalLabel survives
        // the change of the text colour.
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, color);
        label->setPalette(palette);
    }
}

QString TfrmPenalties::CellText(const TPenaltyRec &p, int column) const
{
    switch (column) {
    case 0:
        return NoticeDayText(p.IssueDate);
    case 1:
        return OwnerText(p.OwnerId);
    case 2:
        return NoticeDayText(p.CalcFromDate);
    case 3:
        return NoticeDayText(p.CalcToDate);
    case 4:
        // The one amount of a notice goes to one of two columns: a forgiven penalty of 12.50
        // leaves column 4 empty and appears in column 5, an issued one the other way round.
        return p.IsForgiven ? QString() : FormatAmountN(2, p.Penalty);
    default:
        return p.IsForgiven ? FormatAmountN(2, p.Penalty) : QString();
    }
}

void TfrmPenalties::LoadRecord()
{
    // Both records are cleared before the selection is tested, so with no valid penalty selected
    // nothing of the previous one remains. The id -1 marks that there is no receivable.
    CurrentPenalty = TPenaltyRec{};
    PenaltyReceivable = TReceivableRec{};
    PenaltyReceivable.ReceivableId = -1;
    if (SelectedKey.Kind != nkPenalty || SelectedKey.Index < 0 ||
        static_cast<size_t>(SelectedKey.Index) >= Penalties.size())
        return;
    CurrentPenalty = Penalties[static_cast<size_t>(SelectedKey.Index)];
    FindReceivableByPenalty(CurrentPenalty.PenaltyId, Receivables, PenaltyReceivable);
}

void TfrmPenalties::ShowDocument()
{
    TdlgPenalty dialog(this);
    dialog.OwnerName = OwnerName(CurrentPenalty.OwnerId);
    dialog.Penalty = CurrentPenalty;
    dialog.exec();
    // Called however the dialog was closed; its result is not looked at.
    EndEdit();
}

QString TfrmPenalties::DeleteRefusal() const
{
    // The whole list is passed, not just the listed rows, so the decision does not depend on the
    // filters set.
    return PenaltyDeleteRefusal(CurrentPenalty, Penalties, PenaltyReceivable, {YearStart, DbSettings.IsFirstYear});
}

QString TfrmPenalties::DeleteQuestionText() const
{
    return PenaltyListDeleteQuestion(OwnerName(CurrentPenalty.OwnerId), CurrentPenalty, PenaltyReceivable);
}

void TfrmPenalties::DeleteDocument(TTransaction &tx)
{
    // Works in the caller's transaction and leaves the commit to it.
    DeletePenalty(&tx, CurrentPenalty);
}

void TfrmPenalties::DocumentLook(int index, int column, TCellLook &look) const
{
    // The index is not checked here, so the caller must pass one that is valid in Penalties.
    const TPenaltyRec &p = Penalties[static_cast<size_t>(index)];
    if (column == 4 && !p.IsForgiven)
        look.Background = KIssuedColor;
    if (column == 5 && p.IsForgiven)
        look.Background = KForgivenTint;
    // Assigned for every cell, so a line is also switched off: it stands after the owner and after
    // the "Ku dňu" date, setting the groups of columns apart.
    look.LineRight = column == 1 || column == 3;
}
