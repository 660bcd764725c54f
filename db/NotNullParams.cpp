/*
 * Checks a prepared statement against the engine's own description of its parameters. The bound
 * values are looked at first, so a statement without a NULL costs no call to the engine. The text
 * of the statement is then scanned for the parameters before WHERE, and the first NULL among them
 * that the engine will not take is thrown as an error.
 */
#include "db/NotNullParams.h"

#include "db/DbError.h"

#include <QSqlQuery>
#include <QSqlResult>
#include <QString>
#include <QStringList>
#include <ibase.h>
#include <vector>

namespace {
// The names of the statement's ":Name" parameters in the order they appear
// (texts and quoted names skipped), and how many of them come before the
// first WHERE: in an insert or update those are the values written.
QStringList PlaceholderNames(const QString &sql, int *beforeWhere)
{
    QStringList names;
    *beforeWhere = -1;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            // A doubled quote inside a text closes it here and opens it again at the next
            // character, so the scan stays in step.
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char(':') && i + 1 < sql.size() &&
                   (sql.at(i + 1).isLetter() || sql.at(i + 1) == QLatin1Char('_'))) {
            qsizetype end = i + 1;
            while (end < sql.size() && (sql.at(end).isLetterOrNumber() || sql.at(end) == QLatin1Char('_')))
                ++end;
            names << sql.mid(i + 1, end - i - 1);
            i = end - 1;
        } else if (c == QLatin1Char('?')) {
            // A positional parameter gets an empty name to keep the list's indexes equal to the
            // parameter positions; the error then shows it as #1, #2 and so on.
            names << QString();
        } else if (*beforeWhere < 0 && (i == 0 || !sql.at(i - 1).isLetterOrNumber()) &&
                   sql.mid(i, 5).compare(QLatin1String("where"), Qt::CaseInsensitive) == 0 &&
                   (i + 5 >= sql.size() || !sql.at(i + 5).isLetterOrNumber())) {
            *beforeWhere = int(names.size());
        }
    }
    // Without a WHERE every parameter counts as coming before it, as in an insert with a values
    // list.
    if (*beforeWhere < 0)
        *beforeWhere = int(names.size());
    return names;
}

// The number of leading parameters whose values the statement writes.
int WrittenParams(const QString &sql, int beforeWhere)
{
    const QString verb = sql.trimmed().left(6).toLower();
    // "update T set A = :A where B = :B" gives 1, so only A is checked; a select gives 0 and is
    // left alone.
    return verb == QLatin1String("insert") || verb == QLatin1String("update") ? beforeWhere : 0;
}
} // namespace

void RefuseNullIntoNotNull(const QSqlQuery &query, const QString &sql)
{
    const QVariantList values = query.boundValues();
    bool anyNull = false;
    for (const QVariant &v : values)
        anyNull = anyNull || v.isNull();
    if (!anyNull || !query.result())
        return;
    const QVariant handle = query.result()->handle();
    // The handle is reinterpreted as the client library's type, so one of another size ends the
    // check instead of being misread.
    if (!handle.isValid() || handle.metaType().sizeOf() != sizeof(isc_stmt_handle) || !handle.constData())
        return;
    isc_stmt_handle statement = *static_cast<const isc_stmt_handle *>(handle.constData());
    if (!statement)
        return;
    const auto count = static_cast<short>(values.size());
    std::vector<char> buffer(XSQLDA_LENGTH(count));
    auto *da = reinterpret_cast<XSQLDA *>(buffer.data());
    da->version = SQLDA_VERSION1;
    da->sqln = count;
    ISC_STATUS_ARRAY status;
    if (isc_dsql_describe_bind(status, &statement, SQLDA_VERSION1, da) != 0)
        return; // the engine will report what is wrong when the statement runs
    int beforeWhere = 0;
    const QStringList names = PlaceholderNames(sql, &beforeWhere);
    const int written = WrittenParams(sql, beforeWhere);
    for (short i = 0; i < da->sqld && i < count && i < written; ++i) {
        // The lowest bit of sqltype marks a parameter that accepts NULL.
        if (!values.at(i).isNull() || (da->sqlvar[i].sqltype & 1))
            continue;
        const QString name =
            i < names.size() && !names.at(i).isEmpty() ? names.at(i).toUpper() : QStringLiteral("#%1").arg(i + 1);
        throw TDbError(QStringLiteral("validation error for column %1, value \"*** null ***\"").arg(name));
    }
}
