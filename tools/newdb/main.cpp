// habitra-newdb [--double-entry] [--fixture v3|v10] FILE
// Makes a database file of the current version (single entry unless
// --double-entry), or one of the old-version fixtures of the upgrade chain.
// The year of the file comes from its extension (.d26 is 2026); a folder of
// the file's name that does not exist yet is made.

#include "db/DbError.h"
#include "db/schema/NewDatabase.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Vytvorí novú databázu Habitra."));
    parser.addHelpOption();
    const QCommandLineOption doubleEntry(QStringLiteral("double-entry"),
                                         QStringLiteral("Podvojné účtovníctvo (inak jednoduché)."));
    const QCommandLineOption fixture(QStringLiteral("fixture"),
                                     QStringLiteral("Stará verzia s ukážkovým obsahom: v3 alebo v10."),
                                     QStringLiteral("verzia"));
    parser.addOption(doubleEntry);
    parser.addOption(fixture);
    parser.addPositionalArgument(QStringLiteral("súbor"), QStringLiteral("Súbor databázy, napr. Data/Dom.d26."));
    parser.process(app);

    QTextStream err(stderr);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1) {
        err << QStringLiteral("Zadajte práve jeden súbor databázy.\n") << parser.helpText();
        return 2;
    }
    TNewDbFixture kind = TNewDbFixture::None;
    TBookkeeping mode = parser.isSet(doubleEntry) ? TBookkeeping::DoubleEntry : TBookkeeping::SingleEntry;
    if (parser.isSet(fixture)) {
        const QString value = parser.value(fixture).toLower();
        if (value == QStringLiteral("v3")) {
            kind = TNewDbFixture::V3;
        } else if (value == QStringLiteral("v10")) {
            kind = TNewDbFixture::V10;
            mode = TBookkeeping::DoubleEntry;
        } else {
            err << QStringLiteral("Neznáma verzia %1: povolené sú v3 a v10.\n").arg(value);
            return 2;
        }
    }
    try {
        MakeNewDatabase(files.first(), mode, kind);
    } catch (const TDbError &e) {
        err << e.Text() << '\n';
        return 1;
    }
    return 0;
}
