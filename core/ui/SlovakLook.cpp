#include "core/ui/SlovakLook.h"

#include "core/ui/ListRowStyle.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>
#include <utility>

namespace {

// Texts that Qt's Slovak translation leaves out of one context and holds in
// another: the standard buttons' captions of the platform theme (those of the
// button box) and the file types of the file list (those of the file dialog,
// "Folder").
class TBorrowedContextTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        static const std::pair<const char *, const char *> borrowed[] = {{"QPlatformTheme", "QDialogButtonBox"},
                                                                         {"QAbstractFileIconProvider", "QFileDialog"}};
        for (const auto &[missing, holder] : borrowed)
            if (qstrcmp(context, missing) == 0) {
                const QString text = QCoreApplication::translate(holder, sourceText);
                return text == QLatin1String(sourceText) ? QString() : text;
            }
        return QString();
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
    QApplication::installTranslator(new TBorrowedContextTranslator(&app));
    // Without a desktop that names one, Qt looks only in its own resources
    // and in the empty "hicolor" theme.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &folder : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                           QStandardPaths::LocateDirectory))
        if (!paths.contains(folder))
            paths << folder;
    QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QString::fromLatin1(KIconTheme));
    // Rows that show the names' capitals with their diacritics whole.
    UseListRowStyle(app);
}
