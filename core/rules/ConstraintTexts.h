#pragma once
// The constraint, unique-rule and exception names that the interface
// recognises in the engine's error text, each with its Slovak message.

#include <QString>
#include <vector>

class TDbError;

enum class TConstraintKind {
    Unique, // a second row with the same key: a refused save
    InUse   // a row that other rows still refer to: a refused deletion
};

struct TConstraintText {
    QString Name; // as it stands in the engine's text (upper case)
    TConstraintKind Kind;
    QString Subject; // Unique: the field's label; InUse: what is deleted
    QString Text;    // Unique: the reason; InUse: where it is used
};

// Every name the interface recognises, in the order in which they are tried.
const std::vector<TConstraintText> &ConstraintTexts();

// The entry whose name the error's text mentions; nullptr when none does.
const TConstraintText *FindConstraintText(const TDbError &error);

// The Slovak message of the error: the refusal of the field (Unique) or InUseMessage of the subject (the entry's own
// unless one is given) and the place (InUse); DbErrorText (DbErrorTexts.h) for any other error.
QString ConstraintMessage(const TDbError &error, const QString &subject = QString());
