// The penalization setup driven as the user does: methods and units
// switched, a minimum and a tolerance set, a refused tolerance, the
// interest rates opened from it, and the settings table after each OK.

#include "core/base/StringTable.h"
#include "core/state/DbSettings.h"
#include "core/ui/SlovakLook.h"
#include "core/ui/TabDialog.h"
#include "receivables/penalization/InterestRatesDlg.h"
#include "receivables/penalization/PenalizationSetupDlg.h"
#include "tests/receivables/PenalizationSetupFixture.h"
#include "tests/support/BusyMachineWait.h"
#include "tests/support/ModalDialog.h"
#include "tests/support/Screenshot.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

namespace {

// Adds access to the combo boxes by their shown texts to the settings fixture, so the tests choose
// what the user reads and do not depend on item positions.
class PenalizationSetupDialog : public TSettingsDialogTest {
protected:
    static void Choose(QComboBox *combo, const QString &text)
    {
        // findText matches the whole text by default, which keeps "Úrok z omeškania" apart from
        // "Úrok z omeškania OZ". It returns -1 for a missing text.
        const int index = combo->findText(text);
        // A fatal assertion leaves just this helper: the calling test is marked failed but goes on
        // with the combo unchanged.
        ASSERT_GE(index, 0) << text.toStdString();
        combo->setCurrentIndex(index);
    }
    // Keeps the order of the combo, so a comparison with a list checks the order of the items as
    // well as their texts.
    static QStringList Items(const QComboBox *combo)
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }
};

// Typing is simulated key by key because an edit's validator acts on typed keys, while setText
// passes by it. A digit too many is dropped, not rounded: "1,235" in the currency stays "1,23",
// where rounding would give "1,24".
TEST_F(PenalizationSetupDialog, EachRateTakesNoMoreDecimalsThanItsUnitStores)
{
    TdlgPenalizationSetup dialog;
    dialog.show();
    Choose(dialog.Adv.Method, QStringLiteral("Zmluvná pokuta"));
    // The minimum's edit is shown only once this box is ticked, and the last case types into it.
    dialog.Adv.MinPenalty->setChecked(true);
    const struct {
        const char *Name;
        QLineEdit *Edit;
        const char *Unit; // chosen first; none for the minimum
        const char *Typed, *Kept;
    } cases[] = {
        {"a fine in the currency", dialog.Adv.Rate, "€", "1,235", "1,23"},
        {"a fine in percent", dialog.Adv.Rate, "%", "1,235", "1,235"},
        {"the fine's minimum", dialog.Adv.MinRate, nullptr, "2,555", "2,55"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The minimum has no unit to choose in its case, so the null pointer leaves the fine's
        // unit as the previous case set it.
        if (c.Unit)
            Choose(dialog.Adv.Unit, QString::fromUtf8(c.Unit));
        c.Edit->setFocus();
        // The first key replaces the selected text; without the selection the digits would be
        // added to what the previous case left.
        c.Edit->selectAll();
        QTest::keyClicks(c.Edit, QString::fromUtf8(c.Typed));
        EXPECT_EQ(c.Edit->text(), QString::fromUtf8(c.Kept));
    }
}

// The blocks form one story: each opens a new dialog on what the earlier ones stored, so their
// order matters and the later values rest on the earlier ones.
TEST_F(PenalizationSetupDialog, UserSetsTheMethodsAndEveryOkStoresTheKeys)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    {
        // The defaults: no method, the options of advances disabled. OK
        // writes all nineteen keys.
        TdlgPenalizationSetup dialog;
        // Shown before the checks, since isVisible is false for a child of a window not yet shown
        // and the checks for hidden controls would then pass without proving anything.
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, KBusyMachineWaitMs)); // the focus check below needs it
        EXPECT_EQ(dialog.Adv.Method->currentText(), QStringLiteral("Žiadna"));
        EXPECT_FALSE(dialog.Adv.Rate->isVisible());
        EXPECT_FALSE(dialog.Adv.Rates->isVisible());
        EXPECT_FALSE(dialog.Adv.MinPenalty->isEnabled());
        EXPECT_FALSE(dialog.chkbxAdvPenalizeUntil->isEnabled());
        EXPECT_EQ(dialog.chkbxAdvPenalizeUntil->text(),
                  QStringLiteral("Predpisy roku 2011 penalizovať len do 31.12.2011"));
        EXPECT_EQ(dialog.chkbxAdvDontPenalizeNextYear->text(), QStringLiteral("Nepenalizovať predpisy roku 2012"));
        EXPECT_FALSE(dialog.edToleratedDays->isVisible());
        EXPECT_TRUE(dialog.btnOK->hasFocus());
        dialog.chkbxAdvPenalizeUntil->setChecked(true); // disabled: not taken
        // click runs the connected slots before it returns, so the result and the stored keys can
        // be read at once.
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Stored("Penal_AdvPenaltyMethod"), 0);
        // The box was ticked while disabled, so the key keeps 5, its value for a clear box; a box
        // taken as ticked would store 12.
        EXPECT_EQ(Stored("Penal_AdvPenalizeUntil"), 5);
        EXPECT_EQ(Stored("Penal_AdvPeriodicity"), 1);
        EXPECT_EQ(Stored("Penal_AdvMinPeriodicity"), 30);
        EXPECT_EQ(Stored("Penal_AdvPayForOldest"), 1);
        EXPECT_EQ(Stored("Penal_MinDebt"), 0);
    }
    {
        TdlgPenalizationSetup dialog;
        dialog.show();
        // A fine: the currency first, then "%"; each unit rounds the rate.
        Choose(dialog.Adv.Method, QStringLiteral("Zmluvná pokuta"));
        EXPECT_EQ(Items(dialog.Adv.Unit), (QStringList{QStringLiteral("€"), QStringLiteral("%")}));
        EXPECT_EQ(dialog.Adv.Unit->currentText(), QStringLiteral("€"));
        EXPECT_TRUE(dialog.Adv.Rate->isVisible());
        EXPECT_TRUE(dialog.Adv.Periodicity->isVisible());
        EXPECT_TRUE(dialog.chkbxAdvPenalizeUntil->isEnabled());
        EXPECT_EQ(dialog.Adv.Rate->maxLength(), 5);
        // Three decimals are put in while the currency is chosen. The switch to "%" keeps them,
        // and the switch back rounds 2,345 to 2,35: the rounding comes with the choice of a unit,
        // not with setText.
        dialog.Adv.Rate->setText(QStringLiteral("2,345"));
        Choose(dialog.Adv.Unit, QStringLiteral("%"));
        EXPECT_EQ(dialog.Adv.Rate->text(), QStringLiteral("2,345"));
        Choose(dialog.Adv.Unit, QStringLiteral("€"));
        EXPECT_EQ(dialog.Adv.Rate->text(), QStringLiteral("2,35"));
        Choose(dialog.Adv.Periodicity, QStringLiteral("mesačne"));
        // A minimum, shown once ticked.
        EXPECT_FALSE(dialog.Adv.MinRate->isVisible());
        dialog.Adv.MinPenalty->setChecked(true);
        EXPECT_TRUE(dialog.Adv.MinRate->isVisible());
        EXPECT_EQ(Items(dialog.Adv.MinUnit), QStringList{QStringLiteral("€")});
        dialog.Adv.MinRate->setText(QStringLiteral("2,5"));
        // The tolerance: shown for its shift, "0" refused.
        Choose(dialog.cboxAdvMaturityShift, QStringLiteral("po uplynutí tolerancie"));
        EXPECT_TRUE(dialog.edToleratedDays->isVisible());
        EXPECT_EQ(dialog.edToleratedDays->maxLength(), 2);
        // Left wrong on purpose until the first OK, while the other fields are filled correctly,
        // so the refusal can come from this field alone.
        dialog.edToleratedDays->setText(QStringLiteral("0"));
        dialog.chkbxAdvPenalizeUntil->setChecked(true);
        // Receivables: interest in "%" only.
        Choose(dialog.Rec.Method, QStringLiteral("Úrok z omeškania"));
        EXPECT_EQ(Items(dialog.Rec.Unit), QStringList{QStringLiteral("%")});
        dialog.Rec.Rate->setText(QStringLiteral("0,05"));
        dialog.edMinPenalty->setText(QStringLiteral("3"));
        dialog.btnOK->click();
        // Fatal, because the lines below index the first message.
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, SCaptionWriteRefused);
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("dní")));
        EXPECT_TRUE(Messages[0].Text.contains(SEnterPositiveInteger));
        EXPECT_TRUE(dialog.isVisible());
        // Still the value of the first block: a refused form writes no key, not even those of its
        // valid fields.
        EXPECT_EQ(Stored("Penal_AdvPenaltyMethod"), 0);
        // Just the refused field is corrected; the same dialog still holds the other entries, and
        // the second OK stores them.
        dialog.edToleratedDays->setText(QStringLiteral("15"));
        SaveScreenshot(dialog, QStringLiteral("penalization-setup.png"));
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // Rates and minimum rates are stored as thousandths: "2,35" gives 2350, "2,5" gives 2500 and
    // "0,05" gives 50. The minimum penalty is a whole number and is stored as typed. Method 1 is
    // the fine in the currency and 3 the interest.
    struct TKey {
        const char *Key;
        int Value;
    } expected[] = {
        {"Penal_AdvPenaltyMethod", 1},  {"Penal_AdvRate", 2350},        {"Penal_AdvPeriodicity", 30},
        {"Penal_AdvMinPenalty", 1},     {"Penal_AdvMinRate", 2500},     {"Penal_AdvMaturityShift", 2},
        {"Penal_AdvToleratedDays", 15}, {"Penal_AdvPenalizeUntil", 12}, {"Penal_RecPenaltyMethod", 3},
        {"Penal_RecRate", 50},          {"Penal_MinPenalty", 3},        {"Penal_MinDebt", 0},
    };
    for (const TKey &key : expected)
        EXPECT_EQ(Stored(key.Key), key.Value) << key.Key;
    // The OK updates the program's copy along with the table, so code reading DbSettings sees the
    // new values without a reload.
    EXPECT_EQ(DbSettings.Penal_AdvRate, 2350);
    EXPECT_EQ(DbSettings.Penal_RecPenaltyMethod, 3);
    EXPECT_EQ(DbSettings.Penal_AdvToleratedDays, 15);

    {
        // Shown again as stored; the rate table hides the rate and offers
        // "Sadzby...", where a rate is added; the setup is then cancelled.
        TdlgPenalizationSetup dialog;
        dialog.show();
        EXPECT_EQ(dialog.Adv.Method->currentText(), QStringLiteral("Zmluvná pokuta"));
        EXPECT_EQ(dialog.Adv.Unit->currentText(), QStringLiteral("€"));
        EXPECT_EQ(dialog.Adv.Rate->text(), QStringLiteral("2,35"));
        EXPECT_EQ(dialog.edToleratedDays->text(), QStringLiteral("15"));
        // Typed as "0,05", shown with the three decimals of a percentage; the fine in the currency
        // above has two.
        EXPECT_EQ(dialog.Rec.Rate->text(), QStringLiteral("0,050"));
        Choose(dialog.Adv.Method, QStringLiteral("Úrok z omeškania OZ"));
        EXPECT_FALSE(dialog.Adv.Rate->isVisible());
        EXPECT_FALSE(dialog.Adv.Periodicity->isVisible());
        EXPECT_FALSE(dialog.Adv.MinPenalty->isEnabled());
        ASSERT_TRUE(dialog.Adv.Rates->isVisible());
        // Registered before the click that opens the rates, because that click returns only after
        // the modal window is closed. The second argument picks the window by the tab it holds.
        OnNextModal(
            [](TTabDialog *rates) {
                auto *tab = rates->findChild<TdlgInterestRates *>();
                tab->actnNew->trigger();
                tab->edBaseRate->setText(QStringLiteral("3"));
                tab->edInterestRate->setText(QStringLiteral("11"));
                tab->btnOK->click();
                // Closes the window around the tab; the tab's own OK has already stored the rate.
                // Without this the click on "Sadzby..." would not return.
                rates->reject();
            },
            DialogHolding<TdlgInterestRates>());
        dialog.Adv.Rates->click();
        // Set although the rates window was closed by reject: what counts is the rate stored
        // inside it.
        EXPECT_TRUE(dialog.RatesChanged);
        dialog.btnCancel->click();
    }
    // Cancelling the setup drops the newly chosen method, but the rate added meanwhile stays, as
    // it does not wait for the setup's OK.
    EXPECT_EQ(Stored("Penal_AdvPenaltyMethod"), 1);
    std::vector<TInterestRateRec> rates;
    GetInterestRates(&rates);
    EXPECT_TRUE(std::any_of(rates.begin(), rates.end(), [](const TInterestRateRec &r) { return r.IsEditable; }));

    {
        // The rate table stored: the hidden rate rewritten to 2 decimals,
        // the periodicity kept.
        TdlgPenalizationSetup dialog;
        dialog.show();
        // The order matters: the unit and the rate are set while the fine still shows them, then
        // the rate table hides both.
        Choose(dialog.Adv.Unit, QStringLiteral("%"));
        dialog.Adv.Rate->setText(QStringLiteral("1,234"));
        Choose(dialog.Adv.Method, QStringLiteral("Úrok z omeškania OZ"));
        dialog.btnOK->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Stored("Penal_AdvPenaltyMethod"), 4);
    // The hidden 1,234 is cut to two decimals, 1,23, and stored in thousandths as 1230.
    EXPECT_EQ(Stored("Penal_AdvRate"), 1230);
    EXPECT_EQ(Stored("Penal_AdvPeriodicity"), 30);
    // Kept from the second block, since the rate table disables the minimum.
    EXPECT_EQ(Stored("Penal_AdvMinRate"), 2500);
}

// The settings are one unit of work: when the database refuses the last of
// them, none is stored, the program's copy stays and the dialog stays open
// with a Slovak message, the database's text as its detail.
TEST_F(PenalizationSetupDialog, SetupThatTheDatabaseRefusesStoresNothing)
{
    // The exception is created first because the trigger names it. A trigger on insert is enough,
    // as the key is not yet in the table of a new database.
    Db->Exec({QStringLiteral("create exception EX_TEST_REFUSED 'Nastavenie odmietnuté'"),
              QStringLiteral("create trigger TEST_REFUSE_MIN_DEBT for SysData active before insert as begin "
                             "if (new.KeyName = 'Penal_MinDebt') then exception EX_TEST_REFUSED; end")});
    TdlgPenalizationSetup dialog;
    dialog.show();
    Choose(dialog.Adv.Method, QStringLiteral("Úrok z omeškania"));
    dialog.Adv.Rate->setText(QStringLiteral("0,05"));
    dialog.edMinDebt->setText(QStringLiteral("20"));
    dialog.btnOK->click();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Pri práci s databázou nastala chyba."));
    EXPECT_TRUE(Messages[0].Detail.contains(QStringLiteral("Nastavenie odmietnuté")));
    // This key is accepted by the trigger, so its absence shows that the refusal of another key
    // rolled it back.
    EXPECT_FALSE(dmDBGlobal->SysDataExists(QStringLiteral("Penal_AdvPenaltyMethod")));
    // The program's copy may change only after the write succeeds; otherwise it would differ from
    // the table until the next load.
    EXPECT_EQ(DbSettings.Penal_AdvPenaltyMethod, 0);
    EXPECT_EQ(DbSettings.Penal_MinDebt, 0);
}

// Values stored longer than their edits let one type are shown whole and
// stored back unchanged.
TEST_F(PenalizationSetupDialog, LongStoredValuesSurviveShowAndOk)
{
    // The rate of the fine in the currency ends in 0 in thousandths, because its two shown
    // decimals could not carry a third digit back: 1234560 is shown as 1234,56 and returns
    // unchanged.
    for (const auto &[key, value] : {std::pair{"Penal_AdvPenaltyMethod", 3},
                                     {"Penal_AdvRate", 12345678},
                                     {"Penal_RecPenaltyMethod", 1},
                                     {"Penal_RecRate", 1234560},
                                     {"Penal_MinDebt", 123456},
                                     {"Penal_MinPenalty", 654321}})
        Db->Dm().SetSysInteger(QLatin1String(key), value);
    // The values were written straight into the table, after SetUp had loaded the program's copy,
    // so the copy is loaded again before the dialog is made.
    LoadDbSettings(Db->Dm(), DbSettings, true);
    TdlgPenalizationSetup dialog;
    dialog.show();
    // Nine characters, although the edit's limit for typing seen above is five: a text cut at the
    // limit would be stored by OK as a different rate.
    EXPECT_EQ(dialog.Adv.Rate->text(), QStringLiteral("12345,678"));
    EXPECT_EQ(dialog.Rec.Rate->text(), QStringLiteral("1234,56"));
    EXPECT_EQ(dialog.edMinDebt->text(), QStringLiteral("123456"));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Stored("Penal_AdvRate"), 12345678);
    EXPECT_EQ(Stored("Penal_RecRate"), 1234560);
    EXPECT_EQ(Stored("Penal_MinDebt"), 123456);
    EXPECT_EQ(Stored("Penal_MinPenalty"), 654321);
}

TEST_F(PenalizationSetupDialog, LockedYearOnlyShows)
{
    // Set before the dialog is made, so that it opens already locked.
    IsLockedYear = true;
    TdlgPenalizationSetup dialog;
    dialog.show();
    dialog.activateWindow();
    // hasFocus is true only in the active window, so the check of the Cancel button has to wait
    // for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, KBusyMachineWaitMs));
    EXPECT_FALSE(dialog.btnOK->isEnabled());
    EXPECT_TRUE(dialog.btnCancel->hasFocus());
    // click does nothing on a disabled button, so the dialog stays open and no key is written.
    dialog.btnOK->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dmDBGlobal->SysDataExists(QStringLiteral("Penal_AdvPenaltyMethod")));
}

} // namespace
