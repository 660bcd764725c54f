#include "core/base/SlovakCollation.h"

#include <QCollator>
#include <QLocale>

int CompareSlovak(const QString &a, const QString &b)
{
    // A collator is used by one thread at a time.
    thread_local const QCollator collator{QLocale(QLocale::Slovak, QLocale::Slovakia)};
    return collator.compare(a, b);
}
