// The dialogs of the inmates reports: their defaults, the settings they
// store each time a report is made, the preview they open, and the menus
// of the inmates tab that open them.
#include "house/InmateReportDialogs.h"
#include "OwnerFixture.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportPreview.h"
#include "core/state/DbSettings.h"
#include "core/ui/DatePicker.h"
#include "db/DBGlobal.h"
#include "house/Inmates.h"
#include "house/OwnerRules.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/ShownReports.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>

namespace {

// Each test starts with one stored ownership of Flat by Ján Novák. SetUp writes it and reads the
// four lists back from the database, and Lists() hands them to the dialogs.
class InmateReportDialogs : public TOwnerTest {
protected:
    std::vector<TEntryRec> Entries;
    std::vector<TRoomRec> Rooms;
    std::vector<TInmateRec> Inmates;
    std::vector<TPersonRec> Persons;

    void SetUp() override
    {
        TOwnerTest::SetUp();
        // DbSettings is global and the dialogs write their choices into it, so it is reset here
        // and again in TearDown. Otherwise the defaults a test sees would depend on the test run
        // before it.
        DbSettings = TDbSettings{};
        TOwnerEdit owner;
        owner.Person = APerson(QStringLiteral("Novák"), QStringLiteral("Ján"));
        owner.Owner = NewOwnership(Flat, EncodeDate(2012, 12, 1), TodayDate());
        TTransaction tx;
        InTransaction(&tx, [&] { WriteOwner(tx, owner); });
        // Read only after the transaction above, so that the lists contain the new owner's person
        // and the inmate row stored with the ownership.
        GetEntries(&Entries);
        GetRooms(&Rooms);
        GetInmates(&Inmates);
        GetPersons(&Persons);
    }
    void TearDown() override
    {
        DbSettings = TDbSettings{};
        TOwnerTest::TearDown();
    }
    TInmateLists Lists() const { return {Entries, Rooms, Inmates, Persons}; }

    // Gathers the non-empty texts of all pages in page order. A later contains() compares whole
    // items, so "Dňa 15.3.2011" must be the entire text of one item, not a part of it.
    static QStringList Texts(const TPreparedReport &report)
    {
        QStringList texts;
        for (const TPreparedPage &page : report.pages)
            for (const TPreparedItem &item : page.items)
                if (!item.text.isEmpty())
                    texts << item.text;
        return texts;
    }
};

} // namespace

TEST_F(InmateReportDialogs, ShowTheirDefaultsAndStoreTheSettingsWithEachReport)
{
    TShownReports shown;
    // Must exist before the dialog is created, because the proposed print date and month are
    // derived from today.
    const TFixedToday today(EncodeDate(2013, 2, 14));
    TfrxInmates list(TReportMode::Preview, Lists());
    list.show();
    EXPECT_EQ(list.windowTitle(), QStringLiteral("Náhľad"));
    EXPECT_TRUE(list.btnPreview->isDefault());
    EXPECT_FALSE(list.btnPrint->isDefault());
    EXPECT_EQ(list.grpbxReport->title(), QStringLiteral("Zoznam užívateľov"));
    // This month lies beyond the months of the opened year: its last one offered.
    EXPECT_EQ(list.dtFromPeriod->Date(), EncodeDate(2012, 12, 1));
    EXPECT_EQ(list.dtFromPeriod->MinDate(), EncodeDate(2011, 1, 1));
    EXPECT_EQ(list.dtPrintDate->Date(), EncodeDate(2013, 2, 14));
    // An assertion, not an expectation: the pointer is dereferenced next, and the summary dialog
    // leaves it null.
    ASSERT_NE(list.chkbxRelationship, nullptr);
    EXPECT_TRUE(list.chkbxRelationship->isChecked());
    EXPECT_FALSE(list.chkbxEntryOnNewPage->isChecked());
    // Lists() passes no owners, so the dialog obtained this one itself; it is the ownership stored
    // in SetUp.
    EXPECT_EQ(list.Owners.size(), 1u);

    // Both check boxes are set to the opposite of their defaults, so that a stored choice can't be
    // mistaken for a default.
    list.dtFromPeriod->SetDate(EncodeDate(2011, 3, 1));
    list.dtPrintDate->SetDate(EncodeDate(2011, 3, 15));
    list.chkbxRelationship->setChecked(false);
    list.chkbxEntryOnNewPage->setChecked(true);
    list.btnPreview->click();
    ASSERT_EQ(shown.Previewed.size(), 1u);
    const QStringList texts = Texts(shown.Previewed[0]);
    EXPECT_TRUE(texts.contains(QStringLiteral("Za obdobie:  03 / 2011")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Ján Novák")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Dňa 15.3.2011")));
    EXPECT_FALSE(texts.contains(QStringLiteral("vlastník")));
    EXPECT_FALSE(DbSettings.Inmate_Relationship);
    EXPECT_TRUE(DbSettings.Inmate_EntryOnNewPage);
    // The second argument is the opposite of the expected value, so a lookup that merely handed it
    // back would fail here.
    EXPECT_FALSE(dmDBGlobal->GetSysBoolean(QStringLiteral("Inmate_Relationship"), true));
    EXPECT_TRUE(dmDBGlobal->GetSysBoolean(QStringLiteral("Inmate_EntryOnNewPage"), false));

    // The summary, for printing: its own setting; the list's choice is the
    // default the next time.
    TfrxInmateSummary summary(TReportMode::Print, Lists());
    summary.show();
    EXPECT_EQ(summary.windowTitle(), QStringLiteral("Tlač"));
    EXPECT_TRUE(summary.btnPrint->isDefault());
    EXPECT_EQ(summary.chkbxRelationship, nullptr);
    // Still unticked although the list has just stored true: the summary keeps its choice under
    // InmateSum_EntryOnNewPage, the list under Inmate_EntryOnNewPage.
    EXPECT_FALSE(summary.chkbxEntryOnNewPage->isChecked());
    summary.dtFromPeriod->SetDate(EncodeDate(2011, 3, 1));
    summary.btnPrint->click();
    ASSERT_EQ(shown.Printed.size(), 1u);
    const QStringList summaryTexts = Texts(shown.Printed[0]);
    EXPECT_TRUE(summaryTexts.contains(QStringLiteral("Sumár užívateľov")));
    EXPECT_TRUE(summaryTexts.contains(QStringLiteral("CELKOM")));
    EXPECT_FALSE(dmDBGlobal->GetSysBoolean(QStringLiteral("InmateSum_EntryOnNewPage"), true));

    // A new dialog starts from the stored choices, the reverse of what the first one showed.
    TfrxInmates again(TReportMode::Preview, Lists());
    again.show();
    EXPECT_FALSE(again.chkbxRelationship->isChecked());
    EXPECT_TRUE(again.chkbxEntryOnNewPage->isChecked());
}

TEST_F(InmateReportDialogs, PreviewClosesTheDialogAndShowsTheReport)
{
    TfrxInmates list(TReportMode::Preview, Lists());
    list.show();
    list.dtFromPeriod->SetDate(EncodeDate(2011, 3, 1));
    QString shown;
    // Registered before the click, because the preview is modal and has to be closed from within
    // this handler for the test to go on.
    OnNextModal([&](TfrmReportPreview *preview) {
        shown = preview->Report().name + QStringLiteral(" ") + QString::number(preview->Report().PageCount());
        preview->reject();
    });
    list.btnPreview->click();
    EXPECT_EQ(shown, QStringLiteral("Zoznam užívateľov 1"));
    // The dialog counts as accepted even though the preview itself was rejected.
    EXPECT_EQ(list.result(), QDialog::Accepted);
    EXPECT_FALSE(list.isVisible());
}

// The report chosen from the menu of "Náhľad" or "Tlač" opens for preview,
// respectively print.
TEST_F(InmateReportDialogs, TheTabsMenusOpenTheReportsInTheirModes)
{
    TfrmInmates tab;
    tab.show();
    tab.Activate();
    const struct {
        QMenu *Menu;
        QAction *Report;
        const char *Dialog, *Caption;
    } cases[] = {
        {tab.popupPrint, tab.actnInmateSummaryFrx, "frxInmateSummary", "Tlač"},
        {tab.popupPreview, tab.actnInmatesFrx, "frxInmates", "Náhľad"},
        {tab.popupPreview, tab.actnInmateSummaryFrx, "frxInmateSummary", "Náhľad"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Dialog);
        // The summary's action is in both menus, so only the menu that is open can tell preview
        // from print. It is therefore opened before the trigger and hidden after it, lest it
        // affect the next case.
        c.Menu->popup(QPoint(0, 0));
        QString opened;
        // If no dialog of that name opens, the text stays empty and the comparison below fails.
        // Rejecting the dialog leaves it without making a report.
        OnNextModal(
            [&](TInmateReportDlg *dialog) {
                opened = dialog->objectName() + QLatin1Char(' ') + dialog->windowTitle();
                dialog->reject();
            },
            DialogNamed(QString::fromLatin1(c.Dialog)));
        c.Report->trigger();
        c.Menu->hide();
        EXPECT_EQ(opened, QString::fromLatin1(c.Dialog) + QLatin1Char(' ') + QString::fromUtf8(c.Caption));
    }
}
