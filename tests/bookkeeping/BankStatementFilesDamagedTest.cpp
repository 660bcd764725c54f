// Damaged copies of the good file of every format (cut short, bytes
// changed, lines doubled, huge lines and fields, the wrong encoding,
// separators lost): each is read whole or refused at one of its lines,
// never half and never with a crash; a copy cut inside its last line is
// read only with that line told.
#include "BankStatementFixtures.h"

#include "bookkeeping/import/BankChoices.h"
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
            TBankFileRead told;
            if (folder.Read(fixture.Format, bytes, lines, &told)) {
                ++read;
                EXPECT_LE(static_cast<int>(lines.size()), fileLines);
                // A copy cut inside its last line is read only with that
                // line told.
                const bool unended = IsTextBankFormat(fixture.Format) && !bytes.isEmpty() && !bytes.endsWith('\n') &&
                                     !bytes.endsWith('\r');
                EXPECT_EQ(told.Unended.Number, unended ? fileLines : 0);
                for (const TImportBankData &line : lines) {
                    EXPECT_GE(line.EntryDate, EncodeDate(1900, 1, 1));
                    EXPECT_EQ(line.Amount, CentsToAmount(std::llround(line.Amount * 100)));
                    EXPECT_LE(line.ConstSymbol.size(), KBankSymbolWidth);
                    EXPECT_LE(line.SpecSymbol.size(), KBankSymbolWidth);
                    EXPECT_EQ(line.BankAccountId, 0);
                }
            } else {
                ++refused;
                EXPECT_GE(told.StopLine, 1);
                EXPECT_LE(told.StopLine, fileLines);
            }
        }
        RecordProperty(std::string(fixture.Name) + "_read", read);
        RecordProperty(std::string(fixture.Name) + "_refused", refused);
        EXPECT_GT(read, 0);
        EXPECT_GT(refused, 50);
    }
}

// A DEL in any line, a line in the other encoding of a text format, a byte
// that is no UTF-8 in a UTF-8 file: never read.
TEST(BankStatementFilesDamaged, ControlCharactersAndMixedEncodingsAreRefused)
{
    TStatementFolder folder;
    for (const TBankStatementFixture &fixture : BankStatementFixtures()) {
        SCOPED_TRACE(fixture.Name);
        const std::vector<QByteArray> refused =
            RefusedCopies(fixture.Lines, fixture.Form,
                          IsTextBankFormat(fixture.Format) ? TEncodingOfFile::Decided : TEncodingOfFile::Declared);
        ASSERT_GE(refused.size(), static_cast<size_t>(fixture.Lines.size()));
        for (size_t i = 0; i < refused.size(); ++i) {
            SCOPED_TRACE(i);
            TImportBankLines lines;
            TBankFileRead told;
            EXPECT_FALSE(folder.Read(fixture.Format, refused[i], lines, &told));
            EXPECT_GE(told.StopLine, 1);
        }
    }
}
