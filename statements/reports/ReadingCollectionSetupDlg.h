#pragma once
// TdlgReadingCollectionSetup "Nastavenie vzhľadu - Odpočtový list
// meračov": the introductory text above the sheets per owner and the note
// under each room. OK stores the four settings in the program-wide values
// and the database in one unit of work; Cancel changes nothing.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

class TdlgReadingCollectionSetup : public QDialog {
    Q_OBJECT
public:
    // byOwner: sheets per owner are chosen (only they print the introduction).
    explicit TdlgReadingCollectionSetup(bool byOwner, QWidget *parent = nullptr);

    QGroupBox *grpbxShow;
    QCheckBox *chkbxInitComment, *chkbxComment;
    QPlainTextEdit *memoInitComment, *memoComment;
    QPushButton *btnOK, *btnCancel;

    void btnOKClick();

private:
    void UpdateControls();
};
