#pragma once
// A bank statement file as its reader takes it: its bytes, and for the text
// formats its lines one by one (ended by CR LF or LF; a last line break
// opens no further line) in the file's encoding, decided once for the
// whole file as for every imported text file (core/base/TextEncoding.h:
// Windows-1250, or UTF-8 with or without its byte-order mark, or the one
// the user chose when the file reads well in both; a file in UTF-16 or of
// both encodings is refused). Texts of a UTF-8 file are taken composed and
// in Windows-1250: a character without a place there becomes "?" ("Lê" is
// "L?", beside other text and in capitals alike). A line
// holding a control character (NUL, a tab, DEL...: the check of the CSV
// reader) is no text of the file, unless the line is blank (blanks and tabs
// alone).

#include "core/base/TextEncoding.h"
#include "core/base/UnendedLine.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

// A bank statement file that cannot be opened or read: no format failure, the
// import shows the text.
class TBankStatementFileError : public std::runtime_error {
public:
    explicit TBankStatementFileError(const QString &text) : std::runtime_error(text.toStdString()), FText(text) {}
    const QString &Text() const { return FText; }

private:
    QString FText;
};

// The whole file; throws TBankStatementFileError when it cannot be read.
QByteArray BankStatementFileBytes(const QString &fileName);

// What a reader tells of the file besides its lines.
struct TBankFileRead {
    // On false: the line of the file where reading stopped (for XML, the
    // line of the start tag of the transaction that failed, or where the
    // document stopped parsing).
    int StopLine = 0;
    // On false: why, in Slovak, when the text file is refused for its
    // encoding before its format is looked at ("Riadok 3: ..."); empty when
    // the file does not match its format.
    QString Reason;
    // On true, of a text format: the last line when the file ends inside it
    // (core/base/UnendedLine.h; bank files end every line).
    TUnendedLine Unended;
    // The encoding of a text format the user chose; on false, the question
    // when the file reads well and differently in both (Question.Line > 0).
    TTextEncodingChoice Encoding;
};

// A line of a text format as its reader takes it: the text, and whether the
// file ends inside it (the last line without its line end, maybe cut off).
struct TFileLine {
    QString Text;
    bool Cut = false;
};

class TBankStatementLines {
public:
    // read (when given) holds the user's choice of the encoding and
    // receives the question.
    TBankStatementLines(const QByteArray &bytes, TBankFileRead *read);

    // True when the file is no text of one encoding; it then has no lines,
    // and *read (when given) receives the line and the reason.
    bool EncodingRefused(TBankFileRead *read) const;
    TTextEncoding Encoding() const { return FEncoding; }

    bool AtEnd() const { return FNext >= FLines.size(); }
    // The next line as text, without the check of control characters (a
    // header to compare). False at the end of the file and for a line that
    // is no text of the file's encoding (the line still counts as taken).
    bool NextText(QString &line);
    // The next line as text. False also for a line that, not blank, holds a
    // control character.
    bool Next(QString &line);
    // Whether the line taken last is the last of the file without its line
    // end.
    bool TakenLineCut() const { return FLastCut && FNext == FLines.size(); }
    // The number of the line taken last (the first line is 1; 0 before any).
    int Number() const { return static_cast<int>(FNext); }
    // The last line when the file ends inside it (TUnendedLine).
    TUnendedLine Unended() const;

private:
    bool Decode(const QByteArray &bytes, QString &text) const;

    std::vector<QByteArray> FLines;
    size_t FNext = 0;
    TTextEncoding FEncoding = TTextEncoding::Win1250;
    int FRefusedLine = 0;
    QString FRefusal;
    bool FLastCut = false;
};
