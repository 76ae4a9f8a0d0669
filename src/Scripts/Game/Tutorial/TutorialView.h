#pragma once

#include "Engine/UI/Text.h"
#include "Runtime/Startup/IClassInitializerObject.h"
#include "Runtime/Translate/TranslateManager.h"
#include "Runtime/UI/Spotlight/SpotlightView.h"
#include "Scripts/Data/Stage/PieceModel.h"

namespace Kelmo {

class BoardController;
class GameManager;
class MapValue;
class PiecePickerController;

/// Teaches the game in spotlight steps, each once per installation: one after the intro of each of the first four
/// pictures, and one on each of the first two wrong pieces. Its static gates say what a beginner is spared.
class TutorialView : public Component, public IClassInitializerObject {
public:
    /// The gates hold below this many stars or cleared pictures.
    static constexpr int tutorialStage = 4;
    /// The last picture that has a step of its own.
    static constexpr int directOpenTutorialMapOrder = 4;
    static constexpr int AttendanceOpenStar = 6;

    static int GetPieceCountOnBoardForTutorial(int defaultCount);
    static bool IsHideButtons();
    static bool IsNoRepeatPlayForTutorial(const MapValue& map);
    static bool IsOneLevelForTutorial(const MapValue& map);
    static bool IsPossiblePopup(const MapValue& map);
    static bool IsFreeHint();
    static bool IsOpenAttendance();
    static bool IsPossibleOpenGrade3(int level);
    static void OpenJustOneLevelPopup();
    static void OpenGrade3QuestPopup(int level);

    void Initialize() override;
    void Deinitialize() override {}

    /// Has the step of the picture that is being loaded, if it has one, follow its intro.
    void SettingTutorial();
    /// From the start of a step until it is confirmed. The game cannot be paused meanwhile.
    bool IsTeaching() const { return isTeaching; }

    void OnClickedButton();

    void Open(Action<> callback, float dimmedAlpha, float seconds);
    void Close(float seconds, Action<> callback = {});
    void SetButtonEnabled(bool isShown, Action<> action = {}, std::string_view text = {});
    void SetDiscriptionTextEnabled(bool isShown, std::string_view text = {});
    void SetMask(int index, Vec2 position, Vec2 size) { spotlight->SetMask(index, position, size); }
    void ShowSpotAnimation() { spotlight->ShowSpotAnimation(); }
    void HideSpotAnimation(Action<> callback = {}) { spotlight->HideSpotAnimation(std::move(callback)); }

    /// On this same object, which it shows and hides.
    Ref<SpotlightView> spotlight;
    /// Holds the text and the button; each step moves it clear of its spots.
    Ref<SceneObject> lesson;
    /// What the text is written on.
    Ref<SceneObject> card;
    Ref<Text> discriptionText;
    Ref<SceneObject> button;
    Ref<Text> buttonText;

    Ref<GameManager> gameManager;
    Ref<BoardController> board;
    Ref<PiecePickerController> piecePicker;
    Ref<SceneObject> hintButton;

private:
    // The steps, each with its cue: TutorialSteps.cpp.
    void CueDrag();
    void CueBack();
    void CueScroll();
    void CueHint();
    void CueQuestion(const PieceModelPtr& wrongPiece);
    void CueDragBack(const PieceModelPtr& wrongPiece);
    Routine TeachDrag();
    Routine TeachBack();
    Routine TeachScroll();
    Routine TeachHint();
    Routine TeachQuestion(PieceModelPtr wrongPiece);
    Routine TeachDragBack(PieceModelPtr wrongPiece);

    /// The script starts when the screen has dimmed.
    void BeginStep(Routine script);
    /// Lights areas of the world.
    void ShowSpots(std::initializer_list<Rect> spots);
    /// Shows the translation, its placeholders filled with the values.
    template <class... Args>
    void Explain(std::string_view textId, const Args&... values) {
        SetDiscriptionTextEnabled(true, TranslateManager::Format(textId, values...));
    }
    void ShowConfirm(Action<> onConfirmed);
    void HideSpotsAndConfirm(Action<> onConfirmed);
    void EndStep(const std::string& finishEvent);

    /// The piece in the picker's first cell; null when that is empty or out of sight.
    const PieceModel* FirstPiece() const;
    Rect AnswerRect(const PieceModel& piece) const;

    Action<> OnClickedButtonActions;
    std::optional<Routine> waitingScript;
    bool isTeaching = false;
};

} // namespace Kelmo
