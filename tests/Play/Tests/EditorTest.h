#pragma once

#include "Engine/Render/Camera.h"
#include "Engine/UI/Slider.h"
#include "Play/Tests/PlayTest.h"
#include "Scripts/Data/Stage/StageModel.h"
#include "Scripts/Game/Controllers/BoardController.h"
#include "Scripts/MapEditor/MapSizePopup.h"

namespace Kelmo {

/// The fixture of the tests that work in the editors.
class EditorTest : public PlayTest {
protected:
    static BoardController& Board() { return *Sight::Live<BoardController>().at(0); }

    /// A point of the board, given in cells, on the screen.
    static Vec2 OnBoard(Vec2 cells) {
        const Rect area = Board().Object().WorldRect();
        return Camera::WorldToScreen(area.min + area.Size() * cells / Vec2(Board().Size()));
    }
    static Vec2 MiddleOf(Vec2Int cell) { return OnBoard(Vec2(cell) + 0.5f); }

    void Press(std::string_view button) {
        player.Tap(button);
        player.Idle();
    }

    void OpenEditor(std::string_view button) {
        Launch(FirstScreen::MapEditor);
        Press(button);
    }

    /// Drags the knob of the visible slider with that name.
    void Slide(std::string_view name, float value) {
        for (const Slider* slider : Sight::Live<Slider>()) {
            if (slider->Object().name == name) {
                const Rect track = Sight::ScreenRect(*slider->handle->Parent());
                const float share = (value - slider->minValue) / (slider->maxValue - slider->minValue);
                Drag(Sight::ScreenRect(*slider->handle).Center(),
                     {std::lerp(track.min.x, track.max.x, share), track.Center().y});
            }
        }
    }

    /// Answers the size popup.
    void ChooseSize(int side) {
        Slide("Slider", static_cast<float>(side));
        ASSERT_TRUE(Player::Sees(fmt::format("{0} X {0}", side)));
        Press("OnClickedConfirmButton");
    }
};

} // namespace Kelmo
