// A flag set for a scope gets back its value however the scope ends.
#include "core/base/FlagScope.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(FlagScope, SetInsideAndGivenBackAfterReturnOrException)
{
    struct TCase {
        bool Before;
        bool Value;
        bool Throws;
    };
    for (const TCase c : {TCase{false, true, false}, TCase{false, true, true}, TCase{true, true, true},
                          TCase{true, false, false}, TCase{true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "before " << c.Before << ", value " << c.Value << ", throws " << c.Throws);
        bool flag = c.Before;
        // Starts as the opposite of Value, so the check below holds only if the flag was read
        // while the scope was alive.
        bool inside = !c.Value;
        const auto guarded = [&] {
            // The scope needs a name: an unnamed temporary would end at its semicolon and give the
            // flag back before the next line reads it.
            const TFlagScope scope(flag, c.Value);
            inside = flag;
            if (c.Throws)
                throw std::runtime_error("load failed");
        };
        if (c.Throws)
            EXPECT_THROW(guarded(), std::runtime_error);
        else
            guarded();
        EXPECT_EQ(inside, c.Value);
        EXPECT_EQ(flag, c.Before);
    }
}

TEST(FlagScope, AnInnerScopeLeavesTheFlagSetForTheOuterOne)
{
    bool loading = false;
    {
        const TFlagScope outer(loading);
        {
            // The inner scope finds the flag true and has to give true back; clearing it would end
            // the outer scope's state early.
            const TFlagScope inner(loading);
        }
        EXPECT_TRUE(loading);
    }
    EXPECT_FALSE(loading);
}
