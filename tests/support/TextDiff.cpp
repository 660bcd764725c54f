#include "TextDiff.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

constexpr int ContextLines = 3;
constexpr qsizetype MaxTableCells = 16 * 1024 * 1024; // beyond it a changed middle is shown as replaced

struct TEdit {
    char op;          // ' ', '-' or '+'
    qsizetype before; // lines of the expected text before this one
    qsizetype after;  // lines of the actual text before this one
    QString line;
};

QStringList Lines(const QString &text)
{
    QStringList lines = text.split('\n');
    if (text.endsWith('\n'))
        lines.removeLast();
    return lines;
}

class TEditScript {
public:
    void Add(char op, const QString &line)
    {
        FEdits.push_back({op, FBefore, FAfter, line});
        FBefore += op != '+';
        FAfter += op != '-';
    }
    const std::vector<TEdit> &Edits() const { return FEdits; }

private:
    std::vector<TEdit> FEdits;
    qsizetype FBefore = 0, FAfter = 0;
};

// The middle part (between the equal first and last lines) by the longest
// common subsequence; removals come before additions.
void AddMiddle(TEditScript &script, const QStringList &a, const QStringList &b)
{
    const qsizetype n = a.size(), m = b.size();
    if ((n + 1) * (m + 1) > MaxTableCells) {
        for (const QString &line : a)
            script.Add('-', line);
        for (const QString &line : b)
            script.Add('+', line);
        return;
    }
    std::vector<int> common(static_cast<size_t>((n + 1) * (m + 1)), 0);
    const auto at = [m](qsizetype i, qsizetype j) { return static_cast<size_t>(i * (m + 1) + j); };
    for (qsizetype i = n - 1; i >= 0; --i)
        for (qsizetype j = m - 1; j >= 0; --j)
            common[at(i, j)] =
                a[i] == b[j] ? common[at(i + 1, j + 1)] + 1 : std::max(common[at(i + 1, j)], common[at(i, j + 1)]);
    qsizetype i = 0, j = 0;
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j]) {
            script.Add(' ', a[i]);
            ++i, ++j;
        } else if (i < n && (j == m || common[at(i + 1, j)] >= common[at(i, j + 1)])) {
            script.Add('-', a[i++]);
        } else {
            script.Add('+', b[j++]);
        }
    }
}

TEditScript EditScript(const QStringList &a, const QStringList &b)
{
    qsizetype prefix = 0, suffix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    TEditScript script;
    for (qsizetype i = 0; i < prefix; ++i)
        script.Add(' ', a[i]);
    AddMiddle(script, a.mid(prefix, a.size() - prefix - suffix), b.mid(prefix, b.size() - prefix - suffix));
    for (qsizetype i = a.size() - suffix; i < a.size(); ++i)
        script.Add(' ', a[i]);
    return script;
}

QString HunkHeader(const std::vector<TEdit> &edits, size_t from, size_t to)
{
    qsizetype before = 0, after = 0;
    for (size_t k = from; k < to; ++k) {
        before += edits[k].op != '+';
        after += edits[k].op != '-';
    }
    // A side without lines is named by the line before the hunk, as diff does.
    const qsizetype beforeStart = edits[from].before + (before > 0 ? 1 : 0);
    const qsizetype afterStart = edits[from].after + (after > 0 ? 1 : 0);
    return QString("@@ -%1,%2 +%3,%4 @@\n")
        .arg(QString::number(beforeStart), QString::number(before), QString::number(afterStart),
             QString::number(after));
}

} // namespace

QString UnifiedDiff(const QString &expected, const QString &actual, int maxLines)
{
    const TEditScript script = EditScript(Lines(expected), Lines(actual));
    const std::vector<TEdit> &edits = script.Edits();
    QString out;
    int written = 0;
    size_t k = 0;
    while (k < edits.size()) {
        while (k < edits.size() && edits[k].op == ' ')
            ++k;
        if (k == edits.size())
            break;
        // A hunk: from the context before this change to the context after
        // the last change that lies within twice the context of the one before.
        const size_t from = k > ContextLines ? k - ContextLines : 0;
        size_t lastChange = k;
        for (size_t next = k + 1; next < edits.size() && next <= lastChange + 2 * ContextLines; ++next)
            if (edits[next].op != ' ')
                lastChange = next;
        const size_t to = std::min(edits.size(), lastChange + ContextLines + 1);
        out += HunkHeader(edits, from, to);
        for (size_t e = from; e < to; ++e) {
            if (written++ == maxLines)
                return out + "... (the diff goes on)\n";
            out += QChar(edits[e].op) + edits[e].line + '\n';
        }
        k = to;
    }
    return out;
}
