#pragma once
// The encoding of an imported text file (the rooms, owners and readings
// files, the bank statements of text formats), decided once for the whole
// file from its bytes, and its lines read in it:
//
// - UTF-8 when the file begins with the UTF-8 byte-order mark, or when it
//   holds a multi-byte UTF-8 sequence and no byte that is not UTF-8;
// - Windows-1250 when it holds no multi-byte UTF-8 sequence;
// - refused when it mixes both (a line saved in the other encoding, a
//   line holding text of both, a stray byte in a UTF-8 file), naming the
//   first line that breaks the encoding the rest of the file has: UTF-8
//   when its UTF-8 sequences outnumber its other bytes above ASCII (on a
//   tie, the encoding of the first of them), and then the first line
//   holding a byte that is not UTF-8; Windows-1250 otherwise, and then the
//   first line holding a multi-byte UTF-8 sequence of a character that
//   Windows-1250 has (every letter of a Slovak text), alone or beside
//   Windows-1250 letters.
//
// Only a UTF-8 sequence of a character that Windows-1250 has counts as
// UTF-8 here: the text is stored in Windows-1250. Windows-1250 letters may
// pair into a sequence of another character ("VÝŠKA", "MÔŽE": "Ý" before
// "Š" is U+074A), and such pairs beside other Windows-1250 bytes are read
// as the Windows-1250 letters they are. A file whose only bytes above ASCII
// are such sequences is UTF-8, and its characters are refused as no text
// of Windows-1250;
// - refused as UTF-16 (a spreadsheet program's "Unicode text") with its
//   byte-order mark, or without it when most pairs of bytes hold one zero.
//
//   TTextEncoding encoding;
//   int line = 0;
//   if (!DecideTextEncoding(bytes, encoding, reason, &line)) ...
//   QString text;
//   if (!DecodeTextLine(lineBytes, encoding, text)) ...

#include <QByteArray>
#include <QString>

enum class TTextEncoding { Win1250, Utf8 };

inline const QByteArray KUtf8ByteOrderMark("\xEF\xBB\xBF");

// False with the reason in Slovak for a file in UTF-16 and a file of both
// encodings ("Riadok 3: ..."); *line (when given) receives the line named
// (1 for a file in UTF-16). An empty file is in Windows-1250.
bool DecideTextEncoding(const QByteArray &bytes, TTextEncoding &encoding, QString &reason, int *line = nullptr);

// The text of a line's bytes in the encoding (a UTF-8 byte-order mark at
// its front dropped); false when they are no text of it (a byte that
// Windows-1250 does not assign, bytes that are not UTF-8).
bool DecodeTextLine(const QByteArray &bytes, TTextEncoding encoding, QString &text);
