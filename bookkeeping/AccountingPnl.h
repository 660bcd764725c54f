#pragma once
// TfrmAccountingPnl: the module panel "Účtovníctvo": three pages (the
// journal, "Záväzky", "Pohľadávky"), each served by the single-entry or the
// double-entry twin tab by the opened database's mode (UpdateAccountingMode).
// The panel writes nothing; its tabs edit in modal dialogs, so it is never
// modified. In 2008 and 2009 the picture imgIsDualView switches the
// dual-currency display; "Penalizácia" opens the penalization.

#include "core/ui/ModuleDescriptor.h"
#include "core/ui/Panel.h"
#include "db/Bookkeeping.h"

#include <QPointer>
#include <array>
#include <functional>

class QPushButton;
class TDualViewImage;
class TfrmBookEntries;
class TLiabilitiesTab;
class TReceivablesTab;

enum TAccountingPage { apBookEntries = 0, apLiabilities = 1, apReceivables = 2 };

class TfrmAccountingPnl : public TfrmPanel {
    Q_OBJECT
public:
    explicit TfrmAccountingPnl(QWidget *parent = nullptr);

    // The module's button, menu item and key.
    static TModuleDescriptor Module();

    QWidget *tabshtBookEntries, *tabshtLiabilities, *tabshtReceivables;
    QPushButton *btnPenalization;
    TDualViewImage *imgIsDualView;
    TfrmBookEntries *frmBookEntries;
    TfrmBookEntries *frmDBookEntries; // the voucher journal of double entry
    TLiabilitiesTab *frmLiabilities, *frmDLiabilities;
    TReceivablesTab *frmReceivables, *frmDReceivables;

    // Hosts the tab of a mode on a page (the panel owns it from now on); once
    // a mode is in force, a tab of that mode goes onto its page at once.
    // refreshTotals runs after the dual-view switch while the page is
    // active (none: the tab's trees are repainted); penalization runs on
    // "Penalizácia" (none: the program's penalization hook).
    void SetPageTab(TAccountingPage page, TBookkeeping mode, TfrmTab *tab, std::function<void()> refreshTotals = {},
                    std::function<void()> penalization = {});
    // The tab of the opened database's mode on the page; nullptr for none.
    TfrmTab *ModeTab(int page) const;

    // The mode's tabs onto the pages, the other mode's back to their forms;
    // the first page's caption is the mode's book name.
    void UpdateAccountingMode();

    void DeactivateTab() override;
    void SaveTab() override {}
    void CancelTab() override {}
    void UpdateTab() override;
    void ActivateTab() override;
    bool IsModified() const override { return false; }
    void ShowModule() override;
    void Reset() override;
    // The bookkeeping pages take their keys in their own controls.
    bool FormKeyDown(QKeyEvent *) override { return false; }

    void UpdateDualViewImage();
    void imgIsDualViewMouseDown();
    void btnPenalizationClick();

private:
    struct TModeTab {
        QPointer<TfrmTab> Tab;
        std::function<void()> RefreshTotals;
        std::function<void()> Penalization;
    };
    TModeTab &Slot(int page, TBookkeeping mode);
    const TModeTab *ModeSlot(int page) const;
    std::array<std::array<TModeTab, 2>, 3> FSlots;
    std::array<QWidget *, 3> FPages{};
    bool FModeApplied = false; // UpdateAccountingMode has run
};
