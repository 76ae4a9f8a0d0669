/*
 * Lays out a camera for screens of different shapes and compares the visible area, given as two
 * opposite corners, with the one expected for a design of 720 by 1280. Panels handed to the scaler
 * must grow to the visible size less the banner.
 */
#include "Runtime/Camera/CameraScaler.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using CameraScalers = AppTest;

TEST_F(CameraScalers, ShowAllOfTheDesignedAreaOnEveryScreen) {
    using enum VerticalAlign;
    struct Case {
        Vec2Int screen;
        VerticalAlign align;
        float banner;
        std::optional<Vec2> panelSize;
        Rect visible;
    };
    // A screen 1600 high shows 320 more than the design; aligned to the top, all of it lies below,
    // down to -960. At 1000 wide, left alignment puts the extra 280 on the right. A banner of 120
    // shortens the panel to 1160 and moves the view down by half of it, 60.
    for (const Case& test : {Case{{360, 640}, Top, 0, Vec2{720, 1280}, {{-360, -640}, {360, 640}}},
                             Case{{720, 1600}, Top, 0, {}, {{-360, -960}, {360, 640}}},
                             Case{{720, 1600}, Bottom, 0, Vec2{720, 1600}, {{-360, -800}, {360, 800}}},
                             Case{{1000, 1280}, Center, 0, {}, {{-360, -640}, {640, 640}}},
                             Case{{720, 1280}, Top, 120, Vec2{720, 1160}, {{-360, -700}, {360, 580}}}}) {
        info.screenSize = test.screen;
        Relaunch();
        SceneObject& panel = SceneObject::Create("Panel");
        SceneObject::Create("Scaler").AddComponent<CameraScaler>([&](CameraScaler& scaler) {
            scaler.mainCamera = SceneObject::Create("Camera").AddComponent<Camera>();
            scaler.referenceResolution = {720, 1280};
            scaler.verticalAlign = test.align;
            scaler.horizonalAlign = HorizonalAlign::Left;
            // Without an expected size the panel is not handed over, and must keep the size it was
            // created with.
            scaler.manageFullSizeRect.assign(test.panelSize ? 1 : 0, panel);
        });
        CameraScaler::Instance()->SetManageFullSizeOffset({0, -test.banner});

        EXPECT_EQ(Camera::VisibleRect(), test.visible) << test.screen.x << "x" << test.screen.y;
        EXPECT_EQ(panel.Size(), test.panelSize.value_or(Vec2{}));
    }
}

} // namespace
} // namespace Kelmo
