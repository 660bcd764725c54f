/*
 * Opens the local help in the browser: the page of the given context if it exists, otherwise the
 * index page. A missing index ends in a notice, even if the context's page is there.
 */
#include "core/shell/Help.h"

#include "core/ui/MessageBox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

// A variable, so another function can be put in place of the browser call.
std::function<bool(const QUrl &)> OpenUrlInBrowser = [](const QUrl &url) { return QDesktopServices::openUrl(url); };

QString HelpFileNameIn(const QString &programFolder)
{
    return QDir(programFolder).filePath(QStringLiteral("help/index.html"));
}

QString HelpFileMissingText(const QString &helpFileName)
{
    return QStringLiteral("Nepodarilo sa nájsť súbor:   ") + QStringLiteral("\r\n\n") + QStringLiteral("    ") +
           QDir::toNativeSeparators(helpFileName) + QStringLiteral("   ") + QStringLiteral("\r\n\n") +
           QStringLiteral("Opätovná inštalácia programu Habitra by mala tento problém vyriešiť.   ");
}

void ShowHelpContext(const QString &helpFileName, int context)
{
    const QFileInfo help(helpFileName);
    if (!help.exists()) {
        ShowNotice(HelpFileMissingText(helpFileName));
        return;
    }
    // Pages lie beside the index file and are named by number: context 12 is "12.html".
    const QFileInfo page(help.dir().filePath(QStringLiteral("%1.html").arg(context)));
    OpenUrlInBrowser(QUrl::fromLocalFile((page.exists() ? page : help).absoluteFilePath()));
}
