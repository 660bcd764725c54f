#pragma once
// TdlgServiceParts "Členenia služby": the parts of one service, in which its
// costs and payments are booked separately. The tree shows the service, the
// fixed part "(Nečlenené)" and the service's parts in their order; the
// parts are added, renamed, moved and deleted, stored as they are made,
// even in a locked year.

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/Services.h"

class QGroupBox;
class QLabel;
class QLineEdit;

class TdlgServiceParts : public TfrmTab {
    Q_OBJECT
public:
    TdlgServiceParts(const TServiceRec &service, QWidget *parent = nullptr);

    TTreeList *vst;
    QAction *actnMoveUp, *actnMoveDown;
    QGroupBox *grpbxServicePart;
    QLabel *lbName;
    QLineEdit *edName;

    TServiceRec Service;
    TServicePartList Parts; // every part of the database, the fixed part 0 included
    TServicePartRec Part;
    // In: the part the caller uses (selected when the dialog opens); out:
    // the part selected last (0 for "(Nečlenené)").
    int32_t SelectedPartId = -1;

    void Activate() override;
    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void actnMoveUpExecute() { MovePart(true); }
    void actnMoveDownExecute() { MovePart(false); }

protected:
    QString InUseSubject() const override { return QStringLiteral("Toto členenie"); }

private:
    QString RowText(const TNodeData &data) const;
    void MovePart(bool up);

    TRecordForm<TServicePartRec> FForm{this};
};

// Shows the parts of the service modally with the part selectedPartId;
// gives the id of the part selected last.
int32_t ShowServiceParts(QWidget *parent, const TServiceRec &service, int32_t selectedPartId = -1);
