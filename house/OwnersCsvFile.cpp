#include "house/OwnersCsvFile.h"

#include "core/base/StringTable.h"
#include "db/SqlValues.h"
#include "house/Postcode.h"

const QString SOwnersCsvHeaderFormat =
    QStringLiteral("Prvý riadok súboru musí mať formát:   "
                   "EntryName;Room;FromDate;ToDate;VarSymbol;LastName;FirstName;Title;Proxy;Street;StreetNr;City;ZIP");

namespace {

enum TOwnersCsvColumn { cEntryName, cRoom, cFromDate, cToDate, cVarSymbol, cPersonFirst, KColumns = 13 };

// The person's columns in the file's order with the width each keeps, how
// a value written otherwise than kept is mended before it is cut (the
// postcode loses its blank: "010 01" is kept "01001") and, for a column
// whose cut value would be wrong rather than short, the refusal of a value
// still too long then ("SK-010 01" is no postcode of five characters).
struct TPersonColumn {
    QString TPersonRec::*Member;
    int Width;
    QString (*Mend)(const QString &) = nullptr;
    const QString *TooLong = nullptr;
};
const TPersonColumn KPersonColumns[] = {
    {&TPersonRec::LastName, 30}, {&TPersonRec::FirstName, 15},
    {&TPersonRec::Title, 10},    {&TPersonRec::Proxy, 30},
    {&TPersonRec::Street, 30},   {&TPersonRec::StreetNr, 8},
    {&TPersonRec::City, 20},     {&TPersonRec::ZIP, 5, PostcodeOf, &SPostcodeReason},
};
static_assert(cPersonFirst + std::size(KPersonColumns) == KColumns);

const char *const KColumnNames[KColumns] = {"EntryName", "Room",      "FromDate", "ToDate", "VarSymbol",
                                            "LastName",  "FirstName", "Title",    "Proxy",  "Street",
                                            "StreetNr",  "City",      "ZIP"};

bool CutFields(const TCsvLine &line, QString *texts, int count, QString &reason)
{
    TCsvFields fields(line.Text);
    for (int i = 0; i < count; ++i)
        if (!fields.Next(texts[i])) {
            reason = CsvLineReason(line.Number, fields.Error());
            return false;
        }
    return true;
}

QString ColumnReason(int lineNumber, int column, const QString &why)
{
    return CsvFieldReason(lineNumber, QString::fromLatin1(KColumnNames[column]), why);
}

// The columns of the header, as the refusals of the fields name them.
TCsvColumnNamer OwnersCsvColumns()
{
    return CsvColumnsNamed(QString::fromLatin1(KOwnersCsvHeader).split(KCsvSeparator));
}

} // namespace

bool ParseOwnersCsv(const std::vector<TCsvLine> &lines, TOwnersCsvFile &file, QString &reason)
{
    file = TOwnersCsvFile{};
    if (lines.empty())
        return true;
    if (!lines[0].Text.startsWith(QLatin1String(KOwnersCsvHeader))) {
        reason = SOwnersCsvHeaderFormat;
        return false;
    }
    file.Lines.reserve(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        const TCsvLine &line = lines[i];
        QString texts[cFromDate];
        if (!CutFields(line, texts, cFromDate, reason)) {
            file.Lines.clear();
            return false;
        }
        // An empty line, too, is refused; an entrance of blanks is one the
        // house does not have.
        if (texts[cEntryName].isEmpty()) {
            file.Lines.clear();
            reason = ColumnReason(line.Number, cEntryName, SEnterSomeValue);
            return false;
        }
        file.Lines.push_back({line.Number, texts[cEntryName], texts[cRoom], line.Text});
    }
    file.Unended = UnendedLineOf(lines);
    return true;
}

bool ReadOwnersCsvOwner(const TOwnersCsvLine &line, TOwnersCsvOwner &owner, QString &reason)
{
    // Every field of the header first: a line cut short is refused whole.
    TCsvFields fields(line.Text);
    QString texts[KColumns];
    for (int i = 0; i < KColumns; ++i)
        if (!NextCsvField(fields, line.LineNumber, QString::fromLatin1(KColumnNames[i]), texts[i], reason))
            return false;
    QString why;
    if (!ParseCsvDate(texts[cFromDate], owner.FromDate, why)) {
        reason = ColumnReason(line.LineNumber, cFromDate, why);
        return false;
    }
    owner.ToDate = NullDate;
    if (!texts[cToDate].isEmpty() && !ParseCsvDate(texts[cToDate], owner.ToDate, why)) {
        reason = ColumnReason(line.LineNumber, cToDate, why);
        return false;
    }
    owner.VarSymbol = texts[cVarSymbol];
    owner.Person = TPersonRec{};
    owner.Person.PersonId = -1;
    for (size_t i = 0; i < std::size(KPersonColumns); ++i) {
        const TPersonColumn &column = KPersonColumns[i];
        QString value = TrimSql(texts[cPersonFirst + i]);
        if (column.Mend != nullptr)
            value = column.Mend(value);
        if (column.TooLong != nullptr && value.size() > column.Width) {
            reason = ColumnReason(line.LineNumber, static_cast<int>(cPersonFirst + i), *column.TooLong);
            return false;
        }
        owner.Person.*column.Member = value.left(column.Width);
    }
    return true;
}

bool ReadOwnersCsv(const QByteArray &bytes, TOwnersCsvFile &file, QString &reason, TTextEncodingChoice *choice)
{
    std::vector<TCsvLine> lines;
    return CsvLinesOf(bytes, lines, reason, choice, OwnersCsvColumns()) && ParseOwnersCsv(lines, file, reason);
}

bool ReadOwnersCsvFile(const QString &path, TOwnersCsvFile &file, QString &reason, TTextEncodingChoice *choice)
{
    std::vector<TCsvLine> lines;
    return CsvLinesOfFile(path, lines, reason, choice, OwnersCsvColumns()) && ParseOwnersCsv(lines, file, reason);
}
