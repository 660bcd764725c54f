// The voucher types of double entry: named as a new database names them,
// and a file that lacks one that a unit of work writes is told in Slovak;
// single entry has none to lack.
#include "core/rules/FixedVoucherTypes.h"

#include "TestDatabase.h"
#include "db/tables/Accounts.h"

#include <gtest/gtest.h>

TEST(FixedVoucherTypes, NamedAsANewDatabaseNamesThem)
{
    // The schema setup fills VoucherTypes itself, so the names compared below are the ones written
    // into a database when it is created.
    TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
    std::vector<TVoucherTypeRec> types;
    GetVoucherTypes(&types);
    // The exact count guards the loop: with an empty list it would compare nothing and still pass.
    ASSERT_EQ(types.size(), 11u);
    for (const TVoucherTypeRec &type : types)
        EXPECT_EQ(FixedVoucherTypeName(type.VoucherTypeId), type.Name) << type.VoucherTypeId;
    EXPECT_EQ(FixedVoucherTypeName(vtBankIncome), QStringLiteral("Bankový doklad - príjem"));
    EXPECT_EQ(FixedVoucherTypeName(vtOtherReceivable), QStringLiteral("Iná pohľadávka"));
    // -1 and 11 lie just outside the ids in use, and give an empty text rather than a failure.
    EXPECT_EQ(FixedVoucherTypeName(-1), QString());
    EXPECT_EQ(FixedVoucherTypeName(11), QString());
    EXPECT_EQ(MissingVoucherTypeText(TBookkeeping::DoubleEntry, {vtBankIncome, vtBankExpense, vtOtherReceivable}),
              QString());
}

TEST(FixedVoucherTypes, TheFirstTypeAFileLacksIsNamed)
{
    // The order of Needed decides which type is named. In the second row both 1 and 10 are
    // deleted, and 10 is reported because it is asked for first. In the third row the deleted type
    // 1 is not needed, so nothing is reported.
    const struct {
        const char *Deleted;
        std::vector<int32_t> Needed;
        QString Missing;
    } cases[] = {
        {"delete from VoucherTypes where VoucherTypeId = 2",
         {vtBankIncome, vtBankExpense},
         QStringLiteral("V databáze chýba typ dokladu 2 „Bankový doklad - výdavok“.   \r\n\n"
                        "Doklady tohto typu nie je možné vytvoriť.   ")},
        {"delete from VoucherTypes where VoucherTypeId in (1, 10)",
         {vtOtherReceivable, vtBankIncome},
         QStringLiteral("V databáze chýba typ dokladu 10 „Iná pohľadávka“.   \r\n\n"
                        "Doklady tohto typu nie je možné vytvoriť.   ")},
        {"delete from VoucherTypes where VoucherTypeId = 1", {vtBankExpense, vtOtherReceivable}, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Deleted);
        // Each row gets its own database. Sharing one would carry deletions over: type 2, deleted
        // by the first row, is needed by the third.
        TTestDatabase db(TTestDatabase::Schema::DoubleEntry);
        db.Exec(QString::fromLatin1(c.Deleted));
        EXPECT_EQ(MissingVoucherTypeText(TBookkeeping::DoubleEntry, c.Needed), c.Missing);
    }
    // Single entry books without voucher types.
    TTestDatabase db(TTestDatabase::Schema::SingleEntry);
    EXPECT_EQ(MissingVoucherTypeText(TBookkeeping::SingleEntry, {vtBankIncome, vtOtherReceivable}), QString());
}
