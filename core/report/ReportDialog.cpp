/*
 * Turns the user's choice in a report dialog into a preview or a print job. Both buttons lead to
 * Run, which asks ReadyToReport, stores the new-page setting, has the derived dialog prepare the
 * report and hands it to the replaceable ShowPreview or Print function. A derived constructor
 * fills grpbxReport and then calls FinishLayout, since the base constructor only creates the
 * widgets.
 */
#include "core/report/ReportDialog.h"

#include "core/report/PreparedReport.h"
#include "core/report/ReportPreview.h"
#include "db/DBGlobal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Bound by the dialogs without entrances, never read or written.
bool &NoEntranceSetting()
{
    static bool unused = false;
    return unused;
}

} // namespace

// An empty settingKey leaves FSetting null, and that pointer alone then decides whether the check
// box is shown and whether Run stores anything.
TReportDialog::TReportDialog(TReportMode mode, const QString &title, const QString &settingKey, bool &setting,
                             QWidget *parent)
    : QDialog(parent), Mode(mode), FSettingKey(settingKey), FSetting(settingKey.isEmpty() ? nullptr : &setting)
{
    setWindowTitle(mode == TReportMode::Preview ? QStringLiteral("Náhľad") : QStringLiteral("Tlač"));
    grpbxReport = new QGroupBox(title, this);
    grpbxReport->setObjectName(QStringLiteral("grpbxReport"));
    grpbxReport->setMinimumWidth(380);
    chkbxEntryOnNewPage = new QCheckBox(QStringLiteral("Každý vchod na novú stranu"), this);
    chkbxEntryOnNewPage->setObjectName(QStringLiteral("chkbxEntryOnNewPage"));
    chkbxEntryOnNewPage->setChecked(FSetting && *FSetting);
    chkbxEntryOnNewPage->setVisible(FSetting != nullptr);
    const auto button = [this](const char *name, const QString &caption) {
        auto *created = new QPushButton(caption, this);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    btnPreview = button("btnPreview", QStringLiteral("Náhľad"));
    btnPrint = button("btnPrint", QStringLiteral("Tlačiť"));
    btnCancel = button("btnCancel", QStringLiteral("&Zrušiť"));
    (mode == TReportMode::Preview ? btnPreview : btnPrint)->setDefault(true);
    connect(btnPreview, &QPushButton::clicked, this, [this] { Run(true); });
    connect(btnPrint, &QPushButton::clicked, this, [this] { Run(false); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TReportDialog::TShowPreview &TReportDialog::ShowPreview()
{
    // The function object is static and returned by reference, so an assignment through
    // ShowPreview() replaces it for all dialogs until it is set back.
    static TShowPreview show = [](TPreparedReport report, QWidget *parent) {
        TfrmReportPreview preview(std::move(report), parent);
        // Clicks are wired only when the parent is a report dialog. The preview is the
        // connection's context, so the handler, which captures it by reference, ends with it.
        if (auto *dialog = qobject_cast<TReportDialog *>(parent))
            QObject::connect(&preview, &TfrmReportPreview::ObjectClicked, &preview,
                             [dialog, &preview](const QString &tag) {
                                 if (dialog->PreviewClicked(tag))
                                     preview.SetReport(dialog->PrepareReport());
                             });
        preview.exec();
    };
    return show;
}

TReportDialog::TPrint &TReportDialog::Print()
{
    static TPrint print = [](const TPreparedReport &report, QWidget *parent) {
        return PrintReportWithDialog(report, parent);
    };
    return print;
}

void TReportDialog::FinishLayout()
{
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton *b : {btnPreview, btnPrint, btnCancel})
        buttons->addWidget(b);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(grpbxReport);
    layout->addWidget(chkbxEntryOnNewPage);
    layout->addLayout(buttons);
}

bool TReportDialog::PreviewClicked(const QString &)
{
    return false;
}

bool TReportDialog::ReadyToReport()
{
    return true;
}

// The bound reference only satisfies the delegated constructor: with an empty key its address is
// not kept.
TReportDialog::TReportDialog(TReportMode mode, const QString &title, QWidget *parent)
    : TReportDialog(mode, title, QString(), NoEntranceSetting(), parent)
{
}

void TReportDialog::Run(bool preview)
{
    if (!ReadyToReport())
        return;
    // The choice is stored before PrepareReport runs, so a report that reads the program-wide
    // value already sees the new state of the box.
    if (FSetting) {
        const bool entryOnNewPage = chkbxEntryOnNewPage->isChecked();
        *FSetting = entryOnNewPage;
        dmDBGlobal->SetSysBoolean(FSettingKey, entryOnNewPage);
    }
    TPreparedReport report = PrepareReport();
    // The default preview runs modally, so accept closes this dialog only after the preview is
    // closed; until then PreviewClicked can still be called on it.
    if (preview)
        ShowPreview()(std::move(report), this);
    else
        Print()(report, this);
    accept();
}
