#pragma once
// TdlgExportSipoAdvances ("Exportovať SIPO - zálohy"): the SIPO advances
// file of one collection month. The dialog classifies the ownerships of the
// owners tab's lists (house/sipo/SipoAdvances.h) whenever the month or a
// choice changes and shows the count and sums of the new, changed and ended
// payers; "Exportovať" stays disabled while the last classification stopped,
// and classifies again before it writes.

#include "core/ui/SipoExportDlg.h"
#include "house/sipo/SipoAdvances.h"

class QCheckBox;
class QLabel;
class TDatePicker;

// The count and sums of one group.
struct TSipoGroupLabels {
    QLabel *Count = nullptr;
    QLabel *Sum = nullptr;
    QLabel *PreviousSum = nullptr; // changed payers only
};

class TdlgExportSipoAdvances : public TSipoExportDialog {
    Q_OBJECT
public:
    // The owners tab's lists; the dialog reads the plans and due-date rules.
    TdlgExportSipoAdvances(const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                           const std::vector<TOwnerRec> &owners, const std::vector<TPersonRec> &persons,
                           const std::vector<TSipoRec> &sipos, QWidget *parent = nullptr);

    TDatePicker *dtCalcToDate;
    QCheckBox *chkbxChangeAll;
    QCheckBox *chkbxExcludeAll;
    TSipoGroupLabels NewPayers, ChangedPayers, EndedPayers;

    // Classifies every ownership for the chosen month and fills the groups;
    // true when no ownership stopped it.
    bool ClassifyOwners();
    const TSipoAdvanceLists &Lists() const { return FLists; }

protected:
    std::optional<TIpzFile> MakeFile(const QString &ecf, const QString &ecs, const QDate &written) override;

private:
    TSipoAdvanceLists FLists;
    TDateTime FClassifiedMonth = 0;

    TSipoAdvanceChoices Choices() const;
    void dtCalcToDateChange();
};

// Opens the dialog over the owners tab.
void ShowSipoAdvancesExport(QWidget *parent, const std::vector<TEntryRec> &entries, const std::vector<TRoomRec> &rooms,
                            const std::vector<TOwnerRec> &owners, const std::vector<TPersonRec> &persons,
                            const std::vector<TSipoRec> &sipos);
