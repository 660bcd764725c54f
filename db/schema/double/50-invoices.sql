/*
 * Liabilities and receivables of double entry and the services a receivable
 * is split into: the single-entry layout with the voucher type and the
 * accounting item of the voucher. A receivable's split goes with it.
 */

create table DLiabilities (
  LiabilityId   D_ID not null,
  VoucherTypeId D_ID,
  PartnerId     D_ID,
  InvoiceNr     D_C15,
  VoucherNr     D_INT,
  IssueDate     D_DATE,
  MaturityDate  D_DATE,
  PurposeId     D_ID,
  ServiceId     D_ID,
  FromPeriod    D_DATE,
  ToPeriod      D_DATE,
  Payment       D_PRICE,
  Amount        D_MEASUREMENT,
  Description   D_C40,
  constraint pk_DLiabilities primary key (LiabilityId),
  constraint fk_Partners_DLiabilities foreign key (PartnerId) references Partners (PartnerId)
    on update no action on delete no action,
  constraint fk_DPurposes_DLiabilities foreign key (PurposeId) references DPurposes (PurposeId)
    on update cascade on delete no action,
  constraint fk_Services_DLiabilities foreign key (ServiceId) references Services (ServiceId)
    on update cascade on delete no action
);
create generator DLIABILITYID_GEN;

create table DReceivables (
  ReceivableId  D_ID not null,
  VoucherTypeId D_ID,
  PartnerId     D_ID,
  OwnerId       D_ID,
  InvoiceNr     D_C15 not null,
  VoucherNr     D_INT not null,
  IssueDate     D_DATE not null,
  MaturityDate  D_DATE not null,
  PurposeId     D_ID,
  FromPeriod    D_DATE not null,
  ToPeriod      D_DATE,
  Payment       D_PRICE not null,
  Description   D_C40 not null,
  IsStatement   D_BOOL not null,
  IsPenalizable D_BOOL not null,
  IsPenaltyStop D_BOOL not null,
  ReminderId    D_ID,
  PenaltyId     D_ID,
  constraint pk_DReceivables primary key (ReceivableId),
  constraint fk_Partners_DReceivables foreign key (PartnerId) references Partners (PartnerId)
    on update no action on delete no action,
  constraint fk_Owners_DReceivables foreign key (OwnerId) references Owners (OwnerId)
    on update no action on delete no action,
  constraint fk_DPurposes_DReceivables foreign key (PurposeId) references DPurposes (PurposeId)
    on update cascade on delete no action,
  constraint fk_Reminders_DReceivables foreign key (ReminderId) references Reminders (ReminderId)
    on update no action on delete no action,
  constraint fk_Penalties_DReceivables foreign key (PenaltyId) references Penalties (PenaltyId)
    on update no action on delete no action
);
create generator DRECEIVABLEID_GEN;

create table DReceivablePayments (
  ReceivableId D_ID not null,
  ServiceId    D_ID not null,
  Payment      D_PRICE not null,
  constraint pk_DReceivablePayments primary key (ReceivableId, ServiceId),
  constraint fk_Services_DReceivablePayments foreign key (ServiceId) references Services (ServiceId)
    on update cascade on delete no action,
  constraint fk_DReceivables_DReceivablePaym foreign key (ReceivableId) references DReceivables (ReceivableId)
    on update cascade on delete cascade
);

set term ^ ;
create trigger BI_DLIABILITIES for DLiabilities active before insert position 0 as
begin
  if (new.LiabilityId is null) then new.LiabilityId = gen_id(DLIABILITYID_GEN, 1);
end^
create trigger BI_DRECEIVABLES for DReceivables active before insert position 0 as
begin
  if (new.ReceivableId is null) then new.ReceivableId = gen_id(DRECEIVABLEID_GEN, 1);
end^
set term ; ^
