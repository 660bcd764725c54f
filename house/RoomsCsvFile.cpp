#include "house/RoomsCsvFile.h"

#include "core/base/AmountParsing.h"
#include "core/base/SlovakNumbers.h"
#include "db/SqlValues.h"
#include "house/RoomParamRules.h"

#include <QDate>
#include <algorithm>
#include <iterator>
#include <vector>

const QString SRoomsCsvHeaderFormat =
    QStringLiteral("Prvý riadok súboru musí mať formát:   EntryName;RoomType;Number;Floor;FromDate "
                   "{;Parameter [MJ] PočetDesMiest}");
const QString SRoomsCsvParamFormat =
    QStringLiteral("Nekorektná definícia parametra priestoru:   Parameter [MJ] PočetDesMiest");

namespace {

// Longer texts are cut to these widths, not refused. Two parameter names that differ only after
// their 20th character therefore count as the same name in ParseHeader.
constexpr int KTypeNameWidth = 20;
constexpr int KUnitWidth = 6;
constexpr int KMaxDecimals = 4;
constexpr int KRoomNumberWidth = 5;
// The columns of the header before its parameters.
const char *const KRoomsCsvColumns[] = {"EntryName", "RoomType", "Number", "Floor", "FromDate"};

// The name ends at the first "[", the unit at the next "]", and whatever follows must be a whole
// number. "Plocha [m2] 2" gives the name "Plocha", the unit "m2" and 2 decimals.
bool ParseParam(const QString &definition, TRoomsCsvParam &param)
{
    const qsizetype open = definition.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : definition.indexOf(u']', open + 1);
    int32_t decimals = 0;
    // A missing "[" also leaves close at -1. It has to be tested first, because mid(0) would
    // otherwise read the whole definition as the number.
    if (close < 0 || !TryStrToInt(definition.mid(close + 1), decimals))
        return false;
    param.Name = definition.left(open).trimmed().left(KTypeNameWidth);
    param.Unit = definition.mid(open + 1, close - open - 1).left(KUnitWidth);
    // Out-of-range decimals are moved to the nearest bound: 7 becomes 4 and -1 becomes 0.
    param.Decimals = std::clamp(decimals, 0, KMaxDecimals);
    // Only the name is required; "[]" gives an empty unit and passes.
    return !param.Name.isEmpty();
}

// Where line 1 departs from the header's format: "Riadok 1, <column>: why",
// the column a fixed one's name or a parameter's field ("6. pole"). A file
// that ends inside the header right there (the line has no end and the
// field is its last) was cut: it is told so.
QString RoomsCsvHeaderReason(const TCsvLine &line, bool lastField, const QString &column, const QString &why)
{
    return CsvFieldReason(
        line.Number, column,
        line.Unended && lastField ? QStringLiteral("Súbor končí uprostred hlavičky, mohol byť orezaný.") : why);
}

// Adds to file.Params as it goes, so after false the list may hold the parameters before the
// refused one. The fixed columns must match exactly, in order and in letter case.
bool ParseHeader(const std::vector<TCsvLine> &lines, TRoomsCsvFile &file, QString &reason)
{
    if (lines.empty()) {
        reason = SRoomsCsvHeaderFormat;
        return false;
    }
    const TCsvLine &line = lines[0];
    TCsvFields fields(line.Text);
    for (const char *name : KRoomsCsvColumns) {
        const QString column = QString::fromLatin1(name);
        QString field;
        // A field that cannot be read (a quote without its end) runs to the
        // end of the line.
        if (!fields.HasNext() || !fields.Next(field)) {
            reason = RoomsCsvHeaderReason(line, true, column, SRoomsCsvHeaderFormat);
            return false;
        }
        if (field != column) {
            // A cut header ends in the beginning of a column's name, such as "Numb" for "Number".
            // A last field like "Nr" is no such beginning and is told as a wrong format instead.
            reason = RoomsCsvHeaderReason(line, !fields.HasNext() && column.startsWith(field), column,
                                          SRoomsCsvHeaderFormat);
            return false;
        }
    }
    // Starts at 5 and is raised before use, so the first parameter is named "6. pole".
    int fieldNumber = static_cast<int>(std::size(KRoomsCsvColumns));
    while (!fields.AtEnd()) {
        const QString column = QStringLiteral("%1. pole").arg(++fieldNumber);
        QString definition;
        if (!fields.Next(definition)) {
            reason = RoomsCsvHeaderReason(line, true, column, fields.Error());
            return false;
        }
        TRoomsCsvParam param;
        if (!ParseParam(definition, param)) {
            reason = RoomsCsvHeaderReason(line, !fields.HasNext(), column, SRoomsCsvParamFormat);
            return false;
        }
        // Tested before adding, so nine parameters pass and the tenth is refused.
        if (file.Params.size() == KMaxRoomsCsvParams) {
            reason = CsvFieldReason(line.Number, column,
                                    QStringLiteral("Hlavička súboru môže obsahovať najviac %1 parametrov priestoru.")
                                        .arg(KMaxRoomsCsvParams));
            return false;
        }
        // The import finds a type by its name, so a repeated new name would create two types.
        const bool twice = std::any_of(file.Params.begin(), file.Params.end(),
                                       [&](const TRoomsCsvParam &other) { return other.Name == param.Name; });
        if (twice) {
            reason = CsvFieldReason(
                line.Number, column,
                QStringLiteral("Parameter priestoru \"%1\" je v hlavičke súboru viackrát.").arg(param.Name));
            return false;
        }
        file.Params.push_back(param);
    }
    return true;
}

// A value of the parameter: with no more decimals than its type, which
// keeps it rounded to them.
bool ParseValue(const QString &text, const TRoomsCsvParam &param, double &value, QString &reason)
{
    const TDecimalRule rule{param.Decimals, KRoomParamIntegerDigits, true};
    switch (const TDecimalParse parsed = ParseDecimalByRule(text, value, rule)) {
    case TDecimalParse::Ok:
        return true;
    // An empty field is no error: NullAmount means that the room has no value for this parameter.
    case TDecimalParse::Empty:
        value = NullAmount;
        return true;
    case TDecimalParse::TooLarge:
    case TDecimalParse::TooManyDecimals:
        reason = DecimalRuleReason(parsed, rule);
        return false;
    case TDecimalParse::NotANumber:
        break;
    }
    reason = QStringLiteral("Zadajte číslo s desatinnou čiarkou.");
    return false;
}

bool ParseRoom(const TCsvLine &line, const TRoomsCsvFile &file, TRoomsCsvRoom &room, QString &reason)
{
    room.LineNumber = line.Number;
    // -1 marks a room not stored yet; the entrance's id is filled in by the import.
    room.Room.RoomId = -1;
    room.Room.ToDate = NullDate;
    // Every field of the header first: a line cut short is refused whole.
    TCsvFields fields(line.Text);
    // The texts keep the order of KRoomsCsvColumns, and the indexes 0 to 4 below rely on it.
    QString texts[std::size(KRoomsCsvColumns)];
    for (size_t i = 0; i < std::size(KRoomsCsvColumns); ++i)
        if (!NextCsvField(fields, line.Number, QString::fromLatin1(KRoomsCsvColumns[i]), texts[i], reason))
            return false;
    std::vector<QString> valueTexts(file.Params.size());
    for (size_t i = 0; i < file.Params.size(); ++i)
        if (!NextCsvField(fields, line.Number, file.Params[i].Name, valueTexts[i], reason))
            return false;
    const auto refuse = [&](const char *column, const QString &why) {
        reason = CsvFieldReason(line.Number, QString::fromLatin1(column), why);
        return false;
    };
    room.EntryName = texts[0];
    if (!TryStrToInt(texts[1], room.Room.RoomType) || room.Room.RoomType < rtFlat || room.Room.RoomType > rtGaragePlace)
        return refuse("RoomType", QStringLiteral("Zadajte celé číslo od 0 do 3."));
    // Cut first and trimmed afterwards, so leading blanks use up the width: two blanks and "12345"
    // give "123".
    room.Room.Number = TrimSql(texts[2].left(KRoomNumberWidth));
    if (!TryStrToInt(texts[3], room.Room.Floor))
        return refuse("Floor", QStringLiteral("Zadajte celé číslo."));
    QString why;
    if (!ParseCsvDate(texts[4], room.Room.FromDate, why))
        return refuse("FromDate", why);
    for (size_t i = 0; i < file.Params.size(); ++i) {
        double value = NullAmount;
        if (!ParseValue(valueTexts[i], file.Params[i], value, why)) {
            reason = CsvFieldReason(line.Number, file.Params[i].Name, why);
            return false;
        }
        // Missing values are added too, which keeps Values[i] belonging to Params[i].
        room.Values.push_back(value);
    }
    return true;
}

// The column of a field as the refusals name it: a fixed one by its name,
// a parameter of a room line by its name once the header before it reads,
// one of the header's own by its number (empty).
QString RoomsCsvColumnOf(const std::vector<TCsvLine> &before, int lineNumber, int field)
{
    // Fields count from 1. Field 7 of a room line has index 6, which leaves 1 after the five fixed
    // columns: the second parameter.
    const size_t index = static_cast<size_t>(field - 1);
    if (index < std::size(KRoomsCsvColumns))
        return QString::fromLatin1(KRoomsCsvColumns[index]);
    TRoomsCsvFile header;
    QString reason;
    if (lineNumber == 1 || !ParseHeader(before, header, reason))
        return QString();
    const size_t param = index - std::size(KRoomsCsvColumns);
    return param < header.Params.size() ? header.Params[param].Name : QString();
}

} // namespace

// Rooms are all or nothing: one refused line empties the list, while the header's parameters stay.
// The header must come first, since ParseRoom reads file.Params.
bool ParseRoomsCsv(const std::vector<TCsvLine> &lines, TRoomsCsvFile &file, QString &reason)
{
    file = TRoomsCsvFile{};
    if (!ParseHeader(lines, file, reason))
        return false;
    // Cannot wrap below zero, because ParseHeader refuses an empty list of lines.
    file.Rooms.reserve(lines.size() - 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        TRoomsCsvRoom room;
        if (!ParseRoom(lines[i], file, room, reason)) {
            file.Rooms.clear();
            return false;
        }
        file.Rooms.push_back(std::move(room));
    }
    // Set only once every line has parsed, so here a last line without its end still had all its
    // fields.
    file.Unended = UnendedLineOf(lines);
    return true;
}

// RoomsCsvColumnOf goes along so that a refusal made while splitting the lines can name the column
// too.
bool ReadRoomsCsv(const QByteArray &bytes, TRoomsCsvFile &file, QString &reason, TTextEncodingChoice *choice)
{
    std::vector<TCsvLine> lines;
    return CsvLinesOf(bytes, lines, reason, choice, RoomsCsvColumnOf) && ParseRoomsCsv(lines, file, reason);
}

bool ReadRoomsCsvFile(const QString &path, TRoomsCsvFile &file, QString &reason, TTextEncodingChoice *choice)
{
    std::vector<TCsvLine> lines;
    return CsvLinesOfFile(path, lines, reason, choice, RoomsCsvColumnOf) && ParseRoomsCsv(lines, file, reason);
}
