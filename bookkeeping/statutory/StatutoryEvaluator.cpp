/*
 * Turns the parsed formulas of a statement into values, written into the caller's own rows. Both
 * entry points first set the values still to be computed to NullAmount, then parse and check the
 * formulas before any arithmetic, fill the account rows from the turnovers and let TRowSums
 * resolve the rows that sum other rows. NullAmount is the signal between these steps: a row sum
 * waits while a row it names still holds it. Every definition error goes through Failed, which
 * empties the lists, so callers must test Ok() before they read rows.
 */
#include "bookkeeping/statutory/StatutoryEvaluator.h"

#include "bookkeeping/statutory/StatutoryFormula.h"
#include "db/Nulls.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <initializer_list>

namespace {

// A sum that names a later row needs a further pass. If row 1 sums row 2, row 2 sums row 3 and row
// 3 sums accounts, pass 1 fills row 2, pass 2 fills row 1, and Run returns 2.
constexpr int KMaxSumPasses = 5;

bool IsComputed(double value)
{
    return value != NullAmount;
}

// The parsed formulas of rows, parallel to them; false with the offending
// text in error when one is missing or malformed.
bool ParseRowFormulas(const TLineList &rows, std::vector<TStatutoryFormula> &formulas, QString &error)
{
    // Sized up front so that formulas[i] belongs to rows[i]; the callers index both with one
    // counter.
    formulas.assign(rows.size(), TStatutoryFormula());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].Formula.isEmpty()) {
            // The empty formula cannot serve as the error text, because Ok() reads an empty Error
            // as success.
            error = MissingFormulaText();
            return false;
        }
        if (!ParseStatutoryFormula(rows[i].Formula, formulas[i])) {
            error = rows[i].Formula;
            return false;
        }
    }
    return true;
}

// Where the row sums of one table look up the rows they name.
class TRowSums {
public:
    // named: rows of another table that a sum may name by their netto
    // (when its own table has no row of that number), or null.
    TRowSums(TLineList &rows, const std::vector<TStatutoryFormula> &formulas, bool bothValues, const TLineList *named)
        : FRows(rows), FFormulas(formulas), FBothValues(bothValues), FNamed(named)
    {
        // If a row number repeats, the last row with it wins, since insert replaces the earlier
        // index.
        for (std::size_t i = 0; i < rows.size(); ++i)
            FIndex.insert(rows[i].RowNr, static_cast<int>(i));
        if (named)
            for (std::size_t i = 0; i < named->size(); ++i)
                FNamedIndex.insert((*named)[i].RowNr, static_cast<int>(i));
    }

    // Every term of every sum names another row; else the offending formula.
    bool CheckNames(QString &error) const
    {
        for (std::size_t i = 0; i < FRows.size(); ++i) {
            if (FFormulas[i].SumsAccounts())
                continue;
            for (const TFormulaTerm &term : FFormulas[i].Terms) {
                const int nr = term.RowNr();
                const bool own = FIndex.contains(nr);
                // A row naming itself would wait forever. TrySum dereferences FNamed without a
                // test and relies on this check: with no named table FNamedIndex is empty, so a
                // number outside the own table is refused here.
                if (nr == FRows[i].RowNr || (!own && !FNamedIndex.contains(nr))) {
                    error = FRows[i].Formula;
                    return false;
                }
            }
        }
        return true;
    }

    // The passes the sums took, or 0 when the fifth left rows waiting.
    int Run()
    {
        for (int pass = 1; pass <= KMaxSumPasses; ++pass) {
            bool allDone = true;
            // A row that has to wait does not end the pass, because later rows may still resolve;
            // rows already computed are not summed again.
            for (std::size_t i = 0; i < FRows.size(); ++i)
                if (!FFormulas[i].SumsAccounts() && !IsComputed(FRows[i].Value1) && !TrySum(i))
                    allDone = false;
            if (allDone)
                return pass;
        }
        return 0;
    }

private:
    // The indexes hold positions in these lists, so rows must not be added, removed or reordered
    // between construction and Run.
    TLineList &FRows;
    const std::vector<TStatutoryFormula> &FFormulas;
    bool FBothValues;
    const TLineList *FNamed;
    QHash<int, int> FIndex, FNamedIndex;

    bool TrySum(std::size_t i)
    {
        double sum1 = 0, sum2 = 0;
        for (const TFormulaTerm &term : FFormulas[i].Terms) {
            const int nr = term.RowNr();
            const auto own = FIndex.constFind(nr);
            // The own table takes precedence when both tables have a row of this number.
            const TLineData &row = own != FIndex.cend() ? FRows[*own] : (*FNamed)[FNamedIndex.value(nr)];
            // An asset row named by a liability must have its correction ready too, since its
            // netto is Value1 less Value2.
            const bool both = FBothValues || own == FIndex.cend();
            if (!IsComputed(row.Value1) || (both && !IsComputed(row.Value2)))
                return false;
            if (own == FIndex.cend()) {
                sum1 += term.Sign * AssetNetto(row);
            } else {
                sum1 += term.Sign * row.Value1;
                sum2 += term.Sign * row.Value2;
            }
        }
        // Stored only once every term was ready, so a waiting row keeps NullAmount and never shows
        // a partial sum.
        FRows[i].Value1 = sum1;
        if (FBothValues)
            FRows[i].Value2 = sum2;
        return true;
    }
};

enum class TBalanceSide { Asset, Correction, Liability };

// The account prefixes that a formula of each side names.
QSet<QString> AccountPrefixes(const std::vector<TStatutoryFormula> &formulas)
{
    QSet<QString> prefixes;
    // Row sums are left out, as their terms are row numbers that could be mistaken for account
    // prefixes. The texts are later matched whole: 22 on one side and 221 on the other are not
    // shared.
    for (const TStatutoryFormula &f : formulas)
        if (f.SumsAccounts())
            for (const TFormulaTerm &term : f.Terms)
                prefixes.insert(term.Text);
    return prefixes;
}

double BalanceSheetSum(const TStatutoryFormula &formula, TBalanceSide side, const TAccountTurnovers &turnovers,
                       const QSet<QString> &twoSided)
{
    double sum = 0;
    for (const TFormulaTerm &term : formula.Terms) {
        const TTurnover t = turnovers.OfPrefix(term.Text);
        double value = side == TBalanceSide::Asset ? t.Debit - t.Credit : t.Credit - t.Debit;
        // A shared prefix with debit 100 and credit 300 gives max(0, -200) = 0 as an asset and 200
        // as a liability. The limit applies before the sign, so a subtracted term with a negative
        // balance changes nothing instead of raising the sum.
        if (formula.Clip || (side != TBalanceSide::Correction && twoSided.contains(term.Text)))
            value = std::max(0.0, value);
        sum += term.Sign * value;
    }
    return sum;
}

template <class TResult> TResult Failed(TResult result, const QString &error, std::initializer_list<TLineList *> lists)
{
    // Copied before the lists are cleared, because error may refer to a formula text inside one of
    // their rows.
    result.Error = error;
    for (TLineList *list : lists)
        list->clear();
    return result;
}

} // namespace

TBalanceSheetEvaluation EvaluateBalanceSheet(TLineList &assets, TLineList &liabilities,
                                             const TAccountTurnovers &turnovers, bool namesAssetNetto)
{
    TBalanceSheetEvaluation result;
    for (TLineData &row : assets) {
        row.Value1 = row.Value2 = NullAmount;
        row.Value4 = 0;
    }
    for (TLineData &row : liabilities) {
        row.Value1 = NullAmount;
        // Only Value1 of a liability is computed, so Value2 starts at 0 rather than as a value to
        // wait for.
        row.Value2 = row.Value4 = 0;
    }
    std::vector<TStatutoryFormula> assetFormulas, liabilityFormulas;
    std::vector<TStatutoryFormula> corrections(assets.size());
    QString error;
    if (!ParseRowFormulas(assets, assetFormulas, error))
        return Failed(result, error, {&assets, &liabilities});
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const QString &text = assets[i].CorrectionFormula;
        // A correction may be absent, but a given one must sum accounts, since it is evaluated
        // with the account rows, before any row sum exists.
        if (!text.isEmpty() && (!ParseStatutoryFormula(text, corrections[i]) || !corrections[i].SumsAccounts()))
            return Failed(result, text, {&assets, &liabilities});
    }
    if (!ParseRowFormulas(liabilities, liabilityFormulas, error))
        return Failed(result, error, {&assets, &liabilities});

    TRowSums assetSums(assets, assetFormulas, true, nullptr);
    TRowSums liabilitySums(liabilities, liabilityFormulas, false, namesAssetNetto ? &assets : nullptr);
    if (!assetSums.CheckNames(error) || !liabilitySums.CheckNames(error))
        return Failed(result, error, {&assets, &liabilities});

    const QSet<QString> twoSided = AccountPrefixes(assetFormulas) & AccountPrefixes(liabilityFormulas);
    for (std::size_t i = 0; i < assets.size(); ++i) {
        if (!assetFormulas[i].SumsAccounts())
            continue;
        assets[i].Value1 = BalanceSheetSum(assetFormulas[i], TBalanceSide::Asset, turnovers, twoSided);
        assets[i].Value2 = assets[i].CorrectionFormula.isEmpty()
                               ? 0
                               : BalanceSheetSum(corrections[i], TBalanceSide::Correction, turnovers, twoSided);
    }
    for (std::size_t i = 0; i < liabilities.size(); ++i)
        if (liabilityFormulas[i].SumsAccounts())
            liabilities[i].Value1 = BalanceSheetSum(liabilityFormulas[i], TBalanceSide::Liability, turnovers, twoSided);

    // Assets run first because a liability sum may need the netto of an asset row. If they fail,
    // LiabilityPasses keeps its 0.
    result.AssetPasses = assetSums.Run();
    if (result.AssetPasses > 0)
        result.LiabilityPasses = liabilitySums.Run();
    if (result.AssetPasses == 0 || result.LiabilityPasses == 0)
        return Failed(result, CyclicFormulasText(), {&assets, &liabilities});
    return result;
}

TEvaluation EvaluateProfitAndLoss(TLineList &rows, const TAccountTurnovers &turnovers)
{
    TEvaluation result;
    for (TLineData &row : rows) {
        row.Value1 = row.Value2 = NullAmount;
        row.Value4 = 0;
    }
    std::vector<TStatutoryFormula> formulas;
    QString error;
    if (!ParseRowFormulas(rows, formulas, error))
        return Failed(result, error, {&rows});
    // Account terms with a minus are refused here; row sums may still subtract.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (formulas[i].SumsAccounts())
            for (const TFormulaTerm &term : formulas[i].Terms)
                if (term.Sign < 0)
                    return Failed(result, rows[i].Formula, {&rows});
    TRowSums sums(rows, formulas, true, nullptr);
    if (!sums.CheckNames(error))
        return Failed(result, error, {&rows});

    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!formulas[i].SumsAccounts())
            continue;
        double values[2] = {0, 0}; // untaxed, taxable
        for (const TFormulaTerm &term : formulas[i].Terms) {
            // The direction is chosen for each term, not for the row: with debit 30 and credit
            // 100, a term starting with 6 adds 70 and any other adds -70.
            const bool revenue = term.Text.startsWith(QLatin1Char('6'));
            for (int taxable = 0; taxable < 2; ++taxable) {
                const TTurnover t = turnovers.OfPrefix(term.Text, taxable == 1);
                values[taxable] += revenue ? t.Credit - t.Debit : t.Debit - t.Credit;
            }
        }
        rows[i].Value1 = values[0];
        rows[i].Value2 = values[1];
    }
    // The account rows must hold their values by now, because Run fills only row sums and would
    // wait for them in vain.
    result.Passes = sums.Run();
    if (result.Passes == 0)
        return Failed(result, CyclicFormulasText(), {&rows});
    return result;
}
