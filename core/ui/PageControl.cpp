/*
 * Keeps a tab bar and a stack of pages in step, with FActive as the page that counts. A click
 * moves the tab bar first; TabBarChanged then asks for the change through SetActivePageIndex and
 * moves the bar back if it is refused. FReverting marks the moves the control makes itself, so
 * that they do not come back as clicks.
 */
#include "core/ui/PageControl.h"

#include "core/base/FlagScope.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent), FTabBar(new QTabBar(this)), FStack(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FTabBar);
    layout->addWidget(FStack, 1);
    FTabBar->setExpanding(false);
    FTabBar->setDrawBase(true);
    connect(FTabBar, &QTabBar::currentChanged, this, &TPageControl::TabBarChanged);
}

// Each page goes into the stack and the tab bar together, so one index serves both.
int TPageControl::AddPage(QWidget *page, const QString &caption)
{
    FStack->addWidget(page);
    // The first page becomes current by itself; it is not a change to ask about.
    const TFlagScope reverting(FReverting);
    const int index = FTabBar->addTab(caption);
    if (FActive < 0) {
        FActive = index;
        FStack->setCurrentIndex(index);
    }
    return index;
}

int TPageControl::PageCount() const
{
    return FStack->count();
}

QWidget *TPageControl::Page(int index) const
{
    return FStack->widget(index);
}

QString TPageControl::PageCaption(int index) const
{
    return FTabBar->tabText(index);
}

void TPageControl::SetPageVisible(int index, bool visible)
{
    FTabBar->setTabVisible(index, visible);
}

int TPageControl::ActivePageIndex() const
{
    return FActive;
}

QWidget *TPageControl::ActivePage() const
{
    return FActive < 0 ? nullptr : FStack->widget(FActive);
}

// The page already active gives true without asking or emitting PageShown; an index out of range
// gives false.
bool TPageControl::SetActivePageIndex(int index, bool ask)
{
    if (index < 0 || index >= PageCount())
        return false;
    if (index == FActive)
        return true;
    if (ask && OnChanging && !OnChanging())
        return false;
    // Set only after OnChanging has agreed, so during the question ActivePage is still the old
    // page.
    FActive = index;
    {
        const TFlagScope reverting(FReverting);
        FTabBar->setCurrentIndex(index);
    }
    FStack->setCurrentIndex(index);
    emit PageShown(index);
    return true;
}

void TPageControl::TabBarChanged(int index)
{
    if (FReverting || index == FActive)
        return;
    if (!SetActivePageIndex(index, true)) {
        // Refused: the tab bar goes back to the page that stays.
        const TFlagScope reverting(FReverting);
        FTabBar->setCurrentIndex(FActive);
    }
}
