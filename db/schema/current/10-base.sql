/*
 * Base of every database of schema version 21: the domains that every
 * column is declared with, and the settings table SysData with the rows a
 * new database carries.
 *
 * Conventions followed by every script of this folder:
 *  - columns are declared with the domains below;
 *  - a table with one integer key <Thing>Id has the primary key pk_<Table>,
 *    the generator <THINGID>_GEN and the trigger BI_<TABLE> (before insert,
 *    position 0) that fills a null key from the generator;
 *  - a unique rule over several columns that a constraint cannot carry lives
 *    in the exception EX_UN_... whose message is the rule's name UN_..., raised
 *    by the triggers BI_<TABLE> and BU_<TABLE> (a null never counts as equal);
 *  - foreign keys are named fk_<Referenced>_<Referencing> and state both
 *    actions; unique constraints un_<Table>_<Column>; names longer than the
 *    engine's 31 characters are cut to 31 (or live as an exception message);
 *  - a foreign key into a table of a later script goes into 9N-<area>-links.sql.
 *
 * Choices made here where nothing fixes a name or a type:
 *  - D_ID, D_INT: Integer (32-bit).
 *  - D_BOOL: Smallint holding 1 or 0 (a check refuses anything else; null is
 *    allowed where the column allows it).
 *  - D_DATE: Date (dates without a time of day).
 *  - D_PRICE: Numeric(10,2) and D_MEASUREMENT: Numeric(10,4), both stored as
 *    64-bit exact numbers with precision 10, as the widening of version 9
 *    leaves them (two decimals for amounts and rates, four for readings,
 *    consumptions and coefficients).
 *  - D_PRICEEXT: Numeric(11,3); D_BLOB: Blob sub_type 0 segment size 2048.
 *  - D_C<n>: Varchar(n) in Windows-1250 (default collation); D_AREA, dropped
 *    by version 9, is not part of the current base.
 *  - SysData: KeyName Varchar(60) not null (primary key pk_SysData), Data
 *    Varchar(1000) (long enough for every report text the agendas store).
 *  - SysData rows of a new database: those the upgrade chain leaves in the
 *    version-3 base (DbVersion 21, IsSingleEntry 1, which double/10-base.sql
 *    sets 0, and IsFirstYear 1), and MinProgVersion 50703 (the program
 *    version 5.7.3 that makes the file, so its first opening needs no
 *    backup). IsClosedYear and IsLockedYear are left out (not closed; the
 *    next-year lock applies at the first opening). The one-off flags are
 *    left to the opening, except those of double/10-base.sql.
 */

create domain D_ID as Integer;
create domain D_INT as Integer;
create domain D_BOOL as Smallint check (value in (0, 1));
create domain D_DATE as Date;
create domain D_PRICE as Numeric(10, 2);
create domain D_PRICEEXT as Numeric(11, 3);
create domain D_MEASUREMENT as Numeric(10, 4);
create domain D_BLOB as Blob sub_type 0 segment size 2048;

create domain D_C4 as Varchar(4) character set WIN1250;
create domain D_C5 as Varchar(5) character set WIN1250;
create domain D_C6 as Varchar(6) character set WIN1250;
create domain D_C10 as Varchar(10) character set WIN1250;
create domain D_C15 as Varchar(15) character set WIN1250;
create domain D_C20 as Varchar(20) character set WIN1250;
create domain D_C30 as Varchar(30) character set WIN1250;
create domain D_C35 as Varchar(35) character set WIN1250;
create domain D_C40 as Varchar(40) character set WIN1250;
create domain D_C50 as Varchar(50) character set WIN1250;
create domain D_C60 as Varchar(60) character set WIN1250;
create domain D_C100 as Varchar(100) character set WIN1250;

/* Settings of the database: one row per key. */
create table SysData (
  KeyName varchar(60) character set WIN1250 not null,
  Data    varchar(1000) character set WIN1250,
  constraint pk_SysData primary key (KeyName)
);

insert into SysData (KeyName, Data) values ('DbVersion', '21');
insert into SysData (KeyName, Data) values ('MinProgVersion', '50703');
insert into SysData (KeyName, Data) values ('IsSingleEntry', '1');
insert into SysData (KeyName, Data) values ('IsFirstYear', '1');
