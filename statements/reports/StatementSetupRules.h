#pragma once
// What shapes the printed statement of an owner ("Nastavenie vzhľadu
// Vyúčtovania"): the comments of its two pages, what its second page
// shows, and the display scale of each page. Read from the program-wide
// settings, checked, and written whole in the caller's unit of work.

#include "core/base/FieldRef.h"

#include <QString>

class TTransaction;
struct TDbSettings;

// The scale a page prints at when it is not changed, and the range and step
// of a changed one.
inline constexpr int KUnscaled = 100, KMinScale = 70, KMaxScale = 90, KScaleStep = 5;

struct TStatementSetup {
    bool CommentVisible = false;
    QString Comment;
    bool Comment2Visible = false;
    QString Comment2;
    bool MeasurementsVisible = true;
    bool ConsumptionsVisible = true;
    bool RenFundVisible = true;
    int ScalePage1 = KUnscaled;
    int ScalePage2 = KUnscaled;
};

TStatementSetup StatementSetupOf(const TDbSettings &settings);
void ApplyStatementSetup(const TStatementSetup &setup, TDbSettings &settings);

// A stored scale as its controls show it: changed (any value but 100), and
// the value within 70..90 (90 for an unchanged one).
struct TShownScale {
    bool Changed = false;
    int Value = KMaxScale;
};
TShownScale ShownScale(int stored);
// What a page's controls store: the value when changed, else 100.
int StoredScale(bool changed, int value);

// A comment with a character the database cannot store is refused on its
// field (&TStatementSetup::Comment or Comment2).
TCheckResult CheckStatementSetup(const TStatementSetup &setup);
// Writes every key of the statement's look.
void WriteStatementSetup(TTransaction &tx, const TStatementSetup &setup);
