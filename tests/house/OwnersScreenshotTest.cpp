// Pictures of the owners tab and of the SIPO history with a small house,
// saved to be looked at (SaveScreenshot): labels aligned, nothing cut off,
// the Slovak texts whole.
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "core/ui/SlovakLook.h"
#include "core/ui/TabDialog.h"
#include "house/OwnerRules.h"
#include "house/Owners.h"
#include "house/SipoDlg.h"
#include "house/SipoRules.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

// Writes owners and SIPO entries straight to the database, then renders the owners tab and the
// SIPO dialog into three picture files. The records are committed before the tab is built, so the
// tab shows stored data and not values typed in. The tab is pictured twice, with a stored owner
// selected and with a new owner being entered, and the dialog then shows the same stored owner.
class OwnersScreenshot : public TOwnerTest {};

TEST_F(OwnersScreenshot, OwnersTabAndSipoHistoryAreSavedAsPictures)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    IsSipoUsed = true;
    TOwnerEdit former;
    former.Person = APerson(QStringLiteral("Kováčová"), QStringLiteral("Mária"));
    former.Owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), TodayDate());
    // The former ownership ends on 28 February 2011 and the next one starts on 1 March, so the
    // flat changes hands without a gap or an overlap.
    former.Owner.ToDate = EncodeDate(2011, 2, 28);
    TOwnerEdit owner;
    owner.Person = APerson(QStringLiteral("Novák"), QStringLiteral("Ján"), QStringLiteral("Ing."));
    owner.Person.Email = QStringLiteral("jan.novak@post.sk");
    owner.Person.Phone = QStringLiteral("055 123 45 67");
    owner.Person.Note = QStringLiteral("Platí vždy načas.");
    owner.Owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), TodayDate());
    owner.Owner.FromDate = EncodeDate(2011, 3, 1);
    owner.Owner.SipoNumber = QStringLiteral("1234567890");
    owner.Account = {-1, -1, QStringLiteral("19-123456789"), QStringLiteral("0200")};
    owner.JoinsSipo = true;
    owner.SipoFromDate = EncodeDate(2011, 4, 1);
    TOwnerEdit garage;
    garage.Person = APerson(QStringLiteral("Horváth"), QStringLiteral("Peter"));
    garage.HasAddress = true;
    garage.Person.Street = QStringLiteral("Hlavná");
    garage.Person.StreetNr = QStringLiteral("12");
    garage.Person.City = QStringLiteral("Košice");
    garage.Person.ZIP = QStringLiteral("04001");
    garage.Owner = NewOwnership(Garage, EncodeDate(2012, 12, 1), TodayDate());
    {
        TTransaction tx;
        tx.StartTransaction();
        // Pointers hand WriteOwner the three records themselves and not copies; owner.Owner is
        // used again below, with its OwnerId.
        for (TOwnerEdit *edit : {&former, &owner, &garage})
            WriteOwner(tx, *edit);
        TSipoRec out = NewSipo(owner.Owner, StoredSipos(), EncodeDate(2011, 9, 1));
        // Turns the September 2011 entry into an exclusion. With the inclusion from April 2011 the
        // history has both kinds of entry to show.
        out.IsSipo = false;
        WriteSipo(tx, out);
        tx.Commit();
    }

    TfrmOwners tab;
    tab.resize(1000, 640);
    tab.show();
    tab.Activate();
    tab.vst->Select(tab.vst->FindNode(nkOwner, owner.Owner.OwnerId));
    // Lets the pending layout and paint events run, otherwise the picture could be taken before
    // the selected row's details are drawn.
    QCoreApplication::processEvents();
    SaveScreenshot(tab, QStringLiteral("owners-tab.png"));
    EXPECT_TRUE(tab.grpbxOwner->isVisible());
    // A new owner joining SIPO, with the correspondence address.
    tab.vst->Select(tab.vst->FindNode(nkRoom, Flat.RoomId));
    tab.actnNew->trigger();
    tab.chkbxSipo->click();
    tab.chkbxAddress->click();
    QCoreApplication::processEvents();
    SaveScreenshot(tab, QStringLiteral("owners-tab-new.png"));
    tab.btnCancel->click();

    auto *sipo = new TdlgSipo(owner.Owner, StoredPersons());
    TTabDialog dialog(sipo, QStringLiteral("SIPO vlastníka"));
    dialog.resize(500, 460);
    dialog.show();
    QCoreApplication::processEvents();
    SaveScreenshot(dialog, QStringLiteral("sipo-dialog.png"));
}

} // namespace
