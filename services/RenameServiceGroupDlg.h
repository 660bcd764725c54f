#pragma once
// TdlgRenameServiceGroup "Premenovať kategóriu služieb": the name of one of
// the three service groups, under the title of the group's role. The caller
// fills Group and gives StoreName, which writes the name and may refuse it
// (the dialog then stays open); after OK Group.Name holds the stored name.

#include "db/tables/Services.h"

#include <QDialog>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdlgRenameServiceGroup : public QDialog {
    Q_OBJECT
public:
    explicit TdlgRenameServiceGroup(QWidget *parent = nullptr);

    TServiceGroupRec Group;
    // Writes the trimmed name; false when it was refused (the refusal shown).
    std::function<bool(const QString &name)> StoreName;

    QGroupBox *grpbxServiceGroup;
    QLabel *lbName;
    QLineEdit *edName;
    QPushButton *btnOK, *btnCancel;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnOKClick();
};
