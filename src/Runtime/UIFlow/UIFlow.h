#pragma once

#include "Runtime/Singleton/ComponentHardBase.h"
#include "Runtime/UIFlow/IUIFlowObject.h"

#include <typeindex>
#include <unordered_map>

namespace Kelmo {

/// The one stack of screens and popups, and the owner of the back key.
///
/// From the start of a change until the outgoing screen has finished closing, the flow is busy: further requests are
/// logged and dropped, also those made from an open or close handler. What a handler throws is logged, and the change
/// goes on.
class UIFlow : public ComponentHardBase<UIFlow> {
public:
    /// Under the screen's run-time class, in place of any other of that class.
    void RegisterUI(IUIFlowObject& ui) { uiObjects[typeid(ui)] = ui; }
    void UnregisterUI(IUIFlowObject& ui) { uiObjects.erase(typeid(ui)); }
    void ClearRegisteredUI() { uiObjects.clear(); }
    /// Throws when the class is not registered.
    IUIFlowObject& GetUI(const std::type_info& type) const;
    template <class T>
    T& GetUI() const {
        return dynamic_cast<T&>(GetUI(typeid(T)));
    }

    /// Null when the stack is empty.
    IUIFlowObject* CurrentUI() const { return uiStack.empty() ? nullptr : uiStack.back().UI.Get(); }
    /// Bottom first.
    std::vector<IUIFlowObject*> Stack() const;
    bool IsMoving() const { return isWait; }
    /// The top screen was uncovered by `Back`, not pushed.
    bool IsReturning() const { return isReturning; }

    /// Opens a scene's first screen, outside any change. A parameter left by `LoadScene` takes the place of `param`.
    void SetBase(Ref<IUIFlowObject> ui, OpenMode openMode, std::any param = {});

    /// Pushes a screen.
    void Enter(Ref<IUIFlowObject> ui, OpenMode openMode, std::any parameter = {});
    void Enter(std::string_view objectName, OpenMode openMode, std::any parameter = {});
    template <class T>
    void Enter(OpenMode openMode, std::any parameter = {}) {
        Enter(GetUI(typeid(T)), openMode, std::move(parameter));
    }

    /// Pops the top screen. The one below is opened again, with the parameter that it was pushed with.
    void Back(CloseMode closeMode, std::any parameter = {});

    /// Swaps the top screen for another. The one below hears nothing of it.
    void Replace(Ref<IUIFlowObject> ui, OpenMode openMode, CloseMode closeMode, std::any openParameter = {},
                 std::any closeParameter = {});
    void Replace(std::string_view objectName, OpenMode openMode, CloseMode closeMode, std::any openParameter = {},
                 std::any closeParameter = {});
    template <class T>
    void Replace(OpenMode openMode, CloseMode closeMode, std::any openParameter = {}, std::any closeParameter = {}) {
        Replace(GetUI(typeid(T)), openMode, closeMode, std::move(openParameter), std::move(closeParameter));
    }

    /// Goes back until that screen is on top, then calls back. When it is not on the stack, only warns.
    void BackTo(Ref<IUIFlowObject> ui, Action<> callback = {});
    template <class T>
    void BackTo(Action<> callback = {}) {
        BackTo(GetUI(typeid(T)), std::move(callback));
    }

    /// Hides and forgets every screen between the bottom one and the top one. They hear nothing of it.
    void DropCoveredScreens();

    /// No request that `func` makes is dropped.
    void MultiMove(const std::function<void()>& func);
    /// Runs the callback when the running change has finished, in place of any that waits; at once when none runs.
    void SubscribeOnceOnFinishedChangeUI(Action<> callback);

    /// The action is cleared before every `OnOpenedUI`, so a screen sets its own there.
    void SetBackKeyAction(Action<> action) { backAction = std::move(action); }
    void BackupBackKeyAction() { backupBackAction = backAction; }
    void RestoreBackKeyAction() { backAction = backupBackAction; }

    /// Both empty the flow and tear the scene down first. `param` goes to the next scene's base screen.
    void LoadScene(std::string sceneName, std::any param = {});
    void QuitApp();
    std::any GetSceneTransitionParameterAndClear() { return std::exchange(sceneTransitionParameter, {}); }

    Callbacks<> OnStartChangeUI;
    Callbacks<> OnFinishChangeUI;
    /// Optional: the back key does nothing while it gives false.
    std::function<bool()> IsEnableBackKeyFunc;

protected:
    void Update() override { CheckBackKey(); }

private:
    struct UIInfo {
        Ref<IUIFlowObject> UI;
        OpenMode openMode;
        std::any Parameter;
    };

    /// A screen on its way out.
    struct Closing {
        Ref<IUIFlowObject> ui;
        CloseMode closeMode;
        bool needPop;
        /// Shows the next screen.
        Action<> proceed;
        int sceneNumber = 0;
        bool hasProceeded = false;
        bool isFinished = false;
    };

    bool IsRefusing() const { return isWait && !isPassToCheckWait; }
    const UIInfo& Top() const;
    void StartChange();
    void FinishWait();
    void Open(UIInfo entry, Ref<IUIFlowObject> fromUI);
    void NotifyTop(const Ref<IUIFlowObject>& fromUI, bool needShow);
    void Close(Closing request, IUIFlowObject* fromUI, const std::any& parameter);
    void Proceed(Closing& closing);
    void Finish(Closing& closing);
    Routine BackOutTo(Ref<IUIFlowObject> ui, Action<> callback);
    void CheckBackKey();
    void LeaveScene();

    std::unordered_map<std::type_index, Ref<IUIFlowObject>> uiObjects;
    std::vector<UIInfo> uiStack;
    bool isWait = false;
    bool isReturning = false;
    bool isPassToCheckWait = false;
    /// Counts the scenes left, so that a close that outlasts its scene leaves the next one's stack alone.
    int sceneNumber = 0;
    std::any sceneTransitionParameter;
    Action<> onFinishedChangeUIOnceCallback;
    Action<> backAction;
    Action<> backupBackAction;
};

} // namespace Kelmo
