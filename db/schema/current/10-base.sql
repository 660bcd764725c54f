/* Settings of the database: one row per key. */
create table SysData (
  KeyName varchar(60) character set WIN1250 not null,
  Data    varchar(1000) character set WIN1250,
  constraint PK_SYSDATA primary key (KeyName)
);
