#include "receivables/liabilities/LiabilitiesTab.h"

#include "core/rules/CurrencyFormat.h"
#include "core/rules/DocNumbering.h"
#include "core/rules/journal/PostingRules.h"
#include "core/rules/renumbering/Renumbering.h"
#include "core/state/DbSettings.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ActionBars.h"
#include "core/ui/Colors.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/CurrencyColors.h"
#include "core/ui/ListHeader.h"
#include "core/ui/MessageBox.h"
#include "db/DbError.h"
#include "db/Transaction.h"
#include "receivables/documents/DocumentTabLook.h"
#include "receivables/documents/DocumentToolBar.h"
#include "receivables/liabilities/LiabilityDlg.h"
#include "receivables/liabilities/LiabilityForm.h"
#include "receivables/liabilities/LiabilityWriter.h"
#include "receivables/partners/PartnersDlg.h"
#include "receivables/reports/LiabilitiesReportDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QColor KPaleRed = DocumentPaleRed();
const QColor KPaymentBack = DocumentPaymentBack();
const QColor KPaidBack = DocumentPaidBack();
const QColor KFirstColumnBack = DocumentFirstColumnBack();
const QColor KInvoiceBack = ColorFromBgr(0xFFF9F5);
const QColor KGreyText = DocumentGreyText();
const QColor KWarning = DocumentWarningText();

} // namespace

TLiabilitiesTab::TLiabilitiesTab(const TLiabilityMode &mode, QWidget *parent)
    : TfrmTab(parent), Mode(mode), Today(DateFromQDate(QDate::currentDate()))
{
    setObjectName(QLatin1String(mode.TabName));
    SetActionCaptions(QStringLiteral("Nový záväzok"), QStringLiteral("Upraviť záväzok"),
                      QStringLiteral("Vymazať záväzok"));
    disconnect(actnNew, nullptr, this, nullptr);
    disconnect(actnEdit, nullptr, this, nullptr);
    connect(actnNew, &QAction::triggered, this, [this] { NewLiability(0); });
    connect(actnEdit, &QAction::triggered, this, &TLiabilitiesTab::EditLiability);
    actnEdit->setShortcut(Qt::Key_Return);
    actnCopy = NewAction(pnlForm, "actnCopy", QStringLiteral("Kópia zo záväzku"), QStringLiteral("edit-copy"));
    actnCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Insert));
    connect(actnCopy, &QAction::triggered, this, &TLiabilitiesTab::CopyLiability);
    const TReportActions reports = NewReportActions(pnlForm);
    actnPreview = reports.Preview;
    actnPrint = reports.Print;
    connect(actnPreview, &QAction::triggered, this, [this] { OpenReport(TReportMode::Preview); });
    connect(actnPrint, &QAction::triggered, this, [this] { OpenReport(TReportMode::Print); });
    actnSortByDate = NewAction(pnlForm, "actnSortByDate", QStringLiteral("Zotriediť záväzky podľa dátumu"));
    connect(actnSortByDate, &QAction::triggered, this, &TLiabilitiesTab::SortByDate);
    auto *functions = new QMenu(pnlForm);
    functions->setObjectName(QStringLiteral("popupFunctions"));
    functions->addAction(actnSortByDate);
    tbtnFunctions = FunctionsButton(pnlForm, functions);

    const std::vector<QAction *> others{actnCopy, actnEdit, actnDelete, actnPreview, actnPrint};
    TDocumentToolBar bar;
    if (Mode.DoubleEntry) {
        actnNewInvoice = NewAction(pnlForm, "actnNewInvoice", QStringLiteral("Prijatá faktúra"));
        actnNewOther = NewAction(pnlForm, "actnNewOther", QStringLiteral("Iný záväzok"));
        connect(actnNewInvoice, &QAction::triggered, this, [this] { NewLiability(KReceivedInvoice); });
        connect(actnNewOther, &QAction::triggered, this, [this] { NewLiability(KOtherLiability); });
        bar = TwinDocumentToolBar(pnlForm, QStringLiteral("tbarLiabilities"),
                                  {QStringLiteral("Nový záväzok"), actnNewInvoice, actnNewOther,
                                   QStringLiteral("Prijatá &faktúra"), QStringLiteral("Iný &záväzok")},
                                  others);
        popupNew = bar.PopupNew;
        btnNewInvoice = bar.NewInvoice;
        btnNewOther = bar.NewOther;
    } else {
        bar = SingleDocumentToolBar(pnlForm, QStringLiteral("tbarLiabilities"), actnNew, others);
    }
    QToolBar *toolBar = bar.ToolBar;
    toolBar->addWidget(tbtnFunctions);
    btnPartners = DocumentPartnersButton(this, [this] {
        ShowPartners(this, -1);
        FillPartnerFilter();
    });
    toolBar->addWidget(btnPartners);

    const TDocumentFilterBar filter = NewDocumentFilterBar("cboxService");
    pnlFilter = filter.Bar;
    cboxEntryType = filter.EntryType;
    cboxPartner = filter.Partner;
    cboxService = filter.Third;
    btnCancelFilter = filter.Cancel;
    ComboAddItem(cboxEntryType, QStringLiteral("Všetky záväzky"), lfAll);
    if (Mode.DoubleEntry) {
        ComboAddItem(cboxEntryType, QStringLiteral("Prijaté faktúry"), lfReceivedInvoices);
        ComboAddItem(cboxEntryType, QStringLiteral("Iné záväzky"), lfOtherLiabilities);
    }
    ComboAddItem(cboxEntryType, QStringLiteral("Neuhradené"), lfUnpaid);
    ComboAddItem(cboxEntryType, QStringLiteral("Neuhr. po splatn."), lfOverdue);
    ComboAddItem(cboxEntryType, QStringLiteral("Uhradené"), lfPaid);
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxService}) {
        connect(combo, &QComboBox::activated, this, [this] {
            UpdateFilterLook();
            Reload(ReloadNoRow);
        });
    }
    connect(btnCancelFilter, &QPushButton::clicked, this, &TLiabilitiesTab::CancelFilter);
    WatchDocumentFilterFocus({cboxEntryType, cboxPartner, cboxService}, [this] { UpdateFilterLook(); });

    lbTitle = DocumentTitleStrip(QStringLiteral("ZÁVÄZKY"));

    vst = NewDocumentTree(pnlForm);
    std::vector<TTreeColumn> columns;
    for (int i = 0; i < 9; ++i) {
        const TLiabilityColumn shown = Mode.Columns[i];
        const bool amount = shown == TLiabilityColumn::Payment || shown == TLiabilityColumn::Paid ||
                            shown == TLiabilityColumn::Remaining;
        const bool date = shown == TLiabilityColumn::IssueDate || shown == TLiabilityColumn::MaturityDate;
        columns.push_back(DocumentColumn(Mode.Captions[i], amount, date));
    }
    Header = new TListHeader(vst, 2);
    vst->SetColumns(columns);
    Header->SetSortCaptionColor(KWarning);
    connect(Header, &TListHeader::SortRequested, this, &TLiabilitiesTab::SortBy);
    vst->SetOnGetText([this](const TNodeData &data, int column) {
        return LiabilityCellText(LiabilityList[data.Index], Mode.Columns[column], Mode, Partners);
    });
    vst->SetOnGetLook([this](const TNodeData &data, int column, TCellLook &look) { CellLook(data, column, look); });
    TreePopup(
        this, vst, QStringLiteral("popupVst"),
        {popupNew ? popupNew->menuAction() : actnNew, actnCopy, actnEdit, actnDelete, nullptr, actnPreview, actnPrint});

    auto *totals = new QHBoxLayout;
    lbTotal = DocumentTotalLabel("lbTotal");
    lbPaid = DocumentTotalLabel("lbPaid");
    lbUnpaid = DocumentTotalLabel("lbUnpaid");
    if (Mode.DoubleEntry) {
        totals->addWidget(btnNewInvoice);
        totals->addWidget(btnNewOther);
    }
    totals->addStretch();
    const char *captions[] = {Mode.DoubleEntry ? "Spolu:" : "Záväzky:", "Uhradené:", "Neuhradené:"};
    QLabel *values[] = {lbTotal, lbPaid, lbUnpaid};
    for (int i = 0; i < 3; ++i) {
        totals->addWidget(new QLabel(QString::fromUtf8(captions[i])));
        totals->addWidget(values[i]);
    }

    LayDocumentTab(pnlForm, toolBar, pnlFilter, lbTitle, vst, totals);
    pnlOkCancel->hide(); // the liability dialog edits, not the tab
    WatchTree(vst);
    DeleteQuestion(nkLiability, QStringLiteral("Naozaj chcete vymazať tento záväzok?"), Mode.ConfirmColumn);
    vst->installEventFilter(this);
}

TLiabilitiesTab *NewLiabilitiesTab(bool isSingleEntry, QWidget *parent)
{
    if (isSingleEntry)
        return new TfrmLiabilities(parent);
    return new TfrmDLiabilities(parent);
}

void TLiabilitiesTab::FillPartnerFilter()
{
    const int kept = ComboSelectedId(cboxPartner);
    GetPartners(&Partners);
    cboxPartner->clear();
    ComboAddItem(cboxPartner, QStringLiteral("Všetci partneri"), 0);
    for (const auto &p : Partners)
        ComboAddItem(cboxPartner, p.Name, p.PartnerId);
    ComboSelectId(cboxPartner, kept, true);
    vst->Repaint();
}

void TLiabilitiesTab::Activate()
{
    GetPartners(&Partners);
    cboxPartner->clear();
    ComboAddItem(cboxPartner, QStringLiteral("Všetci partneri"), 0);
    for (const auto &p : Partners)
        ComboAddItem(cboxPartner, p.Name, p.PartnerId);
    if (Mode.DoubleEntry)
        GetAccountPlans(&AccountPlans);
    GetServices(&Services);
    cboxService->clear();
    ComboAddItem(cboxService, QStringLiteral("Všetky služby"), 0);
    for (const auto &s : Services)
        ComboAddItem(cboxService, s.Name, s.ServiceId);
    UpdateFilterLook();
    FSortColumn = 0;
    Header->SetSortColumn(0);
    TfrmTab::Activate();
}

TLiabilityFilter TLiabilitiesTab::Filter() const
{
    return {std::max(0, ComboSelectedId(cboxEntryType)), std::max(0, ComboSelectedId(cboxPartner)),
            std::max(0, ComboSelectedId(cboxService))};
}

void TLiabilitiesTab::Reload(int SelectId)
{
    if (SelectId == ReloadOnActivate)
        SelectId = ReloadKeepSelection;
    ReloadTree(SelectId, [this] {
        ReadLiabilitiesWithPayments(Mode, LiabilityList, PaymentEntries);
        TLiabilityListing listing = ListLiabilities(LiabilityList, Filter(), Today);
        Totals = listing.Totals;
        SortLiabilityRows(listing.Rows, LiabilityList, Mode.Columns[FSortColumn], Mode, Partners);
        FLineBelow.clear();
        const TLiabilityColumn sortedBy = Mode.Columns[FSortColumn];
        for (size_t i = 0; i + 1 < listing.Rows.size(); ++i) {
            const TLiabilityRec &a = LiabilityList[listing.Rows[i]], &b = LiabilityList[listing.Rows[i + 1]];
            const bool yearChanges = YearOf(a.IssueDate) != YearOf(b.IssueDate);
            const bool typeChanges = a.VoucherTypeId != b.VoucherTypeId;
            if ((sortedBy == TLiabilityColumn::IssueDate && yearChanges) ||
                (sortedBy == TLiabilityColumn::Number && (Mode.DoubleEntry ? typeChanges : yearChanges)))
                FLineBelow.insert(listing.Rows[i]);
        }
        for (int row : listing.Rows)
            vst->AddChild(NoNode, {nkLiability, LiabilityList[row].LiabilityId, static_cast<int32_t>(row)});
    });
    RefreshTotals();
}

void TLiabilitiesTab::RefreshTotals()
{
    vst->Repaint();
    ShowDocumentTotals(lbTotal, lbPaid, lbUnpaid, Totals, *this);
}

void TLiabilitiesTab::CellLook(const TNodeData &data, int column, TCellLook &look) const
{
    const TLiabilityRec &l = LiabilityList[data.Index];
    const TLiabilityColumn shown = Mode.Columns[column];
    QColor back = palette().base().color();
    if (shown == TLiabilityColumn::Partner || shown == TLiabilityColumn::Remaining)
        back = UnpaidCellBack(l, back);
    else if (shown == TLiabilityColumn::Payment)
        back = KPaymentBack;
    else if (shown == TLiabilityColumn::Paid)
        back = KPaidBack;
    if (Mode.DoubleEntry && column == 0) {
        back = l.VoucherTypeId == KReceivedInvoice ? KInvoiceBack : KFirstColumnBack;
        look.TextColor = ShadedColor(back, -170);
    } else if (column == FSortColumn)
        back = ShadedColor(back, -10);
    else if (column == 0 && FSortColumn != 0)
        back = ShadedColor(KFirstColumnBack, -5);
    look.Background = back;
    const QColor text = palette().text().color();
    switch (shown) {
    case TLiabilityColumn::Description:
        if (!IsDateInOpenedYearBeforeEnd(l.FromPeriod))
            look.TextColor = KGreyText;
        break;
    case TLiabilityColumn::IssueDate:
        if (Mode.DoubleEntry && !(l.IssueDate >= YearStart && l.IssueDate <= YearEnd))
            look.TextColor = KGreyText;
        break;
    case TLiabilityColumn::Payment:
    case TLiabilityColumn::Paid:
        look.TextColor = CurrencyColorForDate(text, l.IssueDate);
        break;
    case TLiabilityColumn::Remaining:
        look.TextColor = CurrencyColorForDate(KWarning, l.IssueDate);
        break;
    default:
        break;
    }
    const int lines[] = {Mode.ColumnOf(TLiabilityColumn::Description), Mode.ColumnOf(TLiabilityColumn::Payment),
                         Mode.ColumnOf(TLiabilityColumn::MaturityDate)};
    const int *endLines = lines + 3;
    if (std::find(lines, endLines, column) != endLines) {
        look.LineRight = true;
        look.LineColor = ShadedColor(QColor(160, 160, 160), -10);
    }
    if (FLineBelow.count(data.Index)) {
        look.LineBelow = true;
        look.LineColor = ShadedColor(QColor(0xC0, 0xC0, 0xC0), 5);
    }
    if (shown == TLiabilityColumn::Description && Mode.DoubleEntry)
        look.Hint = JournalLineCaption(
            JournalEntryText(l.PurposeId, l.VoucherTypeId, 0, AccountPlans, l.FromPeriod, l.IssueDate), l.IssueDate);
    if (shown == TLiabilityColumn::Payment) {
        const double sum = SumForIdInList(l.VoucherNr, l.VoucherTypeId, LiabilityList);
        if (sum != NullAmount)
            look.Hint = QStringLiteral("Doklad:   ") + Mode.NumberText(l) + QStringLiteral("\r\n Spolu:    ") +
                        FormatConvertedAmount(l.IssueDate, sum);
    }
}

void TLiabilitiesTab::SortBy(int column)
{
    FSortColumn = column;
    Header->SetSortColumn(column);
    Reload(ReloadKeepSelection);
}

void TLiabilitiesTab::LoadRecord()
{
    Liability = CurrentKind == nkLiability ? LiabilityList[SelectedKey.Index] : TLiabilityRec{};
}

void TLiabilitiesTab::NewRecord()
{
    Liability = PrepareNewLiability(Today, 0);
    CurrentKind = nkLiability;
}

bool TLiabilitiesTab::SaveRecord()
{
    Reload(Liability.LiabilityId);
    return true;
}

void TLiabilitiesTab::NewLiability(int32_t voucherTypeId)
{
    NewRecord();
    Liability.VoucherTypeId = voucherTypeId;
    OpenDialog();
}

void TLiabilitiesTab::CopyLiability()
{
    if (CurrentKind != nkLiability)
        return;
    Liability = PrepareCopyOfLiability(LiabilityList[SelectedKey.Index], Today);
    OpenDialog();
}

void TLiabilitiesTab::EditLiability()
{
    if (SelectedKey.Kind != nkLiability)
        return;
    CurrentKind = nkLiability;
    LoadRecord();
    OpenDialog();
}

void TLiabilitiesTab::OpenDialog()
{
    TLiabilityDlg dialog(Mode, Liability, LiabilityList, this);
    const bool stored = dialog.exec() == QDialog::Accepted;
    if (stored) {
        Liability = dialog.Liability;
        SetModified(true);
        btnOKClick();
    } else
        btnCancelClick();
    FillPartnerFilter();
    UpdateControls();
}

bool TLiabilitiesTab::ConfirmDelete()
{
    return TfrmTab::ConfirmDelete();
}

void TLiabilitiesTab::FitColumns(int width)
{
    FitDocumentColumns(*vst, Mode.ColumnOf(TLiabilityColumn::Partner), Mode.ColumnOf(TLiabilityColumn::Description),
                       width);
}

bool TLiabilitiesTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == vst && event->type() == QEvent::Resize)
        FitColumns(static_cast<QResizeEvent *>(event)->size().width() - 2 * vst->frameWidth());
    return TfrmTab::eventFilter(watched, event);
}

void TLiabilitiesTab::DeleteRecord()
{
    const TLiabilityRec liability = LiabilityList[SelectedKey.Index];
    const auto inUse = [this](const TDbError &error) {
        const QString message = LiabilityInUseMessage(error, Mode);
        if (!message.isEmpty())
            ShowDeleteRefused(message);
        return !message.isEmpty();
    };
    if (WriteInTransaction([&](TTransaction &tx) { DeleteLiability(&tx, liability); }, inUse))
        Reload(ReloadAfterDelete);
}

void TLiabilitiesTab::UpdateControls()
{
    TfrmTab::UpdateControls();
    const bool locked = IsLockedYear;
    const bool current = SelectedKey.Kind == nkLiability && vst->Selected() != NoNode;
    const TLiabilityRec *l = current ? &LiabilityList[SelectedKey.Index] : nullptr;
    actnNew->setEnabled(!locked);
    if (actnNewInvoice) {
        actnNewInvoice->setEnabled(!locked);
        actnNewOther->setEnabled(!locked);
        btnNewInvoice->setEnabled(!locked);
        btnNewOther->setEnabled(!locked);
    }
    tbtnFunctions->setEnabled(!locked);
    actnSortByDate->setEnabled(!locked && SortByDateAllowed);
    actnCopy->setEnabled(!locked && current);
    actnEdit->setEnabled(current);
    actnDelete->setEnabled(!locked && current && (DbSettings.IsFirstYear || l->FromPeriod >= YearStart));
    actnPreview->setEnabled(!LiabilityList.empty());
    actnPrint->setEnabled(!LiabilityList.empty());
    btnCancelFilter->setEnabled(Filter().Type != 0 || Filter().PartnerId != 0 || Filter().ServiceId != 0);
}

void TLiabilitiesTab::UpdateFilterLook()
{
    ShowDocumentFilterLook({cboxEntryType, cboxPartner, cboxService}, pnlFilter, btnCancelFilter);
}

void TLiabilitiesTab::CancelFilter()
{
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxService})
        combo->setCurrentIndex(0);
    UpdateFilterLook();
    Reload(ReloadKeepSelection);
}

void TLiabilitiesTab::SortByDate()
{
    TTransaction tx;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TRenumbered result =
        SortAndRenumberLiabilities(&tx, Partners, LiabilityList, [this] { Reload(ReloadKeepSelection); });
    QApplication::restoreOverrideCursor();
    if (!result.Text.isEmpty())
        ShowInformation(result.Text, QStringLiteral("Informácia"), this);
}

void TLiabilitiesTab::OpenReport(TReportMode mode)
{
    QStringList texts;
    for (QComboBox *combo : {cboxEntryType, cboxPartner, cboxService})
        if (combo->currentIndex() > 0)
            texts << combo->currentText();
    TfrxLiabilities dialog(mode, Mode, {&Partners, &PaymentEntries, &LiabilityList, Filter(), texts, Today}, this);
    dialog.exec();
}
