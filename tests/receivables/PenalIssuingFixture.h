/*
 * Sets up a test database with settings, an entrance, one owner and the service that fees and
 * penalties are posted to, then drives penalization sessions against it. A derived class supplies
 * the bookkeeping mode, which selects the schema, the tables and the insert functions. Tests write
 * payments, compute a session to a date, issue documents through it and compare the stored rows as
 * texts. Each computation creates a new session that reads the database again, so rows written
 * before it are taken into account.
 */
#pragma once
// A house of the year 2011 with one ownership owing its advances of 100,00
// due on the 15th, penalized 0,1 % a day; reminder fees of 5,00, none and
// 10,00 posted (like penalties) to the administration; in either
// bookkeeping mode. Rows of the database read back as texts.

#include "core/state/DbSettings.h"
#include "db/SqlQuery.h"
#include "db/tables/Accounts.h"
#include "db/tables/AdvancePlans.h"
#include "db/tables/BookEntries.h"
#include "receivables/penalization/PenalizationSession.h"
#include "receivables/penalization/engine/PenalSettings.h"
#include "receivables/penalization/listing/PenalListing.h"
#include "tests/support/AgendaFixture.h"
#include "tests/support/Dates.h"
#include "tests/support/ServiceRows.h"

#include <QDate>
#include <QSqlRecord>
#include <QStringList>

class TPenalIssuingTest : public TAgendaTest {
protected:
    // Chosen by the derived test and asked again wherever the two modes differ, so it must give
    // the same answer throughout a test.
    virtual bool SingleEntry() const = 0;
    TTestDatabase::Schema DbSchema() const override
    {
        return SingleEntry() ? TTestDatabase::Schema::SingleEntry : TTestDatabase::Schema::DoubleEntry;
    }

    void SetUp() override
    {
        // The base comes first because the next line already uses the database it provides.
        TAgendaTest::SetUp();
        LoadDbSettings(Db->Dm(), DbSettings, true);
        DbSettings.Penal_AdvPenaltyMethod = KMethodPercent;
        // In these units 100 means 0,1 %, so a debt of 100,00 costs 0,10 a day.
        DbSettings.Penal_AdvRate = 100;
        DbSettings.Penal_AdvPeriodicity = KDaily;
        DbSettings.Penal_AdvMaturityShift = KShiftToleratedDays;
        DbSettings.Penal_AdvToleratedDays = 0;
        DbSettings.Penal_MinPenalty = 0;
        DbSettings.Penal_MinDebt = 0;
        // Fees are set in hundredths: 500 becomes a receivable of 5,00 and 1000 one of 10,00.
        DbSettings.Reminder1_Fee = 500;
        DbSettings.Reminder2_Fee = 0;
        DbSettings.Reminder3_Fee = 1000;
        // Must precede the owner, whose flat is created in this entrance.
        Entrance = AnEntry(QStringLiteral("Lipová 12"));
        Owner = AddOwner(QStringLiteral("1"), QStringLiteral("Horváth"), QStringLiteral("1107"));
        TAdvPlanMaturityRec rule;
        rule.FromDate = D(2011, 1, 1);
        rule.MaturityDay = 15;
        // Due in the month the advance is for: the one for March falls due on 15 March.
        rule.InMonth = true;
        InsertAdvPlanMaturity(TCommitted(), rule);
        const TServiceRec admin = AService(3, QStringLiteral("Správa"), 1);
        ServiceId = admin.ServiceId;
        // Double entry also needs a purpose for the posted receivables, linked to the service. The
        // purpose is inserted first because the link takes its id.
        if (!SingleEntry()) {
            TPurposeRec item;
            item.PurposeId = NullId;
            item.VoucherTypeId = 10;
            item.Name = QStringLiteral("Penále a poplatky");
            item.Sequence = 50;
            InsertDPurpose(TCommitted(), item);
            TPurposeServiceRec link{NullId, item.PurposeId, admin.ServiceId, NullId};
            InsertPurposeService(TCommitted(), link);
            DbSettings.ReminderFee_PurposeId = DbSettings.Penalty_PurposeId = item.PurposeId;
        }
        DbSettings.ReminderFee_ServiceId = DbSettings.Penalty_ServiceId = ServiceId;
    }
    void TearDown() override
    {
        // The session goes while the database is still open, and the global settings return to
        // their defaults so that the values set here don't reach the next test.
        Session.reset();
        DbSettings = TDbSettings{};
        TAgendaTest::TearDown();
    }

    // An ownership of a new flat from 2011 with its plan of 100,00 a month.
    TOwnerRec AddOwner(const QString &flat, const QString &name, const QString &varSymbol)
    {
        const TRoomRec room = ARoom(Entrance.EntryId, flat);
        TOwnerRec o;
        o.PersonId = APerson(name, QStringLiteral("Peter")).PersonId;
        o.RoomId = room.RoomId;
        o.FromDate = D(2011, 1, 1);
        o.ToDate = NullDate;
        o.VarSymbol = varSymbol;
        // The insert comes before the plan, which needs the id of the stored owner.
        InsertOwner(TCommitted(), o);
        TAdvancePlanRec plan;
        plan.OwnerId = o.OwnerId;
        plan.FromDate = D(2011, 1, 1);
        plan.Payment = 100;
        InsertAdvancePlan(TCommitted(), plan);
        return o;
    }

    // A payment of the cash desk: an advance (receivableId -1) or of a receivable.
    void Pay(int32_t ownerId, TDateTime date, double amount, int32_t receivableId = NullId)
    {
        TBookEntryRec e;
        e.BookEntryId = NullId;
        e.BankAccountId = 0;
        e.VoucherTypeId = SingleEntry() ? 0 : 3;
        e.IsIncome = true;
        e.EntryDate = date;
        e.VoucherNr = 1;
        // Purpose 2 marks an advance and 3 the payment of a receivable, so the receivable id alone
        // decides which of the two is written.
        e.PurposeId = receivableId == NullId ? 2 : 3;
        e.PartnerId = NullId;
        e.OwnerId = ownerId;
        e.FromPeriod = D(YearOf(date), MonthOf(date), 1);
        e.LiabilityId = NullId;
        e.ReceivableId = receivableId;
        e.Payment = amount;
        e.Description = QStringLiteral("Úhrada");
        if (SingleEntry())
            InsertBookEntry(TCommitted(), e);
        else
            InsertDBookEntry(TCommitted(), e);
    }

    // A session read from the database and computed to the date.
    TPenalizationSession &Compute(TDateTime date)
    {
        // The former session is destroyed here. References from an earlier Compute are invalid
        // afterwards; read through Session or the new return value instead.
        Session = std::make_unique<TPenalizationSession>(SingleEntry() ? TBookkeeping::SingleEntry
                                                                       : TBookkeeping::DoubleEntry);
        Session->LoadAll();
        Session->Run.CalcToDate = date;
        // A fatal assertion can't be used in a function that returns a value, so a failed
        // computation is reported and the test goes on.
        EXPECT_TRUE(Session->ComputeAll());
        return *Session;
    }
    int32_t IssueReminderAt(TDateTime date)
    {
        TPenalizationSession &s = Compute(date);
        // The level is decided from the reminders just read. A negative result means none may be
        // issued and is passed on unchanged; for a second try on the same day it is the negated id
        // of the existing reminder.
        const int32_t level = NextReminderLevel(Owner.OwnerId, date, s.Reminders);
        return level < 0 ? level : s.IssueReminder(s.NewReminder(Owner.OwnerId, level, date));
    }

    QString Receivables() const
    {
        return SingleEntry() ? QStringLiteral("Receivables") : QStringLiteral("DReceivables");
    }
    QString Splits() const
    {
        return SingleEntry() ? QStringLiteral("ReceivablePayments") : QStringLiteral("DReceivablePayments");
    }

    // The rows of a query, each as its values joined by "|": dates
    // "dd.mm.yyyy", amounts with two decimals, NULL as "-".
    static QStringList Rows(const QString &sql)
    {
        // Each call reads in a transaction of its own, apart from the one in which the session did
        // its writing.
        TTransaction tx;
        tx.StartTransaction();
        TSqlQuery q(tx);
        q.Exec(sql);
        QStringList rows;
        while (q.Next()) {
            QStringList values;
            const int count = q.Raw().record().count();
            for (int i = 0; i < count; ++i) {
                const QVariant v = q.Value(i);
                // NULL is tested before the type, since a null value can still carry the type of
                // its column and would then print as an empty date or 0.00.
                if (q.IsNull(i))
                    values << QStringLiteral("-");
                else if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
                    values << v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
                else if (v.typeId() == QMetaType::Double)
                    values << QString::number(v.toDouble(), 'f', 2);
                else
                    values << v.toString().trimmed();
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // A count query returns exactly one row even for an empty table, so the first element exists.
    static int Count(const QString &table) { return Rows(QStringLiteral("select count(*) from ") + table)[0].toInt(); }

    TEntryRec Entrance;
    TOwnerRec Owner;
    int32_t ServiceId = 0;
    std::unique_ptr<TPenalizationSession> Session;
};
