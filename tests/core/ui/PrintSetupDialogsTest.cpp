/*
 * Drives the colour and the title dialog through their real child widgets, found by object name,
 * and checks what each one keeps. The colour dialog reads its hue from DbSettings, changes it by
 * mouse, keys or reset, and writes it to DbSettings and the database on OK. The title dialog is
 * given a default and a current title, and its result is read from Title() after OK. DbSettings is
 * global, so tests set the hues they need before they create the dialog.
 */
#include "CoreFixtures.h"
#include "TestDatabase.h"

#include "core/state/DbSettings.h"
#include "core/ui/HlsColor.h"
#include "core/ui/HueRingPicker.h"
#include "core/ui/MessageBox.h"
#include "core/ui/PaintBox.h"
#include "core/ui/printsetup/dlgChangeTitle.h"
#include "core/ui/printsetup/dlgColorSetup.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/Screenshot.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Collects message boxes and answers each with OK. The list is declared before the hook that fills
// it, so it also outlives the hook.
struct TShownMessages {
    std::vector<TMessageRequest> shown;
    TScopedMessageHook hook{[this](const TMessageRequest &r) {
        shown.push_back(r);
        return TMsgResult::OK;
    }};
};

// An ASSERT cannot be used in a function that returns a value, so a wrong name is reported by
// EXPECT_NE and null is returned to the caller.
template <class T> T *Child(QWidget &form, const char *name)
{
    T *child = form.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

} // namespace

TEST(ColorSetupDialog, RingSetsTheHueAndOkStoresIt)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    // Both hues are set to different values so that the end of the test can tell them apart: only
    // the one of the chosen report may change, and no entry for the other may appear in the
    // database.
    DbSettings.Statmnt_Hue = 141;
    DbSettings.AdvPlan_Hue = 50;
    TdlgColorSetup dialog(THueTarget::Statement);
    dialog.show();
    auto *ring = Child<THRingPicker>(dialog, "HRingPicker");
    auto *reset = Child<QPushButton>(dialog, "btnReset");
    auto *hue = Child<QLabel>(dialog, "pnlHue");
    EXPECT_FALSE(reset->isEnabled());
    EXPECT_EQ(hue->text(), "141");

    // A click on the ring picks the hue in that direction.
    QTest::mouseClick(ring, Qt::LeftButton, {}, ring->PointOfHue(60).toPoint());
    EXPECT_NEAR(dialog.Hue(), 60, 2);
    EXPECT_EQ(hue->text(), QString::number(dialog.Hue()));
    EXPECT_TRUE(reset->isEnabled());
    QTest::mouseClick(ring, Qt::LeftButton, {}, QPoint(ring->width() / 2, ring->height() / 2)); // the hole
    EXPECT_NEAR(dialog.Hue(), 60, 2);

    // Back at 141 the reset button goes off again, so its state follows the current hue and not
    // whether the ring was ever touched.
    ring->SetSelectedColor(ColorFromHls(141, 161, 161));
    EXPECT_FALSE(reset->isEnabled());
    ring->SetSelectedColor(ColorFromHls(30, 161, 161));
    EXPECT_EQ(dialog.Hue(), 30);
    SaveScreenshot(dialog, "dlgColorSetup.png");

    // The preview runs from the light band colour to the dark one.
    const QImage gradient = Child<TPaintBox>(dialog, "pntbxGradient1")->grab().toImage();
    // The first and the last column of the gradient show its two end colours for hue 30.
    EXPECT_EQ(gradient.pixelColor(0, 2).rgb(), BandLightColor(30).rgb());
    EXPECT_EQ(gradient.pixelColor(gradient.width() - 1, 2).rgb(), BandDarkColor(30).rgb());
    const QImage middle = Child<TPaintBox>(dialog, "pntbxMiddle")->grab().toImage();
    EXPECT_EQ(middle.pixelColor(1, 1).rgb(), BandDarkColor(30).rgb());

    Child<QPushButton>(dialog, "btnOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(DbSettings.Statmnt_Hue, 30);
    EXPECT_EQ(db.Dm().GetSysInteger("Statmnt_Hue", 0), 30);
    EXPECT_EQ(DbSettings.AdvPlan_Hue, 50);
    EXPECT_FALSE(db.Dm().SysDataExists("AdvPlan_Hue"));
}

// The ring is in the focus chain and turns with the keys.
TEST(ColorSetupDialog, KeysTurnTheRingOnceItHasTheFocus)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    DbSettings.AdvPlan_Hue = 141;
    TdlgColorSetup dialog(THueTarget::AdvancePlan);
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus needs an active window, so the test stops here if it does not get one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, KBusyMachineWaitMs));
    auto *ring = Child<THRingPicker>(dialog, "HRingPicker");
    EXPECT_TRUE(ring->focusPolicy() & Qt::TabFocus);
    ring->setFocus();
    QTest::keyClick(ring, Qt::Key_Right);
    EXPECT_NEAR(dialog.Hue(), 142, 1);
    EXPECT_NE(dialog.Hue(), 141);
    EXPECT_TRUE(Child<QPushButton>(dialog, "btnReset")->isEnabled());
    // One page step is about ten hues: 142 goes to 132.
    QTest::keyClick(ring, Qt::Key_PageDown);
    EXPECT_NEAR(dialog.Hue(), 132, 2);
    // Hues run from 0 to 239 and close into a ring, so one step down from 0 arrives at 239.
    ring->SetSelectedColor(ColorFromHls(0, 161, 161));
    QTest::keyClick(ring, Qt::Key_Left);
    EXPECT_NEAR(dialog.Hue(), 239, 1); // round the ring
    // Up and Down have to cancel each other out exactly, so the hue is compared without a
    // tolerance.
    const int hue = dialog.Hue();
    QTest::keyClick(ring, Qt::Key_Up);
    EXPECT_NE(dialog.Hue(), hue);
    QTest::keyClick(ring, Qt::Key_Down);
    EXPECT_EQ(dialog.Hue(), hue);
    Child<QPushButton>(dialog, "btnOK")->click();
    EXPECT_EQ(DbSettings.AdvPlan_Hue, hue);
    DbSettings.AdvPlan_Hue = 141;
}

TEST(ColorSetupDialog, ResetAndCancelStoreNothing)
{
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    DbSettings.AdvPlan_Hue = 10;
    TdlgColorSetup dialog(THueTarget::AdvancePlan);
    dialog.show();
    EXPECT_EQ(dialog.Hue(), 10);
    // Reset only turns the ring. The stored hue of 10 survives because Cancel follows, and no
    // entry is written to the database.
    Child<QPushButton>(dialog, "btnReset")->click();
    EXPECT_EQ(dialog.Hue(), DefaultReportHue);
    EXPECT_FALSE(Child<QPushButton>(dialog, "btnReset")->isEnabled());
    Child<QPushButton>(dialog, "btnCancel")->click();
    EXPECT_EQ(DbSettings.AdvPlan_Hue, 10);
    EXPECT_FALSE(db.Dm().SysDataExists("AdvPlan_Hue"));
    DbSettings.AdvPlan_Hue = DefaultReportHue;
}

TEST(ChangeTitleDialog, RefusesBlankTitlesAndTrimsTheRest)
{
    TShownMessages messages;
    TdlgChangeTitle dialog;
    dialog.SetDefaultTitle("Predpis mesačných záloh");
    // The title differs from the default, so the reset button is on from the start.
    dialog.SetTitle("Predpis záloh 2026");
    dialog.show();
    auto *name = Child<QLineEdit>(dialog, "edName");
    auto *reset = Child<QPushButton>(dialog, "btnReset");
    EXPECT_EQ(name->text(), "Predpis záloh 2026");
    EXPECT_TRUE(reset->isEnabled());

    // Spaces alone count as no title: OK shows one message and the dialog is not accepted. In a
    // title that is accepted, only the spaces at both ends are dropped.
    name->setText("   ");
    Child<QPushButton>(dialog, "btnOK")->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].Caption, "Zápis zamietnutý");
    EXPECT_TRUE(messages.shown[0].Text.contains("Názov"));
    EXPECT_TRUE(messages.shown[0].Text.contains("Zadajte nejaký údaj."));
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    name->setText("  Záloha na rok 2026 ");
    Child<QPushButton>(dialog, "btnOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Title(), "Záloha na rok 2026");
}

// The title goes into the database's settings: a character the database
// cannot hold is refused with the dialog open, not left to fail the store.
TEST(ChangeTitleDialog, RefusesACharacterTheDatabaseCannotHold)
{
    TShownMessages messages;
    TdlgChangeTitle dialog;
    dialog.SetDefaultTitle("Predpis mesačných záloh");
    dialog.SetTitle("Predpis mesačných záloh");
    dialog.show();
    auto *name = Child<QLineEdit>(dialog, "edName");
    SaveScreenshot(dialog, "dlgChangeTitle.png");
    name->setText(QStringLiteral("Predpis ☺ záloh"));
    Child<QPushButton>(dialog, "btnOK")->click();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].Caption, "Zápis zamietnutý");
    EXPECT_TRUE(messages.shown[0].Text.contains("Názov"));
    EXPECT_TRUE(messages.shown[0].Text.contains(
        QStringLiteral("Text obsahuje znak „☺“, ktorý nie je možné uložiť do databázy.")));
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The whole refused text is selected, so typing replaces it at once.
    EXPECT_EQ(name->selectedText(), QStringLiteral("Predpis ☺ záloh"));

    // The dash, the euro sign and č are accepted, so the check is not a plain limit to ASCII or
    // Latin-1.
    name->setText(QStringLiteral("Predpis záloh – € a č"));
    Child<QPushButton>(dialog, "btnOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Title(), QStringLiteral("Predpis záloh – € a č"));
}

TEST(ChangeTitleDialog, ResetPutsTheDefaultTitleBack)
{
    TdlgChangeTitle dialog;
    dialog.SetDefaultTitle("Predpis mesačných záloh");
    dialog.SetTitle("Iný");
    dialog.show();
    auto *reset = Child<QPushButton>(dialog, "btnReset");
    // The button switches itself off once the title equals the default, and OK then returns the
    // default title.
    reset->click();
    EXPECT_EQ(Child<QLineEdit>(dialog, "edName")->text(), "Predpis mesačných záloh");
    EXPECT_FALSE(reset->isEnabled());
    Child<QPushButton>(dialog, "btnOK")->click();
    EXPECT_EQ(dialog.Title(), "Predpis mesačných záloh");
}
