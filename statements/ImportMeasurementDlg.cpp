/*
 * Runs the dialog side of a reading import, leaving only the parsing of the file to the derived
 * class. ReadFile loads the lists of the chosen meter type into FLists and has ReadReadings fill
 * FFile; WriteFile writes FFile and fills FCounts; NothingImported and Question then word the
 * outcome from FFile and FCounts. The steps depend on each other through these three fields, so
 * they have to run in that order.
 */
#include "statements/ImportMeasurementDlg.h"

#include "core/base/MessageTexts.h"
#include "core/base/StringTable.h"
#include "core/state/OpenedYear.h"
#include "core/ui/ComboHelpers.h"
#include "core/ui/MessageBox.h"
#include "db/DBGlobal.h"
#include "db/SqlValues.h"
#include "db/tables/MeasureTypes.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

TdlgImportMeasurement::TdlgImportMeasurement(const QString &objectName, const QString &formatName, QWidget *parent)
    : TImportCsvDlg(QStringLiteral("Import stavov meračov"), QString(), QString(), parent)
{
    setObjectName(objectName);
    cboxMeasureType = AddChoiceCombo("cboxMeasureType", QStringLiteral("Importovať do"));
    lbMeasureType = LabelOf(cboxMeasureType);
    cboxFormat->clear();
    cboxFormat->addItem(formatName);
    std::vector<TMeasureTypeRec> types;
    GetMeasureTypes(&types);
    std::erase_if(types, [](const TMeasureTypeRec &type) { return type.Category != mcMeter; });
    std::stable_sort(types.begin(), types.end(),
                     [](const TMeasureTypeRec &a, const TMeasureTypeRec &b) { return a.Name < b.Name; });
    FillComboIdName(cboxMeasureType, types, &TMeasureTypeRec::MeasureTypeId, &TMeasureTypeRec::Name);
    ComboSelectId(cboxMeasureType, DbSettings.ImportMeasureType, false);
}

void TdlgImportMeasurement::showEvent(QShowEvent *event)
{
    TImportCsvDlg::showEvent(event);
    // When no meter type could be preselected, the focus goes to the one choice that CheckChoices
    // insists on.
    if (cboxMeasureType->currentIndex() < 0)
        cboxMeasureType->setFocus();
}

bool TdlgImportMeasurement::CheckChoices()
{
    if (ComboSelectedId(cboxMeasureType) >= 0)
        return true;
    cboxMeasureType->setFocus();
    ShowNotice(InvalidValueMessage(lbMeasureType->text(), SEnterSomeValue), QString(), this);
    return false;
}

QString TdlgImportMeasurement::SelectFolder() const
{
    // A typed "C:/data/stavy.csv" gives "C:/data"; with nothing typed, the folder of the last
    // import is offered.
    const QString typed = TrimSql(edFileName->text());
    return typed.isEmpty() ? DbSettings.ImportMeasurementDir : QFileInfo(typed).path();
}

bool TdlgImportMeasurement::ReadFile(const QString &path, QString &reason)
{
    const int typeId = ComboSelectedId(cboxMeasureType);
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    // Both settings are stored before the file is read, so the next import offers them again even
    // when this one fails or is cancelled.
    DbSettings.ImportMeasureType = typeId;
    DbSettings.ImportMeasurementDir = folder;
    dmDBGlobal->SetSysInteger(QStringLiteral("ImportMeasureType"), typeId);
    dmDBGlobal->SetSysString(QStringLiteral("ImportMeasurementDir"), folder);
    // The dialog may stay open after a failed run, so each attempt starts with zero counts and
    // freshly loaded lists.
    FCounts = TReadingsImportCounts{};
    FLists = LoadReadingsImportLists(typeId);
    // Serials are matched only against meters of the chosen type, which is why FLists has to be
    // loaded first.
    return ReadReadings(path, TSerialMatcher(FLists.Meters), YearOf(YearEnd), FFile, reason);
}

TReplaceAnswer TdlgImportMeasurement::AskReplace(const QString &question)
{
    // The question is answered with the arrow, whatever the run shows.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    TMessageRequest request;
    request.Caption = QStringLiteral("Upozornenie");
    request.Text = question;
    request.Icon = TMsgIcon::Warning;
    request.Buttons = TMsgButtons::YesNoCancel;
    // No is the default, so a hasty Enter keeps the stored reading.
    request.DefaultButton = TMsgResult::No;
    request.Parent = this;
    const TMsgResult answer = ShowMessage(request);
    // Qt keeps override cursors on a stack, so the arrow set above must be taken off exactly once
    // to bring back the cursor of the run.
    QGuiApplication::restoreOverrideCursor();
    switch (answer) {
    case TMsgResult::Yes:
        return TReplaceAnswer::Replace;
    case TMsgResult::No:
        return TReplaceAnswer::Skip;
    default:
        return TReplaceAnswer::Cancel;
    }
}

bool TdlgImportMeasurement::WriteFile(TTransaction &tx, QString &)
{
    const std::optional<QString> ended = WriteImportedReadings(
        tx, FFile, FLists, [this](const QString &question) { return AskReplace(question); }, FCounts);
    if (!ended)
        return true;
    EndImport(*ended);
    return false;
}

QString TdlgImportMeasurement::NothingImported() const
{
    return NothingImportedMessage(FFile, FCounts);
}

QString TdlgImportMeasurement::Question() const
{
    return ReadingsImportQuestion(FFile, FCounts);
}
