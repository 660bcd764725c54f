// Dated values of a room parameter (the value history dialog) and the
// parameter types dialog.

#include "HouseFixture.h"
#include "core/base/AmountFormat.h"
#include "core/ui/DatePicker.h"
#include "db/tables/Entries.h"
#include "db/tables/Measurements.h"
#include "db/tables/Measures.h"
#include "db/tables/Rooms.h"
#include "house/RoomParamDlg.h"
#include "house/RoomParamsDlg.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <algorithm>

namespace {

// Drives the two dialogs through their actions, edits and buttons, then checks the outcome in the
// list, in the recorded messages and in the database. SetUp() stores one entrance, one room, one
// carrier that ties the room to the type "Plocha", and a first value of 80 dated at the room's
// start. The expected counts build on exactly these records, so adding one there shifts them.
// Messages and Answer stand in for the user at message boxes, so Messages is cleared before a step
// whose messages are counted.
class RoomParamValues : public THouseTest {
protected:
    TMeasureTypeRec Area;
    TMeasureRec Carrier;
    TRoomRec Room;

    void SetUp() override
    {
        THouseTest::SetUp();
        Area = AParamType(QStringLiteral("Plocha"), QStringLiteral("m2"), 2);
        TTransaction tx;
        tx.StartTransaction();
        // The order follows the keys: an insert writes the new id into its record, and the next
        // record refers to it. An id of -1 marks a record not stored yet.
        TEntryRec entry{-1, QStringLiteral("Lipová 12")};
        InsertEntry(&tx, entry);
        Room.RoomId = -1;
        Room.EntryId = entry.EntryId;
        Room.Number = QStringLiteral("1");
        Room.FromDate = EncodeDate(2011, 3, 1);
        InsertRoom(&tx, Room);
        Carrier.MeasureId = -1;
        Carrier.RoomId = Room.RoomId;
        Carrier.MeasureTypeId = Area.MeasureTypeId;
        Carrier.FromDate = Room.FromDate;
        InsertMeasure(&tx, Carrier);
        TMeasurementRec first;
        first.MeasurementId = -1;
        first.MeasureId = Carrier.MeasureId;
        // The first value starts with the room, so the list shows it as "Od 03 / 2011" and earlier
        // months are refused.
        first.ReadingDate = Carrier.FromDate;
        first.Reading = 80;
        first.ReadingType = rtInitial;
        InsertMeasurement(&tx, first);
        tx.Commit();
    }

    // Counts the values of all parameter carriers in the database, not those of one dialog; here
    // they are the same because a single carrier has values.
    static size_t StoredValueCount()
    {
        std::vector<TMeasurementRec> values;
        GetRoomParamMeasurements(&values);
        return values.size();
    }
};

TEST_F(RoomParamValues, ValuesDatedInsideAndOutsideTheYear)
{
    TdlgRoomParam dialog(Area, Carrier);
    dialog.show();
    dialog.Activate();
    ASSERT_EQ(dialog.vst->NodeCount(), 1);
    EXPECT_EQ(dialog.vst->Text(dialog.vst->First(), 0), QStringLiteral("Od 03 / 2011"));
    EXPECT_EQ(dialog.vst->Text(dialog.vst->First(), 1), FormatAmountF(2, 80) + QStringLiteral(" m2"));
    // The pickers reach the first month of the year after.
    EXPECT_EQ(dialog.dtReadingDate->MaxDate(), EncodeDate(2012, 12, 1));

    // The rows run in order on one dialog and one database, so they depend on each other: "a month
    // already valued" is refused because the first row has stored July 2011.
    struct TCase {
        const char *What;
        TDateTime Date;
        QString Reading; // typed with the user's decimal separator
        bool Stored;
        QString Message;
    } cases[] = {
        {"July of the year", EncodeDate(2011, 7, 1), QStringLiteral("85"), true, QString()},
        {"the next year", EncodeDate(2012, 2, 1), FormatAmountF(1, 90.5), true, QString()},
        {"before the room's registration", EncodeDate(2011, 2, 1), QStringLiteral("70"), false,
         QStringLiteral("Zadajte obdobie od 03/2011")},
        {"the year before", EncodeDate(2010, 12, 1), QStringLiteral("70"), false,
         QStringLiteral("Zadajte obdobie od 03/2011")},
        {"a month already valued", EncodeDate(2011, 7, 1), QStringLiteral("86"), false,
         QStringLiteral("Hodnota s rovnakou platnosťou už existuje.")},
        {"a negative value", EncodeDate(2011, 9, 1), QStringLiteral("-1"), false,
         QStringLiteral("Zadajte kladné číslo alebo nulu.")},
        {"more decimals than the type", EncodeDate(2011, 9, 1), FormatAmountF(3, 85.555), false,
         QStringLiteral("<Hodnota>   \r\n\nZadajte číslo s najviac 2 desatinnými miestami.")},
    };
    // Starts at 1 for the value of 80 stored by SetUp().
    size_t expected = 1;
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.What);
        Messages.clear();
        dialog.actnNew->trigger();
        dialog.dtReadingDate->SetDate(c.Date);
        dialog.edReading->setText(c.Reading);
        dialog.btnOK->click();
        if (c.Stored) {
            ++expected;
            EXPECT_TRUE(Messages.empty());
            EXPECT_FALSE(dialog.Modified);
        } else {
            ASSERT_EQ(Messages.size(), 1u);
            EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
            // A part of the text is compared, so the message may carry more around it.
            EXPECT_TRUE(Messages[0].Text.contains(c.Message)) << Messages[0].Text.toStdString();
            // A refused entry stays open for correction; cancelling it lets the next row begin
            // with a fresh New.
            dialog.btnCancel->click();
        }
        EXPECT_EQ(StoredValueCount(), expected);
    }
    // Newest first; the value read at a date follows the fifteen-day rule.
    EXPECT_EQ(dialog.vst->Text(dialog.vst->First(), 0), QStringLiteral("Od 02 / 2012"));
    // The value of 85 is dated 1 July. 20 June is 11 days before that and already reads 85; 10
    // June is 21 days before and still reads the 80 of March.
    EXPECT_DOUBLE_EQ(GetLastRoomReading(Room.RoomId, Area.MeasureTypeId, EncodeDate(2011, 6, 20)), 85);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(Room.RoomId, Area.MeasureTypeId, EncodeDate(2011, 6, 10)), 80);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(Room.RoomId, Area.MeasureTypeId, EncodeDate(2012, 3, 1)), 90.5);
}

// A type without decimals takes whole numbers only: 65,5 is refused, not
// rounded.
TEST_F(RoomParamValues, AValueWithMoreDecimalsThanItsTypeIsRefused)
{
    const TMeasureTypeRec persons = AParamType(QStringLiteral("Osoby"), QStringLiteral("os"), 0);
    // The copy keeps the room and its start date; the id of -1 makes it a new record. No first
    // value is inserted, so this carrier's list starts empty and a count of 0 below proves that
    // nothing was stored.
    TMeasureRec carrier = Carrier;
    carrier.MeasureId = -1;
    carrier.MeasureTypeId = persons.MeasureTypeId;
    InsertMeasure(TCommitted(), carrier);
    TdlgRoomParam dialog(persons, carrier);
    dialog.show();
    dialog.Activate();
    // 65,01 would round to 65, so it catches a check made after rounding, which would let it
    // through.
    for (const QString &typed : {FormatAmountF(1, 65.5), QStringLiteral("65,01")}) {
        SCOPED_TRACE(typed.toStdString());
        Messages.clear();
        dialog.actnNew->trigger();
        dialog.dtReadingDate->SetDate(EncodeDate(2011, 5, 1));
        dialog.edReading->setText(typed);
        dialog.btnOK->click();
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Zadajte celé číslo, bez desatinných miest.")))
            << Messages[0].Text.toStdString();
        EXPECT_EQ(dialog.vst->NodeCount(), 0);
        dialog.btnCancel->click();
    }
    // Zeros after the comma add no decimal.
    dialog.actnNew->trigger();
    dialog.dtReadingDate->SetDate(EncodeDate(2011, 5, 1));
    dialog.edReading->setText(QStringLiteral("65,0"));
    dialog.btnOK->click();
    ASSERT_EQ(dialog.vst->NodeCount(), 1);
    EXPECT_DOUBLE_EQ(GetLastRoomReading(Room.RoomId, persons.MeasureTypeId, EncodeDate(2011, 5, 31)), 65);
}

// A value wider than the edit's seven characters survives Edit + OK, and the
// only value of the list can be deleted while the list has the focus.
TEST_F(RoomParamValues, AWideValueSurvivesAndTheOnlyValueCanBeDeleted)
{
    {
        TTransaction tx;
        tx.StartTransaction();
        std::vector<TMeasurementRec> values;
        GetRoomParamMeasurements(&values);
        // Written to the database before the dialog is built, so the dialog loads it as an
        // existing value. The number needs at least eight characters; an edit that cut it to seven
        // would write a different value back on OK.
        values[0].Reading = 12345.67;
        UpdateMeasurement(&tx, values[0]);
        tx.Commit();
    }
    TdlgRoomParam dialog(Area, Carrier);
    dialog.show();
    dialog.activateWindow();
    dialog.Activate();
    EXPECT_EQ(dialog.edReading->text(), FormatAmountF(2, 12345.67));
    dialog.actnEdit->trigger();
    dialog.btnOK->click();
    std::vector<TMeasurementRec> values;
    GetRoomParamMeasurements(&values);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_DOUBLE_EQ(values[0].Reading, 12345.67);

    // Entering and leaving the list is what enables and disables Delete.
    QApplication::setActiveWindow(&dialog);
    dialog.vst->setFocus();
    ASSERT_TRUE(dialog.vst->hasFocus());
    EXPECT_TRUE(dialog.actnDelete->isEnabled());
    dialog.vst->clearFocus();
    EXPECT_FALSE(dialog.actnDelete->isEnabled());
    // The list takes the focus back because leaving it has just disabled Delete.
    dialog.vst->setFocus();
    // Set before the trigger, since the question is answered while the action runs.
    Answer = TMsgResult::Yes;
    dialog.actnDelete->trigger();
    GetRoomParamMeasurements(&values);
    EXPECT_TRUE(values.empty());
}

TEST_F(RoomParamValues, NewTypeGetsACarrierInEveryRoomAndSixAreTheLimit)
{
    TdlgRoomParams dialog;
    dialog.show();
    dialog.Activate();
    EXPECT_EQ(dialog.vst->NodeCount(), 1);
    dialog.actnNew->trigger();
    dialog.edName->setText(QStringLiteral("Radiátory"));
    dialog.cboxMeasuringUnit->setCurrentText(QStringLiteral("ks"));
    dialog.btnOK->click();
    EXPECT_EQ(dialog.vst->NodeCount(), 2);

    // The decimals are typed into their box: a digit of 0 to 4 is taken,
    // another is not.
    dialog.vst->Select(dialog.vst->FindNode(nkMeasureType, Area.MeasureTypeId));
    auto *decimals = dialog.findChild<QLineEdit *>(QStringLiteral("edDecimalPlaces"));
    ASSERT_NE(decimals, nullptr);
    QApplication::setActiveWindow(&dialog);
    decimals->setFocus();
    // Selecting the text makes the typed digit replace the old one; otherwise 3 would be added
    // beside the 2.
    decimals->selectAll();
    QTest::keyClicks(decimals, QStringLiteral("7"));
    EXPECT_EQ(dialog.udDecimalPlaces->value(), 2);
    decimals->selectAll();
    QTest::keyClicks(decimals, QStringLiteral("3"));
    EXPECT_EQ(dialog.udDecimalPlaces->value(), 3);
    EXPECT_TRUE(dialog.Modified);
    dialog.btnOK->click();
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    const auto area = std::find_if(types.begin(), types.end(), [&](const TMeasureTypeRec &type) {
        return type.MeasureTypeId == Area.MeasureTypeId;
    });
    ASSERT_NE(area, types.end());
    EXPECT_EQ(area->DecimalPlaces, 3);
    std::vector<TMeasureRec> carriers;
    GetRoomParamMeasures(&carriers);
    // One carrier is from SetUp() and one was made for "Radiátory" in the only room; saving
    // "Plocha" again added none.
    EXPECT_EQ(carriers.size(), 2u);

    // A name taken (also by a meter type) is refused.
    Messages.clear();
    dialog.actnNew->trigger();
    dialog.edName->setText(QStringLiteral("Plocha"));
    dialog.cboxMeasuringUnit->setCurrentText(QStringLiteral("m2"));
    dialog.btnOK->click();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_TRUE(Messages[0].Text.contains(QStringLiteral("Typ merača s rovnakým názvom už existuje.")));
    dialog.btnCancel->click();

    // Two types exist by now, so these four bring the count to the limit of six. The names hold
    // accented letters, hence fromUtf8().
    for (const char *name : {"Osoby", "Kúrenie", "Balkón", "Pivnica"})
        AParamType(QString::fromUtf8(name), QString(), 0);
    // The four types were stored without the dialog, so it has to read the list again before the
    // state of New can follow the new count.
    dialog.Reload(ReloadFirstRow);
    dialog.UpdateControls();
    EXPECT_EQ(dialog.vst->NodeCount(), 6);
    EXPECT_FALSE(dialog.actnNew->isEnabled());
}

} // namespace
