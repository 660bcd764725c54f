/*
 * Turns a trial's outcome into lines of bytes for a pipe and back, checking what it reads, since
 * the writer may have been killed midway. Encoding and decoding share one fixed order of fields,
 * twelve numbers and then four texts, so a change to one side needs the same change to the other.
 * The stage lines come ahead of the report and must be taken off first, because decoding accepts
 * nothing before the head line.
 */
#include "db/trial/DatabaseTrialReport.h"

#include <QList>
#include <array>

namespace {

// Decoding compares this line whole, so a report of another layout is refused once its number
// differs.
const QByteArray KTrialReportHead = QByteArrayLiteral("habitra-trial 3");
// Indexed by TTrialStage, so the order must follow the enum; None has no words of its own.
const QByteArray KTrialStageLines[] = {QByteArray(), QByteArrayLiteral("habitra-trial-started"),
                                       QByteArrayLiteral("habitra-trial-opened"),
                                       QByteArrayLiteral("habitra-trial-copied")};

QByteArray Encoded(const QString &text)
{
    // A line break inside a text becomes %0A, so "a\nb" travels as "a%0Ab" and cannot split its
    // field over two lines.
    return text.toUtf8().toPercentEncoding();
}

QString Decoded(const QByteArray &line)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(line));
}

} // namespace

QByteArray EncodeTrialReport(const TDatabaseTrial &trial)
{
    QList<QByteArray> lines = {
        KTrialReportHead,
        QByteArray::number(static_cast<int>(trial.Found.Verdict)),
        QByteArray::number(static_cast<int>(trial.Found.FileCause)),
        QByteArray::number(trial.BytesRead),
        QByteArray::number(trial.Validated ? 1 : 0),
        QByteArray::number(trial.Changed ? 1 : 0),
        QByteArray::number(trial.Unproven ? 1 : 0),
        QByteArray::number(trial.Read.Tables),
        QByteArray::number(trial.Read.Records),
        QByteArray::number(trial.Read.Blobs),
        QByteArray::number(trial.Read.Indices),
        QByteArray::number(trial.Read.IndexedRecords),
        QByteArray::number(trial.Read.Generators),
    };
    for (const QString *text :
         {&trial.Found.DbVersion, &trial.Found.AssociationName, &trial.Found.Cause, &trial.Found.Detail})
        lines << Encoded(*text);
    return lines.join('\n') + '\n';
}

bool DecodeTrialReport(const QByteArray &report, TDatabaseTrial *trial)
{
    constexpr int KNumbers = 12, KTexts = 4;
    QList<QByteArray> lines = report.split('\n');
    // The closing newline leaves an empty last piece, so a whole report splits into 1 + 12 + 4 + 1
    // = 18. One cut within its last text gives 17 and is refused.
    if (lines.size() != 1 + KNumbers + KTexts + 1 || !lines.back().isEmpty() || lines[0] != KTrialReportHead)
        return false;
    std::array<qint64, KNumbers> numbers{};
    for (int i = 0; i < KNumbers; ++i) {
        bool ok = false;
        numbers[i] = lines[1 + i].toLongLong(&ok);
        if (!ok || numbers[i] < 0)
            return false;
    }
    // Checked before the casts below; an enumerator placed after Untried or Unreadable would be
    // refused here.
    if (numbers[0] > static_cast<qint64>(TFileVerdict::Untried) ||
        numbers[1] > static_cast<qint64>(TDbFileCause::Unreadable) || numbers[3] > 1 || numbers[4] > 1 ||
        numbers[5] > 1)
        return false;
    // Filled apart from the caller's trial, which stays untouched when decoding fails. Runs is not
    // carried and stays 0.
    TDatabaseTrial read;
    read.Found.Verdict = static_cast<TFileVerdict>(numbers[0]);
    // A good trial read the file's values (none is one of a file lacking them).
    read.Found.Identified = read.Found.Verdict == TFileVerdict::Good;
    read.Found.FileCause = static_cast<TDbFileCause>(numbers[1]);
    read.BytesRead = numbers[2];
    read.Validated = numbers[3] == 1;
    read.Changed = numbers[4] == 1;
    read.Unproven = numbers[5] == 1;
    read.Read.Tables = static_cast<int>(numbers[6]);
    read.Read.Records = numbers[7];
    read.Read.Blobs = static_cast<int>(numbers[8]);
    read.Read.Indices = static_cast<int>(numbers[9]);
    read.Read.IndexedRecords = numbers[10];
    read.Read.Generators = static_cast<int>(numbers[11]);
    const qsizetype texts = 1 + KNumbers;
    read.Found.DbVersion = Decoded(lines[texts]);
    read.Found.AssociationName = Decoded(lines[texts + 1]);
    read.Found.Cause = Decoded(lines[texts + 2]);
    read.Found.Detail = Decoded(lines[texts + 3]);
    *trial = std::move(read);
    return true;
}

QByteArray TrialStageLine(TTrialStage stage)
{
    return KTrialStageLines[static_cast<int>(stage)] + '\n';
}

TTrialStage TakeTrialStages(QByteArray *output)
{
    TTrialStage reached = TTrialStage::None;
    // Stages count only in order from Started, so output must be kept from its beginning. A line
    // still lacking its newline does not match: "habitra-trial-started\nhabitra-trial-op" gives
    // Started and leaves "habitra-trial-op".
    for (int stage = static_cast<int>(TTrialStage::Started); stage <= static_cast<int>(TTrialStage::Copied); ++stage) {
        const QByteArray line = TrialStageLine(static_cast<TTrialStage>(stage));
        if (!output->startsWith(line))
            break;
        output->remove(0, line.size());
        reached = static_cast<TTrialStage>(stage);
    }
    return reached;
}
