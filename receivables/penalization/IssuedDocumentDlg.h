#pragma once
// The base of the dialogs that show one reminder or penalty notice: the
// owner's name over the fields, the calculation date only shown, the issue
// date chosen (not before the calculation date), OK and Cancel. A document
// not yet stored is confirmed; a stored one, or any in a locked year, is
// only viewed (OK disabled).

#include "db/Nulls.h"

#include <QDialog>

class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class TDatePicker;

class TdlgIssuedDocument : public QDialog {
    Q_OBJECT
public:
    TdlgIssuedDocument(const QString &groupName, QWidget *parent);

    QString OwnerName;
    QGroupBox *grpbx;
    QLabel *lbCalcToDate;
    TDatePicker *dtCalcToDate;
    QLabel *lbIssueDate;
    TDatePicker *dtIssueDate;
    QPushButton *btnOK, *btnCancel;

protected:
    // The grid of the group; rows 0 and 1 are free for the derived dialog,
    // the calculation date comes before them when calcDateFirst.
    QGridLayout *Grid() const { return FGrid; }
    void AddDateRows(int calcRow, int issueRow, const QString &issueCaption);
    // Fills the shared fields; OK enabled for a new document in an open year.
    void ShowDates(TDateTime calcToDate, TDateTime issueDate, bool isNew);
    // The issue date not before the calculation date; otherwise the
    // refusal and the focus on the picker.
    bool IssueDateAccepted();

private:
    QGridLayout *FGrid;
    TDateTime FCalcToDate = NullDate;
};
