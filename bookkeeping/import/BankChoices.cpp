/*
 * Describes the banks of the statement import, the file format of each and the file chooser's
 * filter. The Code of a chosen bank goes into BankFormatOf, and the Id that comes back drives
 * IsTextBankFormat and BankFileFilter. A new bank therefore needs a row in the list and a case in
 * BankFormatOf, and a case in BankFileFilter too unless its files are CSV.
 */
#include "bookkeeping/import/BankChoices.h"

#include "bookkeeping/bankfiles/BankStatementReaders.h"

const std::vector<TBankChoice> &BankChoices()
{
    // The rows are ordered by name, so a position in the list is not the code: the first row has
    // code 5.
    static const std::vector<TBankChoice> banks{{QStringLiteral("ČSOB"), 5},
                                                {QStringLiteral("OTP Banka"), 7},
                                                {QStringLiteral("Poštová banka"), 8},
                                                {QStringLiteral("Prima banka"), 6},
                                                {QStringLiteral("Slovenská sporiteľňa"), 3},
                                                {QStringLiteral("Tatra banka"), 2},
                                                {QStringLiteral("UniCredit Bank"), 9},
                                                {QStringLiteral("Volksbank"), 4},
                                                {QStringLiteral("Všeobecná úverová banka"), 1}};
    return banks;
}

TBankFormat BankFormatOf(int bankCode)
{
    switch (bankCode) {
    case sfVub:
        return {QStringLiteral("CDF"), 1};
    case sfTatra:
        return {QStringLiteral("XML"), 2};
    case sfSlsp:
        return {QStringLiteral("HB"), 3};
    case sfVolksbank:
        return {QStringLiteral("DLM s oddeľovačom \"|\""), 4};
    case sfCsob:
        return {QStringLiteral("XML"), 5};
    case sfPrima:
        return {QStringLiteral("CSV"), 6};
    case sfOtp:
        return {QStringLiteral("CSV"), 7};
    case sfPostova:
        return {QStringLiteral("TXT"), 8};
    case sfUniCredit:
        return {QStringLiteral("CSV"), 9};
    default:
        // An unknown code yields an empty Name and Id 0.
        return {};
    }
}

bool IsTextBankFormat(int formatId)
{
    // The test excludes the two XML formats, so an unknown id counts as text.
    return formatId != sfTatra && formatId != sfCsob;
}

QString BankFileFilter(int formatId)
{
    QString kind;
    switch (formatId) {
    case sfVub:
        kind = QStringLiteral("CDF");
        break;
    case sfTatra:
    case sfCsob:
        kind = QStringLiteral("XML");
        break;
    case sfSlsp:
        kind = QStringLiteral("HB");
        break;
    case sfVolksbank:
        kind = QStringLiteral("DLM");
        break;
    case sfPostova:
        kind = QStringLiteral("TXT");
        break;
    // Prima banka, OTP Banka and UniCredit Bank land here, and so does an unknown id.
    default:
        kind = QStringLiteral("CSV");
        break;
    }
    const QString lower = kind.toLower();
    // Both letter cases are listed for file systems that tell them apart: XML gives "Súbory XML
    // (*.xml *.XML);;Všetky súbory (*)".
    return QStringLiteral("Súbory %1 (*.%2 *.%1);;Všetky súbory (*)").arg(kind, lower);
}
