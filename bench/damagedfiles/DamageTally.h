#pragma once
// The counts of the damaged copies, by the kind of damage, by the form of
// the deep damages and in all, against the goals: a copy the chooser lists
// sound is one the engine's validation finds clean, and one that neither
// hangs, crashes nor stops the engine when it is used; the good year beside
// it is always listed and opened. A copy listed sound reads whole, too: one
// that read less than the undamaged year, without an error, showed the user
// a year with records missing. A copy is never listed neither sound nor
// damaged (a cause outside it, asked to be tried later, or not tried): the
// copies have none. What the chooser told of each copy is counted by its
// kind of message.

#include "bench/damagedfiles/CaseOutcome.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

// The goals a copy missed, in words; empty when it missed none.
QStringList MissedGoals(const TUseOutcome &use, const TValidationOutcome &validation);
// Validated clean, yet it failed, read short, stopped, hung or crashed in
// use: a damage the validation alone lets through.
bool CleanYetBroken(const TUseOutcome &use, const TValidationOutcome &validation);

struct TDamageCounts {
    int Copies = 0;
    int ListedDamaged = 0;
    int ListedRefused = 0; // goal 0
    int DamagedClean = 0;  // listed damaged, validated clean
    int Sound = 0;
    int SoundClean = 0;
    int SoundErrors = 0;    // goal 0
    int SoundUnchecked = 0; // the validation refused it, hung or crashed: goal 0
    int Used = 0;
    int ReadShort = 0; // goal 0
    int Failed = 0;
    int Stopped = 0; // goal 0, with Hung and Crashed
    int Hung = 0;
    int Crashed = 0;
    int GoodChecked = 0;
    int GoodWell = 0; // goal GoodChecked
    int ValidationHung = 0;
    int ValidationCrashed = 0;
    int CleanYetBroken = 0; // CleanYetBroken()

    void Add(const TUseOutcome &use, const TValidationOutcome &validation);
};

class TDamageTally {
public:
    void Add(const QString &kind, const QString &form, const TUseOutcome &use, const TValidationOutcome &validation);
    // The tables and the goals; true when every goal was met.
    bool Print() const;

private:
    struct TRow {
        QString Name;
        TDamageCounts Counts;
    };
    static TDamageCounts &RowOf(std::vector<TRow> &rows, const QString &name);
    static void PrintRows(const char *title, const std::vector<TRow> &rows);

    // The copies told each kind of message, by the kind of damage.
    std::map<QString, std::map<QString, int>> FMessages;
    std::vector<TRow> FKinds;
    std::vector<TRow> FForms;
    TDamageCounts FAll;
};
