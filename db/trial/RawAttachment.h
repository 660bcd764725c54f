#pragma once
// An attachment of a database file through the engine's own client calls,
// for the trial program: it can ask what Qt's driver cannot, that the
// engine tidy nothing up while it reads (no garbage collection, so that a
// trial writes no page of the file but the header and the transaction
// inventory) and that it validate the file as it attaches it.
//
//   TRawAttachment file(path, login, TRawAttachment::Reading);
//   if (!file.Attached()) ... file.EngineText();
//   const std::vector<QVariantList> rows = file.Select("select count(*) from Rooms"); // throws TDbError

#include "db/ConnectionLogin.h"

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <ibase.h>
#include <vector>

class TRawAttachment {
public:
    enum TPurpose {
        Reading,    // read in one read-only unit of work, nothing tidied up
        Validating, // the engine's validation of every page, record and index, nothing mended
        Building    // statements that make tables and write rows, each in a unit of work of its own
    };
    // pageBuffers, when given, is the size of the engine's cache of the
    // file's pages, so that a reading that goes to and fro (an index in its
    // order) reads each page from the file once.
    TRawAttachment(const QString &file, const TConnectionLogin &login, TPurpose purpose, int pageBuffers = 0);
    ~TRawAttachment();
    TRawAttachment(const TRawAttachment &) = delete;
    TRawAttachment &operator=(const TRawAttachment &) = delete;

    bool Attached() const { return FHandle != 0; }
    // The engine's words of the last failure.
    const QString &EngineText() const { return FEngineText; }

    // The rows of a select: integers as qint64, texts as QString (trimmed
    // of the padding of fixed-length texts), NULL as an invalid QVariant.
    // Throws TDbEngineError with the engine's words.
    std::vector<QVariantList> Select(const QString &sql);

    // Runs a statement in a unit of work of its own and commits it
    // (Building). Throws TDbEngineError with the engine's words.
    void Execute(const QString &sql);

    // The values of the items asked of the attachment (isc_database_info):
    // each item with its integer; false with EngineText when not answered.
    bool Info(const std::vector<char> &items, std::vector<std::pair<char, int64_t>> *values);

private:
    void StartReading();

    isc_db_handle FHandle = 0;
    isc_tr_handle FTransaction = 0;
    QString FEngineText;
};
