/*
 * Gives tests a concrete TfrmTab whose overrides work on vectors, so that they can compare the
 * order of calls. Rows pass from Stored to List when the tree is refilled, from List to Work when
 * one is loaded, from Work to the name editor when shown, and from the editor back to Stored on
 * save. Saving and deleting both end in Reload, which brings List and the tree level with Stored.
 */
#pragma once
// A small agenda tab over an in-memory "database" of named records that logs
// every operation the base class calls, with the flags at that moment.

#include "core/ui/Tab.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <stdexcept>
#include <string>
#include <vector>

struct TTestRec {
    int32_t Id = -1;
    QString Name;
};

class TTestTab : public TfrmTab {
public:
    std::vector<TTestRec> Stored; // what the "database" holds
    // Tree nodes index into this copy, so row texts stay valid while Stored changes, until the
    // next Reload.
    std::vector<TTestRec> List;   // what the last Reload read
    TTestRec Work;
    TTreeList *vst;
    QGroupBox *grpbxRec;
    QLineEdit *edName;
    QDateEdit *dtDate;
    std::vector<std::string> Log;
    bool ConfirmAnswer = true;
    bool ThrowOnShow = false;
    int Fallback = ReloadFirstRow;

    explicit TTestTab(std::vector<TTestRec> stored = {}) : Stored(std::move(stored))
    {
        vst = new TTreeList(pnlForm);
        vst->setObjectName(QStringLiteral("vst"));
        grpbxRec = new QGroupBox(QStringLiteral("Záznam"), pnlForm);
        grpbxRec->setObjectName(QStringLiteral("grpbxRec"));
        edName = new QLineEdit(grpbxRec);
        edName->setObjectName(QStringLiteral("edName"));
        dtDate = new QDateEdit(grpbxRec);
        dtDate->setObjectName(QStringLiteral("dtDate"));
        auto *editor = new QVBoxLayout(grpbxRec);
        editor->addWidget(edName);
        editor->addWidget(dtDate);
        auto *layout = new QVBoxLayout(pnlForm);
        layout->addWidget(vst);
        layout->addWidget(grpbxRec);
        layout->addWidget(pnlOkCancel);
        vst->SetOnGetText([this](const TNodeData &data, int) { return List[data.Index].Name; });
        WatchTree(vst);
        TrackEditors(grpbxRec);
        EditorFor(nkPartner, {grpbxRec});
    }

    void Note(const std::string &what) { Log.push_back(what); }
    // Empties Log as it returns it, so each call yields just what was noted since the one before.
    std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }
    // 0 stands for no selection; SaveRecord numbers new records from 1, so it never hands out that
    // value.
    int32_t SelectedId() const
    {
        const TTreeNode node = vst->Selected();
        return node == NoNode ? 0 : vst->Data(node).Id;
    }

    void Reload(int SelectId) override
    {
        Note("Reload(" + std::to_string(SelectId) + ")");
        ReloadTree(
            SelectId,
            [this] {
                // List is copied first because each node keeps its position in it: stored ids 1
                // and 3 become nodes with indexes 0 and 1.
                List = Stored;
                for (int i = 0; i < static_cast<int>(List.size()); ++i)
                    vst->AddChild(NoNode, TNodeData{nkPartner, List[i].Id, i});
            },
            Fallback);
    }
    void LoadRecord() override
    {
        Note("LoadRecord");
        // Index is a position in List for nkPartner rows; another kind gets a blank record with Id
        // -1.
        Work = CurrentKind == nkPartner ? List[SelectedKey.Index] : TTestRec{};
    }
    void NewRecord() override
    {
        Note("NewRecord");
        Work = TTestRec{};
        CurrentKind = nkPartner;
    }
    void ShowRecord() override
    {
        Note(Loading ? "ShowRecord L1" : "ShowRecord L0");
        edName->setText(Work.Name);
        // Thrown after the log entry and the filled editor, so both remain for a test to check.
        if (ThrowOnShow)
            throw std::runtime_error("show failed");
    }
    void FocusForEdit() override
    {
        Note("FocusForEdit");
        edName->setFocus();
    }
    bool SaveRecord() override
    {
        Note("SaveRecord");
        const QString name = edName->text().trimmed();
        // Checked before Work or Stored is touched, so a refused name changes neither.
        if (name.isEmpty())
            return Refuse(edName, QStringLiteral("Zadajte nejaký údaj."));
        if (Work.Id == -1) {
            int32_t id = 0;
            for (const TTestRec &rec : Stored)
                id = std::max(id, rec.Id);
            // Highest id plus one: 1, 2, 3 gives 4, and an empty Stored gives 1. Work keeps it so
            // that Reload can select the new row.
            Work.Id = id + 1;
            Stored.push_back(TTestRec{Work.Id, name});
        } else {
            for (TTestRec &rec : Stored)
                if (rec.Id == Work.Id)
                    rec.Name = name;
        }
        Reload(Work.Id);
        return true;
    }
    void DeleteRecord() override
    {
        Note("DeleteRecord");
        std::erase_if(Stored, [this](const TTestRec &rec) { return rec.Id == SelectedKey.Id; });
        Reload(ReloadAfterDelete);
    }
    void UpdateControls() override
    {
        // Noted before the base call, so the log holds Modified as it was on entry.
        Note(Modified ? "UpdateControls M1" : "UpdateControls M0");
        TfrmTab::UpdateControls();
    }
    TTreeList *GetTree() override { return vst; }
    bool ConfirmDelete() override
    {
        Note("ConfirmDelete");
        return ConfirmAnswer;
    }
};

inline std::vector<TTestRec> ThreeRecords()
{
    return {{1, QStringLiteral("Alfa")}, {2, QStringLiteral("Beta")}, {3, QStringLiteral("Gama")}};
}
