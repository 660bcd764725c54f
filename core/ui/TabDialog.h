#pragma once
// A dialog that hosts a tab: the tab's pnlForm fills it, "Zavrieť" closes
// it, the tab is activated when the dialog is shown (which opens it as large
// as its tool bars, editors and lists need, and grows it again when an
// editor shown later needs more, as a new record's on an empty list), and
// the dialog does not close (Esc, the title bar) while the tab is in editing.

#include <QDialog>
#include <QRect>

class QPushButton;
class TfrmTab;

class TTabDialog : public QDialog {
    Q_OBJECT
public:
    TTabDialog(TfrmTab *tab, const QString &caption, QWidget *parent = nullptr);

    TfrmTab *Tab;
    QPushButton *btnClose;
    // Esc while the tab is in editing cancels the edit (the dialog stays).
    bool EscCancelsEdit = false;

    void reject() override;
    // Grows the dialog, within the available area (its frame included),
    // until its tool bars show every button, its editors show whole without
    // scrolling and its lists their columns (GrowToShowWhole); the first
    // show does so for the screen's free area, and an editor that grows
    // later does so again for the same area.
    void FitTo(const QRect &available);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool FFitted = false;
    bool FFitting = false, FFitPending = false;
    QRect FAvailable;
};
