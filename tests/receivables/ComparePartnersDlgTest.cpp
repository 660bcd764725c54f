// The comparison of a duplicate partner: both partners line by line, the
// two "Všetky" boxes, and the answer of each way out.

#include "receivables/partners/ComparePartnersDlg.h"
#include "tests/receivables/PartnerFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The partner on the original side. No DIC or note is set here, so the first test expects empty
// text in their places and no comma after 36403008.
TPartnerRec Original()
{
    TPartnerRec partner =
        APartnerRec(QStringLiteral("Tepláreň a.s."), QStringLiteral("36403008"), QStringLiteral("Žilina"));
    partner.PartnerId = 3;
    partner.Street = QStringLiteral("Vysokoškolákov");
    partner.StreetNr = QStringLiteral("8");
    partner.AccountNr = QStringLiteral("1234567890");
    partner.BankCode = QStringLiteral("0900");
    return partner;
}

// Starts as a copy of Original(), so the two differ just in the id, DIC, bank code and note. The
// last three each change one line of the shown text, which the first test picks out by its index.
TPartnerRec Imported()
{
    TPartnerRec partner = Original();
    partner.PartnerId = 17;
    partner.DIC = QStringLiteral("2020171244");
    partner.BankCode.clear();
    partner.Note = QStringLiteral("nová adresa od 1. 7.");
    return partner;
}

TEST(ComparePartnersDialog, ShowsBothPartnersLineByLine)
{
    TdlgComparePartners dialog(Original(), Imported());
    dialog.show();
    // hasFocus() holds only in the active window, so the focus check below depends on this call.
    QApplication::setActiveWindow(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Duplicitný partner"));
    EXPECT_EQ(dialog.grpbxCompare->title(), QStringLiteral("Porovnanie partnerov"));
    EXPECT_TRUE(dialog.btnReplace->hasFocus());
    EXPECT_TRUE(dialog.memOriginal->isReadOnly());
    EXPECT_EQ(dialog.memOriginal->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(dialog.memOriginal->toPlainText().split(QLatin1Char('\n')),
              (QStringList{"Tepláreň a.s.", "36403008", "Vysokoškolákov 8", "Žilina", "", "1234567890 / 0900", "", "",
                           "", "", ""}));
    const QStringList imported = dialog.memImported->toPlainText().split(QLatin1Char('\n'));
    // ASSERT stops the test here, since a shorter list would make the indexes up to 10 below run
    // past its end.
    ASSERT_EQ(imported.size(), 11);
    EXPECT_EQ(imported[1], QStringLiteral("36403008, 2020171244"));
    // Without a bank code the " / " goes too, leaving the bare account number.
    EXPECT_EQ(imported[5], QStringLiteral("1234567890"));
    EXPECT_EQ(imported[10], QStringLiteral("nová adresa od 1. 7."));
}

TEST(ComparePartnersDialog, EveryWayOutGivesItsAnswer)
{
    using C = TDuplicateChoice;
    enum class TWay { Keep, KeepAll, Replace, ReplaceAll, Cancel, Escape, TitleBar };
    const struct {
        const char *What;
        TWay Way;
        TDuplicateChoice Choice;
        bool ForAll;
    } cases[] = {
        {"keep", TWay::Keep, C::Keep, false},
        {"keep all", TWay::KeepAll, C::Keep, true},
        {"replace", TWay::Replace, C::Replace, false},
        {"replace all", TWay::ReplaceAll, C::Replace, true},
        {"cancel", TWay::Cancel, C::Cancel, false},
        {"escape", TWay::Escape, C::Cancel, false},
        {"title bar", TWay::TitleBar, C::Cancel, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.What);
        // A new dialog for each case, so no tick or answer carries over from the one before.
        TdlgComparePartners dialog(Original(), Imported());
        // show() does not block as exec() would, so the case can click from here and read the
        // answer after the dialog closes.
        dialog.show();
        // A ticked "Všetky" of the other button is cleared by this one's.
        switch (c.Way) {
        case TWay::Keep:
            dialog.chkbxAllReplace->click();
            dialog.btnIgnore->click();
            break;
        case TWay::KeepAll:
            dialog.chkbxAllReplace->click();
            dialog.chkbxAllIgnore->click();
            // Checked before the button is pressed, because the button clears the other box as
            // well and would hide a failure of the boxes to exclude each other.
            EXPECT_FALSE(dialog.chkbxAllReplace->isChecked());
            dialog.btnIgnore->click();
            break;
        case TWay::Replace:
            dialog.chkbxAllIgnore->click();
            dialog.btnReplace->click();
            break;
        case TWay::ReplaceAll:
            dialog.chkbxAllIgnore->click();
            dialog.chkbxAllReplace->click();
            EXPECT_FALSE(dialog.chkbxAllIgnore->isChecked());
            dialog.btnReplace->click();
            break;
        case TWay::Cancel:
            // The tick must not reach the answer: cancelling gives ForAll false even with a box
            // ticked.
            dialog.chkbxAllReplace->click();
            dialog.btnCancel->click();
            break;
        case TWay::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            break;
        case TWay::TitleBar:
            dialog.close();
            break;
        }
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.Answer().Choice, c.Choice);
        EXPECT_EQ(dialog.Answer().ForAll, c.ForAll);
        // Cancel is left out, as its case ticks a box and nothing is expected of that box
        // afterwards. For Keep the box looked at is chkbxAllReplace, for Replace it is
        // chkbxAllIgnore.
        if (c.Choice != C::Cancel) {
            EXPECT_FALSE((c.Choice == C::Keep ? dialog.chkbxAllReplace : dialog.chkbxAllIgnore)->isChecked());
        }
    }
}

} // namespace
