/* The house: the association and its authorised person, entrances, rooms,
   meter and room-parameter types, meters, readings and mass readings,
   persons, ownerships, inmates, SIPO memberships and owners' bank accounts. */

/* The association: one row, id 1. */
create table Foc (
  FocId        D_ID not null,
  Name         D_C40,
  Street       D_C30,
  StreetNr     D_C10,
  City         D_C20,
  ZIP          D_C5,
  ICO          D_C10,
  DIC          D_C10,
  PhonePrefix  D_C4,
  Phone        D_C10,
  FaxPrefix    D_C4,
  Fax          D_C10,
  MobilePrefix D_C4,
  Mobile       D_C6,
  Email        D_C40,
  Logo         D_BLOB,
  LogoWidth    D_PRICE,
  Stamp        D_BLOB,
  StampWidth   D_PRICE,
  constraint pk_Foc primary key (FocId)
);
create generator FOCID_GEN;

/* The association's authorised person: one row, id 1. */
create table Proxy (
  ProxyId         D_ID not null,
  LastName        D_C20,
  FirstName       D_C15,
  Title           D_C10,
  Street          D_C30,
  StreetNr        D_C10,
  City            D_C20,
  ZIP             D_C5,
  FocRelationship D_C40,
  PhonePrefix     D_C4,
  Phone           D_C10,
  FaxPrefix       D_C4,
  Fax             D_C10,
  constraint pk_Proxy primary key (ProxyId)
);
create generator PROXYID_GEN;

create table Entries (
  EntryId D_ID not null,
  Name    D_C20 not null,
  constraint pk_Entries primary key (EntryId),
  constraint un_Entries_Name unique (Name)
);
create generator ENTRYID_GEN;

create table Rooms (
  RoomId   D_ID not null,
  EntryId  D_ID,
  RoomType D_INT not null,
  Number   D_C5,
  Floor    D_INT,
  FromDate D_Date,
  ToDate   D_Date,
  constraint pk_Rooms primary key (RoomId),
  constraint fk_Entries_Rooms foreign key (EntryId) references Entries (EntryId)
    on update cascade on delete cascade
);
create generator ROOMID_GEN;
create exception EX_UN_ROOMS_ENTRYID_RTYPE_NUMB 'UN_ROOMS_ENTRYID_ROOMTYPE_NUMBER';

/* Category 0: the fixed advance criteria (rows 0 to 4), 1: room parameters,
   2: meters. */
create table MeasureTypes (
  MeasureTypeId      D_ID not null,
  Name               D_C20 not null,
  MeasuringUnit      D_C6,
  DecimalPlaces      D_INT not null,
  Category           D_INT not null,
  IsZeroOnNewYear    D_Bool not null,
  RoomType           D_INT,
  IsMonthlyTotalized D_Bool not null,
  VerificationPeriod D_INT not null,
  constraint pk_MeasureTypes primary key (MeasureTypeId),
  constraint un_MeasureTypes_Name unique (Name)
);
create generator MEASURETYPEID_GEN;

/* Meters, and one carrier row per room and room parameter. */
create table Measures (
  MeasureId        D_ID not null,
  RoomId           D_ID,
  MeasureTypeId    D_ID not null,
  ProductionNr     D_C15,
  FromDate         D_Date,
  ToDate           D_Date,
  PositionCoeff    D_MEASUREMENT,
  ScaleCoeff       D_MEASUREMENT,
  VerificationDate D_DATE,
  Note             D_C100,
  constraint pk_Measures primary key (MeasureId),
  constraint fk_Rooms_Measures foreign key (RoomId) references Rooms (RoomId)
    on update cascade on delete cascade,
  constraint fk_MeasureTypes_Measures foreign key (MeasureTypeId) references MeasureTypes (MeasureTypeId)
    on update no action on delete no action
);
create generator MEASUREID_GEN;

create table MassReadings (
  MassReadingId D_ID not null,
  MeasureTypeId D_ID not null,
  ReadingDate   D_Date not null,
  constraint pk_MassReadings primary key (MassReadingId),
  constraint fk_MeasureTypes_MassReadings foreign key (MeasureTypeId) references MeasureTypes (MeasureTypeId)
    on update cascade on delete cascade
);
create generator MASSREADINGID_GEN;
create exception EX_UN_MASSREADINGS_TYPEID_DATE 'UN_MASSREADINGS_MEASURETYPEID_READINGDATE';

/* Readings of meters and dated values of room parameters. */
create table Measurements (
  MeasurementId D_ID not null,
  MeasureId     D_ID not null,
  MassReadingId D_ID,
  ReadingDate   D_Date not null,
  Reading       D_MEASUREMENT,
  ReadingType   D_INT not null,
  IsEstimated   D_Bool not null,
  constraint pk_Measurements primary key (MeasurementId),
  constraint fk_Measures_Measurements foreign key (MeasureId) references Measures (MeasureId)
    on update cascade on delete cascade,
  constraint fk_MassReadings_Measurements foreign key (MassReadingId) references MassReadings (MassReadingId)
    on update cascade on delete cascade
);
create index IX_MEASUREMENTS_MEASUREID_DATE on Measurements (MeasureId, ReadingDate);
create generator MEASUREMENTID_GEN;
create exception EX_UN_MEASUREMENTS_MEASID_DATE 'UN_MEASUREMENTS_MEASUREID_READINGDATE';

create table Persons (
  PersonId    D_ID not null,
  LastName    D_C30,
  FirstName   D_C15,
  Title       D_C10,
  Phone       D_C15,
  Mobile      D_C15,
  Proxy       D_C30,
  Street      D_C30,
  StreetNr    D_C10,
  City        D_C20,
  ZIP         D_C5,
  Note        D_C100,
  Email       D_C40,
  UserName    D_C20,
  GenPassword D_C20,
  constraint pk_Persons primary key (PersonId)
);
create generator PERSONID_GEN;

/* Ownerships: what the rest of the system calls an owner. */
create table Owners (
  OwnerId    D_ID not null,
  PersonId   D_ID,
  RoomId     D_ID not null,
  FromDate   D_Date,
  ToDate     D_Date,
  VarSymbol  D_C10,
  SipoNumber D_C10,
  constraint pk_Owners primary key (OwnerId),
  constraint fk_Persons_Owners foreign key (PersonId) references Persons (PersonId)
    on update no action on delete no action,
  constraint fk_Rooms_Owners foreign key (RoomId) references Rooms (RoomId)
    on update cascade on delete cascade
);
create generator OWNERID_GEN;

create table Inmates (
  InmateId     D_ID not null,
  PersonId     D_ID not null,
  RoomId       D_ID not null,
  IsOwner      D_Bool not null,
  Relationship D_C20,
  FromDate     D_Date,
  ToDate       D_Date,
  constraint pk_Inmates primary key (InmateId),
  constraint fk_Persons_Inmates foreign key (PersonId) references Persons (PersonId)
    on update no action on delete no action,
  constraint fk_Rooms_Inmates foreign key (RoomId) references Rooms (RoomId)
    on update cascade on delete cascade
);
create generator INMATEID_GEN;

create table Sipos (
  SipoId   D_ID not null,
  OwnerId  D_ID not null,
  FromDate D_Date not null,
  IsSipo   D_Bool,
  constraint pk_Sipos primary key (SipoId),
  constraint fk_Owners_Sipos foreign key (OwnerId) references Owners (OwnerId)
    on update cascade on delete cascade
);
create generator SIPOID_GEN;
create exception EX_UN_SIPOS_OWNERID_FROM 'UN_SIPOS_OWNERID_FROMDATE';

create table OwnerBankAccounts (
  OwnerBankAccountId D_ID not null,
  OwnerId            D_ID not null,
  AccountNr          D_C20 not null,
  BankCode           D_C4 not null,
  constraint pk_OwnerBankAccounts primary key (OwnerBankAccountId),
  constraint fk_Owners_OwnerBankAccounts foreign key (OwnerId) references Owners (OwnerId)
    on update cascade on delete cascade
);
create generator OWNERBANKACCOUNTID_GEN;

set term ^ ;

create trigger BI_FOC for Foc active before insert position 0 as
begin
  if (new.FocId is null) then new.FocId = gen_id(FOCID_GEN, 1);
end^

create trigger BI_PROXY for Proxy active before insert position 0 as
begin
  if (new.ProxyId is null) then new.ProxyId = gen_id(PROXYID_GEN, 1);
end^

create trigger BI_ENTRIES for Entries active before insert position 0 as
begin
  if (new.EntryId is null) then new.EntryId = gen_id(ENTRYID_GEN, 1);
end^

create trigger BI_ROOMS for Rooms active before insert position 0 as
begin
  if (exists(select RoomId from Rooms
             where (EntryId = new.EntryId) and (RoomType = new.RoomType) and (Number = new.Number))) then
    exception EX_UN_ROOMS_ENTRYID_RTYPE_NUMB;
  if (new.RoomId is null) then new.RoomId = gen_id(ROOMID_GEN, 1);
end^

create trigger BU_ROOMS for Rooms active before update position 0 as
begin
  if ((new.EntryId is distinct from old.EntryId) or (new.RoomType is distinct from old.RoomType)
      or (new.Number is distinct from old.Number)) then
    if (exists(select RoomId from Rooms
               where (EntryId = new.EntryId) and (RoomType = new.RoomType) and (Number = new.Number)
                 and (RoomId <> old.RoomId))) then
      exception EX_UN_ROOMS_ENTRYID_RTYPE_NUMB;
end^

create trigger BI_MEASURETYPES for MeasureTypes active before insert position 0 as
begin
  if (new.MeasureTypeId is null) then new.MeasureTypeId = gen_id(MEASURETYPEID_GEN, 1);
end^

create trigger BI_MEASURES for Measures active before insert position 0 as
begin
  if (new.MeasureId is null) then new.MeasureId = gen_id(MEASUREID_GEN, 1);
end^

create trigger BI_MASSREADINGS for MassReadings active before insert position 0 as
begin
  if (exists(select MassReadingId from MassReadings
             where (MeasureTypeId = new.MeasureTypeId) and (ReadingDate = new.ReadingDate))) then
    exception EX_UN_MASSREADINGS_TYPEID_DATE;
  if (new.MassReadingId is null) then new.MassReadingId = gen_id(MASSREADINGID_GEN, 1);
end^

create trigger BU_MASSREADINGS for MassReadings active before update position 0 as
begin
  if ((new.MeasureTypeId is distinct from old.MeasureTypeId) or (new.ReadingDate is distinct from old.ReadingDate)) then
    if (exists(select MassReadingId from MassReadings
               where (MeasureTypeId = new.MeasureTypeId) and (ReadingDate = new.ReadingDate)
                 and (MassReadingId <> old.MassReadingId))) then
      exception EX_UN_MASSREADINGS_TYPEID_DATE;
end^

create trigger BI_MEASUREMENTS for Measurements active before insert position 0 as
begin
  if (exists(select MeasurementId from Measurements
             where (MeasureId = new.MeasureId) and (ReadingDate = new.ReadingDate))) then
    exception EX_UN_MEASUREMENTS_MEASID_DATE;
  if (new.MeasurementId is null) then new.MeasurementId = gen_id(MEASUREMENTID_GEN, 1);
end^

create trigger BU_MEASUREMENTS for Measurements active before update position 0 as
begin
  if ((new.MeasureId is distinct from old.MeasureId) or (new.ReadingDate is distinct from old.ReadingDate)) then
    if (exists(select MeasurementId from Measurements
               where (MeasureId = new.MeasureId) and (ReadingDate = new.ReadingDate)
                 and (MeasurementId <> old.MeasurementId))) then
      exception EX_UN_MEASUREMENTS_MEASID_DATE;
end^

create trigger BI_PERSONS for Persons active before insert position 0 as
begin
  if (new.PersonId is null) then new.PersonId = gen_id(PERSONID_GEN, 1);
end^

create trigger BI_OWNERS for Owners active before insert position 0 as
begin
  if (new.OwnerId is null) then new.OwnerId = gen_id(OWNERID_GEN, 1);
end^

create trigger BI_INMATES for Inmates active before insert position 0 as
begin
  if (new.InmateId is null) then new.InmateId = gen_id(INMATEID_GEN, 1);
end^

create trigger BI_SIPOS for Sipos active before insert position 0 as
begin
  if (exists(select SipoId from Sipos where (OwnerId = new.OwnerId) and (FromDate = new.FromDate))) then
    exception EX_UN_SIPOS_OWNERID_FROM;
  if (new.SipoId is null) then new.SipoId = gen_id(SIPOID_GEN, 1);
end^

create trigger BU_SIPOS for Sipos active before update position 0 as
begin
  if ((new.OwnerId is distinct from old.OwnerId) or (new.FromDate is distinct from old.FromDate)) then
    if (exists(select SipoId from Sipos
               where (OwnerId = new.OwnerId) and (FromDate = new.FromDate) and (SipoId <> old.SipoId))) then
      exception EX_UN_SIPOS_OWNERID_FROM;
end^

create trigger BI_OWNERBANKACCOUNTS for OwnerBankAccounts active before insert position 0 as
begin
  if (new.OwnerBankAccountId is null) then new.OwnerBankAccountId = gen_id(OWNERBANKACCOUNTID_GEN, 1);
end^

set term ; ^

/* Rows every database carries. */
insert into Foc (FocId) values (1);
set generator FOCID_GEN to 1;
insert into Proxy (ProxyId) values (1);
set generator PROXYID_GEN to 1;

insert into MeasureTypes (MeasureTypeId, Name, MeasuringUnit, DecimalPlaces, Category, IsZeroOnNewYear, RoomType,
                          IsMonthlyTotalized, VerificationPeriod)
  values (0, 'Bez záloh', null, 0, 0, 0, 0, 0, 0);
insert into MeasureTypes (MeasureTypeId, Name, MeasuringUnit, DecimalPlaces, Category, IsZeroOnNewYear, RoomType,
                          IsMonthlyTotalized, VerificationPeriod)
  values (1, 'Koeficient odberu', null, 2, 0, 0, 0, 0, 0);
insert into MeasureTypes (MeasureTypeId, Name, MeasuringUnit, DecimalPlaces, Category, IsZeroOnNewYear, RoomType,
                          IsMonthlyTotalized, VerificationPeriod)
  values (2, 'Individuálna cena', null, 0, 0, 0, 0, 0, 0);
insert into MeasureTypes (MeasureTypeId, Name, MeasuringUnit, DecimalPlaces, Category, IsZeroOnNewYear, RoomType,
                          IsMonthlyTotalized, VerificationPeriod)
  values (3, 'Počet osôb', 'os.', 2, 0, 0, 0, 0, 0);
insert into MeasureTypes (MeasureTypeId, Name, MeasuringUnit, DecimalPlaces, Category, IsZeroOnNewYear, RoomType,
                          IsMonthlyTotalized, VerificationPeriod)
  values (4, 'Spotreba min. roka', null, 2, 0, 0, 0, 0, 0);
set generator MEASURETYPEID_GEN to 4;
