/*
 * Checks that coloured and textured objects follow the skin their group has loaded. The fixture
 * builds the group and one panel image; the tests add further skinned parts, switch between Day,
 * Night and Dusk and read back colours and sprites. A part joins its group when it starts or is
 * given a part name, and is left out once destroyed. Missing colours and groups show up as logged
 * errors.
 */
#include "Runtime/Skin/SkinKinds.h"
#include "Scenes/Library/Skins.h"
#include "Scenes/Library/TemplateTest.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;

struct Skins : TemplateTest {
    void SetUp() override {
        Show([&](Node canvas) {
            BuildSkins(canvas);
            const auto image = Fill(canvas);
            panel = Skinned<SkinUIImageColor>(image, "Panel");
            panel->image = image;
        });
        group = SkinManager::Get(SKIN_GROUP);
    }

    Ref<SkinUIImageColor> panel;
    std::shared_ptr<SkinController> group;
};

TEST_F(Skins, EveryKindFollowsItsGroup) {
    const Node card = panel->Object();
    const auto label = Label(card, Theme::BODY);
    const auto line = Make<LineRenderer>(card, "Line");
    const auto emblem = Make<SpriteRenderer>(card, "Emblem");
    const auto first = Fill(card);
    const auto second = Fill(card);
    Skinned<SkinUIText>(card, "Text").text = label;
    // Several parts can sit on one object and share a name, since the parts on this card are told
    // apart by type and by what they colour.
    Skinned<SkinLineRendererColor>(card, "Accent").lineRenderer = line;
    Skinned<SkinSprite>(card, "Emblem").spriteRenderer = emblem;
    Skinned<SkinSpriteColor>(card, "Text").spriteRenderer = emblem;
    // This kind colours a list of objects, and each entry names its own part.
    Skinned<SkinUIGraphicsColor>(card, "").skinedObjects = {{first, "Accent"}, {second, "Panel"}};
    const auto colors = [&] {
        return std::array{panel->image->color, label->color, line->color, emblem->color, first->color, second->color};
    };
    using namespace Theme;
    // The parts made above need a frame to start and take on the current skin.
    RunFrames();
    EXPECT_THAT(colors(), ElementsAre(PAPER, INK, CORAL, INK, CORAL, PAPER));
    EXPECT_EQ(emblem->sprite, Art("Library/Skins/Day/Emblem"));

    int changes = 0;
    group->OnChangedSkin.Add([&] { ++changes; });
    group->Load("Night");
    // Loading the skin that is already on does not notify again, so the count stays at 1.
    group->Load("Night");
    EXPECT_EQ(changes, 1);
    EXPECT_THAT(colors(), ElementsAre(INK, CREAM, GOLD, CREAM, GOLD, INK));
    EXPECT_EQ(emblem->sprite, Art("Library/Skins/Night/Emblem"));
}

TEST_F(Skins, ObjectsJoinWhenTheyStartOrGetAPartAndLeaveWhenDestroyed) {
    group->Load("Night");
    auto& copy = panel->Object().Copy().RequireComponent<SkinUIImageColor>();
    panel->Object().SetActive(false);
    // The panel was switched off before this copy, so the copy is inactive and has not started.
    // Setting its part name must still colour it at once.
    auto& unwoken = panel->Object().Copy().RequireComponent<SkinUIImageColor>();
    unwoken.SetPartsName("Accent");
    EXPECT_EQ(unwoken.image->color, Theme::GOLD);

    unwoken.Object().Destroy();
    panel->Object().Destroy();
    RunFrames();
    // The change of skin must pass over the two destroyed parts and still reach the copy that is
    // left.
    group->Load("Day");
    EXPECT_EQ(copy.image->color, Theme::PAPER);
}

TEST_F(Skins, WhatIsMissingIsReported) {
    // Part names are case sensitive: "panel" is not "Panel", and the image ends up white.
    panel->SetPartsName("panel");
    EXPECT_EQ(panel->image->color, Colors::WHITE);
    panel->SetPartsName("Text");
    // "Text" was found in the skin before, but Dusk has no colour of that name, so the error comes
    // from the load.
    group->Load("Dusk");
    // The group is changed before the part has started, so the search for "Other" happens in the
    // next frames.
    Skinned<SkinUIText>(panel->Object(), "Text").groupName = "Other";
    RunFrames();
    EXPECT_THAT(TakeErrors(),
                ElementsAre("not found color panel", "not found color Text",
                            testing::HasSubstr("Need Config at SkinManager.SkinConfigList, groupName: Other")));
}

} // namespace
} // namespace Kelmo
