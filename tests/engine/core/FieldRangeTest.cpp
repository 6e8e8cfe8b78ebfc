// What `set` lets into a field: a value of the field's own kind inside the field's range. Anything
// else is refused with a reason, and the field keeps its value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/FieldVisitor.h"

using namespace eng;

namespace {

enum class Gear { low, high };
// The "gear" case that passes the text "high" depends on these names; without them only the
// numeric form would identify a gear.
ENGINE_ENUM_NAMES(Gear, "low", "high")

struct Rig {
    bool on = true;
    int laps = 3;
    uint8_t small = 1;
    float level = 0.5f;
    double precise = 0.25;
    Gear gear = Gear::low;
    glm::vec2 anchor{1, 1};
    glm::vec3 offset{1, 2, 3};
    float friction = 0.4f;  // a physical quantity: never negative
    int step = 0;
    glm::vec2 arm{0, 0};
    void inspect(Inspector& in) {
        in("on", on);
        in("laps", laps);
        in("small", small);
        in("level", level);
        in("precise", precise);
        in("gear", gear);
        in("anchor", anchor);
        in("offset", offset);
        // Both ends of the range belong to it: 1000 is taken for step, while 101 is refused for
        // friction. For arm the range applies to each component, so (0, 11, 0) fails on its second
        // one.
        in("friction", friction, {0, 100});
        in("step", step, {0, 1000});
        in("arm", arm, {-10, 10});
    }
};

TEST(FieldRange, SetTakesOnlyValuesOfTheFieldsKindInItsRange) {
    struct Case {
        const char* field;
        Value value;
        bool taken;
    };
    // Limits come from the storage type as well as from a declared range: 256 does not fit a
    // uint8_t and 3e9 exceeds the int maximum of 2147483647. Whole-valued 7.0 is taken for an int,
    // 1.5 is not. kFieldLimit itself passes but twice its size fails, and precise refuses 1e39
    // although a double could hold it.
    const Case cases[] = {
        {"on", Value(true), true},
        {"on", Value(int64_t(0)), true},
        {"on", Value(int64_t(2)), false},
        {"on", Value(0.5), false},
        {"laps", Value(int64_t(7)), true},
        {"laps", Value(7.0), true},
        {"laps", Value(1.5), false},
        {"laps", Value(3e9), false},
        {"small", Value(int64_t(256)), false},
        {"level", Value(-2.5), true},
        {"level", Value(3.4e38), false},
        {"level", Value(kFieldLimit), true},
        {"level", Value(-kFieldLimit * 2), false},
        {"precise", Value(1e39), false},
        {"gear", Value("high"), true},
        {"gear", Value(int64_t(1)), true},
        {"gear", Value(0.5), false},
        {"anchor", Value(glm::vec3(3e38f, 0, 0)), false},
        {"offset", Value(glm::vec3(0, 0, -3e38f)), false},
        {"offset", Value(glm::vec3(5, 6, 7)), true},
        {"friction", Value(0.9), true},
        {"friction", Value(-1.0), false},
        {"friction", Value(-3.4e38), false},
        {"friction", Value(101.0), false},
        {"step", Value(int64_t(2147483647)), false},
        {"step", Value(int64_t(-1)), false},
        {"step", Value(int64_t(1000)), true},
        {"arm", Value(glm::vec3(-10, 10, 0)), true},
        {"arm", Value(glm::vec3(0, 11, 0)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + c.value.print());
        // A fresh Rig for each case keeps an accepted value from leaking into the next comparison.
        Rig rig;
        RecordReader before;
        rig.inspect(before);
        FieldWriter w(c.field, c.value);
        rig.inspect(w);
        ASSERT_TRUE(w.found);
        EXPECT_EQ(w.error.empty(), c.taken) << w.error;
        RecordReader after;
        rig.inspect(after);
        // The whole record is compared, so a refused write that changed some other field would
        // fail too. For taken values only the absence of an error is checked.
        if (!c.taken) {
            EXPECT_EQ(Value(after.record).print(), Value(before.record).print()) << "kept its value";
        }
    }
}

TEST(FieldRange, ARefusalNamesTheRange) {
    Rig rig;
    FieldWriter w("friction", Value(-1.0));
    rig.inspect(w);
    // The wording follows the field's kind: "a number" for the float here, "a whole number" for
    // the int below.
    EXPECT_EQ(w.error, "takes a number from 0 to 100, got -1");
    FieldWriter s("step", Value(int64_t(2147483647)));
    rig.inspect(s);
    EXPECT_EQ(s.error, "takes a whole number from 0 to 1000, got 2147483647");
}

}  // namespace
