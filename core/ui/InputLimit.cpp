#include "core/ui/InputLimit.h"

#include <QLineEdit>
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

} // namespace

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
