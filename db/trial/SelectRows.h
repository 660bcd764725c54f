#pragma once
// The rows of a select, through whatever runs the statements: a unit of
// work of the program's own connection, or an attachment of the trial
// program (RawAttachment.h). The readers of db/trial/ that both use take
// it.

#include <QString>
#include <QVariantList>
#include <functional>
#include <vector>

class TTransaction;

// The rows of a select, each a list of its columns' values; throws TDbError.
using TSelectRows = std::function<std::vector<QVariantList>(const QString &sql)>;

// The selects run in tr, which must outlive the function.
TSelectRows SelectRowsIn(TTransaction &tr);
