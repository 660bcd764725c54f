#pragma once
// Scoped settings for tests of the value helpers: the opened year (with the
// dual view) and the user's locale, both restored afterwards.

#include "core/Globals.h"

#include <QLocale>
#include <QString>
#include <ostream>

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class TOpenedYear {
public:
    explicit TOpenedYear(int year, bool dualView = false)
        : FStart(YearStart), FEnd(YearEnd), FSecondStart(SecondYearStart), FSecondEnd(SecondYearEnd),
          FDualView(IsDualView)
    {
        YearStart = SecondYearStart = EncodeDate(year, 1, 1);
        YearEnd = SecondYearEnd = EncodeDate(year, 12, 31);
        IsDualView = dualView;
    }
    ~TOpenedYear()
    {
        YearStart = FStart;
        YearEnd = FEnd;
        SecondYearStart = FSecondStart;
        SecondYearEnd = FSecondEnd;
        IsDualView = FDualView;
    }
    TOpenedYear(const TOpenedYear &) = delete;
    TOpenedYear &operator=(const TOpenedYear &) = delete;

private:
    TDateTime FStart, FEnd, FSecondStart, FSecondEnd;
    bool FDualView;
};

class TUserLocale {
public:
    explicit TUserLocale(const QLocale &locale) { QLocale::setDefault(locale); }
    ~TUserLocale() { QLocale::setDefault(FSaved); }
    TUserLocale(const TUserLocale &) = delete;
    TUserLocale &operator=(const TUserLocale &) = delete;

    static QLocale Slovak() { return QLocale(QLocale::Slovak, QLocale::Slovakia); }
    static QLocale English() { return QLocale(QLocale::English, QLocale::UnitedStates); }

private:
    QLocale FSaved;
};
