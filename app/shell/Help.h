#pragma once
// The program's help: HTML pages in the folder "help" beside the program,
// opened in the user's web browser. A help context number opens the page
// "<number>.html" when the folder has one, else the help's first page.

#include <QString>
#include <QUrl>
#include <functional>

// The help's first page: programFolder + "help/index.html".
QString HelpFileNameIn(const QString &programFolder);

// Opens a web address in the browser; false when nothing could start.
// Tests replace it.
extern std::function<bool(const QUrl &)> OpenUrlInBrowser;

// The page of the context; when the help's pages are not installed, a
// line that says so (nothing opens then).
void ShowHelpContext(const QString &helpFileName, int context);

// The line about help pages that are not installed, naming their folder.
QString HelpFileMissingText(const QString &helpFileName);
