#pragma once
// The program's look for one test, as the program starts: Qt in Slovak and
// the icons of the installed theme on the tool bars (they take room the
// captions alone do not). The default locale and the icon theme come back
// after the test.
//
//   const TProgramLook look;
//   TdlgPurposes dialog(mode); // its actions carry the theme's icons

#include "core/ui/SlovakLook.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

class TProgramLook {
public:
    TProgramLook() { ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance())); }
    ~TProgramLook()
    {
        QLocale::setDefault(FLocale);
        QIcon::setThemeName(FTheme);
    }
    TProgramLook(const TProgramLook &) = delete;
    TProgramLook &operator=(const TProgramLook &) = delete;

private:
    const QLocale FLocale;
    const QString FTheme = QIcon::themeName();
};
