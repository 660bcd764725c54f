#pragma once
// The purposes marked as the owners' advances and as statement payments,
// one of each kind per service group ("Správa", "Služby", "FOÚ"), by which
// the purposes' income and expense count the owners' money. The upgrade
// chain makes them; the files of earlier builds of the new database were
// made without them. Opening adds those a file lacks where the chain puts
// them: in the account groups "Správa domu" and "Služby a FOÚ", each made
// as an income group at the end when the file has no group of its name.
// Database errors are thrown; the addition commits all its rows or none.

bool LacksMarkedPurposes();
void AddMarkedPurposes();
