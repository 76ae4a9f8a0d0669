/*
 * Runs the screen stack as a series of changes, each framed by `StartChange` and `FinishWait`.
 * `Close` asks the outgoing screen how it wants to leave; `Proceed` pops it if needed and runs the
 * step that shows the next screen, and `Finish` hides or destroys it and frees the flow. The
 * screen's answer decides whether `Proceed` runs ahead of `Finish` or inside it. An overlapping
 * entry has nothing to close and opens directly. `isWait` blocks new requests during a change, and
 * `sceneNumber` makes a close from an earlier scene harmless to the current stack.
 */
#include "Runtime/UIFlow/UIFlow.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Application.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Runtime/Startup/ClassInitializer.h"

namespace Kelmo {
namespace {

constexpr int SUSPICIOUS_BACK_COUNT = 100;
constexpr double BACK_RETRY_SECONDS = 0.1;

std::string_view TextOf(OpenMode mode) {
    return mode == OpenMode::Change ? "Change" : "Overlap";
}

std::string TextOf(const IUIFlowObject& ui) {
    return fmt::format("{} ({})", ui.ScreenObject().name, FullTypeName(typeid(ui)));
}

/// The value if it has one of these types, else the name of its type.
template <class First, class... Others>
std::string TextAs(const std::any& parameter) {
    // The pointer form of `any_cast` gives null on a mismatch instead of throwing, so the types
    // can be tried in turn. A `double` matches none of those listed below and is logged by its
    // type name.
    if (const auto* value = std::any_cast<First>(&parameter)) {
        return fmt::to_string(*value);
    }
    if constexpr (sizeof...(Others) > 0) {
        return TextAs<Others...>(parameter);
    } else {
        return FullTypeName(parameter.type());
    }
}

std::string TextOfParameter(const std::any& parameter) {
    return parameter.has_value() ? TextAs<std::string, const char*, int, float, bool>(parameter) : "null";
}

IUIFlowObject& FindScreen(std::string_view objectName) {
    const SceneObject* object = SceneManager::FindObject(objectName);
    // A missing object and an object without a screen component end in the same exception.
    auto* ui = object ? object->GetComponent<IUIFlowObject>() : nullptr;
    if (!ui) {
        throw std::out_of_range(fmt::format("not found object {}", objectName));
    }
    return *ui;
}

} // namespace

IUIFlowObject& UIFlow::GetUI(const std::type_info& type) const {
    const auto found = uiObjects.find(type);
    if (found == uiObjects.end()) {
        throw std::out_of_range("[UIFLOW] not found object " + FullTypeName(type));
    }
    return *found->second;
}

// `Back` and `Replace` read the top through here, so on an empty stack they throw unless they were
// refused first.
const UIFlow::UIInfo& UIFlow::Top() const {
    if (uiStack.empty()) {
        throw std::out_of_range("[UIFLOW] No screen is open");
    }
    return uiStack.back();
}

std::vector<IUIFlowObject*> UIFlow::Stack() const {
    std::vector<IUIFlowObject*> screens;
    screens.reserve(uiStack.size());
    for (const UIInfo& entry : uiStack) {
        screens.push_back(entry.UI.Get());
    }
    return screens;
}

void UIFlow::SetBase(Ref<IUIFlowObject> ui, OpenMode openMode, std::any param) {
    // Taken out of the flow, so a later base screen in the same scene gets its own `param`.
    std::any handedOver = GetSceneTransitionParameterAndClear();
    Open({std::move(ui), openMode, std::move(handedOver.has_value() ? handedOver : param)}, CurrentUI());
}

void UIFlow::Enter(Ref<IUIFlowObject> ui, OpenMode openMode, std::any parameter) {
    if (IsRefusing()) {
        Log::Info("[UIFLOW] Failed OPEN {} because closing other UI, and Reservation, Param : {}", TextOf(*ui),
                  TextOfParameter(parameter));
        return;
    }
    Log::Info("[UIFLOW] OPEN {}(mode:{}stack:{}, Param : {})", TextOf(*ui), TextOf(openMode), uiStack.size(),
              TextOfParameter(parameter));
    // Captures copies, because a screen that waits can run this long after `Enter` has returned.
    // `CurrentUI()` is read at that time; the covered screen is not popped, so it is the one
    // passed as `fromUI`.
    const Action<> open{this, [=, this] { Open({ui, openMode, parameter}, CurrentUI()); }};
    if (uiStack.empty() || openMode == OpenMode::Overlap) {
        StartChange();
        open();
        FinishWait();
    } else {
        // `needPop` is false: the covered screen is hidden but keeps its entry, which `Back` later
        // uncovers.
        Close({Top().UI, CloseMode::Disable, false, open}, ui.Get(), parameter);
    }
}

void UIFlow::Enter(std::string_view objectName, OpenMode openMode, std::any parameter) {
    Enter(FindScreen(objectName), openMode, std::move(parameter));
}

void UIFlow::Back(CloseMode closeMode, std::any parameter) {
    if (IsRefusing()) {
        Log::Info("[UIFLOW] Failed Back because closing other UI, and Reservation, Param : {}",
                  TextOfParameter(parameter));
        return;
    }
    // Both are copied out now, since the entry is gone from the stack by the time `uncover` runs.
    const Ref<IUIFlowObject> closed = Top().UI;
    const OpenMode openMode = Top().openMode;
    Log::Info("[UIFLOW] Back {}(mode:{}stack:{}, Param : {})", TextOf(*closed), TextOf(openMode), uiStack.size(),
              TextOfParameter(parameter));
    const auto uncover = [=, this] {
        if (!uiStack.empty()) {
            isReturning = true;
            // Only a screen opened with `Change` hid the one below; under `Overlap` that one is
            // still visible and is merely notified.
            NotifyTop(closed, openMode == OpenMode::Change);
        }
    };
    IUIFlowObject* below = uiStack.size() > 1 ? uiStack[uiStack.size() - 2].UI.Get() : nullptr;
    Close({closed, closeMode, true, {this, uncover}}, below, parameter);
}

void UIFlow::Replace(Ref<IUIFlowObject> ui, OpenMode openMode, CloseMode closeMode, std::any openParameter,
                     std::any closeParameter) {
    const auto request = fmt::format("Replace {}(mode:{}stack:{})", TextOf(*ui), TextOf(openMode), uiStack.size());
    const auto parameters =
        fmt::format("OpenParam : {},CloseParam : {}", TextOfParameter(openParameter), TextOfParameter(closeParameter));
    if (IsRefusing()) {
        Log::Warning("[UIFLOW] Failed {} Wating, {}", request, parameters);
        return;
    }
    Log::Info("[UIFLOW] {}, {}", request, parameters);
    const Ref<IUIFlowObject> replaced = Top().UI;
    // Passes `replaced` explicitly: it has been popped by then, and `CurrentUI()` would give the
    // screen below it.
    const auto open = [=, this] { Open({ui, openMode, openParameter}, replaced); };
    Close({replaced, closeMode, true, {this, open}}, ui.Get(), closeParameter);
}

void UIFlow::Replace(std::string_view objectName, OpenMode openMode, CloseMode closeMode, std::any openParameter,
                     std::any closeParameter) {
    // Checked before the lookup, so a request made while busy is dropped without a log line and
    // without throwing for an unknown name.
    if (!IsRefusing()) {
        Replace(FindScreen(objectName), openMode, closeMode, std::move(openParameter), std::move(closeParameter));
    }
}

void UIFlow::BackTo(Ref<IUIFlowObject> ui, Action<> callback) {
    StartRoutine(BackOutTo(std::move(ui), std::move(callback)));
}

Routine UIFlow::BackOutTo(Ref<IUIFlowObject> ui, Action<> callback) {
    for (int backs = 0; !ui || CurrentUI() != ui.Get(); ++backs) {
        // Looked up again on each round, since handlers may change the stack between two backs.
        // When the target is gone, the callback is not run.
        if (!ui || std::ranges::find(uiStack, ui, &UIInfo::UI) == uiStack.end()) {
            Log::Warning("[UIFlow] BackTo a screen that is not on the stack");
            co_return;
        }
        // Dropped if a change is running; the loop below then waits for that change and the next
        // round tries again.
        Back(CloseMode::Disable);
        // From the 101st back on, each one gives up a frame, so that screens which keep opening
        // others cannot freeze the game.
        if (backs >= SUSPICIOUS_BACK_COUNT) {
            Log::Warning("[UIFlow] warning UIFlow.BackTo");
            co_yield Wait::NextFrame();
        }
        while (isWait) {
            co_yield Wait::Seconds(BACK_RETRY_SECONDS);
        }
    }
    callback();
}

void UIFlow::DropCoveredScreens() {
    while (uiStack.size() > 2) {
        // The entry just below the top: A, B, C, D loses C, then B, and ends as A, D.
        const auto covered = uiStack.end() - 2;
        const Ref<IUIFlowObject> ui = covered->UI;
        uiStack.erase(covered);
        // The same screen can be on the stack twice; if it is also the top one, it has to stay
        // visible.
        if (ui && ui != Top().UI) {
            ui->ScreenObject().SetActive(false);
        }
    }
}

void UIFlow::MultiMove(const std::function<void()>& func) {
    // The former value is put back rather than false, also after an exception, so a nested call
    // does not end the outer one's pass.
    const bool wasPassing = std::exchange(isPassToCheckWait, true);
    try {
        func();
    } catch (...) {
        isPassToCheckWait = wasPassing;
        throw;
    }
    isPassToCheckWait = wasPassing;
}

void UIFlow::SubscribeOnceOnFinishedChangeUI(Action<> callback) {
    // Inside `MultiMove` the callback is kept even when no change is running yet, and then runs at
    // the next `FinishWait`.
    if (isWait || isPassToCheckWait) {
        onFinishedChangeUIOnceCallback = std::move(callback);
    } else {
        callback();
    }
}

void UIFlow::StartChange() {
    isWait = true;
    RunLogged(OnStartChangeUI);
}

void UIFlow::FinishWait() {
    // Cleared before the callbacks run, so a request made from one of them is accepted.
    isWait = false;
    // Taken out first: it may well make a change of its own.
    RunLogged(std::exchange(onFinishedChangeUIOnceCallback, {}));
    RunLogged(OnFinishChangeUI);
}

void UIFlow::Open(UIInfo entry, Ref<IUIFlowObject> fromUI) {
    uiStack.push_back(std::move(entry));
    isReturning = false;
    NotifyTop(fromUI, true);
}

void UIFlow::NotifyTop(const Ref<IUIFlowObject>& fromUI, bool needShow) {
    backAction = {};
    // On a copy of the entry, since the handler may change the stack.
    RunLogged([&, top = Top()] {
        if (needShow) {
            top.UI->ScreenObject().SetActive(true);
        }
        top.UI->OnOpenedUI(fromUI.Get(), top.Parameter);
    });
}

void UIFlow::Close(Closing request, IUIFlowObject* fromUI, const std::any& parameter) {
    // Shared, because the screen may hold `finish` beyond this call, and its flags must be the
    // same ones that `Proceed` sets here.
    const auto closing = std::make_shared<Closing>(std::move(request));
    closing->sceneNumber = sceneNumber;
    const Action<> finish{this, [this, closing] { Finish(*closing); }};
    StartChange();
    // This stays the answer if the handler throws, so the close still finishes and the flow does
    // not remain busy.
    auto answer = OnCloseUIResult::DoNotWait;
    RunLogged([&] { answer = closing->ui->OnClosedUI(fromUI, finish, parameter); });
    if (answer == OnCloseUIResult::DoNotWait) {
        finish();
    } else if (answer == OnCloseUIResult::WaitForFinishCallbackAndFastDisplayNext) {
        Proceed(*closing);
    }
}

void UIFlow::Proceed(Closing& closing) {
    // A close begun in scene 0 that finishes after `LeaveScene` has raised the number to 1 neither
    // pops nor opens anything.
    if (std::exchange(closing.hasProceeded, true) || closing.sceneNumber != sceneNumber) {
        return;
    }
    if (closing.needPop && !uiStack.empty()) {
        uiStack.pop_back();
    }
    closing.proceed();
}

void UIFlow::Finish(Closing& closing) {
    // A screen may call the callback and also return `DoNotWait`; the second call ends here.
    if (std::exchange(closing.isFinished, true)) {
        return;
    }
    if (closing.ui && closing.closeMode == CloseMode::Disable) {
        // Hidden ahead of `Proceed`, so a screen that is replaced by itself and does not ask for
        // the fast display ends up shown.
        closing.ui->ScreenObject().SetActive(false);
    } else if (closing.ui && closing.closeMode == CloseMode::Destroy) {
        closing.ui->ScreenObject().Destroy();
    }
    Proceed(closing);
    FinishWait();
}

void UIFlow::CheckBackKey() {
    const bool isAsked = !isWait && Input::Current().WasKeyReleased(KeyCode::Escape) && backAction;
    if (isAsked && (!IsEnableBackKeyFunc || IsEnableBackKeyFunc())) {
        Log::Info("[UIFlow] Touched BackKey");
        backAction();
    }
}

void UIFlow::LoadScene(std::string sceneName, std::any param) {
    // Must come before the parameter is stored, because it resets `sceneTransitionParameter`.
    LeaveScene();
    sceneTransitionParameter = std::move(param);
    SceneManager::LoadScene(std::move(sceneName));
}

void UIFlow::QuitApp() {
    LeaveScene();
    Application::Quit();
}

void UIFlow::LeaveScene() {
    ++sceneNumber;
    sceneTransitionParameter.reset();
    ClearRegisteredUI();
    backAction = {};
    uiStack.clear();
    if (const auto initializer = ClassInitializer::Instance()) {
        initializer->Deinitialize();
    }
}

} // namespace Kelmo
