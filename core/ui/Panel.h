#pragma once
// TfrmPanel: the base of the module panels. A title strip with the module's
// picture, title and the year-lock picture, and a page control whose pages
// hold the module's tabs. The base asks "Uložiť zmeny?" before a modified tab
// is left (page change or module close), activates a tab when its page is
// shown, and owns the year lock. A module without pages yet says that it
// is being prepared.

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class QIcon;
class QKeyEvent;

// The narrowest a module's panel is shown: the main window is never
// narrower than its module bar beside a panel of this width, and the tabs
// lay out whole in it (the money journal's bar under its list).
inline constexpr int KModulePanelMinimumWidth = 850;
class TfrmTab;
class TPageControl;

// A picture that reports double-clicks.
class TImage : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void DoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};

class TfrmPanel : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPanel(const QString &title, QWidget *parent = nullptr);

    QWidget *pnlForm; // everything the module shows
    QWidget *pnlTitelOut;
    QWidget *pnlTitleOut;
    QWidget *pnlTitleIn; // sky-blue strip
    QLabel *imgTitle;    // the module's 32 x 32 picture
    QLabel *lbTitle;
    TImage *imgIsLocked; // shown while the year is locked
    QWidget *pnlGridOut;
    QWidget *pnlContainer; // holds the page control
    TPageControl *pgcPages;
    QLabel *lbPreparing; // instead of the pages while the module has none

    // A page for the tab: its pnlForm moves into the page. The first page
    // added becomes the active one.
    int AddTab(const QString &caption, TfrmTab *tab);
    TfrmTab *ActiveTab() const;
    std::vector<TfrmTab *> Tabs() const;

    // Operations on the active page's tab.
    virtual void DeactivateTab();
    virtual void SaveTab();
    virtual void CancelTab();
    virtual void UpdateTab();
    virtual void ActivateTab();
    // The title + " - " + the active page's caption.
    virtual QString GetCaption() const;
    // Modified of the active page's tab; false without one.
    virtual bool IsModified() const;
    // Asks about a modified tab; true when the module may be left.
    virtual bool CloseModule();
    virtual void ShowModule();
    // Every tab's selection cleared, the first page active.
    virtual void Reset();
    // Passes keys to the active tab.
    virtual bool FormKeyDown(QKeyEvent *event);

    // The module's picture in the title strip.
    void SetTitlePicture(const QIcon &icon);

    // The year lock.
    void UpdateLockImage();
    void SetLocked(bool flag);
    void ToggleLock();

signals:
    // The lock image changed: the main window renews its caption.
    void LockShown();

protected:
    // "Uložiť zmeny?" when the active tab is modified; then, when it is not
    // (any more), it is deactivated. True when it may be left.
    bool LeaveActiveTab();

private:
    QString FTitle;
    std::vector<QPointer<TfrmTab>> FTabs; // by page index; null for a page without a tab
};
