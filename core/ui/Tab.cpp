/*
 * Runs the edit protocol of a tab: a row chosen in the tree becomes SelectedKey and CurrentKind,
 * the tab's LoadRecord and ShowRecord fill the editor, and New, Edit or a change in a tracked
 * editor sets Modified. While Modified is set, OK and Cancel are on and the tree is greyed, so the
 * selection holds still until SaveRecord succeeds or Cancel loads the record again. UpdateControls
 * derives the state of the widgets from Modified, the two kinds and the year lock, so it has to
 * run after these change. Writing goes through WriteInTransaction, whose database errors end as a
 * refused field or a general message.
 */
#include "core/ui/Tab.h"

#include "core/base/FlagScope.h"
#include "core/base/MessageTexts.h"
#include "core/rules/ConstraintTexts.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ControlLooks.h"
#include "core/ui/DbErrorDisplay.h"
#include "core/ui/MessageBox.h"
#include "core/ui/TreeHelpers.h"
#include "core/ui/WidgetHelpers.h"
#include "core/ui/WidgetMessages.h"
#include "db/DbError.h"
#include "db/Transaction.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

// pnlForm starts as a child of the tab, but a host may give it another parent. FFormGuard is a
// QPointer, so it turns null by itself when the form is destroyed first.
TfrmTab::TfrmTab(QWidget *parent) : QWidget(parent), pnlForm(new QWidget(this)), FFormGuard(pnlForm)
{
    pnlForm->setObjectName(QStringLiteral("pnlForm"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pnlForm);

    // The actions, the button panel and the shortcuts belong to pnlForm, not to the tab, so they
    // move with the form into a host's page.
    actnNew = new QAction(QIcon::fromTheme(QStringLiteral("document-new")), QStringLiteral("Nový"), pnlForm);
    actnNew->setObjectName(QStringLiteral("actnNew"));
    actnNew->setShortcut(Qt::Key_Insert);
    actnEdit = new QAction(QIcon::fromTheme(QStringLiteral("document-properties")), QStringLiteral("Upraviť"), pnlForm);
    actnEdit->setObjectName(QStringLiteral("actnEdit"));
    actnDelete = new QAction(QIcon::fromTheme(QStringLiteral("edit-delete")), QStringLiteral("Vymazať"), pnlForm);
    actnDelete->setObjectName(QStringLiteral("actnDelete"));
    actnDelete->setShortcut(Qt::Key_Delete);
    for (QAction *action : {actnNew, actnEdit, actnDelete}) {
        // Insert and Delete act only while the focus is inside a widget the action was added to,
        // here pnlForm. Without this context they would reach across the whole window and could
        // collide with those of another tab.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        pnlForm->addAction(action);
    }
    connect(actnNew, &QAction::triggered, this, &TfrmTab::actnNewExecute);
    connect(actnEdit, &QAction::triggered, this, &TfrmTab::actnEditExecute);
    connect(actnDelete, &QAction::triggered, this, &TfrmTab::actnDeleteExecute);

    pnlOkCancel = new QWidget(pnlForm);
    pnlOkCancel->setObjectName(QStringLiteral("pnlOkCancel"));
    btnOK = new QPushButton(QStringLiteral("&OK"), pnlOkCancel);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnCancel = new QPushButton(QStringLiteral("&Zrušiť"), pnlOkCancel);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout(pnlOkCancel);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    connect(btnOK, &QPushButton::clicked, this, &TfrmTab::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmTab::btnCancelClick);
    // Modified starts false, and SetModified(false) returns early on an unchanged flag, so the
    // buttons get their matching state here.
    btnOK->setEnabled(false);
    btnCancel->setEnabled(false);

    // Ctrl+Enter anywhere in the tab (date pickers included) presses OK.
    for (QKeySequence keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, pnlForm);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, &TfrmTab::CtrlEnter);
    }
}

// A form that is still the tab's child is deleted by QWidget's destructor. One under another
// parent is deleted here, unless it is gone already and the guard is null.
TfrmTab::~TfrmTab()
{
    // A host that still shows the form must not call back into a gone tab.
    if (FFormGuard && FFormGuard->parent() != this)
        delete FFormGuard.data();
}

// An unchanged flag returns without touching the controls. A caller that has changed the selection
// or the kind must therefore call UpdateControls itself, as Activate and vstChange do.
void TfrmTab::SetModified(bool flag)
{
    if (flag == Modified)
        return;
    Modified = flag;
    UpdateControls();
}

void TfrmTab::ShowRecordUnmodified()
{
    {
        // Filling the editors fires their change signals; under Loading, edChange ignores them, so
        // showing a record does not count as an edit.
        const TFlagScope loading(Loading);
        ShowRecord();
    }
    SetModified(false);
}

// Touches neither the working record, nor Modified, nor the tree's own selection.
void TfrmTab::ClearSelection()
{
    SelectedKey = TNodeData{nkNone, 0, 0};
    CurrentKind = nkNone;
    UpdateControls();
}

// Call it after SetModified(false): that enables the tree again, and a disabled widget does not
// take the focus.
void TfrmTab::EndEdit()
{
    if (TTreeList *tree = GetTree()) {
        tree->SetShowSelection(true);
        tree->setFocus();
    }
}

void TfrmTab::ClickOK()
{
    if (btnOK->isEnabled())
        btnOK->click();
}

void TfrmTab::ClickCancel()
{
    if (btnCancel->isEnabled())
        btnCancel->click();
}

void TfrmTab::Activate()
{
    Reload(ReloadOnActivate);
    SetModified(false);
    UpdateControls();
}

bool TfrmTab::FormKeyDown(QKeyEvent *event)
{
    // The main Enter key arrives as Key_Return and the one on the numeric pad as Key_Enter. With
    // Ctrl the key counts as used even when OK is disabled.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || !(event->modifiers() & Qt::ControlModifier))
        return false;
    CtrlEnter();
    return true;
}

void TfrmTab::CtrlEnter()
{
    // Moving the focus first makes the editor being left take over typed text, as a spin box or
    // date picker does on losing the focus, before the click reads the form. A hidden but enabled
    // button is still clicked.
    if (btnOK->isVisible() && btnOK->isEnabled())
        btnOK->setFocus();
    if (btnOK->isEnabled())
        btnOK->click();
}

void TfrmTab::edChange()
{
    if (!Loading)
        SetModified(true);
}

// The order matters. NewRecord sets CurrentKind, the record is shown as unmodified, and only then
// does SetModified(true) show and enable the editor of that kind; FocusForNew comes last because
// disabled fields are skipped. SelectedKey keeps the old row, which Cancel returns to.
void TfrmTab::actnNewExecute()
{
    if (TTreeList *tree = GetTree())
        tree->SetShowSelection(false);
    NewRecord();
    ShowRecordUnmodified();
    SetModified(true);
    FocusForNew();
}

void TfrmTab::actnEditExecute()
{
    // Modified comes first: with TEditing::WhileModified the fields are disabled until then, and
    // FocusForEdit would pass over them.
    SetModified(true);
    FocusForEdit();
}

void TfrmTab::actnDeleteExecute()
{
    if (ConfirmDelete())
        DeleteRecord();
}

void TfrmTab::btnOKClick()
{
    // After a refusal Modified stays set, so the editor remains open with the user's input.
    if (!SaveRecord())
        return;
    SetModified(false);
    EndEdit();
}

void TfrmTab::btnCancelClick()
{
    // NewRecord may have set another kind, so the kind is taken again from the selected row.
    // LoadRecord then overwrites the working record from SelectedKey, which New left alone.
    if (TTreeList *tree = GetTree())
        CurrentKind = TreeSelectedKind(tree);
    LoadRecord();
    ShowRecordUnmodified();
    EndEdit();
}

void TfrmTab::vstChange(TTreeNode node)
{
    TTreeList *tree = GetTree();
    if (!tree)
        return;
    // A report about a node that is no longer the selected one is not loaded.
    if (node != NoNode && node == tree->Selected()) {
        SelectedKey = tree->Data(node);
        CurrentKind = SelectedKey.Kind;
        LoadRecord();
        ShowRecordUnmodified();
        // Needed although ShowRecordUnmodified ends in SetModified(false): when the tab was
        // unmodified already, that call returns early and the controls would still fit the
        // previous row.
        UpdateControls();
    } else if (TreeIsEmpty(tree)) {
        CurrentKind = nkNone;
        UpdateControls();
    } else if (node == NoNode && tree->Selected() == NoNode && !Modified) {
        // A click beside the rows cleared the selection: nothing is shown and
        // the actions of a record go off at once. An edit in progress stays.
        SelectedKey = TNodeData{nkNone, 0, 0};
        CurrentKind = nkNone;
        LoadRecord();
        ShowRecordUnmodified();
        UpdateControls();
    }
}

void TfrmTab::popupPopup(QMenu *menu)
{
    PreparePopupMenu(menu);
}

// Connects the change signal that fits the widget's class; a widget of another class is passed
// over without notice. The line edit inside a spin box or date picker is skipped too, as its owner
// reports the change.
void TfrmTab::TrackEditor(QWidget *editor)
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // The line edit of an editable combo box reports through its combo.
        if (!qobject_cast<QComboBox *>(edit->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            connect(edit, &QLineEdit::textChanged, this, &TfrmTab::edChange);
    } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        // An editable combo box holds its text (picking an item changes it
        // too); leaving it selects the item matching the text, which changes
        // nothing.
        if (combo->isEditable())
            connect(combo, &QComboBox::editTextChanged, this, &TfrmTab::edChange);
        else
            connect(combo, &QComboBox::currentIndexChanged, this, &TfrmTab::edChange);
    } else if (auto *box = qobject_cast<QCheckBox *>(editor)) {
        connect(box, &QCheckBox::toggled, this, &TfrmTab::edChange);
    } else if (auto *picker = qobject_cast<QDateTimeEdit *>(editor)) {
        // Date and time edits derive from QDateTimeEdit, so this signal serves them as well.
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, &TfrmTab::edChange);
    } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
        connect(spin, &QSpinBox::valueChanged, this, &TfrmTab::edChange);
    } else if (auto *doubleSpin = qobject_cast<QDoubleSpinBox *>(editor)) {
        connect(doubleSpin, &QDoubleSpinBox::valueChanged, this, &TfrmTab::edChange);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(editor)) {
        connect(memo, &QPlainTextEdit::textChanged, this, &TfrmTab::edChange);
    } else if (auto *text = qobject_cast<QTextEdit *>(editor)) {
        connect(text, &QTextEdit::textChanged, this, &TfrmTab::edChange);
    }
}

// Takes the container itself and its descendants at all depths, as they exist now; widgets added
// later need their own call. A second call for the same container connects the signals again.
void TfrmTab::TrackEditors(QWidget *container)
{
    TrackEditor(container);
    for (QWidget *child : container->findChildren<QWidget *>())
        TrackEditor(child);
}

void TfrmTab::WatchTree(TTreeList *tree)
{
    // Watching the same tree twice would double the connections, and one selection would load the
    // record twice.
    if (FWatchedTree == tree)
        return;
    if (FWatchedTree) {
        // Cuts the signals from the old tree to this tab, including the double-click lambda, which
        // has the tab as its context object. The popup connection of SetTreePopup has the menu as
        // its receiver and stays.
        disconnect(FWatchedTree, nullptr, this, nullptr);
        FWatchedTree->removeEventFilter(this);
    }
    FWatchedTree = tree;
    connect(tree, &TTreeList::NodeChanged, this, &TfrmTab::vstChange);
    // A double click on a row edits it when Edit may run.
    connect(tree, &QAbstractItemView::doubleClicked, this, [this] {
        if (actnEdit->isEnabled())
            actnEdit->trigger();
    });
    tree->installEventFilter(this);
}

bool TfrmTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == FWatchedTree) {
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Some actions need the tree to have the focus (Delete of a row).
            UpdateControls();
            break;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            // Only Enter without modifiers starts Edit; Ctrl+Enter is left to the shortcut for OK.
            // Returning true keeps the tree from handling the key as well, and with Edit disabled
            // the key goes on to the tree.
            if (enter && key->modifiers() == Qt::NoModifier && actnEdit->isEnabled()) {
                actnEdit->trigger();
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmTab::SetTreePopup(TTreeList *tree, QMenu *menu)
{
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { popupPopup(menu); });
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in the coordinates of its viewport, so the viewport and
    // not the tree maps it to the screen.
    connect(tree, &QWidget::customContextMenuRequested, menu,
            [tree, menu](const QPoint &pos) { menu->popup(tree->viewport()->mapToGlobal(pos)); });
}

void TfrmTab::ReloadTree(int SelectId, const std::function<void()> &rebuild, int fallback)
{
    TTreeList *tree = GetTree();
    // Both rows are remembered as keys, before Clear, because the rebuild makes new nodes. The
    // tree must exist here: GetTree is not checked.
    const TNodeData topKey = TreeSaveTopNode(tree);
    const TNodeData selectKey = TreeReselectKey(tree, SelectId, SelectedKey, CurrentKind);
    // A rebuild clears the selection silently; the restored one reports itself.
    tree->BeginUpdate();
    // An exception from rebuild, such as a failed read, must still end the update begun above, or
    // the tree would stay in its update state.
    try {
        tree->Clear();
        rebuild();
    } catch (...) {
        tree->EndUpdate();
        throw;
    }
    tree->EndUpdate();
    TreeRestoreTopAndSelection(tree, selectKey, topKey, fallback);
    // With no row selected there is no selection to report, so vstChange is called by hand to drop
    // the kind of a record that is gone.
    if (tree->Selected() == NoNode)
        vstChange(NoNode);
    // -2 comes from a filter: the focus stays where the user is.
    if (SelectId != ReloadNoRow)
        tree->setFocus();
}

void TfrmTab::UpdateControls()
{
    UpdateStandardControls();
}

void TfrmTab::UpdateStandardControls()
{
    const bool locked = FConsultsLock && IsLockedYear;
    const bool edited = IsEditedKind(CurrentKind);
    // Edit and Delete need the selected row to be of the kind in the editor: with CurrentKind 2
    // and a selected row of kind 1 this is false, even if both kinds have editors.
    const bool selectedEdited = edited && SelectedKey.Kind == CurrentKind;
    // Hide the other kinds' editors first: a widget may serve several kinds.
    const auto shown = edited ? FEditors.at(CurrentKind) : std::vector<QWidget *>{};
    // Say kind 1 has the widgets A and B, kind 2 has B and C, and kind 1 is current: only C is
    // hidden. B is left alone, since hiding and showing it again would lose its focus.
    for (const auto &[kind, widgets] : FEditors)
        for (QWidget *widget : widgets)
            if (std::find(shown.begin(), shown.end(), widget) == shown.end()) {
                widget->setVisible(false);
                widget->setEnabled(false);
            }
    for (QWidget *widget : shown) {
        widget->setVisible(true);
        widget->setEnabled(EditorEditable());
    }
    // A tab that declared no editors decides itself whether the panel is seen.
    if (!FEditors.empty())
        pnlOkCancel->setVisible(edited);
    actnNew->setEnabled(FOffersNew && !locked && !Modified);
    actnEdit->setEnabled(!locked && !Modified && selectedEdited);
    actnDelete->setEnabled(!locked && !Modified && selectedEdited);
    if (TTreeList *tree = GetTree())
        SetTreeEnabled(tree, !Modified);
    btnOK->setEnabled(Modified);
    btnCancel->setEnabled(Modified);
    if (btnClose)
        btnClose->setEnabled(!Modified);
}

bool TfrmTab::EditorEditable() const
{
    // Here Modified alone decides; the year lock works through New and Edit, which it disables.
    // With TEditing::Always typing starts the edit, so the lock has to be asked directly.
    if (FEditing == TEditing::WhileModified)
        return Modified;
    return !(FConsultsLock && IsLockedYear) && IsEditedKind(CurrentKind);
}

void TfrmTab::SetActionCaptions(const QString &newCaption, const QString &editCaption, const QString &deleteCaption)
{
    actnNew->setText(newCaption);
    actnEdit->setText(editCaption);
    actnDelete->setText(deleteCaption);
    for (QAction *action : {actnNew, actnEdit, actnDelete})
        action->setToolTip(action->text());
}

// Replaces an earlier list of the same kind. Even an empty list makes the kind an edited one,
// because IsEditedKind looks only for the entry.
void TfrmTab::EditorFor(TNodeKind kind, std::vector<QWidget *> widgets)
{
    FEditors[kind] = std::move(widgets);
}

void TfrmTab::DeleteQuestion(TNodeKind kind, const QString &question, int columnB)
{
    FDeleteQuestions[kind] = {question, columnB};
}

bool TfrmTab::ConfirmDelete()
{
    const auto found = FDeleteQuestions.find(CurrentKind);
    if (found == FDeleteQuestions.end())
        return false;
    return AskYesNo(ConfirmWithSelection(found->second.Question, GetTree(), 0, found->second.ColumnB));
}

// The order of the calls counts: FocusForEdit takes the first usable field, and Refuse the first
// entry with the refused field. The caption is a function, so its text is read at the time of the
// refusal.
void TfrmTab::BindField(const TFieldRef &field, QWidget *focus, std::function<QString()> caption)
{
    FFields.push_back({field, focus, std::move(caption)});
}

void TfrmTab::FocusForEdit()
{
    for (const TBoundField &field : FFields) {
        // isVisibleTo asks whether the field would show once pnlForm does, so the choice also
        // works while the form itself is not on screen.
        if (!field.Focus->isVisibleTo(pnlForm) || !field.Focus->isEnabled())
            continue;
        field.Focus->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(field.Focus))
            edit->selectAll();
        return;
    }
}

bool TfrmTab::Refuse(const TRefusal &refusal)
{
    for (const TBoundField &field : FFields)
        if (field.Field == refusal.Field)
            return Refuse(field.Focus, InvalidValueMessage(field.Caption(), refusal.Reason));
    // A refusal of a field that was not bound still shows its reason, without a caption and
    // without moving the focus.
    return Refuse(nullptr, InvalidValueMessage(QString(), refusal.Reason));
}

void TfrmTab::ExplainDbError(const TDbError &error)
{
    const TConstraintText *entry = FindConstraintText(error);
    if (entry && entry->Kind == TConstraintKind::Unique) {
        // The database's rule name leads to the field, and Refuse then focuses its widget. A
        // unique rule missing from FConstraintFields falls through to the general message.
        for (const TConstraintField &unique : FConstraintFields)
            if (entry->Name == QLatin1String(unique.Name)) {
                Refuse(TRefusal{unique.Field, entry->Text});
                return;
            }
    }
    ShowDbError(error, InUseSubject());
}

bool TfrmTab::Refuse(QWidget *control, const QString &message)
{
    if (control) {
        control->setFocus();
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(control); combo && combo->isEditable())
            combo->lineEdit()->selectAll();
    }
    // The control is focused and its text selected before the message appears. The combo's
    // isEditable check above is needed because lineEdit() is null for a combo that is not
    // editable.
    ShowWriteRefused(message);
    return false;
}

bool TfrmTab::WriteInTransaction(const std::function<void(TTransaction &)> &write,
                                 const std::function<bool(const TDbError &)> &explain)
{
    try {
        // Both objects live inside the try block, so they are destroyed, the transaction first,
        // before the handler shows a message. Exceptions other than TDbError pass on to the
        // caller.
        THourglass hourglass;
        TTransaction tx;
        InTransaction(&tx, [&] { write(tx); });
        return true;
    } catch (const TDbError &error) {
        if (!explain || !explain(error))
            ExplainDbError(error);
    }
    return false;
}
