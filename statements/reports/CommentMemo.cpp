/*
 * Builds the multi-line comment field of a setup dialog and refuses text that does not fit
 * Windows-1250, naming the character.
 */
#include "statements/reports/CommentMemo.h"

#include "core/base/MessageTexts.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "db/Win1250.h"

#include <QPlainTextEdit>

QPlainTextEdit *NewCommentMemo(TFormGrid &grid, const char *name, int row)
{
    // The grid's box becomes the parent, and with it Qt deletes the memo.
    auto *memo = new QPlainTextEdit(grid.Box());
    memo->setObjectName(QString::fromLatin1(name));
    // Room for five lines of the memo's font plus 12 pixels; longer text scrolls.
    memo->setFixedHeight(memo->fontMetrics().lineSpacing() * 5 + 12);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setTabChangesFocus(true); // a tab would be printed in the comment
    SetMemoInputLimit(memo, KCommentLimit);
    grid.Place(memo, row, 0, 2);
    return memo;
}

TCheckResult CheckCommentText(const QString &text, const TFieldRef &field)
{
    QChar bad;
    if (!FitsWin1250(text, &bad))
        return TRefusal{field, UnstorableCharReason(bad)};
    return {};
}
