#pragma once
// TdlgPartners "Partneri": the register of the association's partners, a
// tab shown as a modal dialog, opened by the dialogs and tabs of
// liabilities, receivables and book entries. The names on the left, the
// editor of one partner on the right; "Ďalšie funkcie..." offers the import
// of the partners of another database. The caller reads SelectedPartnerId
// after the dialog closes (and its partners anew: they may have changed).

#include "core/ui/RecordForm.h"
#include "core/ui/Tab.h"
#include "db/tables/Partners.h"

#include <vector>

class QGroupBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QToolButton;

class TdlgPartners : public TfrmTab {
    Q_OBJECT
public:
    explicit TdlgPartners(QWidget *parent = nullptr);

    TTreeList *vst;
    QGroupBox *grpbxPartner;
    QLineEdit *edName, *edICO, *edDIC, *edStreet, *edStreetNr, *edCity, *edZip, *edAccountNr, *edBankCode, *edProxy,
        *edPhone, *edMobile, *edEmail;
    QPlainTextEdit *memNote;
    QAction *actnPreview, *actnPrint; // no report here: always disabled
    QAction *actnImportPartners;
    QMenu *popupFunctions;
    QToolButton *tbtnFunctions;

    std::vector<TPartnerRec> Partners; // every partner, by name
    TPartnerRec Partner;               // the record in the editor
    // In: the caller's partner (kept only when the list is empty); out: the
    // partner whose row was selected last.
    int32_t SelectedPartnerId = -1;

    void Reload(int SelectId) override;
    void LoadRecord() override;
    void NewRecord() override;
    void ShowRecord() override;
    void FocusForEdit() override;
    bool SaveRecord() override;
    void DeleteRecord() override;
    void UpdateControls() override;

    void actnImportPartnersExecute();

private:
    void BuildEditor();

    TRecordForm<TPartnerRec> FForm{this};
};

// Shows the register modally; gives the partner selected last (selectedPartnerId
// when there is none).
int32_t ShowPartners(QWidget *parent, int32_t selectedPartnerId);
