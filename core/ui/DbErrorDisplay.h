#pragma once
// How a database error reaches the user.

#include <QString>

class TDbError;

// Shows the error as the agendas do: a known unique rule under "Zápis
// zamietnutý", a known reference under "Vymazanie zamietnuté", anything else
// as the engine's text under "Informácia".
void ShowDbError(const TDbError &error, const QString &subject = QString());
