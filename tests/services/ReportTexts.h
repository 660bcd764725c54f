#pragma once
// The printed texts of a prepared report, for the report tests of the
// services agenda.

#include "core/report/PreparedReport.h"

#include <QStringList>

// Every text that is not empty, page by page in printing order.
inline QStringList ReportTexts(const TPreparedReport &out)
{
    QStringList texts;
    for (const TPreparedPage &page : out.pages)
        for (const TPreparedItem &item : page.items)
            if (item.kind == TObjectKind::Text && !item.text.isEmpty())
                texts << item.text;
    return texts;
}
