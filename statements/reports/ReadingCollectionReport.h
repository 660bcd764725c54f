#pragma once
// The reading collection sheet "Odpočtový list meračov" laid out over its
// rows: the page header with the association and the month (and the page
// in the list of the house), the introductory text of the sheets per
// owner; per room a framed heading with the owner, its meters in two
// columns with the previous readings and a box for the new one, the line
// for the signature, the inmates by month, the note and the copy's title,
// all on one page when they fit on one.

#include "core/report/Report.h"
#include "statements/reports/ReadingCollectionReportRows.h"

#include <functional>
#include <memory>

struct TPreparedReport;

struct TReadingCollectionTexts {
    QString FocName;
    bool ByOwner = false;
    bool InitCommentVisible = false; // sheets per owner only
    QString InitComment;
    bool CommentVisible = false;
    QString Comment;
};

class TReadingCollectionReport {
public:
    // The rows are read where they live: sheet must outlive the report.
    TReadingCollectionReport(const TReadingCollection &sheet, const TReadingCollectionTexts &texts,
                             bool inmateCountVisible);
    ~TReadingCollectionReport();

    TReport Report{QStringLiteral("Odpočtový list meračov")};
    TPreparedReport Prepare();

private:
    const TReadingCollection &FSheet;
    TRecordDataset<TReadingCollectionRow> FRooms;
    // The details of the room printed: its meters by pairs, and its foot's
    // parts (signature, inmates, note, copy title), each one row or none.
    std::vector<std::unique_ptr<TUserDataset>> FDetails;
    // The foot's parts with whether the room printed shows each.
    struct TFootPart {
        const TReportBand *Band;
        std::function<bool()> Shown;
    };
    std::vector<TFootPart> FFoot;
    const TReadingCollectionRow &Room() const;
};
