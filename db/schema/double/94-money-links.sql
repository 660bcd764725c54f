/* The vouchers that pay a liability or a receivable (double entry). */
alter table DBookEntries add constraint fk_DLiabilities_DBookEntries foreign key (LiabilityId)
  references DLiabilities (LiabilityId) on update no action on delete no action;
alter table DBookEntries add constraint fk_DReceivables_DBookEntries foreign key (ReceivableId)
  references DReceivables (ReceivableId) on update no action on delete no action;
