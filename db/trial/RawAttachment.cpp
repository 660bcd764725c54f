/*
 * Talks to the database engine through its C client interface, so that the trial can set
 * attachment options itself. The constructor builds the options from the purpose and attaches; a
 * failure there throws nothing and shows only as a zero handle with the engine's words kept, so a
 * caller must test the attachment before using it. Selects share one read-only transaction,
 * started by the first of them and ended by the destructor, while each executed statement gets its
 * own. Select and Execute throw on an engine error, whereas Info returns false.
 */
#include "db/trial/RawAttachment.h"

#include "db/DbError.h"
#include "db/EngineClient.h"
#include "db/engine/EngineStop.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {

// The text and the SQL code are both read from the status vector, so no other engine call may
// write to that vector between the failure and this call. Cleanup on the way here therefore uses a
// vector of its own.
[[noreturn]] void ThrowEngineError(const ISC_STATUS *status)
{
    const QString text = EngineStatusText(status);
    NoteEngineWords(text);
    throw TDbEngineError(text, static_cast<int>(isc_sqlcode(status)));
}

// The descriptor of a statement's columns, each with room for its value.
class TResultColumns {
public:
    // The descriptor is a header with a variable number of columns behind it. The division rounds
    // down, so one more element is added to hold the remainder; a vector of XSQLDA also gives the
    // area the right alignment.
    explicit TResultColumns(short count)
        : FArea(XSQLDA_LENGTH(count) / sizeof(XSQLDA) + 1), FDescriptor(reinterpret_cast<XSQLDA *>(FArea.data()))
    {
        FDescriptor->version = SQLDA_VERSION1;
        FDescriptor->sqln = count;
    }
    XSQLDA *Descriptor() { return FDescriptor; }
    // Room for each column's value as the engine describes it.
    void Bind()
    {
        FValues.resize(static_cast<size_t>(FDescriptor->sqld));
        // Both vectors get their full size before addresses in them are handed to the descriptor;
        // resizing either one later would leave the engine writing to freed memory.
        FNulls.resize(FValues.size());
        for (size_t i = 0; i < FValues.size(); ++i) {
            XSQLVAR &column = FDescriptor->sqlvar[i];
            const int type = column.sqltype & ~1;
            // The lowest bit of the type only says whether the column may be NULL, hence the mask
            // above. A varying text has a two-byte length ahead of its characters: with a sqllen
            // of 40 the buffer takes 40 + 2 + 8 = 50 bytes.
            FValues[i].resize(static_cast<size_t>(column.sqllen) + (type == SQL_VARYING ? 2 : 0) + 8);
            column.sqldata = FValues[i].data();
            column.sqlind = &FNulls[i];
            // Marked as nullable, so that the engine reports NULL through the indicator, which Row
            // reads for every column.
            column.sqltype = static_cast<short>(column.sqltype | 1);
        }
    }
    QVariantList Row() const
    {
        QVariantList row;
        for (short i = 0; i < FDescriptor->sqld; ++i) {
            const XSQLVAR &column = FDescriptor->sqlvar[i];
            if (*column.sqlind < 0) {
                row << QVariant();
                continue;
            }
            switch (column.sqltype & ~1) {
            case SQL_SHORT:
                row << static_cast<qint64>(*reinterpret_cast<const ISC_SHORT *>(column.sqldata));
                break;
            case SQL_LONG:
                row << static_cast<qint64>(*reinterpret_cast<const ISC_LONG *>(column.sqldata));
                break;
            case SQL_INT64:
                row << static_cast<qint64>(*reinterpret_cast<const ISC_INT64 *>(column.sqldata));
                break;
            case SQL_TEXT:
                row << QString::fromUtf8(column.sqldata, column.sqllen).trimmed();
                break;
            case SQL_VARYING: {
                // The first two bytes hold the length actually used, in bytes; what lies behind
                // that many characters may be left from an earlier row.
                const auto length = *reinterpret_cast<const unsigned short *>(column.sqldata);
                row << QString::fromUtf8(column.sqldata + 2, length);
                break;
            }
            default:
                // A column of any other type reads just as NULL does, so a select has to cast such
                // values to an integer or a text.
                row << QVariant();
            }
        }
        return row;
    }

private:
    // Must stay declared before FDescriptor, which is initialised from its data.
    std::vector<XSQLDA> FArea;
    XSQLDA *FDescriptor;
    std::vector<std::vector<char>> FValues;
    std::vector<short> FNulls;
};

} // namespace

TRawAttachment::TRawAttachment(const QString &file, const TConnectionLogin &login, TPurpose purpose, int pageBuffers)
{
    TParameterBlock parameters;
    parameters.Add(isc_dpb_user_name, login.UserName.toUtf8());
    if (!login.Password.isEmpty())
        parameters.Add(isc_dpb_password, login.Password.toUtf8());
    parameters.Add(isc_dpb_lc_ctype, QByteArrayLiteral("UTF8"));
    // The engine removes no old versions of records while it reads: the
    // trial changes no page of the records.
    if (purpose != Building)
        parameters.Add(isc_dpb_no_garbage_collect, QByteArray(1, '\0'));
    else // a file of the trial's own, made and read once: not written through to the disk at every commit
        parameters.Add(isc_dpb_force_write, QByteArray(1, '\0'));

    if (pageBuffers > 0) {
        QByteArray buffers(4, '\0');
        // Lowest byte first, as the engine reads numbers in a parameter block: 1000 (0x3E8)
        // becomes E8 03 00 00.
        for (int i = 0; i < 4; ++i)
            buffers[i] = static_cast<char>(pageBuffers >> (8 * i) & 0xff);
        parameters.Add(isc_dpb_num_buffers, buffers);
    }
    if (purpose == Validating)
        // Every page, every record and every index; nothing mended, no
        // orphan page freed.
        parameters.Add(isc_dpb_verify, QByteArray(1, static_cast<char>(isc_dpb_pages | isc_dpb_records |
                                                                       isc_dpb_indices | isc_dpb_no_update)));
    ISC_STATUS_ARRAY status{};
    const QByteArray path = QFile::encodeName(file);
    if (isc_attach_database(status, 0, path.constData(), &FHandle, parameters.Size(), parameters.Data()) != 0) {
        FHandle = 0;
        FEngineText = EngineStatusText(status);
        NoteEngineWords(FEngineText);
    }
}

// The transaction ends before the detach, because the engine refuses to detach while one is
// active. Errors are dropped here, as a destructor has no way to report them.
TRawAttachment::~TRawAttachment()
{
    ISC_STATUS_ARRAY status{};
    if (FTransaction != 0)
        isc_commit_transaction(status, &FTransaction);
    if (FHandle != 0)
        isc_detach_database(status, &FHandle);
}

// Later calls return at once, so all selects of one attachment see the same state of the file.
void TRawAttachment::StartReading()
{
    if (FTransaction != 0)
        return;
    // One read-only unit of work that sees the file as its start found it.
    static const char KReadOnly[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_nowait};
    ISC_STATUS_ARRAY status{};
    if (isc_start_transaction(status, &FTransaction, 1, &FHandle, static_cast<unsigned short>(sizeof KReadOnly),
                              KReadOnly) != 0)
        ThrowEngineError(status);
}

std::vector<QVariantList> TRawAttachment::Select(const QString &sql)
{
    StartReading();
    ISC_STATUS_ARRAY status{};
    isc_stmt_handle statement = 0;
    if (isc_dsql_allocate_statement(status, &FHandle, &statement) != 0)
        ThrowEngineError(status);
    // Drops the statement with a separate status vector, so that the error in the outer one
    // survives for ThrowEngineError.
    const auto freeStatement = [&statement] {
        ISC_STATUS_ARRAY freed{};
        isc_dsql_free_statement(freed, &statement, DSQL_drop);
    };
    // Eight columns are only a first guess: prepare sets sqld to the real number even when it is
    // larger. A select of 12 columns gives 12 here, and the second descriptor is made to that
    // size; the lower bound of 1 covers a statement without columns.
    TResultColumns columns(8);
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_prepare(status, &FTransaction, &statement, 0, text.constData(), SQL_DIALECT_V6,
                         columns.Descriptor()) != 0) {
        freeStatement();
        ThrowEngineError(status);
    }
    TResultColumns described(std::max<short>(columns.Descriptor()->sqld, 1));
    if (isc_dsql_describe(status, &statement, SQL_DIALECT_V6, described.Descriptor()) != 0) {
        freeStatement();
        ThrowEngineError(status);
    }
    described.Bind();
    if (isc_dsql_execute(status, &FTransaction, &statement, SQL_DIALECT_V6, nullptr) != 0) {
        freeStatement();
        ThrowEngineError(status);
    }
    std::vector<QVariantList> rows;
    for (;;) {
        const ISC_STATUS fetched = isc_dsql_fetch(status, &statement, SQL_DIALECT_V6, described.Descriptor());
        // The engine's code for the end of the rows, not an error.
        if (fetched == 100)
            break;
        if (fetched != 0) {
            freeStatement();
            ThrowEngineError(status);
        }
        rows.push_back(described.Row());
    }
    freeStatement();
    return rows;
}

void TRawAttachment::Execute(const QString &sql)
{
    static const char KWriting[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_concurrency, isc_tpb_wait};
    ISC_STATUS_ARRAY status{};
    isc_tr_handle transaction = 0;
    if (isc_start_transaction(status, &transaction, 1, &FHandle, static_cast<unsigned short>(sizeof KWriting),
                              KWriting) != 0)
        ThrowEngineError(status);
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_execute_immediate(status, &FHandle, &transaction, 0, text.constData(), SQL_DIALECT_V6, nullptr) != 0) {
        // The rollback writes to its own vector, keeping the statement's error for the exception.
        ISC_STATUS_ARRAY rolledBack{};
        isc_rollback_transaction(rolledBack, &transaction);
        ThrowEngineError(status);
    }
    if (isc_commit_transaction(status, &transaction) != 0)
        ThrowEngineError(status);
}

// The answer is a run of entries: an item byte, a length in two bytes with the lowest first, then
// the value. An entry with a value of 4 bytes thus moves the position on by 7. Each bound is
// checked before the bytes are read.
bool TRawAttachment::Info(const std::vector<char> &items, std::vector<std::pair<char, int64_t>> *values)
{
    std::vector<char> answer(2048);
    ISC_STATUS_ARRAY status{};
    if (isc_database_info(status, &FHandle, static_cast<short>(items.size()), items.data(),
                          static_cast<short>(answer.size()), answer.data()) != 0) {
        FEngineText = EngineStatusText(status);
        return false;
    }
    values->clear();
    size_t at = 0;
    while (at < answer.size() && answer[at] != isc_info_end) {
        const char item = answer[at];
        if (item == isc_info_truncated || item == isc_info_error || at + 3 > answer.size()) {
            FEngineText = QStringLiteral("The engine's answer to the items asked is not whole.");
            return false;
        }
        const auto length = static_cast<size_t>(isc_vax_integer(&answer[at + 1], 2));
        if (at + 3 + length > answer.size()) {
            FEngineText = QStringLiteral("The engine's answer to the items asked is not whole.");
            return false;
        }
        // An item answered without a value counts as 0.
        values->push_back({item, length > 0 ? isc_portable_integer(reinterpret_cast<const ISC_UCHAR *>(&answer[at + 3]),
                                                                   static_cast<short>(length))
                                            : 0});
        at += 3 + length;
    }
    // True only when the loop stopped at the end mark, not by running off the buffer.
    return at < answer.size();
}
