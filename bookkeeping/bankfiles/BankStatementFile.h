#pragma once
// A bank statement file as its reader takes it: its bytes, and for the text
// formats its lines one by one (ended by CR LF or LF; a last line break
// opens no further line) in the format's code page. A line holding a
// control character (NUL, a tab...: the check of the CSV reader) is no
// text of the file, unless the line is blank (blanks and tabs alone).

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

enum class TBankStatementCode {
    Win1250, // every byte a character of Windows-1250
    Utf8     // UTF-8; characters without a place in Windows-1250 become "?"
};

inline const QByteArray KUtf8ByteOrderMark("\xEF\xBB\xBF");

// A line of a text format as its reader takes it: the text, and whether the
// file ends inside it (the last line without its line end, maybe cut off).
struct TFileLine {
    QString Text;
    bool Cut = false;
};

class TBankStatementLines {
public:
    TBankStatementLines(const QByteArray &bytes, TBankStatementCode code);

    bool AtEnd() const { return FNext >= FLines.size(); }
    // The next line as it stands in the file (without its line end).
    QByteArray NextBytes();
    // The next line as text. False at the end of the file and for a line
    // that is no text of the code page or, not blank, holds a control
    // character (the line still counts as taken).
    bool Next(QString &line);
    // Whether the line taken last is the last of the file without its line
    // end.
    bool TakenLineCut() const { return FLastCut && FNext == FLines.size(); }
    // The number of the line taken last (the first line is 1; 0 before any).
    int Number() const { return static_cast<int>(FNext); }
    void SetCode(TBankStatementCode code) { FCode = code; }

private:
    std::vector<QByteArray> FLines;
    size_t FNext = 0;
    TBankStatementCode FCode;
    bool FLastCut;
};

// The text of a line's bytes in a code page; false when it is none.
bool DecodeBankStatementLine(const QByteArray &bytes, TBankStatementCode code, QString &text);
