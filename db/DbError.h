#pragma once
// Every failure of the database reaches the caller as a TDbError carrying
// the engine's text and code, so the interface can turn constraint names
// into Slovak texts.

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
