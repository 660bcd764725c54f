#include "db/SqlQuery.h"

#include "db/engine/EngineStop.h"

#include "db/DbError.h"
#include "db/Transaction.h"

#include <QSqlError>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>

TSqlQuery::TSqlQuery(TTransaction &tx) : FTx(tx), FQuery(tx.Connection())
{
    FQuery.setForwardOnly(true);
}

TSqlQuery::~TSqlQuery()
{
    PutBack();
}

void TSqlQuery::PutBack()
{
    if (FKept.isEmpty())
        return;
    FTx.PutPrepared(FKept, FQuery);
    FKept.clear();
}

void TSqlQuery::Fail() const
{
    const QSqlError e = FQuery.lastError();
    QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    if (!e.driverText().isEmpty() && !text.contains(e.driverText()))
        text = text + QLatin1Char('\n') + e.driverText();
    NoteEngineWords(text);
    throw TDbEngineError(text, e.nativeErrorCode().toInt());
}

TSqlQuery &TSqlQuery::Prepare(const QString &sql)
{
    FSql = sql;
    FBound.clear();
    return *this;
}

TSqlQuery &TSqlQuery::Bind(const QString &name, const QVariant &value)
{
    FBound.emplace_back(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, value);
    return *this;
}

TSqlQuery &TSqlQuery::Bind(const TParams &params)
{
    for (const auto &[name, value] : params)
        Bind(name, value);
    return *this;
}

namespace {
bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// The statement with every placeholder whose value is NULL replaced by the
// literal null; quoted texts are left alone.
QString WithNullLiterals(const QString &sql, const std::vector<std::pair<QString, QVariant>> &bound)
{
    if (std::none_of(bound.begin(), bound.end(), [](const auto &param) { return param.second.isNull(); }))
        return sql;
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype i = 0;
    qsizetype copied = 0; // sql up to here is in out
    while (i < n) {
        const QChar c = sql.at(i);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const qsizetype end = sql.indexOf(c, i + 1);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (c == QLatin1Char(':') && i + 1 < n && IsNameChar(sql.at(i + 1))) {
            qsizetype j = i + 1;
            while (j < n && IsNameChar(sql.at(j)))
                ++j;
            const QStringView name = QStringView(sql).mid(i + 1, j - i - 1);
            bool isNull = false;
            for (const auto &[bName, value] : bound)
                if (name.compare(bName, Qt::CaseInsensitive) == 0) {
                    isNull = value.isNull();
                    break;
                }
            if (isNull) {
                out += QStringView(sql).mid(copied, i - copied);
                out += QStringLiteral("null");
                copied = j;
            }
            i = j;
            continue;
        }
        ++i;
    }
    out += QStringView(sql).mid(copied);
    return out;
}
} // namespace

void TSqlQuery::Exec()
{
    const QString sql = WithNullLiterals(FSql, FBound);
    const bool keep = FKeep && FTx.KeepsStatementsPrepared();
    if (keep && sql == FKept) {
        // Run again as prepared.
    } else {
        PutBack();
        if (!(keep && FTx.TakePrepared(sql, FQuery)) && !FQuery.prepare(sql))
            Fail();
        if (keep)
            FKept = sql;
    }
    for (const auto &[name, value] : FBound)
        if (!value.isNull())
            FQuery.bindValue(QLatin1Char(':') + name, value);
    if (!FQuery.exec()) {
        FKept.clear(); // a statement that failed is not kept
        Fail();
    }
}

void TSqlQuery::Exec(const QString &sql, const TParams &params)
{
    Prepare(sql);
    Bind(params);
    Exec();
}

void TSqlQuery::ExecDirect(const QString &sql)
{
    FSql = sql;
    if (!FQuery.exec(sql))
        Fail();
}

bool TSqlQuery::Next()
{
    if (FQuery.next())
        return true;
    // A row the engine could not fetch (a damaged page, a broken index) is
    // a failure, not the end of the rows: reported as the end, every
    // reader would take the rows before it for all there are.
    if (FQuery.lastError().isValid())
        Fail();
    return false;
}

int TSqlQuery::FieldIndex(const QString &name) const
{
    const int i = FQuery.record().indexOf(name);
    if (i < 0)
        throw TDbError(QStringLiteral("Column unknown: %1").arg(name));
    return i;
}

int32_t TSqlQuery::AsId(int index) const
{
    const QVariant v = FQuery.value(index);
    return v.isNull() ? NullId : v.toInt();
}

int32_t TSqlQuery::AsInt(int index) const
{
    const QVariant v = FQuery.value(index);
    return v.isNull() ? NullInt : v.toInt();
}

namespace {

// The driver gives a Numeric(x, 2) or (x, 4) column as its scaled integer
// times 0.01 or 0.0001, which is not the double nearest to the stored
// decimal (19.99 reads as 19.990000000000002): a value within that noise of
// a whole number of hundredths (ten-thousandths) is read as that number,
// divided once, so it equals the amount that was written.
double ExactDecimal(double value)
{
    for (const double scale : {100.0, 10000.0}) {
        const double units = std::round(value * scale);
        if (std::abs(units) < 9e15 && std::abs(value * scale - units) <= 1e-6)
            return units / scale;
    }
    return value;
}

} // namespace

double TSqlQuery::AsAmount(int index) const
{
    const QVariant v = FQuery.value(index);
    return v.isNull() ? NullAmount : ExactDecimal(v.toDouble());
}

QString TSqlQuery::AsStr(int index, int width) const
{
    const QVariant v = FQuery.value(index);
    if (v.isNull())
        return QString();
    QString s = v.toString();
    if (width > 0 && s.size() > width)
        s.truncate(width);
    return s;
}

TDateTime TSqlQuery::AsDate(int index) const
{
    const QVariant v = FQuery.value(index);
    if (v.isNull())
        return NullDate;
    if (v.metaType().id() == QMetaType::QDate)
        return DateFromQDate(v.toDate());
    return DateTimeFromQDateTime(v.toDateTime());
}

bool TSqlQuery::AsBool(int index) const
{
    const QVariant v = FQuery.value(index);
    return !v.isNull() && (v.toInt() & 0xFF) != 0;
}

QVariant SelectValue(TTransaction &tx, const QString &sql, const TParams &params)
{
    TSqlQuery q(tx);
    q.Exec(sql, params);
    if (!q.Next())
        return QVariant();
    return q.Value(0);
}
