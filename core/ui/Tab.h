#pragma once
// TfrmTab: the base of every agenda tab, a tree list of records and an editor
// for the selected one. The base owns the edit protocol (which operation runs
// when, the Modified and Loading flags, the selection, New / Edit / Delete /
// OK / Cancel, Ctrl+Enter, the reload conventions) and the usual behaviour of
// a tab; a tab supplies its lists, its record, its layout and its writing.
// ARCHITECTURE.md has the steps of a new tab; in short:
//  - constructor: build the widgets inside pnlForm (TFormGrid names them),
//    bind each edited field once (TRecordForm: widget, label, member, width),
//    WatchTree(vst), EditorFor(kind, {group boxes}) and DeleteQuestion(kind,
//    "Naozaj chcete vymazať ...?"); answer the cells with vst->SetOnGetText.
//  - Reload(SelectId): ReloadTree(SelectId, [&]{ read the lists; add rows with
//    vst->AddChild(parent, {kind, id, index}); }, fallback).
//  - LoadRecord / NewRecord: the working record from the list or new;
//    ShowRecord: form.Show(record) (runs under Loading).
//  - SaveRecord: read the form (`if (!ReadForm(form, rec)) return false;`),
//    check the record with its rules unit (`return Refuse(refusal)`; a
//    TCheckResult must not be dropped), WriteInTransaction with the rules unit's
//    writer, Reload(the stored id), return true.
//  - DeleteRecord: WriteInTransaction(...), then Reload(ReloadAfterDelete).
//  - The base gives: GetTree (the watched tree), UpdateControls (editor of the
//    current kind shown, editable while Modified, New / Edit / Delete by the
//    year lock), FocusForEdit (the first bound field shown), ConfirmDelete
//    (the kind's question with the selected row), and the explanation of a
//    database error (a unique rule of SetConstraintFields focuses its field;
//    any other known rule or text is shown as ShowDbError does).
//  - A tab whose records are edited in a modal dialog runs NewRecord, shows
//    the dialog, then btnOKClick() (SaveRecord only reloads) or btnCancelClick().
//  - Shortcuts: actnNew has Insert and actnDelete Delete; a tab that wants
//    Enter for Edit sets it. A tab without "Nový" says so (SetOffersNew):
//    Insert then does nothing there.

#include "core/base/FieldRef.h"
#include "core/base/NodeData.h"
#include "core/ui/RecordForm.h"
#include "core/ui/TreeList.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;
class TDbError;
class TTransaction;

// Select-id codes of Reload.
inline constexpr int ReloadKeepSelection = 0;
inline constexpr int ReloadFirstRow = -1;
inline constexpr int ReloadNoRow = -2; // the first row, the focus staying (a filter's choice)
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
    // Focuses the first bound field that is shown and enabled.
    virtual void FocusForEdit();
    virtual void EndEdit();
    // Validate, write (WriteInTransaction), reload keeping the selection;
    // false when refused or failed (the message is shown here).
    virtual bool SaveRecord() = 0;
    // Delete the selected record, then Reload(ReloadAfterDelete).
    virtual void DeleteRecord() = 0;
    virtual void ClickOK();     // presses btnOK when it is enabled
    virtual void ClickCancel(); // presses btnCancel when it is enabled
    // The standard controls (see UpdateStandardControls); a tab that adds
    // its own calls this first.
    virtual void UpdateControls();
    // The tree given to WatchTree.
    virtual TTreeList *GetTree() { return FWatchedTree; }
    // The question of the current kind (DeleteQuestion) with the selected
    // row's text, No as default; false for a kind without a question.
    virtual bool ConfirmDelete();
    // Reload(-5), not modified, UpdateControls; extend it to read lookup lists first.
    virtual void Activate();
    virtual void Deactivate() { StoreSelection(); }
    // Ctrl+Enter: CtrlEnter; true when the key was used.
    virtual bool FormKeyDown(QKeyEvent *event);
    // Ctrl+Enter anywhere in the tab: focus btnOK and click it when enabled;
    // a tab whose default button is another one presses that one instead.
    virtual void CtrlEnter();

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
    // The selected row becomes the current record; a cleared selection (a
    // click beside the rows) leaves none, and an emptied tree kind 0.
    void vstChange(TTreeNode node);
    void popupPopup(QMenu *menu);

    // Every edit, combo box, check box, date or month picker, spin box and
    // memo under container marks the tab modified when changed (edChange).
    void TrackEditors(QWidget *container);
    void TrackEditor(QWidget *editor);
    // The tab's tree: its selection drives the editor (vstChange); a double
    // click or Enter on a row runs Edit when it is enabled; entering and
    // leaving it updates the controls.
    void WatchTree(TTreeList *tree);
    // The tree's context menu (an action-bar popup): shows only the enabled
    // items with tidy separators (popupPopup) each time it opens.
    void SetTreePopup(TTreeList *tree, QMenu *menu);

    // --- What a tab declares ---
    // The captions of New, Edit and Delete; their hints follow them.
    void SetActionCaptions(const QString &newCaption, const QString &editCaption, const QString &deleteCaption);
    // The editor of a kind: the widgets shown while a record of the kind is
    // selected or created (a kind without one is not edited).
    void EditorFor(TNodeKind kind, std::vector<QWidget *> widgets);
    // When the editor takes input: only while Modified (after New or Edit),
    // or whenever a record is shown and the year is open (typing starts the
    // edit).
    enum class TEditing { WhileModified, Always };
    void SetEditing(TEditing editing) { FEditing = editing; }
    // Whether the year lock disables New, Edit, Delete and the editor (on by
    // default; off for the few screens that may be changed in a locked year).
    void SetConsultsLock(bool consults) { FConsultsLock = consults; }
    bool ConsultsLock() const { return FConsultsLock; }
    // Whether the tab makes new records (on by default): one that offers no
    // "Nový" keeps New off, so that Insert neither starts an edit nor greys
    // its list.
    void SetOffersNew(bool offers) { FOffersNew = offers; }
    // The delete question of a kind; columnB the tree's second column shown
    // after the first ("  -  "), -1 none.
    void DeleteQuestion(TNodeKind kind, const QString &question, int columnB = -1);
    // The unique rules of the database whose refusal names a field.
    void SetConstraintFields(std::vector<TConstraintField> fields) { FConstraintFields = std::move(fields); }
    // A field of the editor: the widget a refusal focuses and its caption.
    void BindField(const TFieldRef &field, QWidget *focus, std::function<QString()> caption);
    // Whether the editor of CurrentKind may take input now.
    bool EditorEditable() const;

    // A refused input: focus (and select) the field's widget and show the
    // reason with the field's caption under "Zápis zamietnutý"; false for
    // `return Refuse(...)`.
    bool Refuse(const TRefusal &refusal);

protected:
    // Reload by the conventions of the select-id codes: the top row is
    // remembered, the row to select derived (0 keeps the selection, -3 the
    // neighbour of the deleted row, -1 / -2 the first row, -4 the last row,
    // an id the row of CurrentKind with that id); rebuild rereads the lists
    // and fills the tree; then the top row comes back and the derived row is
    // selected; when it is gone (or for -5), the tab's fallback: ReloadFirstRow
    // or, in a list that ends with the newest entry, ReloadLastRow. The tree
    // takes the focus unless SelectId is -2 (a filter's choice).
    void ReloadTree(int SelectId, const std::function<void()> &rebuild, int fallback = ReloadFirstRow);

    // The standard controls: the editors of the current kind shown (the
    // others hidden) with OK and Cancel, taking input as SetEditing says;
    // New when offered, not locked and not modified; Edit and Delete also need a
    // selected record of an edited kind; the tree greyed while modified; OK
    // and Cancel only while modified, btnClose only while not.
    void UpdateStandardControls();

    // A refused input: focus (and select) the control, show message under
    // "Zápis zamietnutý"; returns false for `return Refuse(...)`.
    bool Refuse(QWidget *control, const QString &message);
    // Reads the editor's form into rec; a field whose text is no valid value
    // is refused as Refuse does, and then false:
    // `if (!ReadForm(FForm, rec)) return false;`.
    template <class TRec> [[nodiscard]] bool ReadForm(const TRecordForm<TRec> &form, TRec &rec)
    {
        if (const TCheckResult refusal = form.Read(rec))
            return Refuse(*refusal);
        return true;
    }
    // A unit of work under the hourglass: write runs in a new transaction,
    // committed when it returns; a database error rolls back and goes to
    // explain (true when it showed its own message), else to
    // ExplainDbError. True when committed.
    bool WriteInTransaction(const std::function<void(TTransaction &)> &write,
                            const std::function<bool(const TDbError &)> &explain = {});
    // A unique rule of SetConstraintFields: its field refused with the
    // rule's Slovak text; else the error as ShowDbError shows it, a refused
    // deletion naming InUseSubject.
    void ExplainDbError(const TDbError &error);
    // Who is still used when a deletion is refused ("Tento vlastník"); empty
    // for the database rule's own subject.
    virtual QString InUseSubject() const { return QString(); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct TBoundField {
        TFieldRef Field;
        QWidget *Focus;
        std::function<QString()> Caption;
    };
    struct TDeleteQuestion {
        QString Question;
        int ColumnB;
    };
    bool IsEditedKind(TNodeKind kind) const { return FEditors.count(kind) > 0; }
    TTreeList *FWatchedTree = nullptr;
    QPointer<QWidget> FFormGuard;
    std::map<TNodeKind, std::vector<QWidget *>> FEditors;
    std::map<TNodeKind, TDeleteQuestion> FDeleteQuestions;
    std::vector<TBoundField> FFields;
    std::vector<TConstraintField> FConstraintFields;
    TEditing FEditing = TEditing::WhileModified;
    bool FConsultsLock = true;
    bool FOffersNew = true;
};
