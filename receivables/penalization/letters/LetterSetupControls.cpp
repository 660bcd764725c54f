/*
 * Builds the title edit and the text memos of the letter setup dialogs and converts their texts
 * between stored and shown line breaks. ShowLetterText and LetterTextOf belong together: a text
 * shown by the first must be read back by the second to return to the stored form.
 */
#include "receivables/penalization/letters/LetterSetupControls.h"

#include "core/state/DbSettings.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "receivables/penalization/PenaltyAccountingDlg.h"
#include "receivables/penalization/letters/ReminderSetupRules.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
const QString KStoredLineBreak = QStringLiteral("\r\n");
const QString KMemoLineBreak = QStringLiteral("\n");
} // namespace

QLineEdit *NewLetterTitleEdit(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    SetInputLimit(edit, KLetterTitleLimit);
    // Room for KLetterTitleLimit letters as wide as "x", plus two more.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * (KLetterTitleLimit + 2));
    return edit;
}

QPlainTextEdit *NewLetterTextMemo(QWidget *parent, const char *name)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setMinimumHeight(memo->fontMetrics().lineSpacing() * 5 + 12);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves to the next control instead of typing a tab into the text.
    memo->setTabChangesFocus(true);
    SetMemoInputLimit(memo, KLetterTextLimit);
    return memo;
}

void ShowLetterText(QPlainTextEdit *memo, const QString &text)
{
    ShowLimitedMemoText(memo, QString(text).replace(KStoredLineBreak, KMemoLineBreak));
}

QString LetterTextOf(const QPlainTextEdit *memo)
{
    // toPlainText separates lines with "\n" alone, so each break becomes exactly one "\r\n".
    return memo->toPlainText().replace(KMemoLineBreak, KStoredLineBreak);
}

bool AskResetLetterTexts(QWidget *parent)
{
    // Any answer other than Yes counts as a refusal.
    return ShowMessage({QStringLiteral("Potvrdenie"),
                        QStringLiteral("Naozaj chcete nahradiť všetky texty predvolenými?") + QStringLiteral("   "),
                        TMsgIcon::Warning, TMsgButtons::YesNo, TMsgResult::No, parent}) == TMsgResult::Yes;
}

void OpenLetterPosting(TPostingKind kind, QWidget *parent)
{
    TdlgPenaltyAccounting dialog(kind, DbSettings.Bookkeeping(), parent);
    dialog.exec();
}
