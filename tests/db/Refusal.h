#pragma once
// The text of the database's refusal of a write, for the table tests.

#include "db/DbError.h"

#include <QString>

// Empty when the write succeeded.
template <class Body> QString Refusal(Body &&body)
{
    try {
        body();
    } catch (const TDbError &e) {
        return e.Text();
    }
    return QString();
}
