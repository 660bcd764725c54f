// The association's data tab and the house panel's pages.

#include "house/FocData.h"
#include "HouseFixture.h"
#include "core/state/OpenedDatabase.h"
#include "core/ui/PageControl.h"
#include "db/DBGlobal.h"
#include "db/Transaction.h"
#include "db/tables/Foc.h"
#include "db/tables/FocImages.h"
#include "house/FocPnl.h"
#include "house/Rooms.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QtTest/QTest>

namespace {

// Drives the association's data tab and the house panel through their widgets and compares what
// the edits show with the stored records, the SIPO flag and the globals held in memory. A tab test
// prepares its rows first, calls Open(), edits, presses OK or Cancel, and reads the records back
// with GetFoc and GetProxy. Messages and LastMessage() give the messages raised on the way, and
// Answer sets the reply to a question. The panel test builds its own panel, because there the data
// tab is one page among three.
class FocDataTab : public THouseTest {
protected:
    std::unique_ptr<TfrmFocData> Tab;
    // Each test calls this itself instead of SetUp doing it, so that a test can first store rows
    // or set IsLockedYear and have the tab open on them.
    void Open()
    {
        Tab = std::make_unique<TfrmFocData>();
        Tab->show();
        Tab->Activate();
    }
};

TEST_F(FocDataTab, SavesBothRecordsAndTheSipoFlagThenTheGlobals)
{
    Open();
    EXPECT_EQ(Tab->edFocName->text(), QStringLiteral("SVB Lipová"));
    EXPECT_TRUE(Tab->edFocName->isReadOnly());
    EXPECT_FALSE(Tab->btnOK->isEnabled());
    Tab->edFocStreet->setText(QStringLiteral("Lipová"));
    Tab->edFocCity->setText(QStringLiteral("Žilina"));
    Tab->edFocZip->setText(QStringLiteral("01001"));
    Tab->edProxyLastName->setText(QStringLiteral("Kováčová"));
    Tab->chkbxSipo->setChecked(true);
    // A programmatic setText emits textChanged but not textEdited, so a tab that listened only to
    // the latter would still count as unmodified here.
    EXPECT_TRUE(Tab->Modified);
    EXPECT_TRUE(Tab->btnOK->isEnabled());
    Tab->btnOK->click();
    EXPECT_FALSE(Tab->Modified);

    TFocRec foc;
    GetFoc(&foc);
    TProxyRec proxy;
    GetProxy(&proxy);
    EXPECT_EQ(foc.Name, QStringLiteral("SVB Lipová"));
    EXPECT_EQ(foc.City, QStringLiteral("Žilina"));
    EXPECT_EQ(proxy.LastName, QStringLiteral("Kováčová"));
    // The default passed is the opposite of the value expected, here and after the second save, so
    // a flag that was never stored fails the check instead of passing by way of its default.
    EXPECT_TRUE(dmDBGlobal->GetSysBoolean(QStringLiteral("IsSipoUsed"), false));
    // The flag lives twice, in the database and in this global. A save has to bring both up to
    // date, as it does with FocGlobals.
    EXPECT_TRUE(IsSipoUsed);
    EXPECT_EQ(FocGlobals.FocStreet, QStringLiteral("Lipová"));
    EXPECT_EQ(FocGlobals.FocZip, QStringLiteral("01001"));

    // Only the flag changes: both records stay as they are.
    Tab->chkbxSipo->setChecked(false);
    Tab->btnOK->click();
    EXPECT_FALSE(dmDBGlobal->GetSysBoolean(QStringLiteral("IsSipoUsed"), true));
    TFocRec again;
    GetFoc(&again);
    EXPECT_EQ(again.City, QStringLiteral("Žilina"));
}

TEST_F(FocDataTab, EmptyProxyLastNameIsRefusedAndInputLimitsHold)
{
    Open();
    EXPECT_EQ(Tab->edProxyLastName->maxLength(), 16);
    EXPECT_EQ(Tab->edFocStreet->maxLength(), 28);
    Tab->edFocCity->setText(QStringLiteral("Martin"));
    Tab->edProxyLastName->setText(QString());
    Tab->btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Priezvisko")));
    // A refused save keeps the edit open: the typed text stays, OK can be tried again, and the
    // stored city read below is still the old one.
    EXPECT_TRUE(Tab->Modified);
    TFocRec foc;
    GetFoc(&foc);
    EXPECT_NE(foc.City, QStringLiteral("Martin"));
    // Cancel brings the stored record back.
    Tab->btnCancel->click();
    EXPECT_FALSE(Tab->Modified);
    EXPECT_EQ(Tab->edFocCity->text(), foc.City);
}

TEST_F(FocDataTab, FailedSaveLeavesTheGlobalsAndTheFlag)
{
    Open();
    // Set after the tab has opened, this text matches neither the stored city nor the typed one.
    // If a save refreshed the globals before its write had succeeded, the marker would be gone.
    FocGlobals.FocCity = QStringLiteral("Pôvodné");
    Tab->edFocCity->setText(QStringLiteral("Nové"));
    // A last name is needed to get past the check for an empty one, so that the failure comes from
    // the writer and not from the check.
    Tab->edProxyLastName->setText(QStringLiteral("Novák"));
    Tab->chkbxSipo->setChecked(true);
    // A character outside Windows-1250 is refused by the writer.
    Tab->edFocStreet->setText(QStringLiteral("Ulica ☃"));
    Tab->btnOK->click();
    EXPECT_TRUE(Tab->Modified);
    EXPECT_EQ(FocGlobals.FocCity, QStringLiteral("Pôvodné"));
    EXPECT_FALSE(IsSipoUsed);
    EXPECT_FALSE(dmDBGlobal->GetSysBoolean(QStringLiteral("IsSipoUsed"), false));
}

// Stored texts longer than their edits' limits (the proxy's last name holds
// 20 characters, 16 can be typed) and a locked year: ticking only SIPO and
// OK stores both records unchanged.
TEST_F(FocDataTab, OnlyTheSipoFlagChangesWhateverTheLimitsAndTheLock)
{
    TFocRec foc;
    GetFoc(&foc);
    foc.Street = QStringLiteral("Abcdefghijklmnopqrstuvwxyz1234"); // 30, typed 28
    TProxyRec proxy;
    GetProxy(&proxy);
    // 20 characters against a limit of 16. If the save took the text as cut by the edit, the
    // record would come back as Abcdefghijklmnop.
    proxy.LastName = QStringLiteral("Abcdefghijklmnopqrst");
    proxy.FirstName = QStringLiteral("Abcdefghijklmno");
    proxy.FocRelationship = QStringLiteral("Predseda predstavenstva spoločenstva SVB");
    {
        TTransaction tx;
        tx.StartTransaction();
        UpdateFoc(&tx, foc);
        UpdateProxy(&tx, proxy);
        tx.Commit();
    }
    // Set before Open() so that the lock is in force both while the tab loads and while it saves.
    IsLockedYear = true;
    Open();
    // QLineEdit cuts text set beyond its maxLength, so seeing all 20 characters shows that loading
    // is not subject to the typing limit.
    EXPECT_EQ(Tab->edProxyLastName->text(), proxy.LastName);
    Tab->chkbxSipo->setChecked(true);
    Tab->btnOK->click();
    EXPECT_FALSE(Tab->Modified);
    TFocRec storedFoc;
    GetFoc(&storedFoc);
    TProxyRec storedProxy;
    GetProxy(&storedProxy);
    EXPECT_EQ(storedFoc.Street, foc.Street);
    EXPECT_EQ(storedProxy.LastName, proxy.LastName);
    EXPECT_EQ(storedProxy.FirstName, proxy.FirstName);
    EXPECT_EQ(storedProxy.FocRelationship, proxy.FocRelationship);
    EXPECT_TRUE(dmDBGlobal->GetSysBoolean(QStringLiteral("IsSipoUsed"), false));
}

// The postcode is typed as it is written and stored as its five characters.
TEST_F(FocDataTab, APostcodeWithItsBlankIsStoredWithoutIt)
{
    Open();
    Tab->edProxyLastName->setText(QStringLiteral("Kováč"));
    // Six characters with the blank, five once it is removed. The edit has to accept six, or the
    // last digit would be lost before the blank is taken out.
    Tab->edFocZip->setText(QStringLiteral("040 01"));
    Tab->btnOK->click();
    TFocRec foc;
    GetFoc(&foc);
    EXPECT_EQ(foc.ZIP, QStringLiteral("04001"));
    EXPECT_EQ(FocGlobals.FocZip, QStringLiteral("04001"));
    // Six digits have no blank to drop, so the postcode stays too long and the save is refused
    // with the tab still modified.
    Tab->edFocZip->setText(QStringLiteral("040012"));
    Tab->btnOK->click();
    ASSERT_FALSE(Messages.empty());
    EXPECT_TRUE(LastMessage().Text.contains(QStringLiteral("PSČ")));
    EXPECT_TRUE(Tab->Modified);
}

// The tab makes no new record: Insert starts no edit and leaves nothing to
// save.
TEST_F(FocDataTab, InsertStartsNoEdit)
{
    Open();
    // Shortcuts work only in the active window. Without activation and focus the key might reach
    // no action at all, and the checks below would pass without proving anything.
    QApplication::setActiveWindow(Tab.get());
    Tab->edFocStreet->setFocus();
    QTest::keyClick(Tab->edFocStreet, Qt::Key_Insert);
    EXPECT_FALSE(Tab->actnNew->isEnabled());
    EXPECT_FALSE(Tab->Modified);
    EXPECT_FALSE(Tab->btnOK->isEnabled());
}

class FocPanel : public THouseTest {};

TEST_F(FocPanel, ThreePagesAndAModifiedPageAsksBeforeItIsLeft)
{
    TfrmFocPnl panel;
    panel.show();
    ASSERT_EQ(panel.pgcPages->PageCount(), 3);
    EXPECT_EQ(panel.pgcPages->PageCaption(0), QStringLiteral("Základné údaje"));
    EXPECT_EQ(panel.pgcPages->PageCaption(1), QStringLiteral("Priestory"));
    EXPECT_EQ(panel.pgcPages->PageCaption(2), QStringLiteral("Merače"));
    EXPECT_EQ(panel.pgcPages->Page(1)->objectName(), QStringLiteral("tabshtRooms"));
    panel.ActivateTab();
    EXPECT_EQ(panel.ActiveTab(), panel.frmFocData);
    EXPECT_EQ(panel.GetCaption(), QStringLiteral("Dom - Základné údaje"));

    panel.frmFocData->edFocCity->setText(QStringLiteral("Nitra"));
    // Cancel answers the question about unsaved changes by staying: the page index remains 0 and
    // the typed city is kept.
    Answer = TMsgResult::Cancel;
    panel.pgcPages->SetActivePageIndex(1);
    EXPECT_EQ(panel.pgcPages->ActivePageIndex(), 0);
    EXPECT_EQ(panel.frmFocData->edFocCity->text(), QStringLiteral("Nitra"));
    EXPECT_EQ(LastMessage().Text, QStringLiteral("Uložiť zmeny?"));

    // No drops the edit and lets the page change go on. Modified is cleared and Nitra never
    // reaches the database.
    Answer = TMsgResult::No;
    panel.pgcPages->SetActivePageIndex(1);
    EXPECT_EQ(panel.pgcPages->ActivePageIndex(), 1);
    EXPECT_EQ(panel.ActiveTab(), panel.frmRooms);
    EXPECT_FALSE(panel.frmFocData->Modified);
    TFocRec foc;
    GetFoc(&foc);
    EXPECT_NE(foc.City, QStringLiteral("Nitra"));

    panel.Reset();
    EXPECT_EQ(panel.pgcPages->ActivePageIndex(), 0);
}

} // namespace
