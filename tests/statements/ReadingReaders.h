#pragma once
// The readers of the reading imports tested without the database: the
// meters of one type by their production numbers (two of them sharing
// their first eight characters), and a file's lines read by a reader.

#include "DamagedFiles.h"
#include "statements/readings/ImportedReadings.h"

#include <gtest/gtest.h>
#include <vector>

inline const std::vector<TMeasureRec> &ReaderMeters()
{
    static const std::vector<TMeasureRec> meters = [] {
        std::vector<TMeasureRec> list;
        int32_t id = 0;
        for (const char *productionNr : {"11111111", "22222222-X", "TWIN0001-1", "TWIN0001-2"}) {
            TMeasureRec meter;
            meter.MeasureId = ++id;
            meter.ProductionNr = QString::fromLatin1(productionNr);
            list.push_back(meter);
        }
        return list;
    }();
    return meters;
}

struct TReaderResult {
    bool Ok = false;
    TImportedReadings File;
    QString Reason;
};

// The lines as a Windows-1250 file read by the reader for the year 2011.
template <class TReader> TReaderResult ReadLinesWith(TReader read, const QStringList &lines)
{
    TReaderResult result;
    result.Ok = read(CsvFileOf(lines), TSerialMatcher(ReaderMeters()), 2011, result.File, result.Reason, nullptr);
    return result;
}

// The lines are refused whole with the reason: no reading, no serial kept.
template <class TReader> void ExpectRefusedWith(TReader read, const QStringList &lines, const QString &reason)
{
    const TReaderResult result = ReadLinesWith(read, lines);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.Reason, reason);
    EXPECT_TRUE(result.File.Readings.empty());
    EXPECT_TRUE(result.File.Unmatched.isEmpty());
}
