/*
 * Edits the letter texts and the fee of the reminder levels, with one page of controls for each
 * level. The constructor builds the pages with BuildPage, stores them in Pages and only then fills
 * them through ShowLevels, because the update methods walk the whole array. On OK, Forms collects
 * the raw input, CheckReminderForms tests it, and ReminderLevelsOfForms converts it for
 * SaveReminderLevels. Refuse finds the control that belongs to a refusal by its field name and
 * level. The page counter affects what is shown, not what is checked or stored.
 */
#include "receivables/penalization/letters/ReminderSetupDlg.h"

#include "core/base/MessageTexts.h"
#include "core/rules/CurrencyTexts.h"
#include "core/state/DbSettings.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/DialogButtons.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PageControl.h"
#include "core/ui/UpDownBox.h"
#include "db/DbError.h"
#include "receivables/penalization/letters/LetterSetupControls.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Ten characters still leave room for whole amounts above the largest storable fee, such as
// 9999999999, so CheckReminderForms has to test the value as well.
constexpr int KReminderFeeLength = 10;

QByteArray LevelName(const char *name, int level)
{
    // The number keeps the object names of the pages apart: edTitle on level 2 becomes edTitle2.
    return QByteArray(name) + QByteArray::number(level);
}

QString LevelObjectName(const char *name, int level)
{
    return QString::fromLatin1(LevelName(name, level));
}

} // namespace

TdlgReminderSetup::TdlgReminderSetup(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgReminderSetup"));
    setWindowTitle(QStringLiteral("Nastavenie Upomienok"));

    lbReminderCount = new QLabel(QStringLiteral("Počet upomienok"), this);
    lbReminderCount->setObjectName(QStringLiteral("lbReminderCount"));
    lbReminderCount->hide();
    udReminderCount = new QSpinBox(this);
    udReminderCount->setObjectName(QStringLiteral("udReminderCount"));
    edReminderCount = UpDownBox(udReminderCount, "edReminderCount", 1, KReminderLevels);
    // Set before valueChanged is connected, so ShowPageCount does not run while the page control
    // does not exist yet.
    udReminderCount->setValue(KReminderLevels);
    udReminderCount->setFixedWidth(udReminderCount->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 40);
    lbReminderCount->setBuddy(udReminderCount);
    auto *top = new QHBoxLayout;
    top->addStretch();
    top->addWidget(lbReminderCount);
    top->addWidget(udReminderCount);

    pgctrlReminders = new TPageControl(this);
    pgctrlReminders->setObjectName(QStringLiteral("pgctrlReminders"));
    // Levels count from 1, while Pages and the page control count from 0, hence the level - 1 here
    // and in the methods below.
    for (int level = 1; level <= KReminderLevels; ++level) {
        Pages[level - 1] = BuildPage(level);
        pgctrlReminders->AddPage(Pages[level - 1].tabshtReminder, QStringLiteral("%1. upomienka").arg(level));
    }

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pgctrlReminders);
    layout->addLayout(OkCancelRow(&btnOK, &btnCancel));
    PressOnCtrlEnter(this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TdlgReminderSetup::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(udReminderCount, &QSpinBox::valueChanged, this, &TdlgReminderSetup::ShowPageCount);

    TReminderLevels levels;
    for (int level = 1; level <= KReminderLevels; ++level)
        levels[level - 1] = ReminderLevelOf(DbSettings, level);
    // Needs every page in place: UpdateControls and UpdateResetButtons go through all of Pages,
    // whose pointers are null until BuildPage has returned.
    ShowLevels(levels);
    pgctrlReminders->SetActivePageIndex(0, false);
}

// Returns plain pointers, so copies of TReminderPage refer to the same widgets. The controls are
// children of the page widget, which starts without a parent and is then handed to AddPage by the
// constructor.
TReminderPage TdlgReminderSetup::BuildPage(int level)
{
    TReminderPage p;
    p.tabshtReminder = new QWidget;
    p.tabshtReminder->setObjectName(LevelObjectName("tabshtReminder", level));
    QWidget *page = p.tabshtReminder;
    p.lbTitle = new QLabel(QStringLiteral("Názov zostavy"), page);
    p.lbTitle->setObjectName(LevelObjectName("lbTitle", level));
    p.edTitle = NewLetterTitleEdit(page, LevelName("edTitle", level));
    p.lbTitle->setBuddy(p.edTitle);
    p.chkbxInitComment = new QCheckBox(QStringLiteral("Úvodný text"), page);
    p.chkbxInitComment->setObjectName(LevelObjectName("chkbxInitComment", level));
    p.memoInitComment = NewLetterTextMemo(page, LevelName("memoInitComment", level));
    p.chkbxFinalComment = new QCheckBox(QStringLiteral("Záverečný text"), page);
    p.chkbxFinalComment->setObjectName(LevelObjectName("chkbxFinalComment", level));
    p.memoFinalComment = NewLetterTextMemo(page, LevelName("memoFinalComment", level));
    p.chkbxReminderFee = new QCheckBox(QStringLiteral("Poplatok za vystavenie upomienky"), page);
    p.chkbxReminderFee->setObjectName(LevelObjectName("chkbxReminderFee", level));
    p.edReminderFee = new QLineEdit(page);
    p.edReminderFee->setObjectName(LevelObjectName("edReminderFee", level));
    p.edReminderFee->setAlignment(Qt::AlignRight);
    SetInputLimit(p.edReminderFee, KReminderFeeLength);
    SetInputDecimals(p.edReminderFee, 2);
    // Wide enough for eleven digits, one more than the input limit allows.
    p.edReminderFee->setFixedWidth(
        p.edReminderFee->fontMetrics().horizontalAdvance(QString(KReminderFeeLength + 1, QLatin1Char('0'))) + 16);
    p.lbCurrency = new QLabel(GetCurrencySymbol(), page);
    p.lbCurrency->setObjectName(LevelObjectName("lbCurrency", level));
    p.btnAccounting = new QPushButton(QStringLiteral("Zaúčtovanie..."), page);
    p.btnAccounting->setObjectName(LevelObjectName("btnAccounting", level));
    p.btnAccounting->setAutoDefault(false);
    p.btnReset = new QPushButton(QStringLiteral("Obnoviť predvolené texty"), page);
    p.btnReset->setObjectName(LevelObjectName("btnReset", level));
    p.btnReset->setAutoDefault(false);

    auto *grid = new QGridLayout(page);
    grid->addWidget(p.lbTitle, 0, 0);
    grid->addWidget(p.edTitle, 0, 1, 1, 4);
    grid->addWidget(p.chkbxInitComment, 1, 0, 1, 5);
    grid->addWidget(p.memoInitComment, 2, 0, 1, 5);
    grid->addWidget(p.chkbxFinalComment, 3, 0, 1, 5);
    grid->addWidget(p.memoFinalComment, 4, 0, 1, 5);
    auto *fee = new QHBoxLayout;
    fee->addWidget(p.chkbxReminderFee);
    fee->addWidget(p.edReminderFee);
    fee->addWidget(p.lbCurrency);
    fee->addStretch();
    fee->addWidget(p.btnAccounting);
    grid->addLayout(fee, 5, 0, 1, 5);
    auto *reset = new QHBoxLayout;
    reset->addWidget(p.btnReset);
    reset->addStretch();
    grid->addLayout(reset, 6, 0, 1, 5);
    // Spare width goes to the last column and spare height to the two memo rows, so the memos grow
    // with the window and the other rows keep their height.
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(2, 1);
    grid->setRowStretch(4, 1);

    for (QCheckBox *box : {p.chkbxInitComment, p.chkbxFinalComment, p.chkbxReminderFee})
        connect(box, &QCheckBox::clicked, this, &TdlgReminderSetup::UpdateControls);
    // From here on a text change runs UpdateResetButtons over all pages, while this page is not in
    // Pages yet. No text may therefore be set between this connection and the end of the
    // constructor's loop.
    connect(p.edTitle, &QLineEdit::textChanged, this, &TdlgReminderSetup::UpdateResetButtons);
    for (QPlainTextEdit *memo : {p.memoInitComment, p.memoFinalComment})
        connect(memo, &QPlainTextEdit::textChanged, this, &TdlgReminderSetup::UpdateResetButtons);
    // The level is captured by value, because the parameter is gone by the time the button is
    // clicked.
    connect(p.btnReset, &QPushButton::clicked, this, [this, level] { ResetTexts(level); });
    // No level is passed on, so the button opens the same posting from each page.
    connect(p.btnAccounting, &QPushButton::clicked, this,
            [this] { OpenLetterPosting(TPostingKind::ReminderFee, this); });
    return p;
}

void TdlgReminderSetup::ShowLevels(const TReminderLevels &levels)
{
    for (int i = 0; i < KReminderLevels; ++i) {
        // ReminderFormOf turns the fee in hundredths into a tick and a text, so a fee of 0 shows
        // as an unticked box.
        const TReminderLevelForm form = ReminderFormOf(levels[i]);
        const TReminderPage &p = Pages[i];
        ShowLimitedText(p.edTitle, form.Title);
        p.chkbxInitComment->setChecked(form.InitVisible);
        ShowLetterText(p.memoInitComment, form.InitComment);
        p.chkbxFinalComment->setChecked(form.FinalVisible);
        ShowLetterText(p.memoFinalComment, form.FinalComment);
        p.chkbxReminderFee->setChecked(form.FeeTicked);
        ShowLimitedText(p.edReminderFee, form.FeeText);
    }
    // Needed after the loop because setChecked sends no clicked signal, and because signals sent
    // during the loop saw pages that were only partly filled.
    UpdateControls();
    UpdateResetButtons();
}

// The signals do not tell which page they came from, so all pages are brought up to date each
// time. Setting a state that already holds does no harm.
void TdlgReminderSetup::UpdateControls()
{
    for (const TReminderPage &p : Pages) {
        SetMemoEnabled(p.memoInitComment, p.chkbxInitComment->isChecked());
        SetMemoEnabled(p.memoFinalComment, p.chkbxFinalComment->isChecked());
        const bool fee = p.chkbxReminderFee->isChecked();
        SetEditEnabled(p.edReminderFee, fee);
        // NoEcho hides the amount without deleting it. A fee of 2.50 that is unticked and ticked
        // again reappears, as long as the dialog was not saved in between; saving it unticked
        // stores 0.
        p.edReminderFee->setEchoMode(fee ? QLineEdit::Normal : QLineEdit::NoEcho);
        SetLabelEnabled(p.lbCurrency, fee);
        p.btnAccounting->setEnabled(fee);
    }
}

void TdlgReminderSetup::UpdateResetButtons()
{
    for (int level = 1; level <= KReminderLevels; ++level) {
        const TReminderPage &p = Pages[level - 1];
        p.btnReset->setEnabled(ReminderResetOffered(level, p.edTitle->text(), LetterTextOf(p.memoInitComment),
                                                    LetterTextOf(p.memoFinalComment)));
    }
}

void TdlgReminderSetup::ResetTexts(int level)
{
    if (!AskResetLetterTexts(this))
        return;
    // Puts back the title and the two texts of this level. Its tick boxes and fee stay, as do the
    // other pages, and nothing is stored before OK.
    const TReminderLevel defaults = DefaultReminderLevel(level);
    const TReminderPage &p = Pages[level - 1];
    ShowLimitedText(p.edTitle, defaults.Title);
    ShowLetterText(p.memoInitComment, defaults.InitComment);
    ShowLetterText(p.memoFinalComment, defaults.FinalComment);
}

void TdlgReminderSetup::ShowPageCount(int count)
{
    if (count < 1 || count > KReminderLevels)
        return;
    // Starts at level 2 because the first page is never hidden. A count of 2 shows the page at
    // index 1 and hides the one at index 2.
    for (int level = 2; level <= KReminderLevels; ++level)
        pgctrlReminders->SetPageVisible(level - 1, level <= count);
}

// Reads the hidden pages too, so lowering the counter neither drops a level nor spares it from the
// checks. The values must follow the field order of the form, as they are matched by position.
TReminderForms TdlgReminderSetup::Forms() const
{
    TReminderForms forms;
    for (int i = 0; i < KReminderLevels; ++i) {
        const TReminderPage &p = Pages[i];
        forms[i] = {p.edTitle->text(),
                    p.chkbxInitComment->isChecked(),
                    LetterTextOf(p.memoInitComment),
                    p.chkbxFinalComment->isChecked(),
                    LetterTextOf(p.memoFinalComment),
                    p.chkbxReminderFee->isChecked(),
                    p.edReminderFee->text()};
    }
    return forms;
}

void TdlgReminderSetup::Refuse(const TRefusal &refusal)
{
    for (int level = 1; level <= KReminderLevels; ++level) {
        const TReminderPage &p = Pages[level - 1];
        // Ties each field name used by CheckReminderForms to its control and caption. A refusal
        // with a field missing from this table would show no message at all.
        const struct {
            const char *Field;
            QWidget *Control;
            QString Caption;
        } fields[] = {
            {KReminderTitleField, p.edTitle, p.lbTitle->text()},
            {KReminderInitField, p.memoInitComment, p.chkbxInitComment->text()},
            {KReminderFinalField, p.memoFinalComment, p.chkbxFinalComment->text()},
            {KReminderFeeField, p.edReminderFee, p.chkbxReminderFee->text()},
        };
        for (const auto &field : fields) {
            if (!(refusal.Field == TFieldRef(field.Field, level)))
                continue;
            // The refused page may be hidden by the counter. Raising the counter runs
            // ShowPageCount at once, so the page is visible before it is activated: with the
            // counter at 1 and a refusal on level 3, the counter goes to 3 and index 2 is opened.
            if (udReminderCount->value() < level)
                udReminderCount->setValue(level);
            pgctrlReminders->SetActivePageIndex(level - 1, false);
            field.Control->setFocus();
            // QWidget has no selectAll, so the control is cast back to its own type.
            if (auto *edit = qobject_cast<QLineEdit *>(field.Control))
                edit->selectAll();
            else if (auto *memo = qobject_cast<QPlainTextEdit *>(field.Control))
                memo->selectAll();
            ShowWriteRefused(InvalidValueMessage(field.Caption, refusal.Reason), this);
            return;
        }
    }
}

void TdlgReminderSetup::btnOKClick()
{
    const TReminderForms forms = Forms();
    if (const TCheckResult refusal = CheckReminderForms(forms)) {
        Refuse(*refusal);
        return;
    }
    try {
        // The conversion may run only after the check has passed, since it turns the fee into an
        // integer without testing its range.
        SaveReminderLevels(ReminderLevelsOfForms(forms), DbSettings);
    } catch (const TDbError &error) {
        ShowDbError(error);
        // The dialog stays open with the input kept, so the user can try again or cancel.
        return;
    }
    accept();
}
