/*
 * Reads a database's structure from the engine's system tables into plain lists and reports how
 * two such catalogues differ. ReadCatalogue runs four readers in one transaction, each filling its
 * own lists, with the raw type codes kept in TCatalogueType. CompareCatalogues then pairs the
 * items of two catalogues by a key and compares their descriptions as text, so a property counts
 * as a difference only if the item's description contains it. The Find methods search the filled
 * lists and need no database.
 */
#include "db/Catalogue.h"

#include "db/SqlQuery.h"
#include "db/Transaction.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

// Turns the engine's codes into the type as written in DDL. These texts are also what the
// comparison of domains and columns rests on.
QString TCatalogueType::Text() const
{
    // Exact numbers are stored as scaled integers, so they must be told apart before the switch
    // names the plain storage type. Type 16 with subtype 1, precision 10 and scale -2 gives
    // "NUMERIC(10,2)". The subtype test catches those without decimals: type 8, subtype 1,
    // precision 9 and scale 0 gives "NUMERIC(9,0)", not "INTEGER".
    const bool exact = Scale < 0 || ((FieldType == 7 || FieldType == 8 || FieldType == 16) && SubType > 0);
    if (exact)
        return QStringLiteral("%1(%2,%3)")
            .arg(SubType == 2 ? QStringLiteral("DECIMAL") : QStringLiteral("NUMERIC"))
            .arg(Precision)
            .arg(-Scale);
    switch (FieldType) {
    case 7:
        return QStringLiteral("SMALLINT");
    case 8:
        return QStringLiteral("INTEGER");
    case 16:
        return QStringLiteral("BIGINT");
    case 10:
        return QStringLiteral("FLOAT");
    case 27:
        return QStringLiteral("DOUBLE PRECISION");
    case 12:
        return QStringLiteral("DATE");
    case 13:
        return QStringLiteral("TIME");
    case 35:
        return QStringLiteral("TIMESTAMP");
    case 23:
        return QStringLiteral("BOOLEAN");
    case 14:
        // Text types show their length in characters; the length in bytes depends on the character
        // set and is left out.
        return QStringLiteral("CHAR(%1)").arg(CharLength);
    case 37:
        return QStringLiteral("VARCHAR(%1)").arg(CharLength);
    case 261:
        return QStringLiteral("BLOB SUB_TYPE %1").arg(SubType);
    default:
        // An unknown code keeps its number in the text, so two different unknown types still
        // compare as different.
        return QStringLiteral("TYPE %1").arg(FieldType);
    }
}

namespace {
// Returns the first match or nullptr. Only the sought name is raised to capitals, as the lists
// hold names the way the engine keeps them. The pointer leads into the list itself, so it is valid
// only while the catalogue lives and that list is not changed.
template <class T> const T *FindByName(const std::vector<T> &list, const QString &name)
{
    const QString key = name.toUpper();
    for (const T &item : list)
        if (item.Name == key)
            return &item;
    return nullptr;
}

// Reads six neighbouring result columns, starting at first, in the order in which KTypeColumns
// lists them; a change of either needs the same change in the other.
TCatalogueType TypeAt(const TSqlQuery &q, int first)
{
    TCatalogueType t;
    t.FieldType = q.Value(first).toInt();
    t.SubType = q.Value(first + 1).toInt();
    t.Length = q.Value(first + 2).toInt();
    t.CharLength = q.Value(first + 3).toInt();
    t.Precision = q.Value(first + 4).toInt();
    t.Scale = q.Value(first + 5).toInt();
    return t;
}

// Shared by the domain and column queries, which must both give rdb$fields the alias f. The six
// columns also shift the indexes of whatever is selected after them.
const QString KTypeColumns = QStringLiteral(
    "f.rdb$field_type, coalesce(f.rdb$field_sub_type, 0), f.rdb$field_length, "
    "coalesce(f.rdb$character_length, 0), coalesce(f.rdb$field_precision, 0), coalesce(f.rdb$field_scale, 0)");

QString Text(const TSqlQuery &q, int index)
{
    return q.Value(index).toString().trimmed();
}

// Reduces a source to its bare characters, so that layout and letter case do not count: "new.ID =
// 1" and "NEW.id=1" both become "NEW.ID=1".
QString Normalized(const QString &source)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return source.simplified().remove(blanks).toUpper();
}

void ReadDomains(TTransaction &tx, TCatalogue &c)
{
    TSqlQuery q(tx);
    // Names starting with RDB$ are left out: the engine makes such domains itself for columns
    // declared with a plain type. In the result, 0 is the name, 1 to 6 the type, 7 the null flag
    // and 8 the check clause.
    q.Exec(QStringLiteral("select trim(f.rdb$field_name), %1, coalesce(f.rdb$null_flag, 0), "
                          "f.rdb$validation_source from rdb$fields f "
                          "where coalesce(f.rdb$system_flag, 0) = 0 and f.rdb$field_name not starting 'RDB$' "
                          "order by 1")
               .arg(KTypeColumns));
    while (q.Next())
        c.Domains.push_back({Text(q, 0), TypeAt(q, 1), q.Value(7).toInt() == 1, Text(q, 8)});
}

void ReadColumns(TTransaction &tx, TCatalogue &c)
{
    TSqlQuery tables(tx);
    // A relation with a view_blr is a view, so this test keeps the list to real tables; the column
    // query below repeats it.
    tables.Exec(QStringLiteral("select trim(rdb$relation_name) from rdb$relations "
                               "where coalesce(rdb$system_flag, 0) = 0 and rdb$view_blr is null order by 1"));
    while (tables.Next())
        c.Tables << Text(tables, 0);

    TSqlQuery q(tx);
    // The order by table and position is what ColumnsOf relies on. The type takes result columns 4
    // to 9, which puts the column's own null flag at 10 and its domain's at 11.
    q.Exec(QStringLiteral("select trim(rf.rdb$relation_name), trim(rf.rdb$field_name), rf.rdb$field_position, "
                          "trim(rf.rdb$field_source), %1, coalesce(rf.rdb$null_flag, 0), coalesce(f.rdb$null_flag, 0) "
                          "from rdb$relation_fields rf "
                          "join rdb$fields f on f.rdb$field_name = rf.rdb$field_source "
                          "join rdb$relations r on r.rdb$relation_name = rf.rdb$relation_name "
                          "where coalesce(r.rdb$system_flag, 0) = 0 and r.rdb$view_blr is null "
                          "order by 1, 3")
               .arg(KTypeColumns));
    while (q.Next()) {
        TCatalogueColumn col;
        col.Table = Text(q, 0);
        col.Name = Text(q, 1);
        col.Position = q.Value(2).toInt();
        const QString source = Text(q, 3);
        // An RDB$ source is a domain the engine generated for this one column. Its number can
        // differ between databases of the same layout, so it is dropped and the type alone is
        // compared.
        col.Domain = source.startsWith(QStringLiteral("RDB$")) ? QString() : source;
        col.Type = TypeAt(q, 4);
        // NOT NULL can be declared on the column or come from its domain; either one makes the
        // column mandatory.
        col.NotNull = q.Value(10).toInt() == 1 || q.Value(11).toInt() == 1;
        c.Columns.push_back(col);
    }
}

// Works in three steps: gathers the columns of the indexes, reads the constraints and resolves the
// foreign keys among them, then lists the indexes that back no constraint. The last step needs the
// set of backing indexes to be complete.
void ReadConstraints(TTransaction &tx, TCatalogue &c)
{
    QSet<QString> backing;                // indexes that carry a constraint
    QHash<QString, QStringList> segments; // index name -> columns in order
    {
        TSqlQuery q(tx);
        // Sorted by position within an index, so that appending keeps the columns in key order,
        // which matters for keys of several columns.
        q.Exec(QStringLiteral("select trim(rdb$index_name), trim(rdb$field_name) from rdb$index_segments "
                              "order by rdb$index_name, rdb$field_position"));
        while (q.Next())
            segments[Text(q, 0)] << Text(q, 1);
    }
    // Holds the two names needed to resolve a constraint but not kept in the catalogue: its index
    // and, for a foreign key, the constraint it refers to.
    struct TRaw {
        TCatalogueConstraint c;
        QString Index, RefConstraint;
    };
    std::vector<TRaw> raw;
    TSqlQuery q(tx);
    // The left join keeps constraints that refer to nothing; their reference and rules come out
    // empty. NOT NULL constraints are not selected, as the columns carry that property as a flag.
    q.Exec(QStringLiteral("select trim(rc.rdb$constraint_name), trim(rc.rdb$relation_name), "
                          "trim(rc.rdb$constraint_type), trim(rc.rdb$index_name), trim(ref.rdb$const_name_uq), "
                          "trim(ref.rdb$update_rule), trim(ref.rdb$delete_rule) "
                          "from rdb$relation_constraints rc "
                          "join rdb$relations r on r.rdb$relation_name = rc.rdb$relation_name "
                          "left join rdb$ref_constraints ref on ref.rdb$constraint_name = rc.rdb$constraint_name "
                          "where coalesce(r.rdb$system_flag, 0) = 0 "
                          "and rc.rdb$constraint_type in ('PRIMARY KEY', 'UNIQUE', 'FOREIGN KEY', 'CHECK') "
                          "order by 2, 1"));
    while (q.Next()) {
        TRaw r;
        r.c.Name = Text(q, 0);
        r.c.Table = Text(q, 1);
        r.c.Kind = Text(q, 2);
        r.Index = Text(q, 3);
        r.RefConstraint = Text(q, 4);
        r.c.UpdateRule = Text(q, 5);
        r.c.DeleteRule = Text(q, 6);
        r.c.Columns = segments.value(r.Index);
        raw.push_back(r);
    }
    // A second pass, because a foreign key can come before its target: the rows are sorted by
    // table, so a key in table A that refers to table B is read before B's primary key.
    for (TRaw &r : raw) {
        backing.insert(r.Index);
        if (!r.RefConstraint.isEmpty()) {
            for (const TRaw &target : raw)
                if (target.c.Name == r.RefConstraint) {
                    // The system table names just the constraint referred to; its table and
                    // columns are taken from that constraint's own row.
                    r.c.RefTable = target.c.Table;
                    r.c.RefColumns = target.c.Columns;
                }
        }
        c.Constraints.push_back(r.c);
    }

    TSqlQuery i(tx);
    i.Exec(QStringLiteral("select trim(x.rdb$index_name), trim(x.rdb$relation_name), coalesce(x.rdb$unique_flag, 0), "
                          "coalesce(x.rdb$index_type, 0) from rdb$indices x "
                          "join rdb$relations r on r.rdb$relation_name = x.rdb$relation_name "
                          "where coalesce(r.rdb$system_flag, 0) = 0 and coalesce(x.rdb$system_flag, 0) = 0 "
                          "order by 2, 1"));
    while (i.Next()) {
        // A constraint's index is already described by the constraint itself, so listing it here
        // too would report one difference twice.
        const QString name = Text(i, 0);
        if (!backing.contains(name))
            c.Indexes.push_back(
                {name, Text(i, 1), i.Value(2).toInt() == 1, i.Value(3).toInt() == 1, segments.value(name)});
    }
}

void ReadRest(TTransaction &tx, TCatalogue &c)
{
    TSqlQuery g(tx);
    g.Exec(QStringLiteral("select trim(rdb$generator_name) from rdb$generators "
                          "where coalesce(rdb$system_flag, 0) = 0 order by 1"));
    while (g.Next())
        c.Generators << Text(g, 0);

    TSqlQuery t(tx);
    t.Exec(QStringLiteral("select trim(rdb$trigger_name), trim(rdb$relation_name), rdb$trigger_type, "
                          "rdb$trigger_sequence, coalesce(rdb$trigger_inactive, 0), rdb$trigger_source "
                          "from rdb$triggers where coalesce(rdb$system_flag, 0) = 0 order by 1"));
    // The engine stores an inactive flag, which is turned round here; a null counts as active. The
    // source is kept as stored and is normalised only when two catalogues are compared.
    while (t.Next())
        c.Triggers.push_back({Text(t, 0), Text(t, 1), t.Value(2).toInt(), t.Value(3).toInt(), t.Value(4).toInt() == 0,
                              t.Value(5).toString()});

    TSqlQuery e(tx);
    e.Exec(QStringLiteral("select trim(rdb$exception_name), rdb$message from rdb$exceptions order by 1"));
    while (e.Next())
        c.Exceptions.push_back({Text(e, 0), e.Value(1).toString()});
}

// The engine numbers unnamed constraints itself, so INTEG_12 in one database may be INTEG_15 in
// another. Such a constraint is keyed by its content instead: a primary key over ID in table T
// gets "T PRIMARY KEY (ID)".
QString ConstraintKey(const TCatalogueConstraint &c)
{
    if (!c.Name.startsWith(QStringLiteral("INTEG_")))
        return c.Name;
    return QStringLiteral("%1 %2 (%3)").arg(c.Table, c.Kind, c.Columns.join(QLatin1Char(',')));
}

QString Describe(const TCatalogueConstraint &c)
{
    QString s = QStringLiteral("%1 on %2 (%3)").arg(c.Kind, c.Table, c.Columns.join(QLatin1Char(',')));
    // Only a resolved foreign key gets this part, so a changed update or delete rule shows up as a
    // difference.
    if (!c.RefTable.isEmpty())
        s += QStringLiteral(" references %1 (%2) on update %3 on delete %4")
                 .arg(c.RefTable, c.RefColumns.join(QLatin1Char(',')), c.UpdateRule, c.DeleteRule);
    return s;
}

// The index name is left out, as it is the key the caller pairs by. A unique index over A and B in
// table T gives "unique index on T (A,B)".
QString Describe(const TCatalogueIndex &x)
{
    return QStringLiteral("%1%2index on %3 (%4)")
        .arg(x.Unique ? QStringLiteral("unique ") : QString(), x.Descending ? QStringLiteral("descending ") : QString(),
             x.Table, x.Columns.join(QLatin1Char(',')));
}

QString Describe(const TCatalogueColumn &c)
{
    // A dash stands for a column without a named domain: "- VARCHAR(30) not null". Swapping a
    // plain type for a domain of the same type is therefore reported as a difference.
    return QStringLiteral("%1 %2%3").arg(c.Domain.isEmpty() ? QStringLiteral("-") : c.Domain, c.Type.Text(),
                                         c.NotNull ? QStringLiteral(" not null") : QString());
}

QString Describe(const TCatalogueTrigger &t)
{
    return QStringLiteral("on %1 type %2 position %3%4")
        .arg(t.Table)
        .arg(t.Type)
        .arg(t.Position)
        .arg(t.Active ? QString() : QStringLiteral(" inactive"));
}

QString Describe(const TCatalogueDomain &d)
{
    // The check clause goes in as it was read, so a change of blanks or letter case inside it
    // already counts as a difference.
    return d.Type.Text() + (d.NotNull ? QStringLiteral(" not null") : QString()) +
           (d.Check.isEmpty() ? QString() : QLatin1Char(' ') + d.Check);
}

// Compares two keyed lists: what is missing, what is extra, what differs.
template <class T, class KeyFn, class DescFn>
void CompareLists(const QString &kind, const std::vector<T> &expected, const std::vector<T> &actual, KeyFn key,
                  DescFn describe, QStringList &out)
{
    // Holds pointers into actual, which must not change during the call.
    QHash<QString, const T *> byKey;
    for (const T &a : actual)
        byKey.insert(key(a), &a);
    QHash<QString, bool> seen;
    // Walks the expected list first, reporting what is missing or differs, and notes the keys for
    // the search for extras below. The texts are filled in by a single arg call, so a "%1" inside
    // a description is not taken for a place marker.
    for (const T &e : expected) {
        const QString k = key(e);
        seen.insert(k, true);
        // A key that is not in the hash gives a null pointer, which means the item is missing.
        const T *a = byKey.value(k);
        if (!a)
            out << QStringLiteral("missing %1 %2: %3").arg(kind, k, describe(e));
        else if (describe(*a) != describe(e))
            out << QStringLiteral("%1 %2 differs: expected %3, found %4").arg(kind, k, describe(e), describe(*a));
    }
    for (const T &a : actual)
        if (!seen.contains(key(a)))
            out << QStringLiteral("extra %1 %2: %3").arg(kind, key(a), describe(a));
}

// For objects compared by name alone: there is no description, so no "differs" line can arise.
void CompareNames(const QString &kind, const QStringList &expected, const QStringList &actual, QStringList &out)
{
    for (const QString &e : expected)
        if (!actual.contains(e))
            out << QStringLiteral("missing %1 %2").arg(kind, e);
    for (const QString &a : actual)
        if (!expected.contains(a))
            out << QStringLiteral("extra %1 %2").arg(kind, a);
}
} // namespace

// An unknown table gives an empty list. The order is the one ReadColumns stored.
QStringList TCatalogue::ColumnsOf(const QString &table) const
{
    QStringList names;
    const QString key = table.toUpper();
    for (const TCatalogueColumn &c : Columns)
        if (c.Table == key)
            names << c.Name;
    return names;
}

// Both names may be given in any letter case; nullptr means that the table has no such column or
// does not exist.
const TCatalogueColumn *TCatalogue::FindColumn(const QString &table, const QString &column) const
{
    const QString t = table.toUpper();
    const QString n = column.toUpper();
    for (const TCatalogueColumn &c : Columns)
        if (c.Table == t && c.Name == n)
            return &c;
    return nullptr;
}

const TCatalogueConstraint *TCatalogue::FindConstraint(const QString &name) const
{
    return FindByName(Constraints, name);
}

const TCatalogueTrigger *TCatalogue::FindTrigger(const QString &name) const
{
    return FindByName(Triggers, name);
}

const TCatalogueException *TCatalogue::FindException(const QString &name) const
{
    return FindByName(Exceptions, name);
}

const TCatalogueDomain *TCatalogue::FindDomain(const QString &name) const
{
    return FindByName(Domains, name);
}

// An error in a reader leaves before Commit, so the caller gets either the full catalogue or the
// exception, not a half-filled one.
TCatalogue ReadCatalogue(TDatabase &database)
{
    TCatalogue c;
    TTransaction tx(&database);
    tx.StartTransaction();
    ReadDomains(tx, c);
    ReadColumns(tx, c);
    ReadConstraints(tx, c);
    ReadRest(tx, c);
    tx.Commit();
    return c;
}

QStringList CompareCatalogues(const TCatalogue &expected, const TCatalogue &actual, bool compareTriggerSource)
{
    QStringList out;
    // Describe is overloaded, so a template parameter cannot be deduced from its bare name; the
    // lambdas pick the overload. ConstraintKey has a single form and is passed as it is.
    CompareLists(
        QStringLiteral("domain"), expected.Domains, actual.Domains, [](const TCatalogueDomain &d) { return d.Name; },
        [](const TCatalogueDomain &d) { return Describe(d); }, out);
    // A missing table gives one line here and, in the comparison below, a further line for each of
    // its columns.
    CompareNames(QStringLiteral("table"), expected.Tables, actual.Tables, out);
    CompareLists(
        QStringLiteral("column"), expected.Columns, actual.Columns,
        [](const TCatalogueColumn &c) { return c.Table + QLatin1Char('.') + c.Name; },
        [](const TCatalogueColumn &c) { return Describe(c); }, out);
    CompareLists(
        QStringLiteral("constraint"), expected.Constraints, actual.Constraints, ConstraintKey,
        [](const TCatalogueConstraint &c) { return Describe(c); }, out);
    CompareLists(
        QStringLiteral("index"), expected.Indexes, actual.Indexes, [](const TCatalogueIndex &x) { return x.Name; },
        [](const TCatalogueIndex &x) { return Describe(x); }, out);
    CompareNames(QStringLiteral("generator"), expected.Generators, actual.Generators, out);
    // The same description decides and is reported, so with compareTriggerSource set the lines
    // show the normalised source, without blanks and in capitals.
    CompareLists(
        QStringLiteral("trigger"), expected.Triggers, actual.Triggers,
        [](const TCatalogueTrigger &t) { return t.Name; },
        [compareTriggerSource](const TCatalogueTrigger &t) {
            return compareTriggerSource ? Describe(t) + QLatin1Char(' ') + Normalized(t.Source) : Describe(t);
        },
        out);
    // The message alone is the description and is compared exactly, blanks and letter case
    // included.
    CompareLists(
        QStringLiteral("exception"), expected.Exceptions, actual.Exceptions,
        [](const TCatalogueException &e) { return e.Name; }, [](const TCatalogueException &e) { return e.Message; },
        out);
    return out;
}
