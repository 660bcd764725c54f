/*
 * Searches prepared pages for printed texts and reads and writes whole files. Searches compare the
 * entire text, case included, and pass over lines, gradients and charts.
 */
#include "ReportTestHelpers.h"

#include <QFile>
#include <gtest/gtest.h>

QStringList PageTexts(const TPreparedPage &page)
{
    QStringList texts;
    for (const TPreparedItem &item : page.items)
        if (item.kind == TObjectKind::Text)
            texts << item.text;
    return texts;
}

int CountText(const TPreparedReport &report, const QString &text)
{
    int count = 0;
    for (const TPreparedPage &page : report.pages)
        count += static_cast<int>(PageTexts(page).count(text));
    return count;
}

int PageOfText(const TPreparedReport &report, const QString &text)
{
    for (int i = 0; i < report.PageCount(); ++i)
        if (PageTexts(report.pages[i]).contains(text))
            return i;
    return -1;
}

// Returns the first match in page order, or null. The pointer leads into the report given, so that
// report has to be kept in a variable for as long as the item is used.
const TPreparedItem *FindItem(const TPreparedReport &report, const QString &text)
{
    for (const TPreparedPage &page : report.pages)
        for (const TPreparedItem &item : page.items)
            if (item.kind == TObjectKind::Text && item.text == text)
                return &item;
    return nullptr;
}

QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces whatever the file held. A failed open fails the test but returns only from here.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
