#include "core/ui/InputLimit.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextCursor>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

namespace {

constexpr int KNoMaxLength = 32767; // a line edit's own maximum length

// The digits after the decimal comma; -1 without a comma.
int DecimalsOf(const QString &text)
{
    const qsizetype comma = text.indexOf(QLatin1Char(','));
    if (comma < 0)
        return -1;
    int digits = 0;
    for (qsizetype i = comma + 1; i < text.size() && text[i].isDigit(); ++i)
        ++digits;
    return digits;
}

// Why an amount edit refuses more decimals: "Číslo môže mať najviac 2
// desatinné miesta."
QString InputLimitDecimalsReason(int decimals)
{
    if (decimals <= 0)
        return QStringLiteral("Zadajte celé číslo, bez desatinných miest.");
    if (decimals == 1)
        return QStringLiteral("Číslo môže mať najviac 1 desatinné miesto.");
    if (decimals <= 4)
        return QStringLiteral("Číslo môže mať najviac %1 desatinné miesta.").arg(decimals);
    return QStringLiteral("Číslo môže mať najviac %1 desatinných miest.").arg(decimals);
}

// Accepts a text within the limit, or one no longer than the edit's last
// text (an over-long stored text may shrink, never grow); the same for the
// decimals of an amount (with none, no decimal comma is taken). A key or a
// paste it refuses leaves the edit as it was and is told at the edit; the
// reason stands until the text changes.
class TInputLimitValidator : public QValidator {
public:
    explicit TInputLimitValidator(QLineEdit *edit) : QValidator(edit), FEdit(edit)
    {
        Allow(edit->text());
        connect(edit, &QLineEdit::textChanged, this, &TInputLimitValidator::Allow);
        connect(edit, &QLineEdit::inputRejected, this, &TInputLimitValidator::Rejected);
    }

    int Limit() const { return FLimit; }
    void SetLimit(int limit) { FLimit = limit; }
    int Decimals() const { return FDecimals; }
    void SetDecimals(int decimals) { FDecimals = decimals; }

    void Allow(const QString &text)
    {
        FLast = text.size();
        FLastDecimals = DecimalsOf(text);
        FStanding.clear();
    }

    // Why the last key or paste was refused, while the edit shows what it
    // showed then; empty otherwise.
    const QString &Standing() const { return FStanding; }

    State validate(QString &input, int &) const override
    {
        return Check(input) == TCheck::Taken ? Acceptable : Invalid;
    }

private:
    // The edit refused what was typed or pasted and goes back to its text;
    // a text set by the program has no undo step (it is shown whole).
    void Rejected()
    {
        if (!FEdit->isUndoAvailable() || Check(FEdit->text()) != TCheck::TooManyDecimals)
            return;
        FStanding = InputLimitDecimalsReason(FDecimals);
        QToolTip::showText(FEdit->mapToGlobal(QPoint(0, FEdit->height())), FStanding, FEdit, QRect(), KRefusalShowTime);
    }

    static constexpr int KRefusalShowTime = 6000; // ms

    // Refused, never changed: a line edit takes a changed input from setText
    // too, and a value set is shown whole.
    enum class TCheck { Taken, TooLong, TooManyDecimals };
    TCheck Check(const QString &input) const
    {
        if (FLimit > 0 && input.size() > std::max<qsizetype>(FLimit, FLast))
            return TCheck::TooLong;
        const int decimals = FDecimals < 0 ? -1 : DecimalsOf(input);
        if (decimals < 0 || (FLastDecimals >= 0 && decimals <= FLastDecimals))
            return TCheck::Taken;
        return FDecimals > 0 && decimals <= FDecimals ? TCheck::Taken : TCheck::TooManyDecimals;
    }

    QLineEdit *FEdit;
    int FLimit = 0;
    int FDecimals = -1;
    qsizetype FLast = 0;
    int FLastDecimals = -1;
    QString FStanding;
};

const TInputLimitValidator *LimitOf(const QLineEdit *edit)
{
    return edit->findChild<const TInputLimitValidator *>(QString(), Qt::FindDirectChildrenOnly);
}

TInputLimitValidator *LimitOf(QLineEdit *edit)
{
    return const_cast<TInputLimitValidator *>(LimitOf(static_cast<const QLineEdit *>(edit)));
}

// The edit's limit, given to it first when it has none.
TInputLimitValidator *OwnLimitOf(QLineEdit *edit)
{
    TInputLimitValidator *limit = LimitOf(edit);
    if (!limit) {
        limit = new TInputLimitValidator(edit);
        edit->setValidator(limit);
    }
    return limit;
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
    OwnLimitOf(edit)->SetLimit(limit);
    edit->setMaxLength(limit > 0 ? limit : KNoMaxLength);
}

void ShowLimitedText(QLineEdit *edit, const QString &text)
{
    if (TInputLimitValidator *limit = LimitOf(edit)) {
        limit->Allow(text);
        if (limit->Limit() > 0)
            edit->setMaxLength(std::max(limit->Limit(), static_cast<int>(text.size())));
    }
    edit->setText(text);
}

void WidenEditFor(QLineEdit *edit, int characters)
{
    // As the edit measures its own size hint: the text, two pixels either
    // side, the text margins, then the style's frame.
    const QMargins margins = edit->textMargins();
    const QSize text(edit->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('0'))) + 2 * 2 +
                         margins.left() + margins.right(),
                     edit->sizeHint().height());
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.state |= QStyle::State_Sunken;
    edit->setMinimumWidth(edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width());
}

int InputLimit(const QLineEdit *edit)
{
    const TInputLimitValidator *limit = LimitOf(edit);
    return limit ? limit->Limit() : 0;
}

void SetInputDecimals(QLineEdit *edit, int decimals)
{
    OwnLimitOf(edit)->SetDecimals(decimals);
}

int InputDecimals(const QLineEdit *edit)
{
    const TInputLimitValidator *limit = LimitOf(edit);
    return limit ? limit->Decimals() : -1;
}

QString InputRefusal(const QLineEdit *edit)
{
    const TInputLimitValidator *limit = LimitOf(edit);
    return limit ? limit->Standing() : QString();
}

bool LeftEmptyByRefusal(const QLineEdit *edit)
{
    return edit->text().trimmed().isEmpty() && !InputRefusal(edit).isEmpty();
}
