#include "core/ui/SearchBar.h"

#include "core/ui/Colors.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

void ShowSearchStatus(const QString &text, int position, int count, QAbstractButton *previousButton,
                      QAbstractButton *nextButton, QLabel *countLabel, QLabel *textLabel, QWidget *frameShape)
{
    const bool shown = !text.isEmpty();
    if (frameShape)
        frameShape->setVisible(shown);
    textLabel->setVisible(shown);
    countLabel->setVisible(shown);
    nextButton->setVisible(shown && position < count);
    previousButton->setVisible(shown && position > 1);
    if (!shown)
        return;
    textLabel->setText(text);
    QPalette palette = countLabel->palette();
    if (text == QLatin1String("*")) {
        countLabel->clear();
    } else if (count <= 0) {
        countLabel->setText(QStringLiteral("0 z 0"));
        palette.setColor(QPalette::WindowText, AlertColor);
    } else {
        countLabel->setText(QStringLiteral("%1 z %2").arg(position).arg(count));
        palette.setColor(QPalette::WindowText, SearchCountColor);
    }
    countLabel->setPalette(palette);
}

QTimer *SearchTimer()
{
    static QTimer *timer = [] {
        auto *t = new QTimer;
        t->setObjectName(QStringLiteral("tmrSearch"));
        t->setInterval(3000);
        t->setSingleShot(true);
        return t;
    }();
    return timer;
}

void TIncrementalSearch::SetText(const QString &text)
{
    Text = text;
    if (!Text.isEmpty())
        Text[0] = Text[0].toUpper();
    Position = Text.isEmpty() ? 0 : 1;
}
