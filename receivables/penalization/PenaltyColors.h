#pragma once
// The colours the penalization dialog and an owner's penalty detail share:
// an amount left unpaid, one paid, a forgiven penalty's text.

#include <QColor>

inline const QColor PenaltyUnpaidColor(255, 220, 220);
inline const QColor PenaltyPaidColor(220, 255, 220);
inline const QColor PenaltyForgivenColor(0, 128, 0);
