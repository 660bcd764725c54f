#pragma once
// The association as a printed letter shows it: its name and the address
// line with contacts, the place and day of printing, the authorised person
// who signs, and the logo and stamp with their widths.

#include <QImage>
#include <QString>

class QDate;

struct TLetterhead {
    QString FocName;
    QString FocContact; // the address line with contacts
    QString Printed;    // "Bratislava, 20.1.2012"
    QString ProxyName;  // "Ing. Ján Novák"
    QString ProxyRelationship;
    QImage Logo;
    double LogoWidth = 0; // cm
    QImage Stamp;
    double StampWidth = 0; // cm
};

// The opened association's letterhead printed on printDate.
TLetterhead AssociationLetterhead(const QDate &printDate);
