#pragma once
// The file dialogs of the program: Qt's own, in Slovak whatever the process
// locale. Qt's widget dialog lists sizes and dates in the locale of the
// process and sizes its columns for English dates; here they follow the
// program's Slovak locale and are shown whole.
//
//   const QString name = AskSaveFileName(this, "Export do PDF", "Zostava.pdf", "PDF (*.pdf)");

#include <QString>

class QFileDialog;
class QWidget;

// The name of a file to write ("" on cancel), starting at fileName (a
// folder, or a file in it that is proposed).
QString AskSaveFileName(QWidget *parent, const QString &caption, const QString &fileName, const QString &filter);
// An existing file to read ("" on cancel), starting in folder.
QString AskOpenFileName(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
// An existing folder ("" on cancel), starting in folder.
QString AskFolder(QWidget *parent, const QString &caption, const QString &folder);

// The dialog's list shows its sizes and dates in the program's locale, its
// columns wide enough for them.
void ShowFileListInSlovak(QFileDialog &dialog);
