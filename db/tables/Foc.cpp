/*
 * Reads and updates two tables, Foc and Proxy, that are each treated as holding a single row. Two
 * templates do the work for both: ReadTheRow fills a record from the first row found, and
 * WriteTheRow updates the row with the fixed id. Nothing here inserts a row, so the updates count
 * on it being there already.
 */
#include "db/tables/Foc.h"

#include "db/TableAccess.h"

namespace {

// The id of the one row in both Foc and Proxy; every update is directed to it.
constexpr int32_t KTheRow = 1;

const TTableDef<TFocRec> &FocDef()
{
    using R = TFocRec;
    static const TTableDef<R> def{
        QStringLiteral("Foc"),
        QStringLiteral("FocId"),
        &R::FocId,
        {StrCol(QStringLiteral("Name"), &R::Name, 40), StrCol(QStringLiteral("Street"), &R::Street, 30),
         StrCol(QStringLiteral("StreetNr"), &R::StreetNr, 8), StrCol(QStringLiteral("City"), &R::City, 20),
         StrCol(QStringLiteral("ZIP"), &R::ZIP, 5), StrCol(QStringLiteral("ICO"), &R::ICO, 8),
         StrCol(QStringLiteral("DIC"), &R::DIC, 10), StrCol(QStringLiteral("PhonePrefix"), &R::PhonePrefix, 4),
         StrCol(QStringLiteral("Phone"), &R::Phone, 8), StrCol(QStringLiteral("FaxPrefix"), &R::FaxPrefix, 4),
         StrCol(QStringLiteral("Fax"), &R::Fax, 8), StrCol(QStringLiteral("MobilePrefix"), &R::MobilePrefix, 4),
         StrCol(QStringLiteral("Mobile"), &R::Mobile, 6), StrCol(QStringLiteral("Email"), &R::Email, 40)}};
    return def;
}

const TTableDef<TProxyRec> &ProxyDef()
{
    using R = TProxyRec;
    static const TTableDef<R> def{
        QStringLiteral("Proxy"),
        QStringLiteral("ProxyId"),
        &R::ProxyId,
        {StrCol(QStringLiteral("LastName"), &R::LastName, 20), StrCol(QStringLiteral("FirstName"), &R::FirstName, 15),
         StrCol(QStringLiteral("Title"), &R::Title, 10), StrCol(QStringLiteral("Street"), &R::Street, 30),
         StrCol(QStringLiteral("StreetNr"), &R::StreetNr, 8), StrCol(QStringLiteral("City"), &R::City, 20),
         StrCol(QStringLiteral("ZIP"), &R::ZIP, 5), StrCol(QStringLiteral("FocRelationship"), &R::FocRelationship, 40),
         StrCol(QStringLiteral("PhonePrefix"), &R::PhonePrefix, 4), StrCol(QStringLiteral("Phone"), &R::Phone, 8),
         StrCol(QStringLiteral("FaxPrefix"), &R::FaxPrefix, 4), StrCol(QStringLiteral("Fax"), &R::Fax, 8)}};
    return def;
}

// Empties rec, then copies the first row of the single-row table into it.
template <class Rec> void ReadTheRow(Rec *rec, const TTableDef<Rec> &def)
{
    if (!rec)
        return;
    *rec = Rec{};
    // The select needs neither condition nor order because one row is expected. If the table is
    // empty, rec keeps the defaults set above, so no values from an earlier read remain.
    std::vector<Rec> rows;
    ReadRecords(&rows, SelectSql(def), KeyAndColumns(def));
    if (!rows.empty())
        *rec = rows.front();
}

// Takes rec by value because the key is overwritten: a record with FocId 0, never read from the
// database, still updates row 1, and the caller's copy keeps its 0.
template <class Rec> void WriteTheRow(TTransaction *tx, const TTableDef<Rec> &def, Rec rec)
{
    // Key is a pointer to member, which lets one template set FocId or ProxyId.
    rec.*def.Key = KTheRow;
    UpdateRecord(tx, def, rec);
}

} // namespace

void GetFoc(TFocRec *foc)
{
    ReadTheRow(foc, FocDef());
}

void GetProxy(TProxyRec *proxy)
{
    ReadTheRow(proxy, ProxyDef());
}

void UpdateFoc(TTransaction *tx, const TFocRec &foc)
{
    WriteTheRow(tx, FocDef(), foc);
}

void UpdateProxy(TTransaction *tx, const TProxyRec &proxy)
{
    WriteTheRow(tx, ProxyDef(), proxy);
}
