#pragma once
// The standard wording of refused input, refused deletions and questions
// about the selected row.

#include <QString>

// "Chybná hodnota v políčku:  <caption>   " CR LF LF reason "   " (the
// caption without its accelerator "&").
QString InvalidValueMessage(const QString &fieldCaption, const QString &reason);
// "Text obsahuje znak „c“, ktorý nie je možné uložiť do databázy.": the
// reason for refusing a text with a character outside the database's code
// page.
QString UnstorableCharReason(QChar bad);
// The text and the three blanks that the program's messages end with.
QString PadMessage(const QString &text);
// what " sa používa:   " CR LF LF "    " users: a deletion refused because
// other records refer to the record.
QString InUseMessage(const QString &what, const QString &users);
// question "   " CR LF LF "    " subject "   ": a question about one record.
QString ConfirmWithText(const QString &question, const QString &subject);
