#pragma once
// The editor of one record type: each field bound once to its widget, its
// label and its record member, with the stored width and the input limit
// stated in that one place. The form shows a record, reads it back (numbers
// parsed, texts cut to their width), sets the input limits, and registers
// every widget with its tab, which then tracks its changes and focuses it
// when a check refuses the field.
//
//   FRoomForm.Text(edRoomNumber, lbRoomNumber, &TRoomRec::Number, 5);
//   FRoomForm.Month(dtFromDate, &TRoomRec::FromDate);
//   ...
//   void ShowRecord() { FRoomForm.Show(Room); }
//   bool SaveRecord() { TRoomRec room = Room;
//                       if (!ReadForm(FRoomForm, room)) return false; ... }

#include "core/base/FieldRef.h"
#include "core/ui/FieldBindings.h"

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TDatePicker;
class TfrmTab;

template <class TRec> class TRecordForm {
public:
    explicit TRecordForm(TfrmTab *tab) : FTab(tab) {}

    // A text of at most width characters; typing stops at limit (0: width).
    TRecordForm &Text(QLineEdit *edit, QLabel *label, QString TRec::*member, int width, int limit = 0)
    {
        return Add(member, std::make_unique<TTextBinding>(edit, width, limit ? limit : width), label);
    }
    // A text of several lines.
    TRecordForm &Memo(QPlainTextEdit *memo, QLabel *label, QString TRec::*member, int width, int limit = 0)
    {
        return Add(member, std::make_unique<TMemoBinding>(memo, width, limit ? limit : width), label);
    }
    // A text typed into an editable combo box.
    TRecordForm &ComboText(QComboBox *combo, QLabel *label, QString TRec::*member, int width, int limit = 0)
    {
        return Add(member, std::make_unique<TComboTextBinding>(combo, width, limit ? limit : width), label);
    }
    // A number with decimals (shown with them); the rules of the number are
    // the binding's (empty allowed, sign, digits before the decimal comma).
    TRecordForm &Amount(QLineEdit *edit, QLabel *label, double TRec::*member, const TAmountInput &input)
    {
        return Add(member, std::make_unique<TAmountBinding>(edit, input), label);
    }
    TRecordForm &Check(QCheckBox *box, bool TRec::*member)
    {
        return Add(member, std::make_unique<TCheckBinding>(box), nullptr);
    }
    // The id of the chosen item (the items carry ids, ComboAddItem); an id
    // no item carries shows the first item, or none when !fallbackToFirst.
    TRecordForm &ComboId(QComboBox *combo, QLabel *label, int32_t TRec::*member, bool fallbackToFirst = true)
    {
        return Add(member, std::make_unique<TComboIdBinding>(combo, fallbackToFirst), label);
    }
    TRecordForm &Spin(QSpinBox *spin, QLabel *label, int32_t TRec::*member)
    {
        return Add(member, std::make_unique<TSpinBinding>(spin), label);
    }
    // A date; a month picker stores the first day of its month.
    TRecordForm &Date(TDatePicker *picker, QLabel *label, TDateTime TRec::*member)
    {
        return Add(member, std::make_unique<TDateBinding>(picker, TDateBinding::TStore::AsPicked), label);
    }
    TRecordForm &Month(TDatePicker *picker, QLabel *label, TDateTime TRec::*member)
    {
        return Add(member, std::make_unique<TDateBinding>(picker, TDateBinding::TStore::MonthStart), label);
    }
    // The open end of a registration span: the box "do" and a month picker;
    // the last day of the month while ticked, NullDate while not.
    TRecordForm &OpenEnd(QCheckBox *box, TDatePicker *picker, TDateTime TRec::*member)
    {
        return Add(member, std::make_unique<TOpenEndBinding>(box, picker), nullptr);
    }

    void Show(const TRec &rec) const
    {
        for (const TBound &bound : FBound)
            bound.Show(rec);
    }
    // Reads every field into rec; the first field whose text is no valid
    // value refuses (rec is then partly read). A tab reads with ReadForm.
    [[nodiscard]] TCheckResult Read(TRec &rec) const
    {
        for (const TBound &bound : FBound)
            if (TCheckResult refusal = bound.Read(rec))
                return refusal;
        return std::nullopt;
    }

private:
    // A binding with the member it shows and reads.
    struct TBound {
        std::unique_ptr<TFieldBinding> Binding;
        std::function<void(const TRec &)> Show;
        std::function<TCheckResult(TRec &)> Read;
    };

    template <class T, class TBinding>
    TRecordForm &Add(T TRec::*member, std::unique_ptr<TBinding> binding, QLabel *label)
    {
        TBinding *raw = binding.get();
        const TFieldRef field(member);
        RegisterField(FTab, field, *raw, label);
        FBound.push_back({std::move(binding), [raw, member](const TRec &rec) { raw->ShowValue(rec.*member); },
                          [raw, member, field](TRec &rec) { return raw->ReadValue(rec.*member, field); }});
        return *this;
    }

    TfrmTab *FTab;
    std::vector<TBound> FBound;
};
