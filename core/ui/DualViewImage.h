#pragma once
// The picture in a module's title strip that switches the dual-currency
// display (IsDualView) of the changeover years: shown only in a database of
// 2008 (the euro picture) or 2009 (the crown picture), its picture and hint
// following the switch. A click (or Space and Enter once reached by Tab)
// reports Clicked; the panel flips IsDualView and calls Update.

#include "core/ui/ClickLabel.h"

class TDualViewImage : public TClickLabel {
    Q_OBJECT
public:
    // Placed into the title strip's row before the lock picture.
    TDualViewImage(QWidget *titleStrip, QWidget *lockImage);

    // Visible in 2008 and 2009 only, with the picture and hint of IsDualView.
    void Update();
};
