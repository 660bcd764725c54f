/*
 * Prepares the protocol for display without touching a widget. ProtocolRows goes through the lines
 * once and looks ahead from each heading to rate its group, and ProtocolTextWidths divides the
 * free width between the two text columns. Both work on their arguments alone and keep no state.
 */
#include "statements/ProtocolRows.h"

#include <algorithm>

QString ProtocolCaption(int32_t category)
{
    if (category == AllocationProtocol)
        return QStringLiteral("Protokol - Rozúčtovanie nákladov");
    if (category == YearClosingProtocol)
        return QStringLiteral("Protokol - Ročná uzávierka");
    return QStringLiteral("Protokol");
}

namespace {

constexpr int32_t KNote = 1, KError = 3;

// The worst ranking of the lines after the heading at `at`, up to the next
// heading; at least the note's.
int32_t GroupRanking(const TMessageList &lines, std::size_t at)
{
    int32_t worst = KNote;
    // Rankings above 3 count as 3: after a heading, lines of 1, 2 and 5 give 3. A heading with no
    // lines before the next one keeps the note's ranking.
    for (std::size_t i = at + 1; i < lines.size() && lines[i].Ranking != 0; ++i)
        worst = std::max(worst, std::min(lines[i].Ranking, KError));
    return worst;
}

} // namespace

std::vector<TProtocolRow> ProtocolRows(const TMessageList &lines)
{
    std::vector<TProtocolRow> rows;
    rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TMessageRec &line = lines[i];
        TProtocolRow row;
        row.IsFirst = i == 0;
        row.IsHeading = line.Ranking == 0;
        if (row.IsHeading) {
            // The heading's message goes into the section column and its subject into the message
            // column, unlike in ordinary lines; the viewer's heading delegate reads them from
            // these places.
            row.Texts[pcSection] = line.MsgText;
            row.Texts[pcText] = line.Subject;
            row.IconColumn = pcIcon;
            row.IconRanking = row.IsFirst ? 0 : GroupRanking(lines, i);
        } else {
            row.Texts[pcSection] = line.Section;
            row.Texts[pcSubject] = line.Subject;
            row.Texts[pcText] = line.MsgText;
            row.Texts[pcDifference] = line.Difference;
            row.IconColumn = pcText;
            row.IconRanking = std::clamp(line.Ranking, 0, KError);
        }
        rows.push_back(row);
    }
    return rows;
}

TProtocolTextWidths ProtocolTextWidths(int free, int subjectLeast, int subjectWhole, int textWhole)
{
    TProtocolTextWidths widths;
    // With 700 free, at least 190 and a longest subject of 250, messages of 480 leave 220 for the
    // subject; messages of 600 would leave 100, so it gets 190 and they get 510. The inner max
    // keeps the upper bound from falling below the lower, which std::clamp requires, for instance
    // while the subject's width is still 0.
    widths.Subject = std::clamp(free - textWhole, subjectLeast, std::max(subjectLeast, subjectWhole));
    widths.Text = std::max(0, free - widths.Subject);
    return widths;
}
