#pragma once
// What the engine's words of a file it refused tell of the damage, in
// Slovak, after "Poškodený súbor databázy „…“: ": the user reads the cause
// in his language; the engine's words stay the detail of the message.

#include <QString>

// "súbor je kratší, než udávajú jeho stránky (koniec súboru chýba)." …;
// empty for words that name no damage of the file.
QString EngineDamageHow(const QString &engineText);
