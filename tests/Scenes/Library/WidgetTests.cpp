/*
 * Exercises the small widgets of the library one by one: grade marks, stepper, spinner, layout
 * filler, sprite text and the dancing figures. Each test builds its widget through Show, then
 * changes it by calls, taps or passing frames. The results are read from the scene objects
 * themselves, such as their active state, size, sprite or rotation. MarksOf sums up a grade
 * display in one short string for this.
 */
#include "Runtime/UI/Scripts/Single/LayoutElementAutoFill.h"
#include "Scenes/Library/TemplateTest.h"
#include "Scenes/Library/Widgets.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

using testing::ElementsAre;
using Widgets = TemplateTest;

/// How many marks are on, as "grades lives wings".
std::string MarksOf(const GradeController& display) {
    const auto shown = [](const auto& marks) { return std::ranges::count_if(marks, &SceneObject::IsActive); };
    return fmt::format("{} {} {}", shown(display.gradeObjects), shown(display.gradeLifeObjects),
                       shown(display.perfactObjects));
}

TEST_F(Widgets, AGradeGoesWithItsLastLifeAndEveryChangeOfGradeRefillsTheLives) {
    Ref<GradeController> display;
    Show([&](Node canvas) { display = GradeDisplay(canvas, 3, 3); });
    // The list holds the lives of each grade from the lowest up: 3 for grade 1, 2 for grade 2, 1
    // for grade 3. The display starts at the top grade, so one loss leads to grade 2 with 2 lives.
    display->Setup({3, 2, 1});
    EXPECT_EQ(MarksOf(*display), "3 1 2");
    // The last entry follows the loss of the last life at grade 1. There is no lower grade, so the
    // lives are filled again.
    for (const char* marks : {"2 2 0", "2 1 0", "1 3 0", "1 2 0", "1 1 0", "1 3 0"}) {
        display->DecreaseGradeLife();
        EXPECT_EQ(MarksOf(*display), marks);
    }

    display->Setup({1, 3}, {}, 2);
    int lifeChanges = 0;
    display->GradeLife().Subscribe([&] { ++lifeChanges; }, false);
    display->DecreaseGradeLife();
    // The grade is still the highest, but with a life gone the wings go off. They need the top
    // grade and full lives.
    EXPECT_EQ(MarksOf(*display), "2 2 0");
    // The grade cannot rise above 2, yet the call refills the lives and so brings the wings back.
    display->IncreaseGrade();
    EXPECT_EQ(MarksOf(*display), "2 3 2");
    EXPECT_EQ(lifeChanges, 2);
}

TEST_F(Widgets, AnEffectorGetsEveryMarkAtFirstAndThenOnlyThoseThatChange) {
    Ref<GradeController> display;
    Show([&](Node canvas) { display = GradeDisplay(canvas, 2, 2); });
    std::string calls;
    display->Setup({1, 2}, [&](GradeController::MarkType type, SceneObject& mark, bool isOn, bool isInitial) {
        // The letter is picked by the value of the type, so "GLP" has to keep the order of the
        // enumerators.
        calls += fmt::format("{}{}{} ", "GLP"[static_cast<int>(type)], isOn ? '+' : '-', isInitial ? "!" : "");
        // With an effector the display leaves switching the mark to it.
        mark.SetActive(isOn);
    });
    EXPECT_EQ(std::exchange(calls, ""), "G+! G+! L+! L+! P+! P+! ");
    display->DecreaseGradeLife();
    // Grade marks and the remaining life have not changed, so the effector is not called for them.
    EXPECT_EQ(calls, "L- P- P- ");
}

TEST_F(Widgets, AStepperStopsAtItsLimits) {
    Ref<NumberChange> stepper;
    Show([&](Node canvas) {
        stepper = Stepper(canvas, 1, 5, 2);
        // The format is set before the first frame, so the first text already uses it.
        stepper->valueFormat = "x{0}";
    });
    EXPECT_EQ(stepper->valueText->GetText(), "x1");
    stepper->Value.SetAsInt(4);
    // Steps of 2 are cut off at the limits: 4 + 2 gives 5 instead of 6, and 1 - 2 stays at 1.
    for (const auto& [button, text] : {std::pair{"Add", "x5"}, {"Sub", "x3"}, {"Sub", "x1"}, {"Sub", "x1"}}) {
        TapOn(button);
        EXPECT_EQ(stepper->valueText->GetText(), text);
    }
    // The value is 1, so a plain int sum with INT_MAX would overflow. The result has to stop at
    // the maximum.
    stepper->maxValue = stepper->gapValue = INT_MAX;
    TapOn("Add");
    EXPECT_EQ(stepper->Value.AsInt(), INT_MAX);
}

TEST_F(Widgets, ASpinnerTurnsWithGameTime) {
    Ref<SceneObject> spinner;
    Show([&](Node canvas) { spinner = Spinner(canvas); });
    const float before = spinner->LocalRotation();
    Time::Current().timeScale = 0.5f;
    RunFrames(60);
    // At half the time scale the 60 frames turn it by 100 degrees, half of what full speed would
    // give.
    EXPECT_NEAR(spinner->LocalRotation() - before, 100, 0.1);
}

TEST_F(Widgets, AFillerTakesWhatItsSiblingsLeaveAlongTheGroupsAxis) {
    Ref<SceneObject> sibling;
    Ref<SceneObject> inRow;
    Ref<SceneObject> inColumn;
    Show([&](Node canvas) {
        const Node row = Row(canvas, 0).Size(500, 80);
        sibling = Group(row, "Sibling").Size(120, 10);
        inRow = Make<LayoutElementAutoFill>(row, "Filler").Size(5, 5);
        inColumn = Make<LayoutElementAutoFill>(Column(canvas, 0).Size(50, 300), "Filler").Size(5, 5);
    });
    // The row is 500 wide and the sibling takes 120, which leaves 380. The size across the axis
    // stays at 5.
    EXPECT_EQ(inRow->Size(), Vec2(380, 5));
    EXPECT_EQ(inColumn->Size(), Vec2(5, 300));
    sibling->SetWidth(600);
    RunFrames();
    // The sibling is now wider than the row, and the filler stops at 0 rather than going to -100.
    EXPECT_EQ(inRow->Size(), Vec2(0, 5));

    // Checked first, so that the message found below can only come from the stray filler, whose
    // parent is no layout group.
    EXPECT_FALSE(HasLogged("Not Found layoutgroup"));
    Make<LayoutElementAutoFill>(*sibling, "Stray");
    RunFrames();
    EXPECT_TRUE(HasLogged("Not Found layoutgroup"));
}

TEST_F(Widgets, ASpriteTextReusesItsCharactersAndColoursTheHiddenOnesToo) {
    Ref<SpriteText> number;
    Show([&](Node canvas) { number = SpriteNumber(canvas, "1.5"); });
    const auto images = number->Object().GetComponentsInChildren<Image>();
    ASSERT_EQ(images.size(), 3u);
    EXPECT_EQ(images[1]->sprite->name, "comma");
    EXPECT_EQ(images[1]->Object().Size(), images[1]->sprite->Size());

    // The second character takes three bytes in UTF-8 but counts as one. The text needs two
    // images, so the third is kept and hidden instead of a new one being made.
    number->SetText("7원");
    number->SetColor(Theme::CORAL);
    EXPECT_EQ(number->Object().ChildCount(), 3);
    EXPECT_EQ(images[0]->sprite->name, "7");
    // There is no sprite for this character, so its image takes up no room.
    EXPECT_EQ(images[1]->Object().Size(), Vec2(0));
    EXPECT_FALSE(images[2]->Object().IsActive());
    EXPECT_EQ(images[2]->color, Theme::CORAL);
}

TEST_F(Widgets, TheDevelopersDanceUntilTheyAreStoppedOrGone) {
    Ref<Sorvid::Developer::DeveloperController> pair;
    Show([&](Node canvas) { pair = Developers(canvas); });
    const auto pose = [&](const Sorvid::Developer::IDeveloper& figure) {
        // Packs three separate movements into one vector: the turn of the left hand, the sideways
        // shift of a part of the head and the height of the whole figure.
        return Vec3(figure.LeftHand().Object().LocalRotation(), figure.Head()[1]->Object().LocalPosition().x,
                    figure.All().LocalPosition().y);
    };
    pair->PlayHadsUpDance();
    RunSeconds(3);
    Vec3 least = pose(*pair->marlet);
    Vec3 most = least;
    for (int frame = 0; frame < 90; ++frame) {
        RunFrames();
        // The minimum and maximum are taken per component, because the three movements need not
        // peak in the same frame.
        least = glm::min(least, pose(*pair->marlet));
        most = glm::max(most, pose(*pair->marlet));
    }
    EXPECT_LT(glm::distance(least, Vec3(160, -10, 0)), 0.1f);
    EXPECT_LT(glm::distance(most, Vec3(220, 10, 50)), 0.1f);

    pair->StopDance();
    const Vec3 wenpak = pose(*pair->wenpak);
    const Vec3 marlet = pose(*pair->marlet);
    RunSeconds(0.4);
    // Both figures must hold the pose they were stopped in, not return to where they began.
    EXPECT_THAT((std::array{pose(*pair->wenpak), pose(*pair->marlet)}), ElementsAre(wenpak, marlet));

    pair->PlayHadsUpDance();
    // Starting twice and destroying the pair in the middle of the dance must leave nothing running
    // that still reaches for the figures and logs an error.
    pair->PlayHadsUpDance();
    RunFrames(5);
    pair->Object().Destroy();
    RunSeconds(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace Kelmo
