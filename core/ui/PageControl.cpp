#include "core/ui/PageControl.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

TPageControl::TPageControl(QWidget *parent)
    : QWidget(parent), tabBar_(new QTabBar(this)), stack_(new QStackedWidget(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tabBar_);
    layout->addWidget(stack_, 1);
    tabBar_->setExpanding(false);
    tabBar_->setDrawBase(true);
    connect(tabBar_, &QTabBar::currentChanged, this, &TPageControl::TabBarChanged);
}

int TPageControl::AddPage(QWidget *page, const QString &caption)
{
    stack_->addWidget(page);
    // The first page becomes current by itself; it is not a change to ask about.
    reverting_ = true;
    const int index = tabBar_->addTab(caption);
    reverting_ = false;
    if (active_ < 0) {
        active_ = index;
        stack_->setCurrentIndex(index);
    }
    return index;
}

int TPageControl::PageCount() const
{
    return stack_->count();
}

QWidget *TPageControl::Page(int index) const
{
    return stack_->widget(index);
}

QString TPageControl::PageCaption(int index) const
{
    return tabBar_->tabText(index);
}

void TPageControl::SetPageVisible(int index, bool visible)
{
    tabBar_->setTabVisible(index, visible);
}

int TPageControl::ActivePageIndex() const
{
    return active_;
}

QWidget *TPageControl::ActivePage() const
{
    return active_ < 0 ? nullptr : stack_->widget(active_);
}

bool TPageControl::SetActivePageIndex(int index, bool ask)
{
    if (index < 0 || index >= PageCount())
        return false;
    if (index == active_)
        return true;
    if (ask && OnChanging && !OnChanging())
        return false;
    active_ = index;
    reverting_ = true;
    tabBar_->setCurrentIndex(index);
    reverting_ = false;
    stack_->setCurrentIndex(index);
    emit PageShown(index);
    return true;
}

void TPageControl::TabBarChanged(int index)
{
    if (reverting_ || index == active_)
        return;
    if (!SetActivePageIndex(index, true)) {
        // Refused: the tab bar goes back to the page that stays.
        reverting_ = true;
        tabBar_->setCurrentIndex(active_);
        reverting_ = false;
    }
}
