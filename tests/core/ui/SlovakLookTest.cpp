// Qt's own texts in Slovak, Slovak numbers in Qt's widgets and the theme's
// icons, whatever the process locale; rows of lists that show the capitals
// with diacritics whole.
#include "core/ui/SlovakLook.h"

#include "core/ui/TreeList.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// How many rows of pixels the dark drawing in the picture spans.
int InkHeight(const QImage &picture)
{
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).lightness() < 128) {
                top = std::min(top, y);
                bottom = y;
            }
    return bottom < top ? 0 : bottom - top + 1;
}

// The text drawn in the font with room all around.
QImage Unclipped(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    QImage picture(metrics.horizontalAdvance(text) + 8, 3 * metrics.height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(4, 2 * metrics.height()), text);
    return picture;
}

} // namespace

TEST(SlovakLook, QtSpeaksSlovakAndFindsItsIcons)
{
    const QLocale before;
    QLocale::setDefault(QLocale::c());
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));

    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Zrušiť"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Otvoriť"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Hľadať v:"));
    QDoubleSpinBox spin;
    spin.setDecimals(2);
    spin.setValue(68.5);
    EXPECT_EQ(spin.text(), QStringLiteral("68,50"));
    for (const char *name : {"go-home", "document-new", "edit-delete", "document-print", "document-print-preview"})
        EXPECT_FALSE(QIcon::fromTheme(QString::fromLatin1(name)).isNull()) << name;
    QLocale::setDefault(before);
}

// A row of every list holds the capitals with diacritics of its font whole:
// in a tree list and in a plain list, in fonts from small to large, the row
// holds the font's full height of "ĎŤŠ" with the text in its middle, and the
// capitals drawn in the row are as high as drawn with room all around.
TEST(SlovakLook, TheRowsOfEveryListHoldCapitalsWithDiacriticsWhole)
{
    ApplySlovakLook(*qobject_cast<QApplication *>(QCoreApplication::instance()));
    const QString capitals = QStringLiteral("ĎŤŠ");
    for (const int points : {8, 9, 10, 11, 12, 14}) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        const QFontMetrics metrics(font);
        TTreeList tree;
        tree.SetOnGetText([&](const TNodeData &, int) { return capitals; });
        tree.AddChild(NoNode, {nkOwner, 1, 0});
        QListWidget list;
        list.addItem(capitals);
        const struct {
            const char *Name;
            QAbstractItemView *View;
        } views[] = {{"tree list", &tree}, {"list", &list}};
        for (const auto &[name, view] : views) {
            SCOPED_TRACE(std::string(name) + " in " + std::to_string(points) + " pt");
            view->setFont(font);
            view->resize(240, 120);
            view->show();
            QCoreApplication::processEvents();
            const QRect row = view->visualRect(view->model()->index(0, 0));
            const int baseline = (row.height() - metrics.height()) / 2 + metrics.ascent();
            EXPECT_GE(baseline + metrics.tightBoundingRect(capitals).top(), 0) << "row " << row.height();
            EXPECT_LE(baseline + metrics.descent(), row.height());
            EXPECT_EQ(InkHeight(view->viewport()->grab(row).toImage()), InkHeight(Unclipped(font, capitals)));
        }
    }
}
