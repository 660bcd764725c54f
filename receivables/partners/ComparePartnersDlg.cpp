/*
 * Shows two partner records side by side and turns the button pressed into an answer. The memos
 * and the label column are separate widgets that line up only because they share line order, line
 * count and top offset. Both choice buttons lead to Decide, which stores the answer before closing
 * the dialog; cancelling stores nothing and leaves the answer at its initial value.
 * AskDuplicatePartner wraps the whole exchange in one call.
 */
#include "receivables/partners/ComparePartnersDlg.h"

#include "receivables/partners/PartnerImportTexts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QVBoxLayout>

namespace {
const QStringList &RowLabels()
{
    // The order must match the lines of PartnerComparisonLines, since a label is tied to its value
    // by position alone. The count also sets the height of the memos.
    static const QStringList labels = {
        QStringLiteral("Názov"), QStringLiteral("IČO, DIČ"),   QStringLiteral("Ulica č."), QStringLiteral("Mesto"),
        QStringLiteral("PSČ"),   QStringLiteral("Číslo účtu"), QStringLiteral("Zástupca"), QStringLiteral("Telefón"),
        QStringLiteral("Mobil"), QStringLiteral("E-mail"),     QStringLiteral("Poznámka")};
    return labels;
}

// A read-only memo of the partner's lines, as high as the row labels.
QPlainTextEdit *PartnerMemo(QWidget *parent, const char *name, const TPartnerRec &partner)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    // A wrapped line would take two rows and push the following values away from their labels, so
    // long values scroll sideways instead.
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(PartnerComparisonLines(partner).join(QLatin1Char('\n')));
    const int lines = static_cast<int>(RowLabels().size());
    memo->setMinimumWidth(memo->fontMetrics().averageCharWidth() * 34);
    // Room for all the lines, plus the frame and the document margin at top and bottom and 4
    // pixels to spare. With a line spacing of 16, a frame of 1 and a margin of 4, 11 lines need
    // 176 + 2 + 8 + 4 = 190 pixels.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * lines + 2 * memo->frameWidth() +
                         static_cast<int>(2 * memo->document()->documentMargin()) + 4);
    return memo;
}

QLabel *ColumnHeading(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

TdlgComparePartners::TdlgComparePartners(const TPartnerRec &existing, const TPartnerRec &imported, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgComparePartners"));
    setWindowTitle(QStringLiteral("Duplicitný partner"));

    grpbxCompare = new QGroupBox(QStringLiteral("Porovnanie partnerov"), this);
    grpbxCompare->setObjectName(QStringLiteral("grpbxCompare"));
    memOriginal = PartnerMemo(grpbxCompare, "memOriginal", existing);
    memImported = PartnerMemo(grpbxCompare, "memImported", imported);

    // The row labels beside the memos' lines, one per line.
    auto *labels = new QLabel(RowLabels().join(QLatin1Char('\n')), grpbxCompare);
    labels->setObjectName(QStringLiteral("lbRows"));
    labels->setAlignment(Qt::AlignRight | Qt::AlignTop);
    // Moves the labels down by the memo's frame and inner margin, so that the first label starts
    // level with the first line of text.
    labels->setContentsMargins(
        0, memOriginal->frameWidth() + static_cast<int>(memOriginal->document()->documentMargin()), 0, 0);

    btnIgnore = new QPushButton(QStringLiteral("&Ponechať"), grpbxCompare);
    btnIgnore->setObjectName(QStringLiteral("btnIgnore"));
    chkbxAllIgnore = new QCheckBox(QStringLiteral("Všetky"), grpbxCompare);
    chkbxAllIgnore->setObjectName(QStringLiteral("chkbxAllIgnore"));
    btnReplace = new QPushButton(QStringLiteral("&Nahradiť"), grpbxCompare);
    btnReplace->setObjectName(QStringLiteral("btnReplace"));
    chkbxAllReplace = new QCheckBox(QStringLiteral("Všetky"), grpbxCompare);
    chkbxAllReplace->setObjectName(QStringLiteral("chkbxAllReplace"));
    // Enter replaces the existing partner unless another button has taken over as the default.
    btnReplace->setDefault(true);

    auto *grid = new QGridLayout(grpbxCompare);
    grid->addWidget(ColumnHeading(grpbxCompare, QStringLiteral("Pôvodný partner")), 0, 1);
    grid->addWidget(ColumnHeading(grpbxCompare, QStringLiteral("Importovaný partner")), 0, 2);
    grid->addWidget(labels, 1, 0);
    grid->addWidget(memOriginal, 1, 1);
    grid->addWidget(memImported, 1, 2);
    const auto choice = [this](QPushButton *button, QCheckBox *forAll) {
        auto *row = new QHBoxLayout;
        row->addWidget(button);
        row->addWidget(forAll);
        row->addStretch();
        return row;
    };
    grid->addLayout(choice(btnIgnore, chkbxAllIgnore), 2, 1);
    grid->addLayout(choice(btnReplace, chkbxAllReplace), 2, 2);
    // The two memo columns share extra width equally, and the label column keeps its own.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);

    btnCancel = new QPushButton(QStringLiteral("Zrušiť"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Buttons in a QDialog are auto-default, so without this Cancel would become Enter's button
    // when it gets the focus.
    btnCancel->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxCompare, 1);
    layout->addLayout(bottom);

    // Only one "Všetky" holds at a time.
    connect(chkbxAllIgnore, &QCheckBox::toggled, this, [this](bool on) {
        // Unticking the other box fires its own signal with false, which its handler ignores, so
        // the two do not call each other endlessly.
        if (on)
            chkbxAllReplace->setChecked(false);
    });
    connect(chkbxAllReplace, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            chkbxAllIgnore->setChecked(false);
    });
    // Each button passes the box of its own row, which Decide uses both for the answer and to find
    // the opposite box.
    connect(btnIgnore, &QPushButton::clicked, this, [this] { Decide(TDuplicateChoice::Keep, chkbxAllIgnore); });
    connect(btnReplace, &QPushButton::clicked, this, [this] { Decide(TDuplicateChoice::Replace, chkbxAllReplace); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TdlgComparePartners::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimized window is
    // restored, and must not move the focus the user has set.
    if (!event->spontaneous())
        btnReplace->setFocus();
}

void TdlgComparePartners::Decide(TDuplicateChoice choice, const QCheckBox *forAll)
{
    // Only the box beside the pressed button counts: with "Všetky" ticked beside "Ponechať",
    // pressing "Nahradiť" gives Replace for this partner alone. The answer is set before accept,
    // which ends the modal loop.
    FAnswer = {choice, forAll->isChecked()};
    (forAll == chkbxAllIgnore ? chkbxAllReplace : chkbxAllIgnore)->setChecked(false);
    accept();
}

TDuplicateAnswer AskDuplicatePartner(QWidget *parent, const TPartnerRec &existing, const TPartnerRec &imported)
{
    TdlgComparePartners dialog(existing, imported, parent);
    // The result code is not needed, because a cancelled dialog still holds the initial answer.
    dialog.exec();
    return dialog.Answer();
}
