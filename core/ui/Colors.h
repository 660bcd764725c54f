#pragma once
// The colours of the shared look of the forms.

#include <QColor>

inline const QColor DisabledColor(245, 244, 234); // disabled or read-only controls
inline const QColor AlertColor(244, 49, 0);       // missing amounts, empty search results
inline const QColor SearchCountColor(112, 112, 112);
inline const QColor ShapeFrameOnColor(172, 168, 153);
inline const QColor ShapeFrameOffColor(201, 199, 186);
inline const QColor ProgressColor(53, 106, 193);
inline const QColor EndedRowColor(128, 128, 128); // tree rows of ended records
inline const QColor GroupRowTextColor(0, 0, 128); // navy: group rows of a tree
inline const QColor GroupRowColor(255, 251, 240); // cream: group rows of a tree

// A colour written as the hexadecimal number $BBGGRR (blue in the high byte).
inline QColor ColorFromBgr(unsigned bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}
