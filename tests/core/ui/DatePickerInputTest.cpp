// What a user does with a month picker reaches its month or year wherever
// the cursor stands: on a text of the format ("až", "od", "/ 2007"), in
// the digits, or with the whole text selected; keys, the arrows, the wheel
// and typed digits, the first digit starting its part anew. An empty picker
// (the missing date) takes typing and starts its steps at its start date.

#include "core/base/Calendar.h"
#include "core/ui/DatePicker.h"
#include "tests/support/UserInput.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

QLineEdit *TextOf(TDatePicker &picker)
{
    return picker.findChild<QLineEdit *>();
}

void WheelUp(TDatePicker &picker)
{
    const QPointF at(picker.width() / 2.0, picker.height() / 2.0);
    QWheelEvent wheel(at, picker.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&picker, &wheel);
}

struct TPlace {
    const char *Name;
    std::function<void(TDatePicker &)> Put;
};
struct TAct {
    const char *Name;
    std::function<void(TDatePicker &)> Do;
};

const TPlace KHome{"Home", [](TDatePicker &p) { QTest::keyClick(&p, Qt::Key_Home); }};
const TPlace KEnd{"End", [](TDatePicker &p) { QTest::keyClick(&p, Qt::Key_End); }};
const TPlace KAll{"the whole text selected", [](TDatePicker &p) { TextOf(p)->selectAll(); }};
const TPlace KClickFirst{"a click on the first character", [](TDatePicker &p) { ClickAtCharacter(&p, 0); }};
const TPlace KClickLast{"a click on the last character",
                        [](TDatePicker &p) { ClickAtCharacter(&p, TextOf(p)->text().size() - 1); }};

const TAct KUp{"Up", [](TDatePicker &p) { QTest::keyClick(&p, Qt::Key_Up); }};
const TAct KDown{"Down", [](TDatePicker &p) { QTest::keyClick(&p, Qt::Key_Down); }};
const TAct KArrowUp{"the up arrow", [](TDatePicker &p) { ClickSpinArrow(&p, QStyle::SC_SpinBoxUp); }};
const TAct KWheel{"the wheel up", [](TDatePicker &p) { WheelUp(p); }};
const TAct KEleven{"11 typed", [](TDatePicker &p) { QTest::keyClicks(&p, QStringLiteral("11")); }};
const TAct KFive{"05 typed", [](TDatePicker &p) { QTest::keyClicks(&p, QStringLiteral("05")); }};
const TAct KYear{"2009 typed", [](TDatePicker &p) { QTest::keyClicks(&p, QStringLiteral("2009")); }};

// The picker shown with the focus and the month February 2007.
struct TShownPicker {
    TDatePicker Picker;
    explicit TShownPicker(const QString &format) : Picker(format)
    {
        Picker.SetMinDate(EncodeDate(2002, 1, 1));
        Picker.SetMaxDate(EncodeDate(2008, 12, 28));
        Picker.SetDate(EncodeDate(2007, 2, 28));
        Picker.resize(160, Picker.sizeHint().height());
        Picker.show();
        QApplication::setActiveWindow(&Picker);
        Picker.setFocus();
    }
};

} // namespace

// The last month of a period ("'až' MM / 2007", its year a text): the month
// takes every key, step and digit wherever the cursor stands.
TEST(DatePickerInput, TheMonthBesideAFixedYearTakesEveryInputWhereverTheCursorIs)
{
    const TPlace places[] = {KHome, KEnd, KAll, KClickFirst, KClickLast};
    const struct {
        TAct Act;
        int Month;
    } acts[] = {{KUp, 3}, {KDown, 1}, {KArrowUp, 3}, {KWheel, 3}, {KEleven, 11}, {KFive, 5}};
    for (const TPlace &place : places)
        for (const auto &act : acts) {
            SCOPED_TRACE(std::string(place.Name) + ", " + act.Act.Name);
            TShownPicker shown(QStringLiteral("'až' MM / 2007"));
            place.Put(shown.Picker);
            act.Act.Do(shown.Picker);
            shown.Picker.clearFocus(); // leaving it keeps what was chosen
            EXPECT_EQ(shown.Picker.Date(), EncodeDate(2007, act.Month, 28));
            EXPECT_EQ(shown.Picker.text(), QStringLiteral("až %1 / 2007").arg(act.Month, 2, 10, QLatin1Char('0')));
        }
}

// A month and a year after a caption or alone: a click on the caption acts
// on the month, a click or the cursor in the year on the year; a digit
// typed into the digits replaces them.
TEST(DatePickerInput, AMonthAndYearTakeInputAtThePartNearestTheCursor)
{
    const struct {
        const char *Format;
        TPlace Place;
        TAct Act;
        TDateTime Date;
    } cases[] = {
        {"'od' MM / yyyy", KHome, KUp, EncodeDate(2007, 3, 28)},
        {"'od' MM / yyyy", KClickFirst, KEleven, EncodeDate(2007, 11, 28)},
        {"'od' MM / yyyy", KClickFirst, KArrowUp, EncodeDate(2007, 3, 28)},
        {"'od' MM / yyyy", KEnd, KUp, EncodeDate(2008, 2, 28)},
        {"'od' MM / yyyy", KClickLast, KYear, EncodeDate(2009, 2, 28)},
        {"MM / yyyy", KHome, KEleven, EncodeDate(2007, 11, 28)},
        {"MM / yyyy", KClickFirst, KFive, EncodeDate(2007, 5, 28)},
        {"MM / yyyy", KClickLast, KYear, EncodeDate(2009, 2, 28)},
        {"MM / yyyy", KAll, KDown, EncodeDate(2007, 1, 28)}, // the whole text: its first part
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Format) + ", " + c.Place.Name + ", " + c.Act.Name);
        TShownPicker shown(QString::fromUtf8(c.Format));
        shown.Picker.SetMaxDate(EncodeDate(2009, 12, 28));
        c.Place.Put(shown.Picker);
        c.Act.Do(shown.Picker);
        shown.Picker.clearFocus();
        EXPECT_EQ(shown.Picker.Date(), c.Date);
    }
}

// Month and year typed one after the other, with or without the separator:
// each part is filled in turn.
TEST(DatePickerInput, AMonthAndYearTypedInTurn)
{
    for (const QString &typed : {QStringLiteral("052010"), QStringLiteral("05 / 2010"), QStringLiteral("05/2010")}) {
        SCOPED_TRACE(typed.toStdString());
        TShownPicker shown(QStringLiteral("MM / yyyy"));
        shown.Picker.SetMaxDate(EncodeDate(2011, 12, 28));
        KHome.Put(shown.Picker);
        QTest::keyClicks(&shown.Picker, typed);
        shown.Picker.clearFocus();
        EXPECT_EQ(shown.Picker.Date(), EncodeDate(2010, 5, 28));
    }
}

// A day typed whole, with or without its dots, wherever the cursor stood.
TEST(DatePickerInput, ADayTypedWhole)
{
    for (const TPlace &place : {KHome, KAll, KClickFirst})
        for (const QString &typed : {QStringLiteral("15.03.2008"), QStringLiteral("15032008")}) {
            SCOPED_TRACE(std::string(place.Name) + ", " + typed.toStdString());
            TShownPicker shown(QStringLiteral("dd.MM.yyyy"));
            place.Put(shown.Picker);
            QTest::keyClicks(&shown.Picker, typed);
            shown.Picker.clearFocus();
            EXPECT_EQ(shown.Picker.Date(), EncodeDate(2008, 3, 15));
        }
}

// The missing date of an old record: a month typed fills it, kept on
// leaving; a step starts at the record's own date (or, unset, today), not
// at a bound.
TEST(DatePickerInput, AnEmptyPickerTakesTypingAndStepsFromItsStartDate)
{
    const TFixedToday today(EncodeDate(2026, 6, 15));
    const struct {
        const char *Name;
        TDateTime Start;
        std::function<void(TDatePicker &)> Do;
        TDateTime Date;
    } cases[] = {
        {"05 / 2010 typed", EncodeDate(2010, 3, 1),
         [](TDatePicker &p) { QTest::keyClicks(&p, QStringLiteral("05 / 2010")); }, EncodeDate(2010, 5, 1)},
        {"052010 typed after a click", EncodeDate(2010, 3, 1),
         [](TDatePicker &p) {
             ClickAtCharacter(&p, 0);
             QTest::keyClicks(&p, QStringLiteral("052010"));
         },
         EncodeDate(2010, 5, 1)},
        {"11 typed, the year the record's", EncodeDate(2010, 3, 1),
         [](TDatePicker &p) { QTest::keyClicks(&p, QStringLiteral("11")); }, EncodeDate(2010, 11, 1)},
        {"Up", EncodeDate(2010, 3, 1), [](TDatePicker &p) { QTest::keyClick(&p, Qt::Key_Up); }, EncodeDate(2010, 3, 1)},
        {"Down", EncodeDate(2010, 3, 1), [](TDatePicker &p) { QTest::keyClick(&p, Qt::Key_Down); },
         EncodeDate(2010, 3, 1)},
        {"the up arrow", EncodeDate(2010, 3, 1), [](TDatePicker &p) { ClickSpinArrow(&p, QStyle::SC_SpinBoxUp); },
         EncodeDate(2010, 3, 1)},
        {"Up without a start date: today, within the bounds", NullDate,
         [](TDatePicker &p) { QTest::keyClick(&p, Qt::Key_Up); }, EncodeDate(2011, 12, 1)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        TDatePicker picker(QStringLiteral("MM / yyyy"));
        picker.SetMaxDate(EncodeDate(2011, 12, 1));
        picker.SetDate(NullDate);
        picker.SetStepStart(c.Start);
        picker.resize(160, picker.sizeHint().height());
        picker.show();
        QApplication::setActiveWindow(&picker);
        picker.setFocus();
        ASSERT_EQ(picker.text().trimmed(), QString());
        c.Do(picker);
        picker.clearFocus();
        EXPECT_FALSE(picker.IsNull());
        EXPECT_EQ(picker.Date(), c.Date);
    }
}

// A read-only picker takes nothing.
TEST(DatePickerInput, AReadOnlyPickerTakesNothing)
{
    TShownPicker shown(QStringLiteral("'až' MM / 2007"));
    shown.Picker.setReadOnly(true);
    for (const TAct &act : {KUp, KArrowUp, KEleven}) {
        KHome.Put(shown.Picker);
        act.Do(shown.Picker);
        EXPECT_EQ(shown.Picker.Date(), EncodeDate(2007, 2, 28)) << act.Name;
    }
}
