/*
 * Settings of a new double-entry database. Its code lists (chart of accounts,
 * account classes, purposes and posting rules) are those of 2008 and later,
 * with the cent wording of 2009, so the one-off conversions of those years
 * are recorded as done and never run on it.
 */

update SysData set Data = '0' where KeyName = 'IsSingleEntry';
insert into SysData (KeyName, Data) values ('AccountsUpdatedTo2008', '1');
insert into SysData (KeyName, Data) values ('CostDiffPurposeUpdtedTo2009', '1');
