#pragma once
// Rows that money tests refer to: three services (ids 1, 2 and 4) of the
// housing services group.

#include "TestDatabase.h"

inline void AddServices(TTestDatabase &db)
{
    for (const int id : {1, 2, 4})
        db.Exec(QStringLiteral("insert into Services (ServiceId, ServiceGroupId, Name, IsAllocable, FromDate, "
                               "Sequence) values (%1, 1, 'Služba %1', 0, '1.1.2000', %1)")
                    .arg(id));
}
