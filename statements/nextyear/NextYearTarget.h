#pragma once
// The database file of the year after a closed one: the same name in the
// same folder with the next two-digit year, the letter case kept ("Dom.d11"
// gives "Dom.d12", "DOM.D11" "DOM.D12"), and the reasons it cannot be made
// (told in Slovak, nothing changed).

#include <QString>

struct TNextYearTarget {
    QString Path;    // the next year's file; empty when refused
    QString Refusal; // why the file cannot be made
    bool Refused() const { return !Refusal.isEmpty(); }
};

// The next year's file of the database file closedFile of year. Refused
// when the next year has no two-digit year of its own, when an entry of its
// name exists already in either letter case (a dangling link too), when the
// folder cannot be written to, or when the folder's disk tells that it has
// less room than the closed file takes (a disk that tells no figures, as
// ramfs, is not refused: the copy's own write error tells).
TNextYearTarget NextYearTarget(const QString &closedFile, int year);

// The message of a copy that failed with the system's error number error:
// the disk full, or another reason.
QString NextYearCopyRefusal(const QString &closedFile, int error);
