#include "core/ui/InputLimit.h"

#include <QLineEdit>
#include <QValidator>
#include <algorithm>

namespace {

// Accepts a text within the limit, or one shorter than the edit's text
// before the change (deleting from an over-long stored text).
class TInputLimitValidator : public QValidator {
public:
    TInputLimitValidator(QLineEdit *edit, int limit) : QValidator(edit), FEdit(edit), FLimit(limit) {}

    int Limit() const { return FLimit; }

    State validate(QString &input, int &) const override
    {
        if (input.size() <= FLimit || input.size() < FEdit->text().size())
            return Acceptable;
        return Invalid;
    }

private:
    QLineEdit *FEdit;
    int FLimit;
};

const TInputLimitValidator *LimitOf(const QLineEdit *edit)
{
    return edit->findChild<const TInputLimitValidator *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

void SetInputLimit(QLineEdit *edit, int limit)
{
    delete LimitOf(edit);
    edit->setValidator(new TInputLimitValidator(edit, limit));
    edit->setMaxLength(limit);
}

void ShowLimitedText(QLineEdit *edit, const QString &text)
{
    if (const TInputLimitValidator *limit = LimitOf(edit))
        edit->setMaxLength(std::max(limit->Limit(), static_cast<int>(text.size())));
    edit->setText(text);
}

int InputLimit(const QLineEdit *edit)
{
    const TInputLimitValidator *limit = LimitOf(edit);
    return limit ? limit->Limit() : 0;
}
