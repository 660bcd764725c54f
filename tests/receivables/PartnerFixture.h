#pragma once
// The open database of the agendas' tests with partners, the association in
// Žilina, and second databases beside it to import partners from.

#include "core/base/ProgramVersion.h"
#include "core/state/OpenedDatabase.h"
#include "db/Nulls.h"
#include "db/SqlQuery.h"
#include "db/tables/Partners.h"
#include "db/tables/Receivables.h"
#include "receivables/partners/PartnerImport.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/SchemaFile.h"

#include <QDir>
#include <vector>

// A partner as the tests write it: a name, an IČO and a town.
inline TPartnerRec APartnerRec(const QString &name, const QString &ico = QString(), const QString &city = QString())
{
    TPartnerRec partner;
    partner.PartnerId = -1;
    partner.Name = name;
    partner.ICO = ico;
    partner.City = city;
    return partner;
}

inline std::vector<TPartnerRec> StoredPartners()
{
    std::vector<TPartnerRec> partners;
    GetPartners(&partners);
    return partners;
}

// A receivable of 100,00 issued to the partner, stored in the table of the
// bookkeeping mode.
inline void StoreReceivableOf(int32_t partnerId, bool singleEntry)
{
    TReceivableRec receivable;
    receivable.ReceivableId = -1;
    receivable.VoucherTypeId = singleEntry ? 0 : 9; // double entry: an issued invoice
    receivable.PartnerId = partnerId;
    receivable.OwnerId = -1;
    receivable.InvoiceNr = QStringLiteral("110001");
    receivable.VoucherNr = 110001;
    receivable.IssueDate = EncodeDate(2011, 4, 1);
    receivable.MaturityDate = EncodeDate(2011, 4, 30);
    receivable.PurposeId = -1;
    receivable.FromPeriod = EncodeDate(2011, 4, 1);
    receivable.Payment = 100;
    receivable.Description = QStringLiteral("Nájom kočikárne");
    receivable.ReminderId = -1;
    receivable.PenaltyId = -1;
    if (singleEntry)
        InsertReceivable(TCommitted(), receivable);
    else
        InsertDReceivable(TCommitted(), receivable);
}

// Answers the comparisons of an import in turn and remembers them as
// "existing name/imported IČO".
struct TScriptedAnswers {
    std::vector<TDuplicateAnswer> Answers;
    QStringList Asked;

    TAskDuplicate Ask()
    {
        return [this](const TPartnerRec &existing, const TPartnerRec &imported) {
            EXPECT_EQ(existing.Name, imported.Name);
            Asked << existing.Name + QLatin1Char('/') + imported.ICO;
            EXPECT_FALSE(Answers.empty()) << "asked once too often";
            if (Answers.empty())
                return TDuplicateAnswer{};
            const TDuplicateAnswer answer = Answers.front();
            Answers.erase(Answers.begin());
            return answer;
        };
    }
};

class TPartnerTest : public TAgendaTest {
protected:
    void SetUp() override
    {
        TAgendaTest::SetUp();
        FocGlobals.FocCity = QStringLiteral("Žilina");
        FocGlobals.FocZip = QStringLiteral("01001");
    }
    void TearDown() override
    {
        FocGlobals = {};
        TAgendaTest::TearDown();
    }

    // The partner stored in the open database (its id written back).
    static TPartnerRec StorePartner(TPartnerRec partner)
    {
        InsertPartner(TCommitted(), partner);
        return partner;
    }

    // A single-entry database named fileName beside the open one, of the
    // association name, holding the partners, its MinProgVersion set to
    // minProgVersion (NullInt: none stored). Its path.
    QString SourceDatabase(const QString &fileName, const std::vector<TPartnerRec> &partners,
                           int minProgVersion = ProgVersion, const QString &name = QStringLiteral("SVB Brezová"))
    {
        const QString path = QDir(Db->Folder()).filePath(fileName);
        CopySchemaDatabase(TTestDatabase::Schema::SingleEntry, path);
        TdmDBGlobal &dm = Db->Dm();
        dm.SetImportDatabaseName(path);
        EXPECT_TRUE(dm.ConnectImport()) << dm.LastConnectError().toStdString();
        for (TPartnerRec partner : partners)
            InsertPartner(TCommitted(&dm.Import()), partner);
        const auto exec = [&](const QString &sql, const TParams &params) {
            TCommitted tx(&dm.Import());
            TSqlQuery(tx).Exec(sql, params);
        };
        exec(QStringLiteral("update Foc set Name = :N"), {{QStringLiteral("N"), name}});
        exec(QStringLiteral("delete from SysData where KeyName = 'MinProgVersion'"), {});
        if (minProgVersion != NullInt)
            exec(QStringLiteral("insert into SysData (KeyName, Data) values ('MinProgVersion', :V)"),
                 {{QStringLiteral("V"), QString::number(minProgVersion)}});
        dm.DisconnectImport();
        return path;
    }
};
