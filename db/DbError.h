#pragma once
// Every failure of the database reaches the caller as a TDbError carrying
// a text and a code, so the interface can turn constraint names into Slovak
// texts. A failure the engine reported is a TDbEngineError: its text is the
// engine's own (in English), shown only as the detail of a Slovak message
// (DbErrorText, core/rules/ConstraintTexts.h); the program's own refusals
// are TDbErrors with a Slovak text, shown as they are.

#include <QString>
#include <stdexcept>

class TDbError : public std::runtime_error {
public:
    TDbError(const QString &text, int code = 0);
    const QString &Text() const { return FText; }
    int Code() const { return FCode; }
    // True when the engine's text names the given constraint, index or
    // exception (compared without regard to case).
    bool Mentions(const QString &name) const;

private:
    QString FText;
    int FCode;
};

// A failure reported by the database engine, with its text and code.
class TDbEngineError : public TDbError {
public:
    using TDbError::TDbError;
};

// Throws an error of the same kind as error (of the engine or the
// program's own) with another text, e.g. the engine's text with the
// statement that failed.
[[noreturn]] void ThrowDbErrorLike(const TDbError &error, const QString &text);

// A text with a character that the database's code page cannot hold; raised
// before the text reaches the engine.
class TDbTextError : public TDbError {
public:
    TDbTextError(const QString &text, QChar bad);
    QChar Bad() const { return FBad; }

private:
    QChar FBad;
};

// A programming error of the access layer (a writer without a transaction).
class TDbAssertion : public std::logic_error {
public:
    using std::logic_error::logic_error;
};
