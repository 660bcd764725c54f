// A date picker tells the dates the program sets from those the user picks,
// even after a handler of a date the program set has failed.
#include "core/ui/DatePicker.h"

#include <QDate>
#include <gtest/gtest.h>
#include <stdexcept>

TEST(DatePicker, TheUsersDateCountsAfterAFailedHandlerOfASetOne)
{
    TDatePicker picker(QStringLiteral("dd.MM.yyyy"));
    picker.SetDate(EncodeDate(2011, 3, 15));
    bool fails = true;
    QObject::connect(&picker, &QDateEdit::dateChanged, &picker, [&fails] {
        if (fails)
            throw std::runtime_error("handler failed");
    });
    EXPECT_THROW(picker.SetDate(NullDate), std::runtime_error);
    EXPECT_EQ(picker.Date(), NullDate);

    fails = false;
    picker.setDate(QDate(2011, 4, 20)); // as the user picks it
    EXPECT_EQ(picker.Date(), EncodeDate(2011, 4, 20));
}
