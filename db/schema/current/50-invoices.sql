/*
 * Liabilities and receivables of single entry with the services a
 * receivable is split into, interest rates, reminders with their lines,
 * penalty notices with their lines, and the months whose advances are not
 * penalized.
 *
 * Choices made here where nothing fixes a name or a type:
 *  - a liability's consumption (Amount) is D_MEASUREMENT; the daily interest
 *    of a penalty line D_PRICEEXT and its daily penalty D_MEASUREMENT;
 *  - the columns of a liability may be empty (the liability screens check
 *    them); those of a receivable named not null are;
 *  - the interest rates that come with every database are those of the
 *    years 1996 to 2009, not editable; rows the user adds get ids from 27;
 *  - the foreign keys from the book entries into these tables are the money
 *    tables' own (their links script).
 */

create table Liabilities (
  LiabilityId  D_ID not null,
  PartnerId    D_ID,
  InvoiceNr    D_C15,
  VoucherNr    D_INT,
  IssueDate    D_DATE,
  MaturityDate D_DATE,
  ServiceId    D_ID,
  FromPeriod   D_DATE,
  ToPeriod     D_DATE,
  Payment      D_PRICE,
  Amount       D_MEASUREMENT,
  Description  D_C40,
  constraint pk_Liabilities primary key (LiabilityId),
  constraint fk_Partners_Liabilities foreign key (PartnerId) references Partners (PartnerId)
    on update no action on delete no action,
  constraint fk_Services_Liabilities foreign key (ServiceId) references Services (ServiceId)
    on update cascade on delete no action
);
create generator LIABILITYID_GEN;

create table InterestRates (
  InterestRateId D_ID not null,
  FromDate       D_DATE not null,
  BaseRate       D_PRICE not null,
  InterestRate   D_PRICE not null,
  IsEditable     D_BOOL not null,
  constraint pk_InterestRates primary key (InterestRateId),
  constraint un_InterestRates_FromDate unique (FromDate)
);
create generator INTERESTRATEID_GEN;

create table Reminders (
  ReminderId   D_ID not null,
  OwnerId      D_ID not null,
  ReminderType D_INT not null,
  CalcToDate   D_DATE not null,
  IssueDate    D_DATE not null,
  Balance      D_PRICE not null,
  Penalty      D_PRICE not null,
  constraint pk_Reminders primary key (ReminderId),
  constraint fk_Owners_Reminders foreign key (OwnerId) references Owners (OwnerId)
    on update no action on delete no action
);
create generator REMINDERID_GEN;

create table ReminderLines (
  ReminderLineId D_ID not null,
  ReminderId     D_ID not null,
  IsAdvancePlan  D_BOOL not null,
  Description    D_C40 not null,
  EstPayment     D_PRICE not null,
  Payments       D_PRICE not null,
  Penalty        D_PRICE not null,
  constraint pk_ReminderLines primary key (ReminderLineId),
  constraint fk_Reminders_ReminderLines foreign key (ReminderId) references Reminders (ReminderId)
    on update cascade on delete cascade
);
create generator REMINDERLINEID_GEN;

create table PenaltyStops (
  PenaltyStopId   D_ID not null,
  OwnerId         D_ID not null,
  AdvancePlanDate D_DATE not null,
  constraint pk_PenaltyStops primary key (PenaltyStopId),
  constraint fk_Owners_PenaltyStops foreign key (OwnerId) references Owners (OwnerId)
    on update cascade on delete cascade
);
create generator PENALTYSTOPID_GEN;

create table Penalties (
  PenaltyId      D_ID not null,
  OwnerId        D_ID not null,
  CalcFromDate   D_DATE not null,
  CalcToDate     D_DATE not null,
  AdvPeriodicity D_INT not null,
  RecPeriodicity D_INT not null,
  IssueDate      D_DATE not null,
  Penalty        D_PRICE not null,
  IsForgiven     D_BOOL not null,
  constraint pk_Penalties primary key (PenaltyId),
  constraint fk_Owners_Penalties foreign key (OwnerId) references Owners (OwnerId)
    on update no action on delete no action
);
create generator PENALTYID_GEN;

create table PenaltyLines (
  PenaltyLineId D_ID not null,
  PenaltyId     D_ID not null,
  ReceivId      D_ID not null,
  Description   D_C40,
  MaturityDate  D_DATE,
  EstPayment    D_PRICE,
  EntryDate     D_DATE,
  Payment       D_PRICE,
  Balance       D_PRICE,
  DelayDays     D_INT,
  DayInterest   D_PRICEEXT,
  DayPenalty    D_MEASUREMENT,
  Penalty       D_PRICE,
  constraint pk_PenaltyLines primary key (PenaltyLineId),
  constraint fk_Penalties_PenaltyLines foreign key (PenaltyId) references Penalties (PenaltyId)
    on update cascade on delete cascade
);
create generator PENALTYLINEID_GEN;

create table Receivables (
  ReceivableId  D_ID not null,
  PartnerId     D_ID,
  OwnerId       D_ID,
  InvoiceNr     D_C15 not null,
  VoucherNr     D_INT not null,
  IssueDate     D_DATE not null,
  MaturityDate  D_DATE not null,
  FromPeriod    D_DATE not null,
  ToPeriod      D_DATE,
  Payment       D_PRICE not null,
  Description   D_C40 not null,
  IsStatement   D_BOOL not null,
  IsPenalizable D_BOOL not null,
  IsPenaltyStop D_BOOL not null,
  ReminderId    D_ID,
  PenaltyId     D_ID,
  constraint pk_Receivables primary key (ReceivableId),
  constraint fk_Partners_Receivables foreign key (PartnerId) references Partners (PartnerId)
    on update no action on delete no action,
  constraint fk_Owners_Receivables foreign key (OwnerId) references Owners (OwnerId)
    on update no action on delete no action,
  constraint fk_Reminders_Receivables foreign key (ReminderId) references Reminders (ReminderId)
    on update no action on delete no action,
  constraint fk_Penalties_Receivables foreign key (PenaltyId) references Penalties (PenaltyId)
    on update no action on delete no action
);
create generator RECEIVABLEID_GEN;

create table ReceivablePayments (
  ReceivableId D_ID not null,
  ServiceId    D_ID not null,
  Payment      D_PRICE not null,
  constraint pk_ReceivablePayments primary key (ReceivableId, ServiceId),
  constraint fk_Services_ReceivablePayments foreign key (ServiceId) references Services (ServiceId)
    on update cascade on delete no action,
  constraint fk_Receivables_ReceivablePaymen foreign key (ReceivableId) references Receivables (ReceivableId)
    on update cascade on delete cascade
);

set term ^ ;
create trigger BI_LIABILITIES for Liabilities active before insert position 0 as
begin
  if (new.LiabilityId is null) then new.LiabilityId = gen_id(LIABILITYID_GEN, 1);
end^
create trigger BI_INTERESTRATES for InterestRates active before insert position 0 as
begin
  if (new.InterestRateId is null) then new.InterestRateId = gen_id(INTERESTRATEID_GEN, 1);
end^
create trigger BI_REMINDERS for Reminders active before insert position 0 as
begin
  if (new.ReminderId is null) then new.ReminderId = gen_id(REMINDERID_GEN, 1);
end^
create trigger BI_REMINDERLINES for ReminderLines active before insert position 0 as
begin
  if (new.ReminderLineId is null) then new.ReminderLineId = gen_id(REMINDERLINEID_GEN, 1);
end^
create trigger BI_PENALTYSTOPS for PenaltyStops active before insert position 0 as
begin
  if (new.PenaltyStopId is null) then new.PenaltyStopId = gen_id(PENALTYSTOPID_GEN, 1);
end^
create trigger BI_PENALTIES for Penalties active before insert position 0 as
begin
  if (new.PenaltyId is null) then new.PenaltyId = gen_id(PENALTYID_GEN, 1);
end^
create trigger BI_PENALTYLINES for PenaltyLines active before insert position 0 as
begin
  if (new.PenaltyLineId is null) then new.PenaltyLineId = gen_id(PENALTYLINEID_GEN, 1);
end^
create trigger BI_RECEIVABLES for Receivables active before insert position 0 as
begin
  if (new.ReceivableId is null) then new.ReceivableId = gen_id(RECEIVABLEID_GEN, 1);
end^
set term ; ^

/* Rates of default interest that every database carries */
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (1, '13.1.1996', 8.80, 17.60, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (2, '1.1.2002', 7.75, 15.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (3, '27.4.2002', 8.25, 16.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (4, '30.10.2002', 8.00, 16.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (5, '18.11.2002', 6.50, 13.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (6, '26.9.2003', 6.25, 12.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (7, '22.12.2003', 6.00, 12.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (8, '29.3.2004', 5.50, 11.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (9, '29.4.2004', 5.00, 10.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (10, '1.7.2004', 4.50, 9.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (11, '29.11.2004', 4.00, 8.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (12, '1.3.2005', 3.00, 6.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (13, '1.3.2006', 3.50, 7.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (14, '31.5.2006', 4.00, 8.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (15, '26.7.2006', 4.50, 9.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (16, '27.9.2006', 4.75, 9.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (17, '28.3.2007', 4.50, 9.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (18, '25.4.2007', 4.25, 8.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (19, '29.10.2008', 3.75, 7.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (20, '12.11.2008', 3.25, 6.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (21, '10.12.2008', 2.50, 5.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (22, '1.1.2009', 2.50, 10.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (23, '21.1.2009', 2.00, 10.00, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (24, '11.3.2009', 1.50, 9.50, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (25, '8.4.2009', 1.25, 9.25, '0');
INSERT INTO InterestRates (InterestRateId, FromDate, BaseRate, InterestRate, IsEditable) VALUES (26, '13.5.2009', 1.00, 9.00, '0');
set generator INTERESTRATEID_GEN to 26;
