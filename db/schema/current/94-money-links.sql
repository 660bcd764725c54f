/* The book entries that pay a liability or a receivable (single entry). */
alter table BookEntries add constraint fk_Liabilities_BookEntries foreign key (LiabilityId)
  references Liabilities (LiabilityId) on update no action on delete no action;
alter table BookEntries add constraint fk_Receivables_BookEntries foreign key (ReceivableId)
  references Receivables (ReceivableId) on update no action on delete no action;
