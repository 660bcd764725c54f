#pragma once
// Qt's Firebird driver cannot send NULL into a parameter that the engine
// describes as NOT NULL (the column an insert or update writes): it sends a
// zero, an empty text or 17.11.1858 instead and the write succeeds. This
// check refuses such a statement before it runs, with the engine's own
// words, so a NOT NULL column keeps refusing a missing value.

class QSqlQuery;
class QString;

// Throws TDbError ("validation error for column NAME, value "*** null ***"")
// when an insert or update binds NULL to a value it writes (a parameter
// before its WHERE) that cannot take one. A NULL in a condition is left
// alone. sql is the statement as prepared (it names the parameters).
void RefuseNullIntoNotNull(const QSqlQuery &query, const QString &sql);
