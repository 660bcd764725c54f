#pragma once
// A good bank statement file of every format (Prima banka in each of its five
// variants) with the lines its reader must give, and the temporary folder
// the tests write the files to.

#include "bookkeeping/bankfiles/BankStatementReaders.h"

#include "CoreFixtures.h"
#include "DamagedFiles.h"

#include <QStringList>
#include <QTemporaryDir>
#include <vector>

struct TBankStatementFixture {
    const char *Name;
    int Format;
    TFileForm Form; // how the lines become the file's bytes
    QStringList Lines;
    QStringList Expected; // DescribeBankLine of every line read, in order
};

// The own account that the import gives the readers of Prima banka, OTP
// Banka and Poštová banka.
TOwnAccount FixtureOwnAccount();

std::vector<TBankStatementFixture> BankStatementFixtures();
// The fixture of that name ("VUB", "OTP" ...).
TBankStatementFixture BankStatementFixtureNamed(const char *name);

// "date | account/bank | counter account/bank | cents | VS … | KS … | SS … | note";
// the cents carry " inexact" when the amount is not exactly that many
// hundredths.
QString DescribeBankLine(const TImportBankData &line);

class TStatementFolder {
public:
    // The bytes as a new file of the folder; the file written before is
    // removed (a new file each time: overwriting one makes the file system
    // flush it to the disk).
    QString Write(const QByteArray &bytes);
    // The format's reader over the bytes; the lines read and what it told.
    bool Read(int format, const QByteArray &bytes, TImportBankLines &lines, TBankFileRead *read = nullptr);
    // The same, described.
    bool Read(int format, const QByteArray &bytes, QStringList &described, TBankFileRead *read = nullptr);

private:
    QTemporaryDir FDir;
    QString FLast;
    int FCount = 0;
};
