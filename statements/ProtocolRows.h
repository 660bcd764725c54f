#pragma once
// The rows of a run protocol as its viewer shows them: the texts of the
// columns, and the ranking whose icon a row carries. A heading (ranking 0)
// opens a group of the lines after it up to the next heading and carries
// the icon of the group's worst ranking, at least the note's; the first
// line, the run's own heading, carries none.

#include "db/tables/Messages.h"

#include <QString>
#include <vector>

// "Protokol - Rozúčtovanie nákladov" (category 1), "Protokol - Ročná
// uzávierka" (category 2); "Protokol" for any other.
QString ProtocolCaption(int32_t category);

// The columns of the viewer, the icon column first.
enum TProtocolColumn { pcIcon, pcSection, pcSubject, pcText, pcDifference, pcCount };

struct TProtocolRow {
    bool IsHeading = false;
    bool IsFirst = false; // the protocol's first line
    // The texts by column (pcIcon stays empty).
    QString Texts[pcCount];
    // The ranking of the icon in the icon column (headings) or in the
    // "Hlásenie" column (other lines): 1 note, 2 warning, 3 error; 0 none.
    int32_t IconRanking = 0;
    int IconColumn = pcIcon;
};

// One row per line, in the order of the list (MessageId).
std::vector<TProtocolRow> ProtocolRows(const TMessageList &lines);

// The widths of "Objekt" and "Hlásenie" in the width that the other columns
// leave (free): the messages whole first, then "Objekt" whole as far as the
// rest reaches, never narrower than its least width; "Hlásenie" takes what
// is left. The whole widths are those of the columns' longest texts.
struct TProtocolTextWidths {
    int Subject = 0;
    int Text = 0;
};
TProtocolTextWidths ProtocolTextWidths(int free, int subjectLeast, int subjectWhole, int textWhole);
