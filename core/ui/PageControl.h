#pragma once
// A page control whose page change can be refused: before the active page
// changes, OnChanging is asked; a false answer keeps the old page.

#include <QWidget>
#include <functional>

class QStackedWidget;
class QTabBar;

class TPageControl : public QWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget *parent = nullptr);

    // Asked before the user leaves the active page; false refuses.
    std::function<bool()> OnChanging;

    int AddPage(QWidget *page, const QString &caption);
    int PageCount() const;
    QWidget *Page(int index) const;
    QString PageCaption(int index) const;
    void SetPageVisible(int index, bool visible);
    int ActivePageIndex() const;
    QWidget *ActivePage() const;
    // Changes the page; asks OnChanging when ask is set. True when changed.
    bool SetActivePageIndex(int index, bool ask = true);
    QTabBar *TabBar() const { return FTabBar; }

signals:
    // The page became active (after a change that was allowed).
    void PageShown(int index);

private:
    void TabBarChanged(int index);

    QTabBar *FTabBar;
    QStackedWidget *FStack;
    int FActive = -1;
    bool FReverting = false;
};
