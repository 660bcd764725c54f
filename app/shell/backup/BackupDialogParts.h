#pragma once
// What the backup and the restore dialog share: the folder edit and its
// browser, radio buttons whose caption is bold while chosen, and the boxes
// of what a backup step reports.

#include "core/rules/backup/BackupMessage.h"
#include "core/ui/FolderPicker.h" // the folder edit and its browser

#include <QString>

class QRadioButton;
class QWidget;

// The widget, named (its objectName).
template <class T> T *Named(T *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The button's caption is bold exactly while it is chosen.
void ShowChoiceInBold(QRadioButton *button);

// The folder of ArchiveDir as its hint shows it: without the trailing separator.
QString FolderHint(const QString &folder);

// Shows the message: a warning ("Upozornenie") or an error ("Chyba").
void ShowBackupMessage(const TBackupMessage &message, QWidget *parent);
