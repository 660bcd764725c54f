// The one template of the books of liabilities and receivables prints
// every stored character: the longest values its fields hold grow their
// row, nothing is cut and the row's rules reach its bottom; an invoice
// number of digits and capitals prints on one line, and the last row has
// its bottom rule above CELKOM.

#include "receivables/books/DocumentBookReport.h"
#include "core/base/Calendar.h"
#include "core/report/PreparedReport.h"
#include "core/report/ReportDump.h"
#include "core/report/ReportFonts.h"
#include "tests/support/ReportPagePicture.h"
#include "tests/support/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A document's first line with the given texts and the largest amounts of
// the amount's sign (amount: the widest the column stores), and a further
// line with its second payment; the book of documents such documents.
std::vector<TDocumentBookLine> DbLongLines(const QString &invoiceNr, const QString &partner, const QString &description,
                                           double amount, int documents)
{
    const double cent = amount < 0 ? -0.01 : 0.01;
    TDocumentBookLine first;
    first.First = true;
    first.NewVoucher = true;
    first.VoucherNr = QStringLiteral("ZV11-9999");
    first.InvoiceNr = invoiceNr;
    first.Partner = partner;
    first.Description = description;
    first.Payment = amount;
    first.Unpaid = amount;
    first.IssueDate = EncodeDate(2011, 12, 31);
    first.MaturityDate = EncodeDate(2011, 12, 31);
    first.EntryDate = EncodeDate(2011, 12, 30);
    first.EntryPayment = amount - cent; // with the second payment the amount
    first.EntryVoucherNr = QStringLiteral("SLSP/366/999");
    TDocumentBookLine second;
    second.EntryDate = EncodeDate(2011, 12, 31);
    second.EntryPayment = cent;
    second.EntryVoucherNr = QStringLiteral("I-000001");
    std::vector<TDocumentBookLine> lines;
    for (int i = 0; i < documents; ++i)
        lines.insert(lines.end(), {first, second});
    return lines;
}

} // namespace

TEST(DocumentBookReport, TheLongestValuesOfTheFieldsPrintWhole)
{
    const struct {
        const char *Case;
        const char *InvoiceNr, *Partner, *Description; // 15, 30 and 40 characters
        double Amount;
        int Documents;
        const char *Total;     // "CELKOM" of the amounts, without the thousands separators
        bool InvoiceOnOneLine; // the widest letters break, digits and capitals do not
    } cases[] = {
        {"words", "A2008/000123456", "Stavebné družstvo Mráz, Žilina", "Oprava strechy a odkvapov nad vchodom A1",
         99999999.99, 2, "199999999,98", true},
        {"one word each", "WWWWWWWWWWWWWWW", "ElektroinštalácieBleskozvodySK",
         "Elektroinštalačnéableskozvodnépráce2011A", 99999999.99, 2, "199999999,98", false},
        {"negative amounts past a billion in all", "AB-2011/0123456", "Stavebné družstvo Mráz, Žilina",
         "Oprava strechy a odkvapov nad vchodom A1", -99999999.99, 11, "-1099999999,89", true},
    };
    for (const auto &c : cases)
        for (const TBookkeeping mode : {TBookkeeping::SingleEntry, TBookkeeping::DoubleEntry}) {
            const auto lines = DbLongLines(QString::fromUtf8(c.InvoiceNr), QString::fromUtf8(c.Partner),
                                           QString::fromUtf8(c.Description), c.Amount, c.Documents);
            ASSERT_EQ(lines[0].InvoiceNr.size(), 15) << c.Case;
            ASSERT_EQ(lines[0].Partner.size(), 30) << c.Case;
            ASSERT_EQ(lines[0].Description.size(), 40) << c.Case;
            const TDocumentBookHeader header{QStringLiteral("SVB Lipová"), QStringLiteral("Lipová 12"),
                                             QStringLiteral("Účt. obdobie:  01.01. - 31.12.2011"), QString(), mode};
            TDocumentBookReport book(lines, header,
                                     {QStringLiteral("Kniha záväzkov"), QStringLiteral("L_ReportLines"), 12});
            const TPreparedReport report = book.Prepare();
            const QString dump = DumpPreparedReport(report);
            EXPECT_FALSE(dump.contains(QStringLiteral("CLIPPED"))) << c.Case << "\n" << dump.toStdString();
            const std::vector<TPreparedItem> &lastPage = report.pages.back().items;
            EXPECT_EQ(std::count_if(lastPage.begin(), lastPage.end(),
                                    [&](const TPreparedItem &i) {
                                        QString digits = i.text;
                                        digits.remove(QChar(0x00A0)).remove(QLatin1Char(' '));
                                        return digits == QString::fromUtf8(c.Total);
                                    }),
                      3)
                << c.Case; // the sums of the amounts, the payments and what is left

            // The first row grew; its rules at the page's edges reach down to
            // the next row, which starts below the first row's texts.
            const std::vector<TPreparedItem> &items = report.pages.at(0).items;
            const auto itemOf = [&](const QString &text) {
                const auto found =
                    std::find_if(items.begin(), items.end(), [&](const TPreparedItem &i) { return i.text == text; });
                EXPECT_NE(found, items.end()) << text.toStdString();
                return found == items.end() ? TPreparedItem() : *found;
            };
            const TPreparedItem description = itemOf(lines[0].Description);
            const TPreparedItem nextRow = itemOf(QStringLiteral("I-000001"));
            EXPECT_GT(description.rect.height(), 4.5) << c.Case;
            EXPECT_GE(nextRow.rect.top(), description.rect.bottom()) << c.Case;
            double rulesBottom = 0;
            for (const TPreparedItem &item : items)
                if (item.kind == TObjectKind::Line && item.rect.width() == 0 &&
                    item.rect.top() <= description.rect.top())
                    rulesBottom = std::max(rulesBottom, item.rect.bottom());
            EXPECT_GE(rulesBottom + 0.01, description.rect.bottom()) << c.Case;
            if (c.InvoiceOnOneLine) {
                const TPreparedItem invoice = itemOf(lines[0].InvoiceNr);
                const QSizeF box = invoice.rect.size();
                EXPECT_EQ(ReportTextHeight(invoice.font, box.width(), invoice.text, true, true),
                          ReportTextHeight(invoice.font, box.width(), QStringLiteral("1"), true, true))
                    << c.Case;
            }

            // The last row's bottom rule runs across the page right below it,
            // above CELKOM.
            const auto total = std::find_if(lastPage.begin(), lastPage.end(),
                                            [](const TPreparedItem &i) { return i.text == QStringLiteral("CELKOM"); });
            ASSERT_NE(total, lastPage.end()) << c.Case;
            double lastRowBottom = 0;
            for (const TPreparedItem &item : lastPage)
                if (item.kind == TObjectKind::Line && item.rect.width() == 0 && item.rect.top() < total->rect.top())
                    lastRowBottom = std::max(lastRowBottom, item.rect.bottom());
            EXPECT_TRUE(std::any_of(lastPage.begin(), lastPage.end(), [&](const TPreparedItem &i) {
                return i.kind == TObjectKind::Line && i.rect.height() == 0 && i.rect.width() > 270 &&
                       std::abs(i.rect.top() - lastRowBottom) < 0.01;
            })) << c.Case;
            if (mode == TBookkeeping::SingleEntry) {
                SaveScreenshot(ReportPagePicture(report.pages.at(0), {297, 210}),
                               QStringLiteral("document-book-longest-%1.png").arg(&c - cases));
                SaveScreenshot(ReportPagePicture(report.pages.back(), {297, 210}),
                               QStringLiteral("document-book-longest-%1-last-page.png").arg(&c - cases));
            }
        }
}

// The document number that a document's further lines carry prints on its
// first line and again only at the top of a page its payments run onto;
// the next document's number prints on its first line.
TEST(DocumentBookReport, ADocumentsNumberIsNotRepeatedOnItsFollowingLines)
{
    std::vector<TDocumentBookLine> lines;
    const auto document = [&](const QString &number, int payments) {
        for (int i = 0; i < payments; ++i) {
            TDocumentBookLine line;
            line.First = i == 0;
            line.NewVoucher = i == 0;
            line.VoucherNr = number;
            line.InvoiceNr = QStringLiteral("F-2011-02");
            line.Partner = QStringLiteral("Teplárne, a.s.");
            line.EntryDate = EncodeDate(2011, 2, 1) + i;
            line.EntryPayment = 10;
            line.EntryVoucherNr = QStringLiteral("P-%1").arg(i + 1);
            lines.push_back(line);
        }
    };
    document(QStringLiteral("VF11-01"), 40); // more lines than a page holds
    document(QStringLiteral("VF11-02"), 2);
    const TDocumentBookHeader header{QStringLiteral("SVB Lipová"), QStringLiteral("Lipová 12"),
                                     QStringLiteral("Účt. obdobie:  01.01. - 31.12.2011"), QString(),
                                     TBookkeeping::SingleEntry};
    TDocumentBookReport book(lines, header, {QStringLiteral("Kniha pohľadávok"), QStringLiteral("R_ReportLines"), 12});
    const TPreparedReport report = book.Prepare();
    ASSERT_EQ(report.PageCount(), 2);
    const auto printed = [&](int page, const QString &text) {
        const auto &items = report.pages.at(page).items;
        return std::count_if(items.begin(), items.end(), [&](const TPreparedItem &i) { return i.text == text; });
    };
    EXPECT_EQ(printed(0, QStringLiteral("VF11-01")), 1);
    EXPECT_EQ(printed(1, QStringLiteral("VF11-01")), 1) << "at the top of the page the payments run onto";
    EXPECT_EQ(printed(1, QStringLiteral("VF11-02")), 1);
    EXPECT_EQ(printed(0, QStringLiteral("Teplárne, a.s.")) + printed(1, QStringLiteral("Teplárne, a.s.")), 42)
        << "the partner stays on every line";
}
