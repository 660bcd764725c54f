#pragma once
// Lays out an editor as rows of labelled fields on a grid and names every
// widget as the screen's description names it: the edit "edFocStreet" with
// its label "lbFocStreet" (the label's name is "lb" and the edit's name
// without its lower-case prefix). A field takes the label's column and the
// next one (or `span` columns from there).
//
//   TFormGrid grid(grpbxRoom);
//   edRoomNumber = grid.Edit("edRoomNumber", "Číslo", 1);
//   lbRoomNumber = grid.LabelOf(edRoomNumber);

#include <QString>
#include <map>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QWidget;
class TDatePicker;

class TFormGrid {
public:
    explicit TFormGrid(QWidget *box);

    QLineEdit *Edit(const char *name, const QString &caption, int row, int column = 0, int span = 1);
    QComboBox *Combo(const char *name, const QString &caption, int row, int column = 0, int span = 1);
    QSpinBox *Spin(const char *name, const QString &caption, int row, int column = 0, int span = 1);
    TDatePicker *Date(const char *name, const QString &caption, const QString &format, int row, int column = 0,
                      int span = 1);
    // A note three lines high, its scroll bar always shown.
    QPlainTextEdit *Memo(const char *name, const QString &caption, int row, int column = 0, int span = 1);
    // A field without a label of its own (a check box, a button) in one cell.
    QCheckBox *Check(const char *name, const QString &caption, int row, int column, int span = 1);
    QPushButton *Button(const char *name, const QString &caption, int row, int column, int span = 1);
    // Any widget: named, placed after its label (none for an empty caption).
    QWidget *Field(QWidget *widget, const char *name, const QString &caption, int row, int column = 0, int span = 1);
    void Place(QWidget *widget, int row, int column, int span = 1);

    // The label of a field; nullptr for a field without one.
    QLabel *LabelOf(const QWidget *field) const;
    QGridLayout *Layout() const { return FLayout; }
    QWidget *Box() const { return FBox; }

private:
    QWidget *FBox;
    QGridLayout *FLayout;
    std::map<const QWidget *, QLabel *> FLabels;
};

// The label's name of a field's name: "edFocStreet" -> "lbFocStreet".
QString LabelNameOf(const QString &fieldName);
