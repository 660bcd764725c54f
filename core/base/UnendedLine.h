#pragma once
// The last line of an imported text file that ends inside it: the line has
// no line end, so the file may have been cut off in it (a field count
// cannot tell: its last field may be cut short). The imports read such a
// file whole and ask the user before they go on (UnendedLineQuestion, "Nie"
// the default). A file of one line without its end is told as well
// (Number 1), since a file cut inside its first line is one.
//
//   if (read.Unended.Number > 0 && !AskYesNo(UnendedLineQuestion(read.Unended), QString(), this)) ...

#include <QByteArray>
#include <QString>

struct TUnendedLine {
    int Number = 0; // 0: the file ends with a line end (or is empty)
    QString Text;
};

// Whether the bytes end inside their last line: neither empty nor ended by
// LF or CR (a CR at the end of the file has begun its line end).
bool EndsInsideLine(const QByteArray &bytes);

// The question before a file that ends inside its last line goes on: the
// line's number and its text (of a long one its end, where it was cut).
QString UnendedLineQuestion(const TUnendedLine &line);
