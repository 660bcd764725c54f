#pragma once
// How a database error reaches the user.

#include <QString>

class QWidget;
class TDbError;

// Shows the error as the agendas do: a known unique rule under "Zápis
// zamietnutý", a known reference under "Vymazanie zamietnuté", anything else
// under "Informácia" in Slovak (DbErrorText), with the engine's own text as
// the box's detail.
void ShowDbError(const TDbError &error, const QString &subject = QString(), QWidget *parent = nullptr);
