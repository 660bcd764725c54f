// Fields named by checks: members of a record type, or named fields.
#include "core/base/FieldRef.h"

#include <gtest/gtest.h>

namespace {
struct TOneRec {
    int A = 0;
    int B = 0;
    QString Text;
};
// Its A matches TOneRec::A in name, type and place, so only the record type can tell the two
// references apart.
struct TOtherRec {
    int A = 0;
};
inline constexpr char KSlotField[] = "Slot";
inline constexpr char KOtherField[] = "Other";
} // namespace

TEST(FieldRef, MembersAndNamedFieldsAreToldApart)
{
    EXPECT_EQ(TFieldRef(&TOneRec::A), TFieldRef(&TOneRec::A));
    EXPECT_FALSE(TFieldRef(&TOneRec::A) == TFieldRef(&TOneRec::B));
    EXPECT_FALSE(TFieldRef(&TOneRec::A) == TFieldRef(&TOtherRec::A)); // same offset, another record
    EXPECT_FALSE(TFieldRef(&TOneRec::Text) == TFieldRef(&TOneRec::A));
    // The number is part of the identity: Slot 2 and Slot 3 are different fields under one name.
    EXPECT_EQ(TFieldRef(KSlotField, 2), TFieldRef(KSlotField, 2));
    EXPECT_FALSE(TFieldRef(KSlotField, 2) == TFieldRef(KSlotField, 3));
    EXPECT_FALSE(TFieldRef(KSlotField) == TFieldRef(KOtherField));
    EXPECT_TRUE(TFieldRef().IsNull());
    // A is the first member, at offset 0, and must still not pass for the null reference.
    EXPECT_FALSE(TFieldRef(&TOneRec::A).IsNull());
}
