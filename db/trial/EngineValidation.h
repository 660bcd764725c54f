#pragma once
// The engine's own validation of a database file, read-only: it walks every
// page the file uses (the page inventory, the transaction inventory, the
// generators, every table's pointer and data pages with every record, its
// blobs and back versions, every index) and counts what it finds wrong, as
// "gfix -validate -full -no_update" does, in this process. It attaches the
// file alone (no other attachment may be open) and changes nothing in it
// but what every attachment writes.
//
// The engine trusts the file while it validates it: a damaged one may make
// it wait for ever or crash. Only a process that is there to be lost, the
// trial program (DatabaseTrial.h), runs it.
//
//   const TEngineValidation found = ValidateDatabaseFile(path, login);
//   if (!found.Validated) ... found.EngineText  // refused, or no counts
//   else if (found.Errors > 0) ...             // damaged pages or records

#include "db/ConnectionLogin.h"

#include <QString>

struct TEngineValidation {
    // False when the engine refused the file or gave no counts (EngineText
    // says why).
    bool Validated = false;
    QString EngineText;
    // Errors by what they were found in (each the engine's count).
    int PageErrors = 0;        // a page of a wrong type, doubly allocated, used but marked free
    int RecordErrors = 0;      // a broken chain of versions, a fragment, a wrong length
    int BlobErrors = 0;        // a blob corrupt, truncated or of an unknown level
    int DataPageErrors = 0;    // a data page confused or a line of it bad
    int IndexErrors = 0;       // an index corrupt, missing entries, circular, no root page
    int PointerPageErrors = 0; // a pointer page lost or inconsistent
    int TransactionPageErrors = 0;
    int InventoryErrors = 0; // a data page marked free in the page inventory
    // Warnings: what changes nothing that is read (an orphan page, a page
    // inventory whose hints are off, orphan back versions).
    int Warnings = 0;

    int Errors() const
    {
        return PageErrors + RecordErrors + BlobErrors + DataPageErrors + IndexErrors + PointerPageErrors +
               TransactionPageErrors + InventoryErrors;
    }
};

TEngineValidation ValidateDatabaseFile(const QString &file, const TConnectionLogin &login);
