#pragma once
// TdlgOwnersSetup "Nastavenie vzhľadu Zoznamu vlastníkov": the seven
// settings of one kind of the owners report (OwnersReportKinds.h). OK
// stores them in the program-wide values and the database's settings;
// a blank title is refused.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TdlgOwnersSetup : public QDialog {
    Q_OBJECT
public:
    // kind: 1 to 4.
    explicit TdlgOwnersSetup(int kind, QWidget *parent = nullptr);

    QGroupBox *grpbxShow;
    QLabel *lbTitle;
    QLineEdit *edTitle;
    QCheckBox *chkbxInitComment, *chkbxInitCommOnEveryPage, *chkbxFinalComment, *chkbxSignature;
    QPlainTextEdit *memoInitComment, *memoFinalComment;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

private:
    void UpdateComments();
    // Focuses the field and shows the refusal under "Zápis zamietnutý".
    void Refuse(QWidget *field, const QString &caption, const QString &reason);
    int FKind;
};
