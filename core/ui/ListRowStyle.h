#pragma once
// The program's style over the platform's: a row of every list and tree (the
// tree lists, the report preview's outline, the file dialogs' lists) is high
// enough for the capitals with diacritics of its font, its text in the
// middle, so that "Ďurica", "Ťapák" or "Öllös" keep their háčeks and umlauts.

#include <QProxyStyle>

class QApplication;
class QFont;

class TListRowStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over the style of that key (the application's).
    explicit TListRowStyle(const QString &baseKey);

    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &contentsSize,
                           const QWidget *widget) const override;

private:
    mutable QHash<QString, int> FRowHeights; // by font
};

// The least height of a row of one line of text in the font: its line with
// room above for its highest capital with diacritics, as much below.
int WholeCapitalsRowHeight(const QFont &font);

// The style in place of the application's, once.
void UseListRowStyle(QApplication &app);
