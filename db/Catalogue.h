#pragma once
// The engine's catalogue of one database read into plain lists: domains,
// tables with their columns, constraints with their rules, generators,
// triggers and exceptions. Tests compare two databases with it (a database
// upgraded from an old version against a new one) and check a database
// against the expected layout. Names are as the engine keeps them
// (capitals, blanks trimmed).

#include <QString>
#include <QStringList>
#include <vector>

class TDatabase;

struct TCatalogueType {
    int FieldType = 0; // the engine's type code (8 integer, 16 64-bit, 37 varchar ...)
    int SubType = 0;
    int Length = 0;     // bytes
    int CharLength = 0; // characters of a text type
    int Precision = 0;
    int Scale = 0;        // negative: decimals
    QString Text() const; // as in DDL: "NUMERIC(10,2)", "VARCHAR(30)", "DATE" ...
    bool operator==(const TCatalogueType &) const = default;
};

struct TCatalogueDomain {
    QString Name;
    TCatalogueType Type;
    bool NotNull = false;
    QString Check; // the check clause as written, or empty
};

struct TCatalogueColumn {
    QString Table;
    QString Name;
    int Position = 0;
    QString Domain; // empty when the column has no domain of its own name
    TCatalogueType Type;
    bool NotNull = false;
};

struct TCatalogueConstraint {
    QString Name;
    QString Table;
    QString Kind; // PRIMARY KEY, UNIQUE, FOREIGN KEY, CHECK
    QStringList Columns;
    QString RefTable; // foreign keys only
    QStringList RefColumns;
    QString UpdateRule; // foreign keys only: RESTRICT, NO ACTION, CASCADE ...
    QString DeleteRule;
};

// An index of its own (not one that backs a key or a unique constraint).
struct TCatalogueIndex {
    QString Name;
    QString Table;
    bool Unique = false;
    bool Descending = false;
    QStringList Columns;
};

struct TCatalogueTrigger {
    QString Name;
    QString Table;
    int Type = 0; // 1 before insert, 3 before update ...
    int Position = 0;
    bool Active = true;
    QString Source;
};

struct TCatalogueException {
    QString Name;
    QString Message;
};

struct TCatalogue {
    std::vector<TCatalogueDomain> Domains;
    QStringList Tables;
    std::vector<TCatalogueColumn> Columns; // by table, then position
    std::vector<TCatalogueConstraint> Constraints;
    std::vector<TCatalogueIndex> Indexes;
    QStringList Generators;
    std::vector<TCatalogueTrigger> Triggers;
    std::vector<TCatalogueException> Exceptions;

    QStringList ColumnsOf(const QString &table) const; // in position order
    const TCatalogueColumn *FindColumn(const QString &table, const QString &column) const;
    const TCatalogueConstraint *FindConstraint(const QString &name) const;
    const TCatalogueTrigger *FindTrigger(const QString &name) const;
    const TCatalogueException *FindException(const QString &name) const;
    const TCatalogueDomain *FindDomain(const QString &name) const;
};

// Reads the user objects of the catalogue (system objects left out) in one
// read-only unit of work. Throws TDbError.
TCatalogue ReadCatalogue(TDatabase &database);

// The differences between two catalogues as readable lines, empty when they
// agree. Columns are compared by table and name (not position); constraints
// by name, or by table, kind and columns when the engine named them itself;
// indexes by name;
// triggers by name, table, type, position and activity, and their source
// with blanks and letter case ignored when compareTriggerSource is set.
QStringList CompareCatalogues(const TCatalogue &expected, const TCatalogue &actual, bool compareTriggerSource = false);
