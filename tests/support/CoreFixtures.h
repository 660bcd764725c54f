#pragma once
// What tests of the value helpers share: readable texts in failed
// expectations and the user's locale, set for a scope and restored.

#include <QLocale>
#include <QString>
#include <ostream>

// Readable texts in the messages of failed expectations.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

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
