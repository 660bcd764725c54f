#pragma once
// The banks the statement import offers, each with its code and its one
// file format, and the file chooser's filter of a format.

#include <QString>
#include <vector>

struct TBankChoice {
    QString Name;
    int Code = 0;
};

// "ČSOB" 5, "OTP Banka" 7, … "Všeobecná úverová banka" 1, in the order shown.
const std::vector<TBankChoice> &BankChoices();
// The format of a bank code: its name and id (the bank's code); an empty
// name for an unknown code.
struct TBankFormat {
    QString Name;
    int Id = 0;
};
TBankFormat BankFormatOf(int bankCode);
// Whether the format's files are read line by line as text.
bool IsTextBankFormat(int formatId);
// The open-file dialog's filter: the format's files (both letter cases),
// then every file.
QString BankFileFilter(int formatId);
