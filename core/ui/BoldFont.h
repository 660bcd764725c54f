#pragma once
// The headings of a form (the owner, the service, the room it shows) are
// written in the bold face of the widget's own font.

#include <QFont>
#include <QWidget>

inline void MakeBold(QWidget *widget)
{
    QFont bold = widget->font();
    bold.setBold(true);
    widget->setFont(bold);
}
