#pragma once
// TdlgAllocPeriods "Obdobia rozúčtovania": divides a service's year into
// allocation periods by the months after which a period ends (check boxes 1
// to 12; 12 always ends one). The text of the periods and their count follow
// every tick; OK rewrites the period list, Cancel leaves it.

#include "db/tables/Services.h"
#include "services/ServiceRules.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TdlgAllocPeriods : public QDialog {
    Q_OBJECT
public:
    TdlgAllocPeriods(const TServiceRec &service, TAllocPeriodList &periods, QWidget *parent = nullptr);

    QGroupBox *grpbxAllocPeriods;
    QLabel *lbTitle;                        // "Rozúčtovať na 2 obdobia:"
    QLabel *lbAllocPeriodText;              // "1-3, 4-12"
    std::array<QCheckBox *, 12> chkbxMonth; // chkbxMonth1 ... chkbxMonth12
    QPushButton *btnOK, *btnCancel;

    // The text of the periods ticked now.
    QString PeriodText() const;

private:
    TPeriodEnds Ends() const;
    void UpdateText();
    void btnOKClick();

    TServiceRec FService;
    TAllocPeriodList &FPeriods;
};

// Shows the dialog for the service's periods; true after OK, with periods
// rewritten and text their text ("1-12" for the whole year).
bool EditAllocPeriods(QWidget *parent, const TServiceRec &service, TAllocPeriodList &periods, QString &text);
