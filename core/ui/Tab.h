#pragma once
// TfrmTab: the base of every agenda tab, a tree list of records and an editor
// for the selected one. The base owns the edit protocol (which operation runs
// when, the Modified and Loading flags, the selection, New / Edit / Delete /
// OK / Cancel, Ctrl+Enter, the reload conventions); a tab supplies its lists,
// its record, its editors, its validation and its writing.
//
// A tab in short (see tests/core/TestTab.h for a whole one):
//  - constructor: build the widgets inside pnlForm (tree `vst` = new
//    TTreeList(pnlForm), editor group boxes, pnlOkCancel placed where the
//    form wants it), give actnNew / actnEdit / actnDelete their captions,
//    then WatchTree(vst) and TrackEditors(<editor group>); answer the cells
//    with vst->SetOnGetText / SetOnGetLook (texts and looks from the lists).
//  - Reload(SelectId): ReloadTree(SelectId, [&]{ read the lists; add rows
//    with vst->AddChild(parent, {kind, id, index}); }, fallback).
//  - LoadRecord / NewRecord / ShowRecord / FocusForEdit: copy between the
//    list, the working record and the editors (ShowRecord runs under Loading).
//  - SaveRecord: `return Refuse(control, text)` on bad input; else
//    WriteInTransaction([&](TTransaction &tx){ ...writers... }, explain)
//    and Reload(the stored id); return true.
//  - DeleteRecord: WriteInTransaction(...), then Reload(ReloadAfterDelete).
//  - UpdateControls: UpdateStandardControls({edited kinds, editor}) plus the
//    tab's own captions and buttons; GetTree: vst; ConfirmDelete: AskYesNo.
//  - A tab whose records are edited in a modal dialog runs NewRecord, shows
//    the dialog, then btnOKClick() (SaveRecord only reloads) or btnCancelClick().
//  - Shortcuts: actnNew has Insert and actnDelete Delete; a tab that wants
//    Enter for Edit sets it (only while the tree has the focus is wise).

#include "core/base/NodeData.h"
#include "core/ui/TreeList.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;
class TDbError;
class TTransaction;

// Select-id codes of Reload.
inline constexpr int ReloadKeepSelection = 0;
inline constexpr int ReloadFirstRow = -1;
inline constexpr int ReloadNoRow = -2;
inline constexpr int ReloadAfterDelete = -3;
inline constexpr int ReloadLastRow = -4;
inline constexpr int ReloadOnActivate = -5;

class TfrmTab : public QWidget {
    Q_OBJECT
public:
    explicit TfrmTab(QWidget *parent = nullptr);
    // pnlForm goes with the tab, wherever a host has put it.
    ~TfrmTab() override;

    // The whole user interface of the tab; a panel or dialog moves it into its page.
    QWidget *pnlForm;
    // The standard actions and buttons, wired to the protocol; the tab gives
    // the actions their captions and places them (tool bar, context menu).
    QAction *actnNew;
    QAction *actnEdit;
    QAction *actnDelete;
    QWidget *pnlOkCancel; // holds btnOK "&OK" and btnCancel "&Zrušiť"
    QPushButton *btnOK;
    QPushButton *btnCancel;
    QPushButton *btnClose = nullptr; // "Zavrieť" of a dialog hosting the tab

    bool Loading = false;  // a record is being shown: editor changes are ignored
    bool Modified = false; // the editor holds a new or changed, unsaved record
    TNodeData SelectedKey;
    TNodeKind CurrentKind = nkNone; // kind of the record in the editor; 0 none

    // --- What every tab supplies ---
    // Reread the lists, rebuild the tree, select a row (see ReloadTree).
    virtual void Reload(int SelectId) = 0;
    // Copy the record of SelectedKey into the working record; clear it for kind 0.
    virtual void LoadRecord() = 0;
    virtual void StoreSelection() {}
    // Fill the working record with the defaults of a new one and set CurrentKind.
    virtual void NewRecord() = 0;
    virtual void ShowRecord() = 0;
    virtual void FocusForNew() { FocusForEdit(); }
    virtual void FocusForEdit() = 0;
    virtual void EndEdit();
    // Validate, write (WriteInTransaction), reload keeping the selection;
    // false when refused or failed (the message is shown here).
    virtual bool SaveRecord() = 0;
    // Delete the selected record, then Reload(ReloadAfterDelete).
    virtual void DeleteRecord() = 0;
    virtual void ClickOK();     // presses btnOK when it is enabled
    virtual void ClickCancel(); // presses btnCancel when it is enabled
    virtual void UpdateControls() = 0;
    virtual TTreeList *GetTree() = 0;
    virtual bool ConfirmDelete() = 0;
    // Reload(-5), not modified, UpdateControls; extend it to read lookup lists first.
    virtual void Activate();
    virtual void Deactivate() { StoreSelection(); }
    // Ctrl+Enter: focus btnOK and click it when enabled; true when the key was used.
    virtual bool FormKeyDown(QKeyEvent *event);

    // --- The protocol ---
    void SetModified(bool flag);
    void ShowRecordUnmodified();
    void ClearSelection();
    bool FormCloseQuery() const { return !Modified; }

    void edChange();
    void actnNewExecute();
    void actnEditExecute();
    void actnDeleteExecute();
    void btnOKClick();
    void btnCancelClick();
    void vstChange(TTreeNode node);
    void popupPopup(QMenu *menu);

    // Every edit, combo box, check box, date or month picker, spin box and
    // memo under container marks the tab modified when changed (edChange).
    void TrackEditors(QWidget *container);
    void TrackEditor(QWidget *editor);
    // The tab's tree: its selection drives the editor (vstChange).
    void WatchTree(TTreeList *tree);
    // The tree's context menu (an action-bar popup): shows only the enabled
    // items with tidy separators (popupPopup) each time it opens.
    void SetTreePopup(TTreeList *tree, QMenu *menu);

protected:
    // Reload by the conventions of the select-id codes: the top row is
    // remembered, the row to select derived (0 keeps the selection, -3 the
    // neighbour of the deleted row, -1 / -2 no particular row, -4 the last
    // row, an id the row of CurrentKind with that id); rebuild rereads the
    // lists and fills the tree; then the top row comes back and the derived
    // row is selected, else the fallback (ReloadFirstRow or ReloadLastRow);
    // the tree takes the focus unless SelectId is -2.
    void ReloadTree(int SelectId, const std::function<void()> &rebuild, int fallback = ReloadFirstRow);

    // The typical UpdateControls: editor shown for an edited kind and
    // editable while Modified; New when not locked and not modified; Edit and
    // Delete also need a selected record of an edited kind; the tree greyed
    // while modified; OK and Cancel only while modified, btnClose only while not.
    struct TStandardControls {
        std::function<bool(TNodeKind)> Edits; // kinds the editor edits
        QWidget *Editor = nullptr;            // shown for an edited kind
        QWidget *Close = nullptr;             // else btnClose of a hosting dialog
    };
    void UpdateStandardControls(const TStandardControls &controls);

    // A refused input: focus (and select) the control, show message under
    // "Zápis zamietnutý"; returns false for `return Refuse(...)`.
    bool Refuse(QWidget *control, const QString &message);
    // A unit of work under the hourglass: write runs in a new transaction,
    // committed when it returns; a database error rolls back and goes to
    // explain (true when it showed its own message), else its text is shown
    // under "Informácia". True when committed.
    bool WriteInTransaction(const std::function<void(TTransaction &)> &write,
                            const std::function<bool(const TDbError &)> &explain = {});

private:
    void CtrlEnter();
    TTreeList *watchedTree_ = nullptr;
    QPointer<QWidget> formGuard_;
};
