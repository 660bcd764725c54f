// Damaged copies of the good file of every format (cut short, bytes
// changed, lines doubled, huge lines and fields, the wrong encoding,
// separators lost): each is read whole or refused at one of its lines,
// never half and never with a crash.
#include "BankStatementFixtures.h"

#include "core/base/AmountCents.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(BankStatementFilesDamaged, EveryCopyIsReadWholeOrRefused)
{
    TStatementFolder folder;
    unsigned randomStart = 20130305;
    for (const TBankStatementFixture &fixture : BankStatementFixtures()) {
        SCOPED_TRACE(fixture.Name);
        const std::vector<QByteArray> damaged = DamagedCopies(fixture.Lines, randomStart++, fixture.Form);
        ASSERT_GE(damaged.size(), 200u);
        int read = 0, refused = 0;
        for (size_t i = 0; i < damaged.size(); ++i) {
            SCOPED_TRACE(i);
            const QByteArray &bytes = damaged[i];
            const int fileLines = static_cast<int>(bytes.count('\n')) + 1;
            TImportBankLines lines;
            int stopLine = 0;
            if (folder.Read(fixture.Format, bytes, lines, &stopLine)) {
                ++read;
                EXPECT_LE(static_cast<int>(lines.size()), fileLines);
                for (const TImportBankData &line : lines) {
                    EXPECT_GE(line.EntryDate, EncodeDate(1900, 1, 1));
                    EXPECT_EQ(line.Amount, CentsToAmount(std::llround(line.Amount * 100)));
                    EXPECT_LE(line.ConstSymbol.size(), KBankSymbolWidth);
                    EXPECT_LE(line.SpecSymbol.size(), KBankSymbolWidth);
                    EXPECT_EQ(line.BankAccountId, 0);
                }
            } else {
                ++refused;
                EXPECT_GE(stopLine, 1);
                EXPECT_LE(stopLine, fileLines);
            }
        }
        RecordProperty(std::string(fixture.Name) + "_read", read);
        RecordProperty(std::string(fixture.Name) + "_refused", refused);
        EXPECT_GT(read, 0);
        EXPECT_GT(refused, 50);
    }
}
