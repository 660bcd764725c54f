/*
 * Money of the association, single entry: partners, bank accounts and the
 * three system books, account groups, purposes and their services, the book
 * entries and their splits into services.
 *
 * Choices made here where nothing fixes a name or a type:
 *  - every text of a partner may be empty (stored as null); names are
 *    unique (un_Partners_Name) where given; StreetNr is D_C10 (the program
 *    keeps eight characters);
 *  - the system books are rows of BankAccounts: 0 the cash desk "CASH",
 *    -1 money in transit "TRAN", -2 internal vouchers "INT", sequence 0;
 *  - the account groups and the purposes are those that the upgrade chain
 *    leaves in the version-3 base: groups 1 to 5 belong to the fixed
 *    purposes 1 to 5 (unassigned, owners' advance payment, statement
 *    payment, transfer received, transfer sent), groups 6 to 12 are the
 *    income and expense categories under the names of before 2007 (opening
 *    a file of 2007 or later renames three of them once); the owners'
 *    advances and statement payments are counted by the purposes marked as
 *    such, one of each kind per service group ("Správa", "Služby", "FOÚ"),
 *    while the fixed purposes 2 and 3 carry no mark;
 *  - a book entry's splits go with the entry (cascading delete); an entry
 *    that has no service part points to part 0 "(Nečlenené)";
 *  - foreign keys into the invoice tables (a later script) live in
 *    94-money-links.sql; those into the services close this script.
 */

set term ^ ;

/* ---- Partners ---- */
create table Partners (
  PartnerId D_ID not null,
  Name      D_C30,
  ICO       D_C15,
  DIC       D_C15,
  Street    D_C30,
  StreetNr  D_C10,
  City      D_C20,
  ZIP       D_C5,
  AccountNr D_C20,
  BankCode  D_C4,
  Proxy     D_C30,
  Phone     D_C15,
  Mobile    D_C15,
  Email     D_C40,
  Note      D_C100,
  constraint pk_Partners primary key (PartnerId),
  constraint un_Partners_Name unique (Name)
)^
create generator PARTNERID_GEN^
create trigger BI_PARTNERS for Partners active before insert position 0 as
begin
  if (new.PartnerId is null) then new.PartnerId = gen_id(PARTNERID_GEN, 1);
end^
commit^

/* ---- Bank accounts and the system books ---- */
create table BankAccounts (
  BankAccountId  D_ID not null,
  AccountNr      D_C20,
  BankCode       D_C4,
  AccountName    D_C20,
  AccountTag     D_C4 not null,
  BankName       D_C15,
  City           D_C20,
  InitialBalance D_PRICE,
  Frequency      D_INT,
  IsRenewalFund  D_BOOL not null,
  Sequence       D_INT not null,
  constraint pk_BankAccounts primary key (BankAccountId),
  constraint un_BankAccounts_AccountName unique (AccountName),
  constraint un_BankAccounts_AccountTag unique (AccountTag)
)^
create generator BANKACCOUNTID_GEN^
create trigger BI_BANKACCOUNTS for BankAccounts active before insert position 0 as
begin
  if (new.BankAccountId is null) then new.BankAccountId = gen_id(BANKACCOUNTID_GEN, 1);
end^
insert into BankAccounts (BankAccountId, AccountNr, BankCode, AccountName, AccountTag, BankName, City,
  InitialBalance, Frequency, IsRenewalFund, Sequence) values (0, '0', '0', 'Cash', 'CASH', '0', '0', 0, 0, 0, 0)^
insert into BankAccounts (BankAccountId, AccountNr, BankCode, AccountName, AccountTag, BankName, City,
  InitialBalance, Frequency, IsRenewalFund, Sequence) values (-1, '0', '0', 'Transit', 'TRAN', '0', '0', 0, 0, 0, 0)^
insert into BankAccounts (BankAccountId, AccountNr, BankCode, AccountName, AccountTag, BankName, City,
  InitialBalance, Frequency, IsRenewalFund, Sequence) values (-2, '0', '0', 'Internal', 'INT', '0', '0', 0, 0, 0, 0)^
commit^

/* ---- Account groups (categories of purposes) ---- */
create table AccountGroups (
  AccountGroupId D_ID not null,
  Name           D_C40,
  IsTaxable      D_BOOL not null,
  IsIncome       D_BOOL not null,
  Sequence       D_INT not null,
  constraint pk_AccountGroups primary key (AccountGroupId)
)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (1, 'Unassigned', 0, 0, 0)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (2, 'AdvancePayment', 0, 1, 0)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (3, 'StatementPayment', 0, 1, 0)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (4, 'TransitIncome', 0, 1, 0)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (5, 'TransitExpense', 0, 0, 0)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (6, 'Ostatné príjmy', 0, 1, 1)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (7, 'Správa domu', 0, 1, 2)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (8, 'PD - oslobodené do 300000', 0, 1, 3)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (9, 'Služby a FOÚ', 0, 1, 4)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (10, 'PD - oslobodené', 0, 1, 5)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (11, 'PD - zdanené zrážkou', 1, 1, 6)^
insert into AccountGroups (AccountGroupId, Name, IsTaxable, IsIncome, Sequence) values (12, 'Výdavky', 0, 0, 7)^
commit^

/* ---- Purposes (accounting items of the money journal) ----
   A name is unique per kind: the advance and the statement payments of a
   service group share its name ("Správa", "Služby", "FOÚ"). */
create table Purposes (
  PurposeId          D_ID not null,
  AccountGroupId     D_ID,
  Name               D_C35,
  IsAdvancePayment   D_BOOL not null,
  IsStatementPayment D_BOOL not null,
  ServiceGroupId     D_ID,
  Sequence           D_INT not null,
  constraint pk_Purposes primary key (PurposeId),
  constraint un_Purposes_Name unique (Name, IsAdvancePayment, IsStatementPayment),
  constraint fk_AccountGroups_Purposes foreign key (AccountGroupId) references AccountGroups (AccountGroupId)
    on update cascade on delete no action
)^
create generator PURPOSEID_GEN^
create trigger BI_PURPOSES for Purposes active before insert position 0 as
begin
  if (new.PurposeId is null) then new.PurposeId = gen_id(PURPOSEID_GEN, 1);
end^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (1, 1, 'Nezaúčtované', 0, 0, null, 0)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (2, 2, 'Zálohy od vlastníkov', 0, 0, null, 0)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (3, 3, 'Vyúčtovanie', 0, 0, null, 0)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (4, 4, 'Prevod z iného účtu', 0, 0, null, 0)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (5, 5, 'Prevod na iný účet', 0, 0, null, 0)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (6, 7, 'Správa', 1, 0, 3, 1)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (7, 9, 'Služby', 1, 0, 1, 1)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (8, 9, 'FOÚ', 1, 0, 2, 2)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (9, 6, 'Úroky', 0, 0, null, 1)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (10, 7, 'Správa', 0, 1, 3, 2)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (11, 9, 'Služby', 0, 1, 1, 3)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (12, 9, 'FOÚ', 0, 1, 2, 4)^
insert into Purposes (PurposeId, AccountGroupId, Name, IsAdvancePayment, IsStatementPayment, ServiceGroupId, Sequence)
  values (13, 12, 'Bankové poplatky', 0, 0, null, 1)^
set generator PURPOSEID_GEN to 13^
commit^

/* ---- Services into which the payments of a purpose are split ---- */
create table PurposeServices (
  PurposeServiceId D_ID not null,
  PurposeId        D_ID not null,
  ServiceId        D_ID not null,
  ServicePartId    D_ID,
  constraint pk_PurposeServices primary key (PurposeServiceId),
  constraint fk_Purposes_PurposeServices foreign key (PurposeId) references Purposes (PurposeId)
    on update cascade on delete cascade
)^
create generator PURPOSESERVICEID_GEN^
create trigger BI_PURPOSESERVICES for PurposeServices active before insert position 0 as
begin
  if (new.PurposeServiceId is null) then new.PurposeServiceId = gen_id(PURPOSESERVICEID_GEN, 1);
end^
commit^

/* ---- Book entries (the money journal) ---- */
create table BookEntries (
  BookEntryId   D_ID not null,
  BankAccountId D_ID,
  IsIncome      D_BOOL not null,
  SequenceNr    D_INT not null,
  EntryDate     D_DATE not null,
  VoucherNr     D_INT,
  PurposeId     D_ID not null,
  PartnerId     D_ID,
  OwnerId       D_ID,
  ServicePartId D_ID not null,
  FromPeriod    D_DATE,
  ToPeriod      D_DATE,
  LiabilityId   D_ID,
  ReceivableId  D_ID,
  Payment       D_PRICE not null,
  Description   D_C60,
  IsLocked      D_BOOL not null,
  IsMarked      D_BOOL not null,
  constraint pk_BookEntries primary key (BookEntryId),
  constraint fk_BankAccounts_BookEntries foreign key (BankAccountId) references BankAccounts (BankAccountId)
    on update no action on delete no action,
  constraint fk_Purposes_BookEntries foreign key (PurposeId) references Purposes (PurposeId)
    on update cascade on delete no action,
  constraint fk_Partners_BookEntries foreign key (PartnerId) references Partners (PartnerId)
    on update no action on delete no action,
  constraint fk_Owners_BookEntries foreign key (OwnerId) references Owners (OwnerId)
    on update no action on delete no action
)^
create index IX_BOOKENTRIES_ENTRYDATE on BookEntries (EntryDate)^
create generator BOOKENTRYID_GEN^
create trigger BI_BOOKENTRIES for BookEntries active before insert position 0 as
begin
  if (new.BookEntryId is null) then new.BookEntryId = gen_id(BOOKENTRYID_GEN, 1);
end^
commit^

/* ---- Splits of the book entries into services ---- */
create table ServicePayments (
  BookEntryId D_ID not null,
  ServiceId   D_ID not null,
  Payment     D_PRICE not null,
  constraint pk_ServicePayments primary key (BookEntryId, ServiceId),
  constraint fk_BookEntries_ServicePayments foreign key (BookEntryId) references BookEntries (BookEntryId)
    on update cascade on delete cascade
)^

/* ---- References into the services ---- */
alter table Purposes add constraint fk_ServiceGroups_Purposes foreign key (ServiceGroupId)
  references ServiceGroups (ServiceGroupId) on update no action on delete no action^
alter table PurposeServices add constraint fk_Services_PurposeServices foreign key (ServiceId)
  references Services (ServiceId) on update cascade on delete cascade^
alter table PurposeServices add constraint fk_ServiceParts_PurposeServices foreign key (ServicePartId)
  references ServiceParts (ServicePartId) on update cascade on delete cascade^
alter table BookEntries add constraint fk_ServiceParts_BookEntries foreign key (ServicePartId)
  references ServiceParts (ServicePartId) on update cascade on delete no action^
alter table ServicePayments add constraint fk_Services_ServicePayments foreign key (ServiceId)
  references Services (ServiceId) on update cascade on delete no action^

set term ; ^
