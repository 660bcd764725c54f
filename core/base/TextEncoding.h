#pragma once
// The encoding of an imported text file (the rooms, owners and readings
// files, the reading device's export, the bank statements of text formats),
// decided once for the whole file, and its lines read in it.
//
// The same bytes read in Windows-1250 and in UTF-8 give two texts; the file
// is read in the encoding whose text is Slovak text as people write it
// (core/base/WrittenTextShape.h), not in the one whose rules the bytes
// happen to keep: Windows-1250 capitals often pair into UTF-8 ("PÄŤ" is the
// bytes of "Pč", "VÝŠKA" those of a Syriac letter), and UTF-8 of a Slovak
// letter reads in Windows-1250 as two odd characters ("č" as "ÄŤ").
//
// Each word holding bytes above ASCII (a run of them and of ASCII letters
// and digits) tells an encoding: the one it is text of alone, else the one
// whose reading is less odd; a word that reads alike well in both tells
// none. The UTF-8 reading is taken composed (a letter followed by its
// combining accent, as some programs write it, is one letter: "L\u030C" is
// "Ľ", not "LĚŚ"). Odd in the Windows-1250 reading is, beside its shape
// (core/base/WrittenTextShape.h), the mark of UTF-8 read so: a UTF-8
// sequence of a character of owners' texts (of every Latin alphabet too:
// "Ơ" as "Ć" and a no-break space) whose bytes read as a letter beside a
// sign ("ñ" as "Ă±", "ą" as "Ä…", "ő" as "Ĺ‘"), and less so the sequence of a
// Latin letter Windows-1250 lacks that some alphabet holds read as letters
// no word writes side by side, other than letters of one case that one
// alphabet holds together ("ê" as "ĂŞ", "Ț" as "Čš"; not "Ư" as "ĆŻ" of
// Polish "CHWYĆŻE"); odd in the UTF-8 reading is, beside its shape, each
// character that Windows-1250 lacks ("V\u074AKA" is no word), and more each
// letter that no living language's alphabet holds (core/base/LivingAlphabets.h:
// "VEČŽILNI" of Slovene is no "VEȎILNI", "DĹŽKA" no "DŎKA"). Where the
// Windows-1250 reading is less odd only by letters of alphabets that
// Windows-1250 lacks, the word tells nothing: "CHWYĆŻE" is the bytes of
// "CHWYƯE", "Îśm" of "Μm".
// A word of both encodings ("Žilinsk" in Windows-1250 and "á" in UTF-8,
// bearing the mark) tells that its line mixes them. The file takes:
//
// - UTF-8 when it begins with the UTF-8 byte-order mark (its lines then
//   judged as those of any file of UTF-8: the mark tells the file's
//   encoding, not a line's);
// - else the encoding that more words tell (on a tie, the encoding of the
//   first of them);
// - when no word tells one but some read differently in the two (both
//   readings words: "Vč." and "VÄŤ.", "CHWYƯE" and "CHWYĆŻE"), the user's
//   choice: the reader stops with the question (TTextEncodingChoice)
//   showing every line that reads differently, with its number and both
//   readings, and reads the file again; the answer decides the lines shown,
//   no other. Where more lines read differently than one question shows
//   (KFileQuestionLines), the next ones get the next question; answered
//   another encoding than the lines before them, the file is refused, naming
//   the first such line: a file is read in one encoding;
// - Windows-1250 when nothing is above ASCII.
//
// A word whose UTF-8 reading holds a letter Windows-1250 lacks and is the
// likelier tells nothing where its Windows-1250 reading is text too: no
// mark of UTF-8, the shape of a word, whatever alphabets its letters are of
// ("ĂŠATA" and "ÊATA", "Čšata" and "Țata"; not "CrĂŞpe"). Alone it is the
// user's to tell. A Windows-1250 reading in the cases of no word (a capital
// after a small letter, a small letter after two capitals: "ChĹŹng" of
// "Chŏng", "LÇš" of "Lǚ") is no text, whatever its letters: such a word
// tells UTF-8.
//
// Then the first line that breaks it is refused, naming it: a line in the
// other encoding, a line of both, in UTF-8 a byte that is not UTF-8, and a
// file that ends inside a UTF-8 character (cut off). Text is never read as
// one encoding's where the other reading is text people write, unasked: a
// line that may be of the other encoding pasted in as well as of the
// file's own, where nothing else in the line tells the file's encoding and
// other lines (or the byte-order mark) do, is the user's to tell
// (TTextEncodingQuestion::RestIn); answered the other encoding, it is
// refused as a line of it. In a file of Windows-1250 that is a line of a
// word whose UTF-8 reading holds a letter it lacks of a living language's
// alphabet and whose Windows-1250 reading is a word too ("Țiriac" pasted
// in reads "Čširiac", "Lê" "LĂŞ"), and where other words of its line tell
// Windows-1250, the word alone ("Platba Čširiac Ľubomír"), its question
// showing the word's two readings: answered UTF-8, it is refused naming
// the word and its letter, which no encoding of the file can store. In a
// file of UTF-8 it is a line of a word whose UTF-8 reading holds such a
// letter, or is no text, and whose Windows-1250 reading is a word
// ("CHWYĆŻE" is the bytes of "CHWYƯE", "DĹŽKA" of "DŎKA", "VÝŠKA" of
// "V\u074AKA"). Each answer decides the line or the word its question
// showed, no other (TTextEncodingChoice::Answers). A word of Windows-1250 whose UTF-8
// reading holds a letter that no alphabet holds stays Windows-1250 there
// unasked ("VEČŽILNI", "DĹŽKA" are no "VEȎILNI", "DŎKA"); so, alone, does a
// word of UTF-8 of such a letter whose bytes are a word of Windows-1250
// ("CHŎNG" reads "CHĹŽNG"): the price of reading "DĹŽKA" unasked. A word
// of a UTF-8 file whose UTF-8 reading holds a character Windows-1250 lacks
// is UTF-8 there otherwise ("Lê" beside "Záloha"): its reader refuses or
// replaces the character. A line of UTF-8 refused in a file of
// Windows-1250 is told as UTF-8 where every word is UTF-8 ("CHŎNG ZÁLOHA"),
// and a character Windows-1250 lacks in it is named at once: saving the
// file in one encoding would only meet its refusal. A file in UTF-16 (a spreadsheet
// program's "Unicode text") is refused: with its byte-order
// mark, or without it when most pairs of bytes hold one zero.
//
//   TTextEncoding encoding;
//   int line = 0;
//   if (!DecideTextEncoding(bytes, encoding, reason, &line, &choice)) ...
//   QString text;
//   if (!DecodeTextLine(lineBytes, encoding, text)) ...

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

enum class TTextEncoding { Win1250, Utf8 };

inline const QByteArray KUtf8ByteOrderMark("\xEF\xBB\xBF");

// A file whose words read alike well in both encodings and differently:
// the lines that read differently, from the first unanswered, in both; or a line or a word of a
// file whose encoding its other words tell that may be of the other
// encoding pasted in.
struct TTextEncodingQuestion {
    int Line = 0; // 0: no question; the first line shown
    // The readings of the line, or of the word where the question is a
    // word's.
    QString Win1250Text;
    QString Utf8Text;
    // Where the question is the line's or a word's, the encoding of the
    // rest of the file: the line or the word may be of the other encoding
    // pasted into it, or of the file's own as the rest.
    std::optional<TTextEncoding> RestIn = std::nullopt;
    // A word's question (the other words of its line tell the file's
    // encoding): the word's first byte in its line, and the line as the
    // rest of the file reads it; -1 for the question of a line or a file.
    qsizetype WordAt = -1;
    QString LineText{};
    // The question of the whole file: every line it shows, each with its
    // readings (the first is Line), and how many lines that read
    // differently follow them, left to the next question.
    struct TLine {
        int Line = 0;
        QString Win1250Text, Utf8Text;
    };
    std::vector<TLine> FileLines{};
    int LinesAfter = 0;
    // The encoding the user told the lines before them in, when an earlier
    // question of the file showed some.
    std::optional<TTextEncoding> LinesBeforeIn = std::nullopt;
};

// The most lines the question of the whole file shows, so that it stays
// within the smallest screen.
constexpr int KFileQuestionLines = 8;

// The user's answer to the question of a line or of a word, or of a line
// the question of the whole file showed: it decides that line or that word
// alone.
struct TTextEncodingAnswer {
    int Line = 0;
    qsizetype WordAt = -1;
    TTextEncoding Encoding = TTextEncoding::Win1250;
};

// How an import reads its file: in the encoding its bytes decide, and
// where they cannot, in the one the user chose. A reader given it leaves
// the question here when the bytes cannot decide (and refuses the file
// with the question as its reason); the import asks (AskTextEncoding,
// core/ui/TextEncodingQuestion.h), records the answer and reads the file
// again, until no question is left: each answer decides only what its
// question showed.
struct TTextEncodingChoice {
    // The answers to the questions of the whole file, one for each line
    // they showed.
    std::vector<TTextEncodingAnswer> FileAnswers;
    // The answers to the questions of lines and words.
    std::vector<TTextEncodingAnswer> Answers;
    TTextEncodingQuestion Question;

    // Records the answer to a question: the file's in FileAnswers for each
    // line it showed, a line's or a word's in Answers (replacing an earlier
    // answer to it).
    void Answer(const TTextEncodingQuestion &question, TTextEncoding encoding);
    // The answer given to the question of the line (wordAt -1) or the word.
    std::optional<TTextEncoding> AnswerOf(int line, qsizetype wordAt) const;
    // The answer a question of the whole file gave for the line.
    std::optional<TTextEncoding> FileAnswerOf(int line) const;
};

// False with the reason in Slovak for a file in UTF-16, a line that breaks
// the file's encoding ("Riadok 3: ...") and a file whose encoding only the
// user can tell (choice->Question then set when a choice is given); *line
// (when given) receives the line named (1 for a file in UTF-16). An empty
// file is in Windows-1250.
bool DecideTextEncoding(const QByteArray &bytes, TTextEncoding &encoding, QString &reason, int *line = nullptr,
                        TTextEncodingChoice *choice = nullptr);

// The question to the user, in Slovak: the line in both readings, or each
// line of the file's question in both.
QString TextEncodingQuestionText(const TTextEncodingQuestion &question);

// A character as a refusal names it, with its code: „ê“ (U+00EA); a
// combining accent left alone on a dotted circle („◌́“ (U+0301)).
QString NamedCharacter(const QString &character);

// "Riadok <number>: <reason>" — a refusal of one line of an imported file,
// of its encoding here and of its fields in the readers (core/base/CsvReader.h).
QString CsvLineReason(int lineNumber, const QString &reason);

// The text of a line's bytes in the encoding (a UTF-8 byte-order mark at
// its front dropped, UTF-8 composed between the signs, which stay as
// written: composing makes no field's separator, a Greek question mark is
// no ";"); false when they are no text of it (a byte that Windows-1250 does
// not assign, bytes that are not UTF-8).
bool DecodeTextLine(const QByteArray &bytes, TTextEncoding encoding, QString &text);
