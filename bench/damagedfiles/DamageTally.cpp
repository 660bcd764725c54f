/*
 * Judges damaged copies by how they were listed, used and validated, and sums the judgements into
 * counts. TDamageTally::Add passes each copy through the same TDamageCounts::Add for its kind, for
 * its form if it has one, and for the total, so the tables and the total follow one set of rules.
 * Print writes the tables, then takes the goals and its result from the total alone. MissedGoals
 * judges a single copy and keeps nothing; its conditions must stay in step with the counts that
 * Print tests.
 */
#include "bench/damagedfiles/DamageTally.h"

#include <cstdio>

namespace {

bool StoppedInUse(TUse use)
{
    // Failed is left out: a use that ended with an ordinary engine error misses no goal by that
    // alone.
    return use == TUse::Stopped || use == TUse::Hung || use == TUse::Crashed;
}

// The good year was looked at and not listed or opened, or the process
// stopped before it for another reason than the copy's use.
bool GoodYearMissed(const TUseOutcome &use)
{
    return use.Good == TGoodYear::NotListed || use.Good == TGoodYear::NotOpened ||
           (use.Good == TGoodYear::NotReached && use.Use != TUse::Hung && use.Use != TUse::Crashed);
}

} // namespace

QStringList MissedGoals(const TUseOutcome &use, const TValidationOutcome &validation)
{
    // The first three reasons exclude each other, while the later ones are added independently. A
    // copy with page errors whose use crashed before the good year was reached gives two: listed
    // sound with page errors, and stopped in use. The good year adds none, as the crash explains
    // why it was not reached.
    QStringList missed;
    if (use.Use == TUse::ListedRefused)
        missed << QStringLiteral("listed neither sound nor damaged");
    else if (use.Use != TUse::ListedDamaged && validation.Validation == TValidation::PageErrors)
        missed << QStringLiteral("listed sound with page errors");
    else if (use.Use != TUse::ListedDamaged && use.Use != TUse::ListedRefused &&
             validation.Validation != TValidation::Clean)
        missed << QStringLiteral("listed sound, the validation failed");
    if (StoppedInUse(use.Use))
        missed << QStringLiteral("listed sound, then stopped in use");
    if (use.Use == TUse::ReadShort)
        missed << QStringLiteral("listed sound, then read short");
    if (GoodYearMissed(use))
        missed << QStringLiteral("the good year not listed or opened");
    return missed;
}

bool CleanYetBroken(const TUseOutcome &use, const TValidationOutcome &validation)
{
    // Told by exclusion: what remains is ReadShort, Failed, Stopped, Hung and Crashed. A value
    // added to TUse would count as broken here until it is excluded too.
    return validation.Validation == TValidation::Clean && use.Use != TUse::ListedDamaged &&
           use.Use != TUse::ListedRefused && use.Use != TUse::Used;
}

void TDamageCounts::Add(const TUseOutcome &use, const TValidationOutcome &validation)
{
    // The counts split without overlap: Copies is ListedDamaged, ListedRefused and Sound together.
    // Sound is split twice, once by validation (SoundClean, SoundErrors, SoundUnchecked) and once
    // by use (Used to Crashed). Conditions are added as 0 or 1.
    ++Copies;
    const bool clean = validation.Validation == TValidation::Clean;
    ValidationHung += validation.Validation == TValidation::Hung;
    ValidationCrashed += validation.Validation == TValidation::Crashed;
    // The leading colons are needed: inside this method the plain name means the field, which
    // hides the function.
    CleanYetBroken += ::CleanYetBroken(use, validation);
    if (use.Use == TUse::ListedDamaged) {
        ++ListedDamaged;
        DamagedClean += clean;
    } else if (use.Use == TUse::ListedRefused) {
        ++ListedRefused;
    } else {
        ++Sound;
        SoundClean += clean;
        SoundErrors += validation.Validation == TValidation::PageErrors;
        SoundUnchecked += !clean && validation.Validation != TValidation::PageErrors;
        Used += use.Use == TUse::Used;
        ReadShort += use.Use == TUse::ReadShort;
        Failed += use.Use == TUse::Failed;
        Stopped += use.Use == TUse::Stopped;
        Hung += use.Use == TUse::Hung;
        Crashed += use.Use == TUse::Crashed;
    }
    // A copy that hung or crashed before the good year is left out of the ratio. One whose use was
    // Stopped with the good year not reached is counted as checked but not well, so 0 of 1 misses
    // the goal.
    if (use.Good != TGoodYear::NotReached || GoodYearMissed(use)) {
        ++GoodChecked;
        GoodWell += use.Good == TGoodYear::Well;
    }
}

void TDamageTally::Add(const QString &kind, const QString &form, const TUseOutcome &use,
                       const TValidationOutcome &validation)
{
    RowOf(FKinds, kind).Add(use, validation);
    // A message or kind met for the first time starts at zero, as the map creates it.
    ++FMessages[MessageKind(use)][kind];
    // Copies without a form get no row here, so the form rows may add up to fewer copies than the
    // total.
    if (!form.isEmpty())
        RowOf(FForms, form).Add(use, validation);
    FAll.Add(use, validation);
}

TDamageCounts &TDamageTally::RowOf(std::vector<TRow> &rows, const QString &name)
{
    // A linear search keeps the rows in the order their names first came, which is the order
    // printed. The reference given back holds only until another row is added to the same vector.
    for (TRow &row : rows)
        if (row.Name == name)
            return row.Counts;
    rows.push_back({name, {}});
    return rows.back().Counts;
}

void TDamageTally::PrintRows(const char *title, const std::vector<TRow> &rows)
{
    // The two heading lines and the row format below share their column widths and order, so a
    // column changed in one must be changed in all three.
    std::printf(
        "\n%-22s copies | listed  of them | listed  | listed  valid.  page   valid. | used  read  failed stop- hung "
        "crash- | good year\n",
        title);
    std::printf(
        "%-22s        | damaged clean   | refused | sound   clean   errors failed | well  short        ped        "
        "ed     | well of\n",
        "");
    for (const TRow &row : rows) {
        const TDamageCounts &c = row.Counts;
        // Padded by characters, not by the bytes of the UTF-8 name.
        const QString name = row.Name.leftJustified(22);
        std::printf("%s %6d | %7d %7d | %7d | %6d %6d %6d %6d | %5d %5d %6d %5d %4d %6d | %4d/%d\n",
                    name.toUtf8().constData(), c.Copies, c.ListedDamaged, c.DamagedClean, c.ListedRefused, c.Sound,
                    c.SoundClean, c.SoundErrors, c.SoundUnchecked, c.Used, c.ReadShort, c.Failed, c.Stopped, c.Hung,
                    c.Crashed, c.GoodWell, c.GoodChecked);
    }
}

bool TDamageTally::Print() const
{
    // The total is appended to a copy, so that it never becomes a kind of its own in FKinds.
    std::vector<TRow> kinds = FKinds;
    kinds.push_back({QStringLiteral("all"), FAll});
    PrintRows("by kind", kinds);
    if (!FForms.empty())
        PrintRows("by form", FForms);
    std::printf("\nwhat the chooser told, by message (copies: in all, and by kind of damage)\n");
    for (const auto &[message, byKind] : FMessages) {
        // The total of a message is summed from its kinds: 3 copies of one kind and 2 of another
        // print as 5, with both counts in the brackets.
        int all = 0;
        QStringList kinds;
        for (const auto &[kind, count] : byKind) {
            all += count;
            kinds << QStringLiteral("%1 %2").arg(kind).arg(count);
        }
        std::printf("%6d  %s\n        [%s]\n", all, message.toUtf8().constData(),
                    kinds.join(QStringLiteral(", ")).toUtf8().constData());
    }
    const TDamageCounts &c = FAll;
    std::printf("\nthe validation itself hung on %d copies and crashed on %d\n", c.ValidationHung, c.ValidationCrashed);
    std::printf("validated clean, yet failed, read short, stopped, hung or crashed in use: %d\n", c.CleanYetBroken);
    std::printf("listed damaged:                            %5d of %d (%d of them validated clean)\n", c.ListedDamaged,
                c.Copies, c.DamagedClean);
    std::printf("listed neither sound nor damaged:          %5d (goal 0: later, not tried)\n", c.ListedRefused);
    std::printf("listed sound and validated clean:          %5d\n", c.SoundClean);
    std::printf("listed sound with page errors:             %5d (goal 0)\n", c.SoundErrors);
    std::printf("listed sound, the validation failed:       %5d (goal 0)\n", c.SoundUnchecked);
    std::printf("listed sound, then stopped in use:         %5d (goal 0: %d stopped, %d hung, %d crashed)\n",
                c.Stopped + c.Hung + c.Crashed, c.Stopped, c.Hung, c.Crashed);
    std::printf("listed sound, then read short:             %5d (goal 0)\n", c.ReadShort);
    std::printf("the good year listed and opened:           %5d of %d (goal all)\n", c.GoodWell, c.GoodChecked);
    // Failed and CleanYetBroken are printed but do not decide the result. A validation that hung
    // or crashed counts against it only for a copy listed sound, through SoundUnchecked. With no
    // copies added every count is zero and the result is true.
    return c.ListedRefused == 0 && c.SoundErrors == 0 && c.SoundUnchecked == 0 && c.Stopped + c.Hung + c.Crashed == 0 &&
           c.ReadShort == 0 && c.GoodWell == c.GoodChecked;
}
