/*
 * Builds the search bar, shows the state of a search on it and supplies the search timer. The
 * search state itself sits in TIncrementalSearch; its text, position and count are handed to
 * ShowSearchStatus, which sets visibility, texts and colours from them alone.
 */
#include "core/ui/SearchBar.h"

#include "core/ui/Colors.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

void ShowSearchStatus(const QString &text, int position, int count, QAbstractButton *previousButton,
                      QAbstractButton *nextButton, QLabel *countLabel, QLabel *textLabel, QWidget *frameShape)
{
    const bool shown = !text.isEmpty();
    // Only the frame may be null; the labels and buttons are used unchecked.
    if (frameShape)
        frameShape->setVisible(shown);
    textLabel->setVisible(shown);
    countLabel->setVisible(shown);
    // With 3 matches, position 1 shows only "next", position 2 both buttons and position 3 only
    // "previous".
    nextButton->setVisible(shown && position < count);
    previousButton->setVisible(shown && position > 1);
    // Old texts and colours stay on the hidden labels and are replaced at the next non-empty text.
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

// The timer is made on the first call and shared by all callers. It has no parent and is not
// deleted here, so a connection made by one user sees timeouts started by another.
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

// Count is left as it was; the caller sets it after searching for the new text.
void TIncrementalSearch::SetText(const QString &text)
{
    Text = text;
    if (!Text.isEmpty())
        Text[0] = Text[0].toUpper();
    Position = Text.isEmpty() ? 0 : 1;
}

// The labels and buttons are children of the frame and the frame of parent, so the returned struct
// holds plain pointers that own nothing.
TSearchBarWidgets MakeSearchBar(QWidget *parent)
{
    TSearchBarWidgets bar;
    bar.shpSearch = new QFrame(parent);
    bar.shpSearch->setObjectName(QStringLiteral("shpSearch"));
    bar.shpSearch->setFrameShape(QFrame::StyledPanel);
    bar.lbSearch = new QLabel(QStringLiteral("Hľadať"), bar.shpSearch);
    bar.lbSearch->setObjectName(QStringLiteral("lbSearch"));
    bar.lbSearchCount = new QLabel(bar.shpSearch);
    bar.lbSearchCount->setObjectName(QStringLiteral("lbSearchCount"));
    bar.btnSearchPrevious = new QToolButton(bar.shpSearch);
    bar.btnSearchPrevious->setObjectName(QStringLiteral("btnSearchPrevious"));
    bar.btnSearchPrevious->setArrowType(Qt::LeftArrow);
    bar.btnSearchPrevious->setToolTip(QStringLiteral("Predchádzajúci (<-)"));
    bar.btnSearchNext = new QToolButton(bar.shpSearch);
    bar.btnSearchNext->setObjectName(QStringLiteral("btnSearchNext"));
    bar.btnSearchNext->setArrowType(Qt::RightArrow);
    bar.btnSearchNext->setToolTip(QStringLiteral("Ďalší (->)"));
    auto *row = new QHBoxLayout(bar.shpSearch);
    row->setContentsMargins(4, 1, 4, 1);
    row->addWidget(bar.lbSearch, 1);
    row->addWidget(bar.lbSearchCount);
    row->addWidget(bar.btnSearchPrevious);
    row->addWidget(bar.btnSearchNext);
    // Starts hidden, in line with an empty search text.
    bar.shpSearch->hide();
    return bar;
}
