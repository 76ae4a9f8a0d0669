/*
 * Checks the numbers behind tweened motion: ease curves against a table of known values, and
 * Bezier paths for length, even speed and malformed point lists. The curve tests call plain
 * functions and need no app, while the path tests run on `AppTest` because they also count the
 * errors that were logged.
 */
#include "Runtime/Tween/Curves/BezierPath.h"
#include "Runtime/Tween/ZefTween.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using Paths = AppTest;

TEST(EaseCurves, RunFromEndToEndThroughTheirKnownValues) {
    // At the rates 0.3 and 0.8, in the order of `EaseType`.
    const std::vector<Vec2> known{
        {0.3000, 0.8000},  {0.0900, 0.6400},  {0.5100, 0.9600}, {0.1800, 0.9200},  {0.0694, 0.6975},   {0.6806, 0.9400},
        {0.0450, 0.8862},  {-0.0802, 0.2942}, {0.9071, 1.0465}, {-0.0788, 1.0926}, {-0.0039, -0.1250}, {0.8750, 1.0020},
        {-0.0156, 0.9922}, {0.0270, 0.5120},  {0.6570, 0.9920}, {0.1080, 0.9680},  {0.0081, 0.4096},   {0.7599, 0.9984},
        {0.0648, 0.9872},  {0.0024, 0.3277},  {0.8319, 0.9997}, {0.0389, 0.9949},  {0.1090, 0.6910},   {0.4540, 0.9511},
        {0.2061, 0.9045},  {0.0078, 0.2500},  {0.8750, 0.9961}, {0.0312, 0.9922},  {0.0461, 0.4000},   {0.7141, 0.9798},
        {0.1000, 0.9583},  {0.7614, 0.9724}};
    // The index doubles as the `EaseType` value, so a new type needs its row at the same position.
    // Row 1, for example, holds 0.3 squared and 0.8 squared. The check after the loop expects no
    // function for the first value past the table.
    for (size_t i = 0; i < known.size(); ++i) {
        SCOPED_TRACE(i);
        const auto type = static_cast<EaseType>(i);
        const EaseFunc curve = EaseFuncs::GetFunc(type);
        // A plain power of two is still 2^-10, about 0.00098, at its flat end, which the tolerance
        // of 1e-6 would refuse.
        const bool isExponential = type >= EaseType::InExpo && type <= EaseType::InOutExpo;
        EXPECT_NEAR(curve(0), 0, isExponential ? 1e-3 : 1e-6);
        EXPECT_NEAR(curve(1), 1, isExponential ? 1e-3 : 1e-6);
        EXPECT_NEAR(curve(0.3f), known[i].x, 1e-4);
        EXPECT_NEAR(curve(0.8f), known[i].y, 1e-4);
    }
    EXPECT_EQ(EaseFuncs::GetFunc(static_cast<EaseType>(known.size())), nullptr);
}

TEST(EaseCurves, AnOvershootWidensTheElasticSwingsNearTheSteepEnd) {
    using namespace EaseFuncs;
    const struct {
        decltype(&InElastic) curve;
        float rate, value;
    } cases[] = {{InElastic, 0.5f, 13.125f},     {InElastic, 0.8f, -30.451f},    {OutElastic, 0.2f, 150.451f},
                 {OutElastic, 0.5f, 106.875f},   {InOutElastic, 0.03f, 10.086f}, {InOutElastic, 0.25f, 11.562f},
                 {InOutElastic, 0.48f, 56.488f}, {InOutElastic, 0.53f, 100.381f}};
    for (const auto& [curve, rate, value] : cases) {
        // The 100 is a distance added to the start of 10, so the curves end at 110: at rate 0.5
        // `InElastic` is 3.125 above 10 and `OutElastic` 3.125 below 110.
        EXPECT_NEAR(curve(10, 100, rate, 3, 0.5f), value, 2e-3) << rate;
    }
}

TEST_F(Paths, AreTravelledAtAnEvenSpeedAndParkAtTheirEnd) {
    // Straight, but with the controls bunched up, a segment without length, and a last one three times the first.
    const std::vector<Vec2> points{{0, 0},   {0, 0},   {0, 0},    {100, 0},  {100, 0},
                                   {100, 0}, {100, 0}, {100, 50}, {100, 60}, {100, 300}};
    const BezierPath path(points);

    EXPECT_NEAR(path.Distance(), 400, 0.01);
    // A ratio is a share of the whole length of 400, whatever the segment: 0.75 means 300 units,
    // which is 200 into the last segment. Ratios above 1 stay at the end.
    for (const auto& [ratio, expected] :
         {std::pair{0.0f, Vec2{0, 0}}, {0.125f, {50, 0}}, {0.25f, {100, 0}}, {0.75f, {100, 200}}, {1.2f, {100, 300}}}) {
        EXPECT_LT(glm::distance(path.Point(ratio), expected), 0.5) << ratio;
    }
}

TEST_F(Paths, KeepTheirWholeSegmentsInThousandths) {
    const std::vector<Vec2> points{{0, 0}, {0, 100}, {100, 100}, {100, 0}, {1.2345f, 0}};
    // Four points make a segment, so the fifth is left out and reported. The middle of the curve
    // is (0 + 0 + 300 + 100) / 8 = 50 across and (0 + 300 + 300 + 0) / 8 = 75 up.
    EXPECT_LT(glm::distance(BezierPath(points).Point(0.5f), {50, 75}), 0.01);
    EXPECT_EQ(TakeErrors().size(), 1U);
    // Three points make no segment at all, so there is nothing to take a point from.
    EXPECT_THROW(BezierPath(std::span(points).first(3)).Point(0), std::out_of_range);
    EXPECT_EQ(TakeErrors().size(), 2U);

    EXPECT_FLOAT_EQ(ZefTween::ChildDataToBezier(ZefTween::BezierToChildData(points)).back().x, 1.234f);
}

} // namespace
} // namespace Kelmo
