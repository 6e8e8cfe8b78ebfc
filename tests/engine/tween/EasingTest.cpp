/*
 * Checks the easing curves by their values, their limits, their motion and their names. Curves
 * with a row in the table are compared with reference numbers, while Spring and Punch are sampled
 * finely and judged by how far they swing and how still they end. The loops cast each number below
 * kEaseCount to Ease, so a curve added within that count meets the endpoint and naming checks with
 * no edit here, and fails the table check until it has a row. The tests share only constant data,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/tween/Easing.h"

using eng::Ease;

namespace {

// Expected values at t = 0.1, 0.25, 0.5, 0.75, 0.9, worked out from Robert Penner's easing equations in
// the normalised form published on easings.net (computed separately, not with this code).
const std::vector<std::pair<Ease, std::vector<double>>> kTable{
    {Ease::InQuad, {0.01, 0.0625, 0.25, 0.5625, 0.81}},
    {Ease::OutQuad, {0.19, 0.4375, 0.75, 0.9375, 0.99}},
    {Ease::InOutQuad, {0.02, 0.125, 0.5, 0.875, 0.98}},
    {Ease::InCubic, {0.001, 0.015625, 0.125, 0.421875, 0.729}},
    {Ease::OutCubic, {0.271, 0.578125, 0.875, 0.984375, 0.999}},
    {Ease::InOutCubic, {0.004, 0.0625, 0.5, 0.9375, 0.996}},
    {Ease::InQuart, {0.0001, 0.00390625, 0.0625, 0.31640625, 0.6561}},
    {Ease::OutQuart, {0.3439, 0.68359375, 0.9375, 0.99609375, 0.9999}},
    {Ease::InOutQuart, {0.0008, 0.03125, 0.5, 0.96875, 0.9992}},
    {Ease::InQuint, {1e-05, 0.0009765625, 0.03125, 0.2373046875, 0.59049}},
    {Ease::OutQuint, {0.40951, 0.7626953125, 0.96875, 0.9990234375, 0.99999}},
    {Ease::InOutQuint, {0.00016, 0.015625, 0.5, 0.984375, 0.99984}},
    {Ease::InSine, {0.0123116594049, 0.0761204674887, 0.292893218813, 0.617316567635, 0.84356553496}},
    {Ease::OutSine, {0.15643446504, 0.382683432365, 0.707106781187, 0.923879532511, 0.987688340595}},
    {Ease::InOutSine, {0.0244717418524, 0.146446609407, 0.5, 0.853553390593, 0.975528258148}},
    {Ease::InExpo, {0.001953125, 0.00552427172802, 0.03125, 0.176776695297, 0.5}},
    {Ease::OutExpo, {0.5, 0.823223304703, 0.96875, 0.994475728272, 0.998046875}},
    {Ease::InOutExpo, {0.001953125, 0.015625, 0.5, 0.984375, 0.998046875}},
    {Ease::InCirc, {0.00501256289338, 0.0317541634481, 0.133974596216, 0.338562172234, 0.564110105646}},
    {Ease::OutCirc, {0.435889894354, 0.661437827766, 0.866025403784, 0.968245836552, 0.994987437107}},
    {Ease::InOutCirc, {0.0101020514434, 0.0669872981078, 0.5, 0.933012701892, 0.989897948557}},
    {Ease::Linear, {0.1, 0.25, 0.5, 0.75, 0.9}},
    {Ease::InBounce, {0.011875, 0.02734375, 0.234375, 0.52734375, 0.924375}},
    {Ease::OutBounce, {0.075625, 0.47265625, 0.765625, 0.97265625, 0.988125}},
    {Ease::InOutBounce, {0.03, 0.1171875, 0.5, 0.8828125, 0.97}},
    {Ease::InBack, {-0.01431422, -0.0641365625, -0.0876975, 0.1825903125, 0.59117202}},
    {Ease::OutBack, {0.40882798, 0.8174096875, 1.0876975, 1.0641365625, 1.01431422}},
    {Ease::InOutBack, {-0.037518552, -0.09968184375, 0.5, 1.09968184375, 1.037518552}},
    {Ease::InElastic, {0.001953125, -0.00552427172802, -0.015625, 0.0883883476483, -0.25}},
    {Ease::OutElastic, {1.25, 0.911611652352, 1.015625, 1.00552427173, 0.998046875}},
    {Ease::InOutElastic, {0.000339156597006, 0.0119694444237, 0.5, 0.988030555576, 0.999660843403}},
};
// Value i of a kTable row belongs to kPoints[i]: the second one for InQuad is 0.25 squared,
// 0.0625. A row of more than five values would index past the end of this array, and a shorter one
// would leave points unchecked.
const double kPoints[] = {0.1, 0.25, 0.5, 0.75, 0.9};

TEST(Easing, StandardCurvesMatchTheFormulasAtSeveralPoints) {
    for (int n = 0; n < eng::kEaseCount; ++n) {
        Ease e = Ease(n);
        // Fails in both directions: for a curve that lacks a row, and for a row given to Spring or
        // Punch.
        bool listed = std::any_of(kTable.begin(), kTable.end(), [&](auto& row) { return row.first == e; });
        EXPECT_EQ(listed, e != Ease::Spring && e != Ease::Punch) << eng::easeName(e) << " has a row";
    }
    // The table is rounded to about twelve digits, hence a tolerance of 1e-9 instead of equality.
    for (auto& [curve, expected] : kTable)
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(eng::ease(curve, kPoints[i]), expected[i], 1e-9)
                << eng::easeName(curve) << " at t = " << kPoints[i];
}

TEST(Easing, EndpointsAreExactAndPunchReturnsToZero) {
    for (int n = 0; n < eng::kEaseCount; ++n) {
        Ease e = Ease(n);
        bool punch = e == Ease::Punch;
        // There is no tolerance here, so a formula that only comes near its end value is not
        // enough. The usual exponential ease-in gives 2^-10 at t = 0, not 0, and has to be pinned.
        EXPECT_EQ(eng::ease(e, 0.0), 0.0) << eng::easeName(e);
        EXPECT_EQ(eng::ease(e, 1.0), punch ? 0.0 : 1.0) << eng::easeName(e);
        // Progress outside [0, 1] is clamped, not extrapolated.
        EXPECT_EQ(eng::ease(e, -0.5), eng::ease(e, 0.0)) << eng::easeName(e);
        EXPECT_EQ(eng::ease(e, 7.0), eng::ease(e, 1.0)) << eng::easeName(e);
    }
}

TEST(Easing, SpringOvershootsThenSettlesAndPunchKicksAndDiesOut) {
    double springMax = 0, punchMax = 0, punchMin = 0, lateSpring = 0, latePunch = 0;
    for (int i = 1; i < 1000; ++i) {
        // Samples run from 0.001 to 0.999, which leaves the clamped ends out.
        double t = i / 1000.0;
        double s = eng::ease(Ease::Spring, t), p = eng::ease(Ease::Punch, t);
        springMax = std::max(springMax, s);
        punchMax = std::max(punchMax, p);
        punchMin = std::min(punchMin, p);
        // The tail is measured as distance from where each curve comes to rest: 1 for the spring,
        // 0 for the punch.
        if (t > 0.8) {
            lateSpring = std::max(lateSpring, std::abs(s - 1));
            latePunch = std::max(latePunch, std::abs(p));
        }
    }
    EXPECT_GT(springMax, 1.1) << "spring overshoots its target";
    EXPECT_LT(lateSpring, 0.01) << "and has settled at 1 near the end";
    EXPECT_GT(punchMax, 0.7) << "punch kicks out";
    EXPECT_LT(punchMin, -0.1) << "swings back past its rest";
    EXPECT_LT(latePunch, 0.05) << "and dies out";
}

TEST(Easing, CurvesAreNumberedInTheListOrderAndFoundByNameOrNumber) {
    // The loop below would still pass if two curves swapped places, since names and numbers would
    // go on agreeing. These fixed pairs are what would catch it.
    const std::map<int, const char*> spots{
        {0, "easeInQuad"},    {2, "easeInOutQuad"}, {13, "easeOutSine"}, {21, "linear"},           {22, "spring"},
        {23, "easeInBounce"}, {26, "easeInBack"},   {27, "easeOutBack"}, {31, "easeInOutElastic"}, {32, "punch"}};
    for (auto& [n, name] : spots) EXPECT_STREQ(eng::easeName(Ease(n)), name);
    for (int n = 0; n < eng::kEaseCount; ++n) {
        // The round trip also needs distinct names, as a shared one could lead back to only one of
        // its curves.
        EXPECT_EQ(eng::easeFromName(eng::easeName(Ease(n))), Ease(n));
        EXPECT_EQ(eng::easeFromName(std::to_string(n)), Ease(n));
    }
    // Lookup is case-sensitive: only the capital E differs from a valid name. The highest number
    // in use is 32, so 33 and -1 lie just outside the range and give an empty optional.
    EXPECT_EQ(eng::easeFromName("EaseOutBack"), std::nullopt);
    EXPECT_EQ(eng::easeFromName("33"), std::nullopt);
    EXPECT_EQ(eng::easeFromNumber(-1), std::nullopt);
}

}  // namespace
