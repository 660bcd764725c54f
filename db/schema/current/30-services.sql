/*
 * Services and everything computed from them: service groups, services,
 * allocation periods, service parts, the rooms of a service, price lists,
 * advance plans with their lines and due-date rules, consumptions, costs and
 * allocations, statements, run protocols and service closings.
 *
 * Choices made here where nothing fixes a name or a type:
 *  - the three service groups carry the names of their roles: 1 "Služby
 *    spojené s bývaním", 2 "Fond opráv a údržby", 3 "Správa domu";
 *  - tables without a key of their own have a primary key over their natural
 *    pair: ServiceRooms (ServiceId, RoomId), ServicePrices
 *    (ServicePricelistId, ServiceId), ServiceAdvances (AdvancePlanId,
 *    ServiceId), ServiceStatements (StatementId, ServiceId);
 *  - lines, allocations, statements, plans and consumptions go with the row
 *    they belong to (cascading deletes); a service still priced, planned,
 *    paid or invoiced cannot be deleted;
 *  - the advance criterion of a service (Services.AdvanceMeasTypeId) carries
 *    0 for "no advances", so only the two allocation keys refer to the meter
 *    types; the criterion of a price or plan line (never 0) does;
 *  - the unique rule of an owner's plan per month is longer than a name may
 *    be and lives as the message of EX_UN_ADVANCEPLANS_OWNER_FROM;
 *  - EstimatedAmount, Consumption and Amount columns are D_MEASUREMENT (four
 *    decimals), amounts of money D_PRICE, unit prices D_PRICEEXT.
 */

set term ^ ;

/* ---- Service groups ---- */
create table ServiceGroups (
  ServiceGroupId D_ID not null,
  Name           D_C30 not null,
  InitialBalance D_PRICE not null,
  constraint pk_ServiceGroups primary key (ServiceGroupId),
  constraint un_ServiceGroups_Name unique (Name)
)^
create generator SERVICEGROUPID_GEN^
create trigger BI_SERVICEGROUPS for ServiceGroups active before insert position 0 as
begin
  if (new.ServiceGroupId is null) then new.ServiceGroupId = gen_id(SERVICEGROUPID_GEN, 1);
end^
insert into ServiceGroups (ServiceGroupId, Name, InitialBalance) values (1, 'Služby spojené s bývaním', 0)^
insert into ServiceGroups (ServiceGroupId, Name, InitialBalance) values (2, 'Fond opráv a údržby', 0)^
insert into ServiceGroups (ServiceGroupId, Name, InitialBalance) values (3, 'Správa domu', 0)^
commit^
set generator SERVICEGROUPID_GEN to 3^

/* ---- Services ---- */
create table Services (
  ServiceId           D_ID not null,
  ServiceGroupId      D_ID not null,
  Name                D_C40 not null,
  IsAllocable         D_BOOL not null,
  AdvanceMeasTypeId   D_ID,
  AllocMeasureTypeId1 D_ID,
  Percentage1         D_INT,
  AllocMeasureTypeId2 D_ID,
  Percentage2         D_INT,
  MeasuringUnit       D_C6,
  DecimalPlaces       D_INT,
  FromDate            D_DATE not null,
  ToDate              D_DATE,
  Sequence            D_INT not null,
  InitialBalance      D_PRICE,
  constraint pk_Services primary key (ServiceId),
  constraint un_Services_Name unique (Name),
  constraint fk_ServiceGroups_Services foreign key (ServiceGroupId)
    references ServiceGroups (ServiceGroupId) on update cascade on delete no action,
  constraint fk_MeasureTypes_Services foreign key (AllocMeasureTypeId1)
    references MeasureTypes (MeasureTypeId) on update cascade on delete no action,
  constraint fk_MeasureTypes_Services2 foreign key (AllocMeasureTypeId2)
    references MeasureTypes (MeasureTypeId) on update cascade on delete no action
)^
create generator SERVICEID_GEN^
create trigger BI_SERVICES for Services active before insert position 0 as
begin
  if (new.ServiceId is null) then new.ServiceId = gen_id(SERVICEID_GEN, 1);
end^

/* ---- Allocation periods of a service ---- */
create table AllocPeriods (
  AllocPeriodId D_ID not null,
  ServiceId     D_ID not null,
  FromMonth     D_INT not null,
  ToMonth       D_INT not null,
  constraint pk_AllocPeriods primary key (AllocPeriodId),
  constraint fk_Services_AllocPeriods foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete cascade
)^
create generator ALLOCPERIODID_GEN^
create trigger BI_ALLOCPERIODS for AllocPeriods active before insert position 0 as
begin
  if (new.AllocPeriodId is null) then new.AllocPeriodId = gen_id(ALLOCPERIODID_GEN, 1);
end^

/* ---- Service parts; part 0 is the undivided rest of every service ---- */
create table ServiceParts (
  ServicePartId D_ID not null,
  ServiceId     D_ID,
  Name          D_C30 not null,
  Sequence      D_INT not null,
  constraint pk_ServiceParts primary key (ServicePartId),
  constraint fk_Services_ServiceParts foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete cascade
)^
create generator SERVICEPARTID_GEN^
create exception EX_UN_SERVICEPARTS_SERVICE_NAME 'UN_SERVICEPARTS_SERVICEID_NAME'^
create trigger BI_SERVICEPARTS for ServiceParts active before insert position 0 as
begin
  if (exists(select ServicePartId from ServiceParts
             where (ServiceId = new.ServiceId) and (Name = new.Name))) then
    exception EX_UN_SERVICEPARTS_SERVICE_NAME;
  if (new.ServicePartId is null) then new.ServicePartId = gen_id(SERVICEPARTID_GEN, 1);
end^
create trigger BU_SERVICEPARTS for ServiceParts active before update position 0 as
begin
  if ((new.ServiceId is distinct from old.ServiceId) or (new.Name is distinct from old.Name)) then
    if (exists(select ServicePartId from ServiceParts
               where (ServiceId = new.ServiceId) and (Name = new.Name)
                 and (ServicePartId <> old.ServicePartId))) then
      exception EX_UN_SERVICEPARTS_SERVICE_NAME;
end^
insert into ServiceParts (ServicePartId, ServiceId, Name, Sequence) values (0, null, '(Nečlenené)', 0)^
commit^

/* ---- The rooms that take part in a service ---- */
create table ServiceRooms (
  ServiceId   D_ID not null,
  RoomId      D_ID not null,
  Coefficient D_INT not null,
  constraint pk_ServiceRooms primary key (ServiceId, RoomId),
  constraint fk_Services_ServiceRooms foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete cascade,
  constraint fk_Rooms_ServiceRooms foreign key (RoomId)
    references Rooms (RoomId) on update cascade on delete cascade
)^

/* ---- Price lists and their prices ---- */
create table ServicePricelists (
  ServicePricelistId D_ID not null,
  FromDate           D_DATE not null,
  constraint pk_ServicePricelists primary key (ServicePricelistId),
  constraint un_ServicePricelists_FromDate unique (FromDate)
)^
create generator SERVICEPRICELISTID_GEN^
create trigger BI_SERVICEPRICELISTS for ServicePricelists active before insert position 0 as
begin
  if (new.ServicePricelistId is null) then new.ServicePricelistId = gen_id(SERVICEPRICELISTID_GEN, 1);
end^

create table ServicePrices (
  ServicePricelistId D_ID not null,
  ServiceId          D_ID not null,
  Price              D_PRICEEXT,
  AdvanceMeasTypeId  D_ID not null,
  MeasuringUnit      D_C6,
  constraint pk_ServicePrices primary key (ServicePricelistId, ServiceId),
  constraint fk_ServicePricelists_ServicePri foreign key (ServicePricelistId)
    references ServicePricelists (ServicePricelistId) on update cascade on delete cascade,
  constraint fk_Services_ServicePrices foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete no action,
  constraint fk_MeasureTypes_ServicePrices foreign key (AdvanceMeasTypeId)
    references MeasureTypes (MeasureTypeId) on update no action on delete no action
)^

/* ---- Advance plans, their lines and the due-date rules ---- */
create table AdvancePlans (
  AdvancePlanId D_ID not null,
  OwnerId       D_ID not null,
  FromDate      D_DATE not null,
  Payment       D_PRICE,
  constraint pk_AdvancePlans primary key (AdvancePlanId),
  constraint fk_Owners_AdvancePlans foreign key (OwnerId)
    references Owners (OwnerId) on update cascade on delete cascade
)^
create generator ADVANCEPLANID_GEN^
create exception EX_UN_ADVANCEPLANS_OWNER_FROM 'UN_ADVANCEPLANS_OWNERID_FROMDATE'^
create trigger BI_ADVANCEPLANS for AdvancePlans active before insert position 0 as
begin
  if (exists (select 1 from AdvancePlans where OwnerId = new.OwnerId and FromDate = new.FromDate)) then
    exception EX_UN_ADVANCEPLANS_OWNER_FROM;
  if (new.AdvancePlanId is null) then new.AdvancePlanId = gen_id(ADVANCEPLANID_GEN, 1);
end^
create trigger BU_ADVANCEPLANS for AdvancePlans active before update position 0 as
begin
  if ((new.OwnerId is distinct from old.OwnerId) or (new.FromDate is distinct from old.FromDate)) then
    if (exists (select 1 from AdvancePlans where OwnerId = new.OwnerId and FromDate = new.FromDate
                and AdvancePlanId <> new.AdvancePlanId)) then
      exception EX_UN_ADVANCEPLANS_OWNER_FROM;
end^

create table ServiceAdvances (
  AdvancePlanId     D_ID not null,
  ServiceId         D_ID not null,
  Price             D_PRICEEXT,
  EstimatedAmount   D_MEASUREMENT,
  Payment           D_PRICE,
  AdvanceMeasTypeId D_ID not null,
  MeasuringUnit     D_C6,
  DecimalPlaces     D_INT,
  constraint pk_ServiceAdvances primary key (AdvancePlanId, ServiceId),
  constraint fk_AdvancePlans_ServiceAdvances foreign key (AdvancePlanId)
    references AdvancePlans (AdvancePlanId) on update cascade on delete cascade,
  constraint fk_Services_ServiceAdvances foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete no action,
  constraint fk_MeasureTypes_ServiceAdvances foreign key (AdvanceMeasTypeId)
    references MeasureTypes (MeasureTypeId) on update no action on delete no action
)^

create table AdvPlanMaturities (
  AdvPlanMaturityId D_ID not null,
  FromDate          D_DATE not null,
  MaturityDay       D_INT not null,
  InMonth           Char(1) not null,
  constraint pk_AdvPlanMaturities primary key (AdvPlanMaturityId),
  constraint un_AdvPlanMaturities_FromDate unique (FromDate)
)^
create generator ADVPLANMATURITYID_GEN^
create trigger BI_ADVPLANMATURITIES for AdvPlanMaturities active before insert position 0 as
begin
  if (new.AdvPlanMaturityId is null) then new.AdvPlanMaturityId = gen_id(ADVPLANMATURITYID_GEN, 1);
end^

/* ---- Consumptions of the agenda year and the three before it ---- */
create table Consumptions (
  ServiceId    D_ID not null,
  OwnerId      D_ID not null,
  Consumption0 D_MEASUREMENT,
  Consumption1 D_MEASUREMENT,
  Consumption2 D_MEASUREMENT,
  Consumption3 D_MEASUREMENT,
  constraint pk_Consumptions primary key (ServiceId, OwnerId),
  constraint fk_Services_Consumptions foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete cascade,
  constraint fk_Owners_Consumptions foreign key (OwnerId)
    references Owners (OwnerId) on update cascade on delete cascade
)^

/* ---- Costs of the last cost allocation and the owners' shares ---- */
create table Costs (
  CostId             D_ID not null,
  ServiceId          D_ID not null,
  AllocMeasureTypeId D_ID,
  Percentage         D_INT,
  AllocationUnit     D_C10,
  ConsumptionUnit    D_C6,
  AllocDecPlaces     D_INT,
  ConsumDecPlaces    D_INT,
  Consumption        D_MEASUREMENT,
  Cost               D_PRICE,
  AllocFromPeriod    D_DATE,
  AllocToPeriod      D_DATE,
  constraint pk_Costs primary key (CostId),
  constraint fk_Services_Costs foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete cascade
)^
create generator COSTID_GEN^
create trigger BI_COSTS for Costs active before insert position 0 as
begin
  if (new.CostId is null) then new.CostId = gen_id(COSTID_GEN, 1);
end^

create table Allocations (
  AllocationId D_ID not null,
  CostId       D_ID not null,
  OwnerId      D_ID not null,
  Amount       D_MEASUREMENT,
  Consumption  D_MEASUREMENT,
  Cost         D_PRICE,
  constraint pk_Allocations primary key (AllocationId),
  constraint fk_Costs_Allocations foreign key (CostId)
    references Costs (CostId) on update cascade on delete cascade,
  constraint fk_Owners_Allocations foreign key (OwnerId)
    references Owners (OwnerId) on update cascade on delete cascade
)^
create generator ALLOCATIONID_GEN^
create trigger BI_ALLOCATIONS for Allocations active before insert position 0 as
begin
  if (new.AllocationId is null) then new.AllocationId = gen_id(ALLOCATIONID_GEN, 1);
end^

/* ---- Statements of the owners and their lines ---- */
create table Statements (
  StatementId  D_ID not null,
  OwnerId      D_ID not null,
  Difference   D_PRICE,
  FromToPeriod D_C5,
  constraint pk_Statements primary key (StatementId),
  constraint fk_Owners_Statements foreign key (OwnerId)
    references Owners (OwnerId) on update cascade on delete cascade
)^
create generator STATEMENTID_GEN^
create trigger BI_STATEMENTS for Statements active before insert position 0 as
begin
  if (new.StatementId is null) then new.StatementId = gen_id(STATEMENTID_GEN, 1);
end^

create table ServiceStatements (
  StatementId D_ID not null,
  ServiceId   D_ID not null,
  Advance     D_PRICE,
  Consumption D_MEASUREMENT,
  Cost        D_PRICE,
  constraint pk_ServiceStatements primary key (StatementId, ServiceId),
  constraint fk_Statements_ServiceStatements foreign key (StatementId)
    references Statements (StatementId) on update cascade on delete cascade,
  constraint fk_Services_ServiceStatements foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete cascade
)^

/* ---- Run protocols: 1 cost allocation, 2 year closing ---- */
create table Messages (
  MessageId  D_ID not null,
  Category   D_INT not null,
  Ranking    D_INT not null,
  Section    D_C20,
  Subject    D_C50,
  MsgText    D_C100 not null,
  Difference D_C20,
  HintCode   D_INT,
  constraint pk_Messages primary key (MessageId)
)^
create generator MESSAGEID_GEN^
create trigger BI_MESSAGES for Messages active before insert position 0 as
begin
  if (new.MessageId is null) then new.MessageId = gen_id(MESSAGEID_GEN, 1);
end^

/* ---- Totals of every service recorded by the year closing ---- */
create table ServiceClosings (
  ServiceClosingId D_ID not null,
  ServiceId        D_ID not null,
  Income           D_PRICE,
  Expense          D_PRICE,
  Advance          D_PRICE,
  Cost             D_PRICE,
  FocCost          D_PRICE,
  CostDifference   D_PRICE,
  ClosingYear      D_INT not null,
  constraint pk_ServiceClosings primary key (ServiceClosingId),
  constraint fk_Services_ServiceClosings foreign key (ServiceId)
    references Services (ServiceId) on update cascade on delete cascade
)^
create generator SERVICECLOSINGID_GEN^
create trigger BI_SERVICECLOSINGS for ServiceClosings active before insert position 0 as
begin
  if (new.ServiceClosingId is null) then new.ServiceClosingId = gen_id(SERVICECLOSINGID_GEN, 1);
end^

set term ; ^
