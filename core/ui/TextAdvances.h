#pragma once
// The advances of texts in one font, each text measured once. A list
// measures its rows' texts at every filling and asks again for the texts it
// measured before (the journal's 20,000 numbers, opened again); looking one
// up is cheaper than shaping it anew. A new font forgets every advance, and
// so do more than KMostTextAdvances texts.
//
//   TTextAdvances advances;
//   advances.SetFont(font);
//   const int width = advances.Advance(text);

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QString>
#include <optional>

inline constexpr qsizetype KMostTextAdvances = 100'000;

class TTextAdvances {
public:
    // The font of the advances; another than the last forgets them.
    void SetFont(const QFont &font);
    // The text's horizontal advance in the font (QFontMetrics's).
    int Advance(const QString &text);

private:
    QFont FFont;
    std::optional<QFontMetrics> FMetrics;
    QHash<QString, int> FAdvances;
};
