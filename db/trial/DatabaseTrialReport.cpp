#include "db/trial/DatabaseTrialReport.h"

#include <QList>

namespace {
const QByteArray KTrialReportHead = QByteArrayLiteral("habitra-trial 1");
constexpr int KTrialReportLines = 5;
} // namespace

QByteArray EncodeTrialReport(const TDatabaseTrial &trial)
{
    QByteArray report = KTrialReportHead + '\n';
    report += QByteArray::number(static_cast<int>(trial.Outcome)) + '\n';
    for (const QString *value : {&trial.DbVersion, &trial.AssociationName, &trial.Text})
        report += value->toUtf8().toPercentEncoding() + '\n';
    return report;
}

bool DecodeTrialReport(const QByteArray &report, TDatabaseTrial *trial)
{
    QList<QByteArray> lines = report.split('\n');
    if (lines.size() != KTrialReportLines + 1 || !lines.back().isEmpty() || lines[0] != KTrialReportHead)
        return false;
    bool number = false;
    const int outcome = lines[1].toInt(&number);
    if (!number || outcome < TDatabaseTrial::Good || outcome > TDatabaseTrial::Damaged)
        return false;
    trial->Outcome = static_cast<TDatabaseTrial::TOutcome>(outcome);
    trial->DbVersion = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[2]));
    trial->AssociationName = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[3]));
    trial->Text = QString::fromUtf8(QByteArray::fromPercentEncoding(lines[4]));
    return true;
}
