// The owners module: its two pages and the question before a modified page
// is left.
#include "house/PersonsPnl.h"
#include "OwnerFixture.h"
#include "core/ui/PageControl.h"
#include "house/Inmates.h"
#include "house/Owners.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PersonsPanel : public TOwnerTest {};

} // namespace

TEST_F(PersonsPanel, TwoPagesAndTheQuestionBeforeAModifiedPageIsLeft)
{
    TfrmPersonsPnl panel;
    panel.resize(1000, 700);
    panel.show();
    panel.ShowModule();
    ASSERT_EQ(panel.pgcPages->PageCount(), 2);
    EXPECT_EQ(panel.pgcPages->Page(0)->objectName(), QStringLiteral("tabshtOwners"));
    EXPECT_EQ(panel.pgcPages->PageCaption(0), QStringLiteral("Vlastníci"));
    EXPECT_EQ(panel.pgcPages->Page(1)->objectName(), QStringLiteral("tabshtInmates"));
    EXPECT_EQ(panel.pgcPages->PageCaption(1), QStringLiteral("Užívatelia"));
    EXPECT_EQ(panel.ActiveTab(), panel.frmOwners);
    EXPECT_EQ(panel.GetCaption(), QStringLiteral("Vlastníci - Vlastníci"));

    TfrmOwners *owners = panel.frmOwners;
    owners->vst->Select(owners->vst->FindNode(nkRoom, Flat.RoomId));
    owners->actnNew->trigger();
    Type(owners->edLastName, QStringLiteral("Novák"));
    const struct {
        TMsgResult Answer;
        int Page;      // shown afterwards
        size_t Owners; // stored afterwards
    } answers[] = {{TMsgResult::Cancel, 0, 0}, {TMsgResult::No, 1, 0}};
    for (const auto &a : answers) {
        Messages.clear();
        Answer = a.Answer;
        panel.pgcPages->SetActivePageIndex(1);
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Text, QStringLiteral("Uložiť zmeny?"));
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Vlastníci - Vlastníci"));
        EXPECT_EQ(panel.pgcPages->ActivePageIndex(), a.Page);
        EXPECT_EQ(StoredOwners().size(), a.Owners);
    }
    EXPECT_FALSE(owners->Modified);

    // Yes saves the owner before the page is left.
    panel.pgcPages->SetActivePageIndex(0);
    owners->vst->Select(owners->vst->FindNode(nkRoom, Flat.RoomId));
    owners->actnNew->trigger();
    Type(owners->edLastName, QStringLiteral("Novák"));
    Messages.clear();
    Answer = TMsgResult::Yes;
    panel.pgcPages->SetActivePageIndex(1);
    EXPECT_EQ(panel.pgcPages->ActivePageIndex(), 1);
    EXPECT_EQ(StoredOwners().size(), 1u);
    // The inmates page shows the new owner living in the flat.
    EXPECT_EQ(panel.ActiveTab(), panel.frmInmates);
    EXPECT_EQ(panel.GetCaption(), QStringLiteral("Vlastníci - Užívatelia"));
    EXPECT_NE(panel.frmInmates->vst->FindNode(nkInmate, StoredInmates()[0].InmateId), NoNode);

    // Reset clears the selection and shows the first page.
    panel.Reset();
    EXPECT_EQ(panel.pgcPages->ActivePageIndex(), 0);
}
