// An editor bound to its record once: what it shows, what it reads back, the
// input limits, and the refusals that focus the field.
#include "core/ui/RecordForm.h"

#include "core/ui/ComboHelpers.h"
#include "core/ui/DatePicker.h"
#include "core/ui/FormGrid.h"
#include "core/ui/InputLimit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fields start out at null or zero values, so a value that Read fails to write into a fresh record
// stands out against the filled record from AFlat.
struct TFlatRec {
    QString Owner;   // stored 20, typed 16
    double Area = 0; // 2 decimals, 4 digits before the comma
    bool Sipo = false;
    int32_t Kind = 0;
    int32_t Floor = 0;
    TDateTime From = NullDate;
    TDateTime To = NullDate;
};

// A tab whose protocol overrides do nothing, so the tests drive Form directly. The using
// declaration at its end makes ReadForm callable from the tests.
class TFlatTab : public TfrmTab {
public:
    QGroupBox *Box;
    QLineEdit *edOwner, *edArea;
    QCheckBox *chkbxSipo, *chkbxTo;
    QComboBox *cboxKind;
    QSpinBox *udFloor;
    TDatePicker *dtFrom, *dtTo;
    // Built before the constructor body runs and filled there once the widgets exist. The bindings
    // name members of TFlatRec, not one particular record, so Show and Read are handed the record
    // on each call.
    TRecordForm<TFlatRec> Form{this};

    TFlatTab()
    {
        Box = new QGroupBox(pnlForm);
        TFormGrid grid(Box);
        edOwner = grid.Edit("edOwner", QStringLiteral("Vlastník"), 0);
        edArea = grid.Edit("edArea", QStringLiteral("Plocha"), 1);
        cboxKind = grid.Combo("cboxKind", QStringLiteral("Typ"), 2);
        // The ids 0 and 3 differ from the positions 0 and 1, so a form that mixed up id and index
        // would be caught: Kind 3 has to show the item at index 1.
        ComboAddItem(cboxKind, QStringLiteral("Byt"), 0);
        ComboAddItem(cboxKind, QStringLiteral("Garáž"), 3);
        udFloor = grid.Spin("udFloor", QStringLiteral("Podlažie"), 3);
        // The spin box of Qt starts with the range 0 to 99 and would clamp the floor -1 from AFlat
        // to 0, so the range must reach below zero.
        udFloor->setRange(-5, 25);
        dtFrom = grid.Date("dtFrom", QStringLiteral("Od"), QStringLiteral("MM / yyyy"), 4);
        chkbxSipo = grid.Check("chkbxSipo", QStringLiteral("SIPO"), 5, 1);
        chkbxTo = grid.Check("chkbxTo", QStringLiteral("do"), 6, 1);
        // Made by hand rather than by grid.Date, because the check box in the same row stands in
        // for its label.
        dtTo = new TDatePicker(QStringLiteral("MM / yyyy"), Box);
        grid.Place(dtTo, 6, 2);
        TAmountInput area;
        // Four digits, the comma and two decimals make 7 characters, as in "1234,50".
        area.IntegerDigits = 4;
        area.Limit = 7;
        // The label passed with a field supplies the caption that a refusal names, such as
        // <Plocha>. Owner gets both limits: 20 characters for what is stored and 16 for what can
        // be typed.
        Form.Text(edOwner, grid.LabelOf(edOwner), &TFlatRec::Owner, 20, 16)
            .Amount(edArea, grid.LabelOf(edArea), &TFlatRec::Area, area)
            .ComboId(cboxKind, grid.LabelOf(cboxKind), &TFlatRec::Kind)
            .Spin(udFloor, grid.LabelOf(udFloor), &TFlatRec::Floor)
            .Month(dtFrom, grid.LabelOf(dtFrom), &TFlatRec::From)
            .Check(chkbxSipo, &TFlatRec::Sipo)
            .OpenEnd(chkbxTo, dtTo, &TFlatRec::To);
    }
    void Reload(int) override {}
    void LoadRecord() override {}
    void NewRecord() override {}
    void ShowRecord() override {}
    bool SaveRecord() override { return false; }
    void DeleteRecord() override {}
    using TfrmTab::ReadForm;
};

// The values sit on the edges: the owner has all 20 stored characters, the area uses all 4 digits
// before the comma, the floor is negative, From is the first day of its month and To the last day.
TFlatRec AFlat()
{
    return {
        QStringLiteral("Abcdefghijklmnopqrst"), 1234.5, true, 3, -1, EncodeDate(2011, 3, 1), EncodeDate(2011, 6, 30)};
}

class RecordForm : public ::testing::Test {
protected:
    TFlatTab Tab;
    std::vector<TMessageRequest> Boxes;
    // Answers each message with OK, so no test waits for a user. Hook is declared after Boxes and
    // so destroyed before it, which keeps the vector alive as long as the hook can write to it.
    TScopedMessageHook Hook{[this](const TMessageRequest &request) {
        Boxes.push_back(request);
        return TMsgResult::OK;
    }};
};

} // namespace

TEST_F(RecordForm, ShowsAndReadsBackEveryFieldUnchanged)
{
    // Needed for the isVisible checks below: a widget counts as visible only when its parents are
    // shown too.
    Tab.show();
    const TFlatRec flat = AFlat();
    Tab.Form.Show(flat);
    EXPECT_EQ(Tab.edOwner->text(), flat.Owner); // longer than the limit, shown whole
    EXPECT_EQ(Tab.edArea->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(Tab.cboxKind->currentText(), QStringLiteral("Garáž"));
    EXPECT_TRUE(Tab.chkbxTo->isChecked());
    EXPECT_TRUE(Tab.dtTo->isVisible());
    // A month picker holds the first day, so 30 June is shown as 1 June. Read has to turn it back
    // into the last day of the month, which the check of read.To below proves.
    EXPECT_EQ(Tab.dtTo->Date(), EncodeDate(2011, 6, 1));

    TFlatRec read;
    // An empty result means that nothing was refused; a filled one names the field and the reason.
    EXPECT_FALSE(Tab.Form.Read(read).has_value());
    EXPECT_EQ(read.Owner, flat.Owner);
    EXPECT_EQ(read.Area, flat.Area);
    EXPECT_EQ(read.Sipo, flat.Sipo);
    EXPECT_EQ(read.Kind, flat.Kind);
    EXPECT_EQ(read.Floor, flat.Floor);
    EXPECT_EQ(read.From, flat.From);
    EXPECT_EQ(read.To, flat.To);

    // Unticking the end clears it; a month start is stored as the first day.
    Tab.chkbxTo->setChecked(false);
    Tab.dtFrom->SetDate(EncodeDate(2011, 4, 1));
    // The same record is read into again, so To still holds 30 June here and must be overwritten
    // with NullDate, not just left alone.
    EXPECT_FALSE(Tab.Form.Read(read));
    EXPECT_EQ(read.To, NullDate);
    EXPECT_FALSE(Tab.dtTo->isVisible());
    EXPECT_EQ(read.From, EncodeDate(2011, 4, 1));
}

TEST_F(RecordForm, TypingStopsAtTheLimitButAStoredLongerTextMayOnlyShrink)
{
    Tab.show();
    TFlatRec flat = AFlat();
    flat.Owner = QStringLiteral("Kováč");
    Tab.Form.Show(flat);
    EXPECT_EQ(InputLimit(Tab.edOwner), 16);
    Tab.edOwner->setFocus();
    Tab.edOwner->end(false);
    // Five characters are there and 16 more are typed, 21 in all; the text stops growing after the
    // eleventh key.
    QTest::keyClicks(Tab.edOwner, QStringLiteral("ovabcdefghijklmn"));
    EXPECT_EQ(Tab.edOwner->text().size(), 16);

    Tab.Form.Show(AFlat()); // 20 characters stored
    Tab.edOwner->end(false);
    // The stored 20 characters already exceed the limit of 16, so a key adds nothing. Backspace
    // gives 19, which is still over 16, so the next key is refused as well.
    QTest::keyClicks(Tab.edOwner, QStringLiteral("x"));
    EXPECT_EQ(Tab.edOwner->text(), AFlat().Owner);
    QTest::keyClick(Tab.edOwner, Qt::Key_Backspace);
    EXPECT_EQ(Tab.edOwner->text(), AFlat().Owner.left(19));
    QTest::keyClicks(Tab.edOwner, QStringLiteral("x"));
    EXPECT_EQ(Tab.edOwner->text(), AFlat().Owner.left(19));
}

TEST_F(RecordForm, ANumberThatIsNoneOrTooLargeIsRefusedOnItsField)
{
    Tab.show();
    Tab.Form.Show(AFlat());
    // The decimal sign is the comma, so "12.5" is no number here, and neither is the exponent form
    // "1e3". "12345" is a number but has five digits before the comma where four are allowed.
    const struct {
        const char *Typed;
        const char *Reason;
    } cases[] = {
        {"1e3", "Zadajte číslo."},
        {"12.5", "Zadajte číslo."},
        {"12345", "Zadajte číslo s najviac 4 číslicami pred desatinnou čiarkou."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Typed);
        Boxes.clear();
        Tab.edArea->setText(QString::fromUtf8(c.Typed));
        TFlatRec read;
        // Read only returns the refusal. The single box counted below, after both calls, therefore
        // comes from ReadForm.
        const TCheckResult refusal = Tab.Form.Read(read);
        ASSERT_TRUE(refusal.has_value());
        EXPECT_EQ(refusal->Field, TFieldRef(&TFlatRec::Area));
        EXPECT_FALSE(Tab.ReadForm(Tab.Form, read)); // the save stops with the field refused
        ASSERT_EQ(Boxes.size(), 1u);
        EXPECT_EQ(Boxes[0].Caption, QStringLiteral("Zápis zamietnutý"));
        EXPECT_TRUE(Boxes[0].Text.contains(QStringLiteral("<Plocha>")));
        EXPECT_TRUE(Boxes[0].Text.contains(QString::fromUtf8(c.Reason))) << Boxes[0].Text.toStdString();
        // The text is not empty, so equality means that the whole of it is selected and the next
        // key would replace it.
        EXPECT_EQ(Tab.edArea->selectedText(), Tab.edArea->text()); // the field is focused and selected
    }
    // Blanks alone count as an empty amount: the read succeeds without a message and gives
    // NullAmount instead of zero.
    Tab.edArea->setText(QStringLiteral("  "));
    Boxes.clear();
    TFlatRec read;
    EXPECT_TRUE(Tab.ReadForm(Tab.Form, read));
    EXPECT_TRUE(Boxes.empty());
    EXPECT_EQ(read.Area, NullAmount);
}

TEST(RecordFormCombo, AnIdNoItemCarriesShowsTheFirstItemOrNoneAsBound)
{
    TFlatTab tab;
    auto *criterion = new QComboBox(tab.pnlForm);
    ComboAddItem(criterion, QStringLiteral("Počet osôb"), 3);
    TRecordForm<TFlatRec> form(&tab);
    // A second form over the same record type. The last argument false lets the criterion show no
    // item when the id is unknown; the first combo, bound without it, falls back to its first
    // item.
    form.ComboId(tab.cboxKind, nullptr, &TFlatRec::Kind).ComboId(criterion, nullptr, &TFlatRec::Floor, false);
    TFlatRec flat = AFlat();
    // Neither combo has an item with the id 7: the first carries 0 and 3, the second only 3.
    flat.Kind = 7;
    flat.Floor = 7;
    form.Show(flat);
    EXPECT_EQ(tab.cboxKind->currentText(), QStringLiteral("Byt"));
    EXPECT_EQ(criterion->currentIndex(), -1);
    TFlatRec read;
    EXPECT_FALSE(form.Read(read));
    // What is read back is what the combo shows, not the 7 that was stored: the id of "Byt", and
    // -1 where no item is chosen.
    EXPECT_EQ(read.Kind, 0);
    EXPECT_EQ(read.Floor, -1);
    flat.Floor = 3;
    form.Show(flat);
    EXPECT_EQ(criterion->currentText(), QStringLiteral("Počet osôb"));
}

TEST(FormGrid, NamesEachLabelAfterItsField)
{
    QWidget box;
    TFormGrid grid(&box);
    QLineEdit *edit = grid.Edit("edFocStreet", QStringLiteral("Ulica"), 0);
    QLineEdit *phone = grid.Edit("edFocPhone", QStringLiteral("/"), 0, 2);
    QComboBox *combo = grid.Combo("cboxRoomType", QStringLiteral("Typ"), 1);
    // An assertion, because the lines below dereference the label.
    ASSERT_NE(grid.LabelOf(edit), nullptr);
    EXPECT_EQ(edit->objectName(), QStringLiteral("edFocStreet"));
    EXPECT_EQ(grid.LabelOf(edit)->objectName(), QStringLiteral("lbFocStreet"));
    EXPECT_EQ(grid.LabelOf(edit)->buddy(), edit);
    EXPECT_EQ(grid.LabelOf(combo)->objectName(), QStringLiteral("lbRoomType"));
    EXPECT_TRUE(grid.LabelOf(phone)->objectName().isEmpty()); // "/" separates two parts of one value
    // The prefix for the kind of widget, here chkbx, gives way to lb and the rest of the name
    // stays.
    EXPECT_EQ(LabelNameOf(QStringLiteral("chkbxToDate")), QStringLiteral("lbToDate"));
}
