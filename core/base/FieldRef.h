#pragma once
// How the checks of a record name the field they refuse, without knowing the
// screen that shows it: a member of a record type (TFieldRef(&TRoomRec::Number))
// or a named field outside any record (TFieldRef(KRoomParamField, slot); the
// name must be a named constant, whose address is the field's identity).
// A screen binds each field to its widget and label, and turns a refusal
// into the focused widget and the "Zápis zamietnutý" box.

#include <QString>
#include <optional>
#include <utility>

class TFieldRef {
public:
    TFieldRef() = default;
    template <class TRec, class T> TFieldRef(T TRec::*member) : FTag(&(Sample<TRec>().*member)) {}
    TFieldRef(const char *name, int index = 0) : FTag(name), FIndex(index) {}

    bool IsNull() const { return FTag == nullptr; }
    bool operator==(const TFieldRef &other) const = default;

private:
    // One default record per type: its members' addresses tell the members apart.
    template <class TRec> static const TRec &Sample()
    {
        static const TRec sample{};
        return sample;
    }
    const void *FTag = nullptr;
    int FIndex = 0;
};

// Input that a check refuses: the field and the reason ("Zadajte nejaký
// údaj."); the screen adds the field's caption.
struct TRefusal {
    TFieldRef Field;
    QString Reason;
};

// What a check gives: no value when the input passes, else its refusal. A
// result nobody looks at is a refusal let through, so the compiler refuses
// a call that drops one.
class [[nodiscard]] TCheckResult : public std::optional<TRefusal> {
public:
    using std::optional<TRefusal>::optional;
    TCheckResult() = default;
    TCheckResult(std::optional<TRefusal> result) : std::optional<TRefusal>(std::move(result)) {}
};

// The field whose value a unique rule of the database refuses: the rule's
// name as the engine's error text spells it (upper case) and the field.
struct TConstraintField {
    const char *Name;
    TFieldRef Field;
};
