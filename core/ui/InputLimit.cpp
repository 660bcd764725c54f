#include "core/ui/InputLimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QValidator>
#include <algorithm>

namespace {

// Accepts a text within the limit, or one no longer than the edit's last
// text (an over-long stored text may shrink, never grow).
class TInputLimitValidator : public QValidator {
public:
    TInputLimitValidator(QLineEdit *edit, int limit) : QValidator(edit), FLimit(limit)
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { Allow(text.size()); });
    }

    int Limit() const { return FLimit; }
    void Allow(qsizetype length) { FLast = length; }

    State validate(QString &input, int &) const override
    {
        return input.size() <= std::max<qsizetype>(FLimit, FLast) ? Acceptable : Invalid;
    }

private:
    int FLimit;
    qsizetype FLast = 0;
};

TInputLimitValidator *LimitOf(QLineEdit *edit)
{
    return edit->findChild<TInputLimitValidator *>(QString(), Qt::FindDirectChildrenOnly);
}

const TInputLimitValidator *LimitOf(const QLineEdit *edit)
{
    return edit->findChild<const TInputLimitValidator *>(QString(), Qt::FindDirectChildrenOnly);
}

// Cuts what a change typed or pasted beyond the limit (or beyond the length
// of a longer text shown) out before the cursor.
class TMemoInputLimit : public QObject {
public:
    TMemoInputLimit(QPlainTextEdit *memo, int limit) : QObject(memo), FMemo(memo), FLimit(limit)
    {
        setObjectName(KName);
        connect(memo, &QPlainTextEdit::textChanged, this, &TMemoInputLimit::Changed);
    }

    void Allow(qsizetype length) { FLast = length; }

    // The memo's own children (its viewport, its scroll bars) are QObjects
    // too: the limit is found by its name.
    static inline const QString KName = QStringLiteral("memoInputLimit");

private:
    void Changed()
    {
        const qsizetype length = FMemo->toPlainText().size();
        const qsizetype allowed = std::max<qsizetype>(FLimit, FLast);
        if (length > allowed) {
            QTextCursor cursor = FMemo->textCursor();
            const qsizetype excess = std::min<qsizetype>(length - allowed, cursor.position());
            cursor.clearSelection();
            cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, static_cast<int>(excess));
            cursor.removeSelectedText(); // changes the text again, within the limit now
            return;
        }
        FLast = length;
    }

    QPlainTextEdit *FMemo;
    int FLimit;
    qsizetype FLast = 0;
};

TMemoInputLimit *MemoLimitOf(QPlainTextEdit *memo)
{
    return dynamic_cast<TMemoInputLimit *>(
        memo->findChild<QObject *>(TMemoInputLimit::KName, Qt::FindDirectChildrenOnly));
}

} // namespace

void SetMemoInputLimit(QPlainTextEdit *memo, int limit)
{
    delete MemoLimitOf(memo);
    new TMemoInputLimit(memo, limit);
}

void ShowLimitedMemoText(QPlainTextEdit *memo, const QString &text)
{
    if (TMemoInputLimit *limit = MemoLimitOf(memo))
        limit->Allow(text.size());
    memo->setPlainText(text);
}

void SetInputLimit(QLineEdit *edit, int limit)
{
    delete LimitOf(static_cast<const QLineEdit *>(edit));
    edit->setValidator(new TInputLimitValidator(edit, limit));
    edit->setMaxLength(limit);
}

void ShowLimitedText(QLineEdit *edit, const QString &text)
{
    if (TInputLimitValidator *limit = LimitOf(edit)) {
        limit->Allow(text.size());
        edit->setMaxLength(std::max(limit->Limit(), static_cast<int>(text.size())));
    }
    edit->setText(text);
}

int InputLimit(const QLineEdit *edit)
{
    const TInputLimitValidator *limit = LimitOf(edit);
    return limit ? limit->Limit() : 0;
}
