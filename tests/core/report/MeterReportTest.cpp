// The pieces the lists of the meters of one type share: the fields of a
// line, the reading format, the dialog with its period and meter type, and
// the list of measure types to tick.

#include "core/report/MeterReport.h"
#include "core/report/MeasureTypeChecklist.h"
#include "core/report/MeterReportDialog.h"
#include "core/report/PreparedReport.h"
#include "core/report/Report.h"
#include "core/report/ReportColumn.h"
#include "core/report/ReportPeriod.h"
#include "core/ui/Colors.h"
#include "core/ui/DatePicker.h"
#include "core/ui/TreeList.h"
#include "tests/support/OpenedYearScope.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// The two categories alternate, so a filter by category has to pick entries that are not
// neighbours: meters are ids 2 and 4, room parameters 1 and 3.
std::vector<TMeasureTypeRec> SampleMeasureTypes()
{
    const auto type = [](int32_t id, const char *name, int32_t category) {
        TMeasureTypeRec t;
        t.MeasureTypeId = id;
        t.Name = QString::fromUtf8(name);
        t.MeasuringUnit = QStringLiteral("m3");
        t.Category = category;
        return t;
    };
    return {type(1, "Plocha", mcRoomParameter), type(2, "Merač SV", mcMeter), type(3, "Osoby", mcRoomParameter),
            type(4, "Merač TV", mcMeter)};
}

TEST(MeterReport, LineFieldsReadingFormatAndColumns)
{
    // The row has no measure type or unit of its own; MeterLineFields answers those two fields
    // from the type it is given.
    struct TRow {
        QString Entry, Room, Owner, ProductionNr;
        double ScaleCoeff, PositionCoeff;
    };
    const std::vector<TRow> rows = {{"Lipová 12", "P - Byt 1", "Nováková", "SV-101", 1.25, 0.9}};
    // A copy, because its name is changed further down.
    TMeasureTypeRec type = SampleMeasureTypes()[1];
    TRecordDataset<TRow> lines(QStringLiteral("L"), rows, MeterLineFields<TRow>(type));
    lines.First();
    QStringList values;
    for (const char *field :
         {"Entry", "Room", "Owner", "MeasureType", "MeasuringUnit", "ProductionNr", "ScaleCoeff", "PositionCoeff"})
        values << lines.Value(QString::fromLatin1(field)).toString();
    EXPECT_EQ(values, (QStringList{"Lipová 12", "P - Byt 1", "Nováková", "Merač SV", "m3", "SV-101", "1.25", "0.9"}));

    // A null date becomes an invalid value, not some early calendar date.
    EXPECT_FALSE(ReportDateValue(NullDate).isValid());
    EXPECT_EQ(ReportDateValue(EncodeDate(2011, 3, 31)).toDate(), QDate(2011, 3, 31));
    EXPECT_EQ(DecimalsFormat(0), QStringLiteral("%0.0f"));
    EXPECT_EQ(DecimalsFormat(3), QStringLiteral("%3.3f"));

    // Left edge 40 and width 20; At adds the top and the height. NumberAt takes its last argument
    // off the right side only: 20 - 1.5 = 18.5, with the left edge still at 40.
    constexpr TReportColumn column{40, 20};
    EXPECT_EQ(column.At(5, 6), QRectF(40, 5, 20, 6));
    EXPECT_EQ(column.NumberAt(5, 6, 1.5), QRectF(40, 5, 18.5, 6));

    // The meter type's title prints as it stands, brackets and all.
    type.Name = QStringLiteral("[PAGE#]");
    TReport report(QStringLiteral("Skúška"));
    auto &header = report.AddBand(TBandKind::PageHeader, QStringLiteral("PageHeader1"), 28);
    const TReportText &title = AddMeterTypeTitle(header, type);
    // With expressions off, "[PAGE#]" stays text and is not replaced by a page number, and the
    // unit can stand in brackets of its own.
    EXPECT_FALSE(title.expressions);
    EXPECT_EQ(title.text, QStringLiteral("[PAGE#]  [m3]"));
}

bool NoMeterSetting = false;

// Opens the protected period to the tests and supplies an empty report for the function the base
// dialog leaves to its subclasses.
class TSampleMeterDialog : public TMeterReportDialog {
public:
    TSampleMeterDialog(const std::vector<TMeasureTypeRec> &types, int32_t typeId)
        : TMeterReportDialog(TReportMode::Preview, QStringLiteral("Skúška"), QString(), NoMeterSetting, types, typeId)
    {
    }
    TReportPeriod &Period() { return *FPeriod; }

protected:
    TPreparedReport PrepareReport() override { return TReport(QStringLiteral("Skúška")).Prepare(); }
};

TEST(MeterReport, DialogOffersTheMetersAndTheWholeOpenedYear)
{
    // Has to live through the whole test: the period set below is expected to span this year.
    const TOpenedYear year(2011);
    const std::vector<TMeasureTypeRec> types = SampleMeasureTypes();
    // Id 4 selects its own meter. The -1 further down matches no type, so the first meter in the
    // list is chosen, not the first type, which is a room parameter.
    TSampleMeterDialog chosen(types, 4);
    EXPECT_EQ(chosen.cboxMeasureType->count(), 2);
    EXPECT_EQ(chosen.cboxMeasureType->currentText(), QStringLiteral("Merač TV"));
    TSampleMeterDialog first(types, -1);
    EXPECT_EQ(first.cboxMeasureType->currentText(), QStringLiteral("Merač SV"));
    EXPECT_FALSE(first.chkbxToPeriod->isChecked());

    first.Period().SetWholeOpenedYear();
    EXPECT_TRUE(first.chkbxToPeriod->isChecked());
    // The dialog is never shown, so isVisible would be false for the picker in any case; isHidden
    // tells whether the picker itself was hidden.
    EXPECT_FALSE(first.dtToPeriod->isHidden());
    const TDateRange range = first.Period().Range();
    EXPECT_EQ(range.From, EncodeDate(2011, 1, 1));
    EXPECT_EQ(range.To, EncodeDate(2011, 12, 31));
    EXPECT_EQ(first.Period().Text(), QStringLiteral("01 - 12 / 2011"));
}

TEST(MeterReport, ChecklistShowsTheTypesOfItsCategoryTickedAndGreysAnUntickedOne)
{
    const std::vector<TMeasureTypeRec> types = SampleMeasureTypes();
    TTreeList list;
    FillMeasureTypeChecklist(&list, types, mcRoomParameter);
    ASSERT_EQ(list.NodeCount(), 2);
    // Both types start ticked, without any call to tick them.
    EXPECT_EQ(TickedMeasureTypeIds(list), (std::vector<int32_t>{1, 3}));
    const TTreeNode persons = list.FindNode(nkMeasureType, 3);
    EXPECT_EQ(list.Model()->OnGetText(list.Data(persons), 0), QStringLiteral("Osoby"));
    // Checked before the tick is removed, so that the grey colour found afterwards can only come
    // from the tick.
    EXPECT_NE(list.Model()->LookOf(persons, 0).TextColor, EndedRowColor);
    list.SetCheckState(persons, Qt::Unchecked);
    EXPECT_EQ(list.Model()->LookOf(persons, 0).TextColor, EndedRowColor);
    // The ids come from the ticks in the tree; the list of types is const and still holds all
    // four.
    EXPECT_EQ(TickedMeasureTypeIds(list), std::vector<int32_t>{1});
}

} // namespace
