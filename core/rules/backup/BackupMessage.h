#pragma once
// What a backup, restore or retention step reports to the user when it
// fails: a warning or an error with its text.

#include <QString>

struct TBackupMessage {
    enum class TKind { None, Warning, Error };
    TKind Kind = TKind::None;
    QString Text;

    static TBackupMessage Warning(const QString &text) { return {TKind::Warning, text}; }
    static TBackupMessage Error(const QString &text) { return {TKind::Error, text}; }
};
