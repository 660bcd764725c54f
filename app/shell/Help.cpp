/*
 * Finds the help page for a context number on disk and passes it to the browser as a local file
 * address. The opener is a replaceable function object, and its result is not used here.
 */
#include "app/shell/Help.h"

#include "core/ui/MessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

std::function<bool(const QUrl &)> OpenUrlInBrowser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

QString HelpFileNameIn(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("help/index.html"));
}

QString HelpFileMissingText(const QString &helpFileName)
{
    return QStringLiteral("Pomocník nie je nainštalovaný: v priečinku %1 nie sú jeho stránky.")
        .arg(QDir::toNativeSeparators(QFileInfo(helpFileName).absolutePath()));
}

void ShowHelpContext(const QString &helpFileName, int context)
{
    const QFileInfo help(helpFileName);
    // The first page stands for the whole help: without it, not even an existing page of the
    // context is opened.
    if (!help.exists()) {
        ShowInformation(HelpFileMissingText(helpFileName));
        return;
    }
    const QFileInfo page(help.dir().filePath(QStringLiteral("%1.html").arg(context)));
    OpenUrlInBrowser(QUrl::fromLocalFile((page.exists() ? page : help).absoluteFilePath()));
}
