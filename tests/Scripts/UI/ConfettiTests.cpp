/*
 * Lets a confetti burst run, stops it and starts another, counting the manager's children to tell
 * pieces made from pieces in the air. A piece that has landed becomes inactive but remains a
 * child, ready for the next burst.
 */
#include "Scripts/UI/Effects/ConfettiManager.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

class ConfettiTest : public AppTest {
protected:
    ConfettiManager& MakeConfetti() {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.SetSize({720, 1280});
        SceneObject& paper = canvas.CreateChild("Paper");
        // The template itself stays hidden, and it lies outside the manager's object, so it is not
        // counted as a piece.
        paper.SetActive(false);
        paper.AddComponent<ConfettiPaperController>().sprite = paper.AddComponent<SpriteRenderer>();
        return canvas.CreateChild("Confetti").AddComponent<ConfettiManager>([&](ConfettiManager& confetti) {
            confetti.canvas = canvas;
            confetti.paperTemplate = paper;
            confetti.confettiSprites = {Sprite::Load("Sprites/Confetti/star")};
        });
    }
};

TEST_F(ConfettiTest, StoppingEndsTheBurstAndFallenPiecesAreUsedAgain) {
    ConfettiManager& confetti = MakeConfetti();
    const auto inTheAir = [&] { return std::ranges::count_if(confetti.Object().Children(), &SceneObject::IsActive); };
    confetti.Play(60);
    RunSeconds(5);
    confetti.Stop();
    const int made = confetti.Object().ChildCount();
    EXPECT_NEAR(made, 100, 25);
    RunSeconds(1);
    // Stopping makes no new pieces, but those in the air fall on and need up to 10 more seconds.
    EXPECT_EQ(inTheAir(), made);
    RunSeconds(10);
    EXPECT_EQ(inTheAir(), 0);

    confetti.Play(1);
    RunSeconds(2);
    EXPECT_GT(inTheAir(), 0);
    // The second burst must wake landed pieces, as the number of children has not grown.
    EXPECT_EQ(confetti.Object().ChildCount(), made);
}

} // namespace
} // namespace Kelmo
