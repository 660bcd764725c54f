// The meters wizard: its rules on a test database, and the dialog driven as
// a user drives it, the database checked after each run.

#include "house/MeasuresWizz.h"
#include "MeterFixture.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "house/Measures.h"
#include "house/MeasuresWizzRules.h"
#include "tests/support/ModalDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Builds a house of two entrances and six rooms and checks the meters wizard on it, first through
// its rule functions and then through the dialog and the meters tab. The rule tests fill a
// TMeasuresWizzInput, pass it to RunMeasuresWizz within a transaction and compare the returned
// counts with the meters read back from the database. The dialog tests press the real widgets and
// read the message boxes collected in Messages, with Answer as the reply to the question. The room
// list is read once at the end of the set-up, so a room stored later would not reach the runs that
// are given it.
class MeasuresWizz : public TMeterTest {
protected:
    TEntryRec Second;
    TMeasureTypeRec Water;
    std::vector<TRoomRec> All;

    void SetUp() override
    {
        TMeterTest::SetUp();
        Second = AnEntry(QStringLiteral("Lipová 14"));
        ARoom(Entry.EntryId, QStringLiteral("1"), 0);
        ARoom(Entry.EntryId, QStringLiteral("12"), 3);
        ARoom(Entry.EntryId, QStringLiteral("1"), -1, rtGarage);
        ARoom(Second.EntryId, QStringLiteral("1"), 0);
        // This flat ended on 31 March 2011, yet the wizard still counts it: it is one of the six
        // rooms of the house and of the three of this entrance.
        ARoom(Second.EntryId, QStringLiteral("2"), 0, rtFlat, EncodeDate(2011, 1, 1), EncodeDate(2011, 3, 31));
        ARoom(Second.EntryId, QStringLiteral("3"), 0, rtNonResidential);
        Water = AMeterType(QStringLiteral("Merač SV"));
        // Must stay after the last ARoom, because All is a copy of the stored rooms and Run passes
        // it on as it is.
        GetRooms(&All);
    }

    // Sets neither an entrance nor a kind of room, so a run with it covers the whole house. The
    // date lies in mid-month on purpose of the check that meters start on the first: 15 March is
    // stored as 1 March.
    TMeasuresWizzInput AnInput() const
    {
        TMeasuresWizzInput input;
        input.MeasureTypeId = Water.MeasureTypeId;
        input.FromDate = EncodeDate(2011, 3, 15);
        return input;
    }

    // Returns the counts whether or not the run is kept. With commit false the transaction ends
    // without Commit and the database stays as it was, so a test can look at the counts of a
    // deletion and still find the meters.
    TMeasuresWizzCounts Run(const TMeasuresWizzInput &input, bool commit = true)
    {
        TTransaction tx;
        tx.StartTransaction();
        const TMeasuresWizzCounts counts = RunMeasuresWizz(tx, input, All);
        if (commit)
            tx.Commit();
        return counts;
    }

    // Reads the database anew on each call, so the result shows committed meters and not what a
    // run reported.
    std::vector<TMeasureRec> MetersOfType() const
    {
        std::vector<TMeasureRec> meters;
        for (const TMeasureRec &meter : StoredMeters())
            if (meter.MeasureTypeId == Water.MeasureTypeId)
                meters.push_back(meter);
        return meters;
    }
};

// Covers the parts of the wizard that need no run: how a number is put together, when the input is
// refused and which rooms a filter picks.
TEST_F(MeasuresWizz, RoomsByEntranceAndKindAndTheProductionNumbers)
{
    // The prefix as the check sees it, without the spaces around it: the
    // readings import matches the number's first characters exactly.
    const struct {
        const char *Prefix, *Room, *Expected;
    } numbers[] = {
        {"SV", "12", "SV-12"},
        {" SV", "12", "SV-12"},
        {"SV  ", "12", "SV-12"},
        {"\tS V ", "3", "S V-3"},
        {"TUV123", "12345678", "TUV123-12345678"},
        {"TUV123", "123456789", "TUV123-12345678"}, // cut at 15
    };
    // The trimmed prefix, a hyphen and the room number are joined and then cut to 15 characters.
    // TUV123 with 12345678 gives 6 + 1 + 8 = 15 and fits exactly; one more digit makes 16 and
    // loses its last character. Spaces inside the prefix stay, as in "S V-3".
    for (const auto &n : numbers)
        EXPECT_EQ(WizardProductionNr(QString::fromUtf8(n.Prefix), QString::fromUtf8(n.Room)),
                  QString::fromUtf8(n.Expected))
            << '"' << n.Prefix << '"';

    TMeasuresWizzInput input = AnInput();
    // An empty prefix is accepted as long as no numbers are to be generated; the same check
    // refuses a blank one once that option is on.
    EXPECT_FALSE(CheckMeasuresWizz(input));
    input.GenerateProductionNr = true;
    input.ProdNrPrefix = QStringLiteral("  ");
    const TCheckResult refusal = CheckMeasuresWizz(input);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->Field, TFieldRef(KProdNrPrefixField));
    EXPECT_EQ(refusal->Reason, QStringLiteral("Zadajte nejaký údaj."));

    const struct {
        const char *What;
        // For both filters -1 means no restriction, and two set filters must both match: the only
        // garage belongs to the other entrance, hence the count of 0.
        int32_t EntryId;
        int32_t RoomType;
        size_t Count;
    } cases[] = {
        {"the whole house, every room, the ended one too", -1, -1, 6},
        {"one entrance", Second.EntryId, -1, 3},
        {"flats of the house", -1, rtFlat, 4},
        {"garages of an entrance without any", Second.EntryId, rtGarage, 0},
        {"non-residential units", -1, rtNonResidential, 1},
    };
    for (const auto &c : cases) {
        input.EntryId = c.EntryId;
        input.RoomType = c.RoomType;
        EXPECT_EQ(WizardRooms(All, input).size(), c.Count) << c.What;
    }
}

// The three runs build on each other: six numbered meters with readings, six bare ones beside
// them, then a deletion that counts both lots. Changing an earlier run changes the counts of the
// later ones.
TEST_F(MeasuresWizz, ARunCreatesTheMetersAndTwoRunsDoubleThem)
{
    TMeasuresWizzInput input = AnInput();
    input.GenerateProductionNr = true;
    input.ProdNrPrefix = QStringLiteral("SV");
    input.ResetInitialReading = true;
    TMeasuresWizzCounts counts = Run(input);
    EXPECT_EQ(counts.Created, 6);
    EXPECT_EQ(counts.DeletedMeters, 0);
    std::vector<TMeasureRec> meters = MetersOfType();
    ASSERT_EQ(meters.size(), 6u);
    QStringList numbers;
    for (const TMeasureRec &meter : meters) {
        numbers << meter.ProductionNr;
        EXPECT_EQ(meter.FromDate, EncodeDate(2011, 3, 1));
        EXPECT_EQ(meter.ToDate, NullDate);
        EXPECT_EQ(meter.VerificationDate, NullDate);
        EXPECT_EQ(meter.ScaleCoeff, NullAmount);
        // Zero is a real reading here and differs from NullAmount, which the run without the reset
        // leaves behind.
        EXPECT_EQ(meter.InitialReading, 0);
        const std::vector<TMeasurementRec> readings = ReadingsOf(meter.MeasureId);
        ASSERT_EQ(readings.size(), 1u);
        // The initial reading belongs to the day before the meter's first day, so a start on 1
        // March puts it on 28 February.
        EXPECT_EQ(readings[0].ReadingDate, EncodeDate(2011, 2, 28));
        EXPECT_EQ(readings[0].ReadingType, rtInitial);
        EXPECT_EQ(readings[0].MassReadingId, NullId);
    }
    EXPECT_TRUE(numbers.contains(QStringLiteral("SV-12")));

    // Without the reset and without numbers: empty numbers, no readings; the
    // rooms now have two meters of the type each.
    input = AnInput();
    Run(input);
    meters = MetersOfType();
    ASSERT_EQ(meters.size(), 12u);
    const auto bare = std::count_if(meters.begin(), meters.end(), [](const TMeasureRec &m) {
        return m.ProductionNr.isEmpty() && m.InitialReading == NullAmount;
    });
    EXPECT_EQ(bare, 6);

    // Deleting first: the question names what goes.
    input.DeleteMeasures = true;
    // The entrance narrows only what is created: all 12 meters of the house are counted for
    // deletion, while new ones are made for just the three rooms of Second. The six readings are
    // the initial ones of the first run, as the second wrote none.
    input.EntryId = Second.EntryId;
    counts = Run(input, false);
    EXPECT_EQ(counts.DeletedMeters, 12);
    EXPECT_EQ(counts.DeletedReadings, 6);
    EXPECT_EQ(counts.Created, 3);
    EXPECT_EQ(MeasuresWizzQuestion(counts),
              QStringLiteral("Súhlasíte s tým, aby Pomocník vytvoril:    \r\n\n    3 merače\r\n\n"
                             "a vymazal existujúce:    \r\n\n    12 meračov a 6 stavov merača"));
    // The last of the three values is the number created. With nothing to delete, the question
    // ends after its first part.
    EXPECT_EQ(MeasuresWizzQuestion({0, 0, 1}),
              QStringLiteral("Súhlasíte s tým, aby Pomocník vytvoril:    \r\n\n    1 merač"));
    EXPECT_EQ(MetersOfType().size(), 12u); // not committed
}

class MeasuresWizzDialog : public MeasuresWizz {
protected:
    // Runs the dialog until OK; the answer to the question is Answer.
    void Press(TdlgMeasuresWizz &dialog)
    {
        // Emptied before the click, so that a size of 1 afterwards means exactly one message from
        // this press.
        Messages.clear();
        dialog.btnOK->click();
    }
};

// One dialog stays open through all four presses, so each step starts from the widgets as the
// previous one left them.
TEST_F(MeasuresWizzDialog, TheUserCreatesMetersAnswersNoAndTriesAFilterThatMatchesNothing)
{
    // Stored without a reading, which is why the question below speaks of 1 meter and 0 readings.
    AMeter(All[0].RoomId, Water.MeasureTypeId, QStringLiteral("OLD-1"));
    TdlgMeasuresWizz dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Pomocník na vytvorenie meračov"));
    EXPECT_EQ(dialog.cboxMeasureType->currentText(), QStringLiteral("Merač SV"));
    EXPECT_EQ(dialog.cboxEntry->currentText(), QStringLiteral("Lipová 12"));
    EXPECT_EQ(dialog.dtFromDate->Date(), EncodeDate(2011, 1, 1));
    EXPECT_EQ(dialog.dtFromDate->MaxDate(), EncodeDate(2012, 12, 1));
    EXPECT_TRUE(dialog.rbtnAllEntries->isChecked());
    EXPECT_TRUE(dialog.rbtnAllRoomTypes->isChecked());
    EXPECT_FALSE(dialog.cboxEntry->isEnabled());
    EXPECT_FALSE(dialog.edProdNrPrefix->isEnabled());

    // A blank prefix is refused under its check box.
    dialog.chkbxGenerateProductionNr->click();
    EXPECT_TRUE(dialog.edProdNrPrefix->isEnabled());
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Vygenerovať výrob. číslo:")));
    EXPECT_EQ(MetersOfType().size(), 1u);

    // Deleting the existing meters for the garages of Lipová 14 (there are
    // none): nothing is created and nothing deleted.
    dialog.edProdNrPrefix->setText(QStringLiteral(" SV "));
    dialog.chkbxDeleteMeasures->setChecked(true);
    dialog.rbtnEntry->click();
    // Index 0 is Lipová 12, shown when the dialog opened, so 1 selects Lipová 14.
    dialog.cboxEntry->setCurrentIndex(1);
    dialog.rbtnGarage->setChecked(true);
    Press(dialog);
    // The single message is the information: with no room matched the question is not asked, and
    // OLD-1 survives although deleting is ticked.
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Informácia"));
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Na základe zadaných údajov sa nepodarilo vytvoriť žiadny merač.   "));
    EXPECT_EQ(MetersOfType().size(), 1u);
    EXPECT_TRUE(dialog.isVisible());

    // Every flat of Lipová 14, the existing meter deleted: No changes nothing.
    dialog.rbtnFlat->setChecked(true);
    Answer = TMsgResult::No;
    Press(dialog);
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Potvrdenie"));
    EXPECT_EQ(Messages[0].DefaultButton, TMsgResult::No);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("2 merače")));
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("1 merač a 0 stavov merača")));
    ASSERT_EQ(MetersOfType().size(), 1u);
    EXPECT_EQ(MetersOfType()[0].ProductionNr, QStringLiteral("OLD-1"));
    EXPECT_TRUE(dialog.isVisible());

    // Yes: committed, the dialog closes; the numbers are made of the prefix
    // without the spaces typed around it.
    Answer = TMsgResult::Yes;
    Press(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::vector<TMeasureRec> meters = MetersOfType();
    ASSERT_EQ(meters.size(), 2u);
    // OLD-1 is gone and the two flats of Lipová 14, the ended one included, have their meters.
    EXPECT_EQ(meters[0].ProductionNr, QStringLiteral("SV-1"));
    EXPECT_EQ(meters[1].ProductionNr, QStringLiteral("SV-2"));
}

// The meters tab opens the wizard and shows what it made, the meters
// without number or initial reading in orange-red.
TEST_F(MeasuresWizzDialog, TheMetersTabOpensTheWizardAndReloads)
{
    TfrmMeasures tab;
    tab.show();
    tab.Activate();
    // Has to be registered before the action is triggered, since trigger() returns only when the
    // modal wizard has closed.
    OnNextModal([](TdlgMeasuresWizz *wizard) {
        wizard->rbtnGarage->setChecked(true);
        wizard->btnOK->click();
    });
    tab.actnMeasuresWizz->trigger();
    const std::vector<TMeasureRec> meters = MetersOfType();
    // The house has a single garage, so this filter makes a single meter.
    ASSERT_EQ(meters.size(), 1u);
    const TTreeNode row = tab.vst->FindNode(nkMeter, meters[0].MeasureId);
    ASSERT_NE(row, NoNode);
    EXPECT_EQ(tab.vst->Model()->LookOf(row, 0).TextColor, QColor(0xF4, 0x31, 0x00));
    EXPECT_EQ(tab.vst->Model()->LookOf(row, 0).Hint,
              QStringLiteral("Zadajte Výrobné číslo merača.\nZadajte Počiatočný stav merača."));
    // The reload leaves the house selected instead of jumping to the new meter.
    EXPECT_EQ(tab.SelectedKey.Kind, nkHouse);
}

// A meter type made while the tab was open (a new user makes it from the
// wizard): the tab shows the wizard's meters of that type at once.
TEST_F(MeasuresWizzDialog, TheMetersOfATypeMadeMeanwhileShowAfterTheWizard)
{
    TfrmMeasures tab;
    tab.show();
    tab.Activate();
    // Stored after Activate, so the tab has loaded its types without this one.
    const TMeasureTypeRec heat = AMeterType(QStringLiteral("Merač tepla"));
    OnNextModal([&](TdlgMeasuresWizz *wizard) {
        ComboSelectId(wizard->cboxMeasureType, heat.MeasureTypeId, false);
        wizard->rbtnGarage->setChecked(true);
        wizard->btnOK->click();
    });
    tab.actnMeasuresWizz->trigger();
    std::vector<TMeasureRec> made;
    // MetersOfType looks only for Water, so the meters of the new type are picked out here.
    for (const TMeasureRec &meter : StoredMeters())
        if (meter.MeasureTypeId == heat.MeasureTypeId)
            made.push_back(meter);
    ASSERT_EQ(made.size(), 1u);
    // The node can be found only if the tab has taken in the new type along with its meter.
    EXPECT_NE(tab.vst->FindNode(nkMeter, made[0].MeasureId), NoNode);
}

} // namespace
