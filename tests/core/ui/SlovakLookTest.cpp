// Qt's own texts in Slovak, Slovak numbers in Qt's widgets and the theme's
// icons, whatever the process locale.
#include "core/ui/SlovakLook.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(SlovakLook, QtSpeaksSlovakAndFindsItsIcons)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));

    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušiť"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Otvoriť"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Hľadať v:"));
    QDoubleSpinBox spin;
    spin.setDecimals(2);
    spin.setValue(68.5);
    EXPECT_EQ(spin.text(), QStringLiteral("68,50"));
    for (const char *name : {"go-home", "document-new", "edit-delete", "document-print", "document-print-preview"})
        EXPECT_FALSE(QIcon::fromTheme(QString::fromLatin1(name)).isNull()) << name;
    QLocale::setDefault(before);
}
