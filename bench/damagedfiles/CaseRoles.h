#pragma once
// The two processes of one damaged copy, started by the tool in its roles
// (tests/support/ChildRole.h).
//
// The program's (KUseRole FOLDER): the damaged year lies beside a good one;
// the folder is listed as the chooser lists it, and a copy listed sound is
// used as the program uses a year: opened (its trial ran in the listing),
// read as the screens read it (ReadWholeDatabase), written once and
// closed. Then the good year is listed and opened again by the same
// process, whose engine met the damage.
//
// The validation's (KValidationRole FILE): the engine's own validation of a
// fresh copy (ValidateDatabaseFile).
//
// The listing of the damaged year says the cause the chooser gives it, as
// the user reads it, after its first word.
//
// Each prints a line a step as the step ends (CaseWords), so that the tool
// tells the step at which a process hung or crashed (CaseOutcome.h). A use
// prints the counts of what it read (TWholeDatabaseRead's, in their order),
// which the tool holds against those of the undamaged year.

#include <QString>

inline const QString KGoodYear = QStringLiteral("Dom.d25");
inline const QString KDamagedYear = QStringLiteral("Dom.d26");

inline const QString KUseRole = QStringLiteral("damaged-use");
inline const QString KValidationRole = QStringLiteral("damaged-validation");

// The first word of each line the roles print; the engine's words follow
// where there are any, on the same line.
namespace CaseWords {
inline const QString ListedSound = QStringLiteral("listed-sound");
inline const QString ListedDamaged = QStringLiteral("listed-damaged");
// Neither sound nor damaged: a cause outside the file, or not tried.
inline const QString ListedRefused = QStringLiteral("listed-refused");
inline const QString GoodListed = QStringLiteral("good-listed");
inline const QString GoodNotListed = QStringLiteral("good-not-listed");
inline const QString Used = QStringLiteral("used");
inline const QString Failed = QStringLiteral("failed");
inline const QString GoodOpened = QStringLiteral("good-opened");
inline const QString GoodNotOpened = QStringLiteral("good-not-opened");
inline const QString Validated = QStringLiteral("validated");
inline const QString Refused = QStringLiteral("refused");
} // namespace CaseWords
