#include "core/ui/SlovakLook.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace {

// The standard buttons take their captions from the platform theme's
// context, which Qt's Slovak translation leaves out; the button box's own
// context holds the same captions translated.
class TStandardButtonTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(context, "QPlatformTheme") != 0)
            return QString();
        const QString text = QCoreApplication::translate("QDialogButtonBox", sourceText);
        return text == QLatin1String(sourceText) ? QString() : text;
    }
};

} // namespace

void ApplySlovakLook(QApplication &app)
{
    const QLocale slovak(QLocale::Slovak, QLocale::Slovakia);
    QLocale::setDefault(slovak);
    // Qt's translations of its own texts (file dialog, standard buttons).
    auto *translator = new QTranslator(&app);
    if (translator->load(slovak, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;
    QApplication::installTranslator(new TStandardButtonTranslator(&app));
    // Without a desktop that names one, Qt looks only in its own resources
    // and in the empty "hicolor" theme.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &folder :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory))
        if (!paths.contains(folder))
            paths << folder;
    QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(KIconTheme));
}
