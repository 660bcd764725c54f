#pragma once
// TDocumentPicker: what the liability and the receivable pickers of the
// book-entry dialogs share. The dialog hosts a documents tab above "Uhradiť
// …" (the default button) and "Zavrieť", takes the caller's size once
// shown, and lets the picker open its tab and give the document chosen.

#include <QDialog>

class QPushButton;

class TDocumentPicker : public QDialog {
    Q_OBJECT
public:
    // Set by the caller before showing: the document to select (-1 none)
    // and the size to take.
    int32_t SelectedId = -1;
    int HostWidth = 550;
    int HostHeight = 300;

    QPushButton *btnPay = nullptr, *btnClose = nullptr;

protected:
    TDocumentPicker(const QString &name, const QString &caption, const QString &payCaption, QWidget *parent);
    // Lays the tab's form out above the buttons (made here).
    void HostForm(QWidget *form);
    void showEvent(QShowEvent *event) override;
    // Opens the tab on its documents with SelectedId selected.
    virtual void ShowDocuments() = 0;
    // Keeps the selected document (or none) as the chosen one.
    virtual void ChooseSelected() = 0;

private:
    QString FPayCaption;
};
