#pragma once
// The SIPO overpayments export without widgets: the statements' overpayments
// returned through the SIPO collection, one "IS" line per ownership with an
// EČP whose statement (its first in the list, a stored one) has a positive
// difference; the line collects minus that difference in the month after the
// month of writing. An overpayment without an EČP is left out.

#include "core/rules/sipo/IpzFile.h"
#include "core/rules/sipo/IpzPayers.h"
#include "db/tables/Statements.h"

// What the statements tab gives the export.
struct TSipoOverpaymentLists : TIpzHouse {
    TStatementList Statements;
};

// The lists as the database holds them now.
TSipoOverpaymentLists ReadSipoOverpaymentLists();

struct TSipoOverpaymentTotals {
    int Count = 0;
    int64_t Cents = 0; // negative: money returned
};

TSipoOverpaymentTotals SipoOverpaymentTotals(const TSipoOverpaymentLists &lists);

TIpzFile SipoOverpaymentsFile(const TSipoOverpaymentLists &lists, const QString &ecf, const QString &ecs,
                              const QDate &written);
