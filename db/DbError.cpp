/*
 * Keeps each error's text twice, as UTF-8 for what() and as a QString for Text() and Mentions(),
 * and rethrows with a new text.
 */
#include "db/DbError.h"

TDbError::TDbError(const QString &text, int code) : std::runtime_error(text.toStdString()), FText(text), FCode(code) {}

bool TDbError::Mentions(const QString &name) const
{
    return FText.contains(name, Qt::CaseInsensitive);
}

void ThrowDbErrorLike(const TDbError &error, const QString &text)
{
    // The caller holds a base reference, so the real type is looked up; otherwise an engine
    // failure would turn into one of the program's own.
    if (dynamic_cast<const TDbEngineError *>(&error) != nullptr)
        throw TDbEngineError(text, error.Code());
    throw TDbError(text, error.Code());
}

TDbTextError::TDbTextError(const QString &text, QChar bad)
    : TDbError(QStringLiteral("Text „%1“ obsahuje znak „%2“, ktorý nie je možné uložiť do databázy.   ")
                   .arg(text, QString(bad))),
      FBad(bad)
{
}
