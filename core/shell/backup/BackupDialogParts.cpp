/*
 * Small helpers shared by the backup dialogs: they normalise folder text, fill a folder edit from
 * a picker, mark the chosen radio button and show a TBackupMessage by its kind.
 */
#include "core/shell/backup/BackupDialogParts.h"

#include "core/ui/MessageBox.h"

#include "core/ui/FolderPicker.h"

#include <QLineEdit>
#include <QRadioButton>

QString WithoutTrailingSeparator(const QString &folder)
{
    if (folder.size() < 2)
        return folder;
    const QChar last = folder.back();
    // The separator after a drive colon stays, because "C:" alone means the current folder of that
    // drive and not its root: "C:\" is kept, "C:\Data\" becomes "C:\Data".
    if ((last != QLatin1Char('/') && last != QLatin1Char('\\')) || folder.at(folder.size() - 2) == QLatin1Char(':'))
        return folder;
    return folder.chopped(1);
}

void TrimFolderEditOnLeaving(QLineEdit *edit)
{
    // The edit is also the context object, so the connection ends with it and the lambda can't run
    // on a deleted edit.
    QObject::connect(edit, &QLineEdit::editingFinished, edit,
                     [edit] { edit->setText(WithoutTrailingSeparator(edit->text())); });
}

void BrowseFolderInto(QLineEdit *edit, const QString &title, QWidget *parent)
{
    const QString folder = SelectFolder(parent, title, 0, edit->text());
    // An empty result leaves the typed folder as it was.
    if (!folder.isEmpty())
        edit->setText(folder);
}

void ShowChoiceInBold(QRadioButton *button)
{
    QFont font = button->font();
    font.setBold(button->isChecked());
    button->setFont(font);
}

QString FolderHint(const QString &folder)
{
    return WithoutTrailingSeparator(folder);
}

void ShowBackupMessage(const TBackupMessage &message, QWidget *parent)
{
    switch (message.Kind) {
    case TBackupMessage::TKind::None:
        break;
    case TBackupMessage::TKind::Warning:
        ShowNotice(message.Text, QString(), parent);
        break;
    case TBackupMessage::TKind::Error:
        ShowError(message.Text, QString(), parent);
        break;
    }
}
