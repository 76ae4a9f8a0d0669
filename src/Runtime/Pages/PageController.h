#pragma once

#include "Runtime/Pages/IPage.h"
#include "Runtime/Tween/TweenPool.h"

namespace Kelmo {

/// How a change waits for the closing and the opening page, which run at the same time either way: for one and then the
/// other, so that a failure ends the wait at once, or for both together.
enum class PageTransition { Sequance, Spawn };

/// The stack of pages of one scene, a flow apart from `UIFlow` for apps that stack whole scenes (see `PageManager`).
/// It gives the back key to the current page, and while its scene is in front its own tween pool is the default one,
/// so that the scene's tweens go with it.
///
/// An operation that ends in `Async` gives a task that ends with the pages' tasks, or with their failure; its twin is
/// fire and forget. One that lacks its page, or enough pages on the stack, fails before it changes anything.
class PageController : public Component {
public:
    /// Opens the bottom page, with the parameter that the scene was entered with if there was one.
    void SetBasePage(IPage& page, std::any param = {});

    /// Opens a page over the current one, which is not told.
    template <std::derived_from<IPage> T>
    Task<> EnterAsync(std::any param = {}) {
        return EnterPage(typeid(T), std::move(param));
    }
    template <std::derived_from<IPage> T>
    void Enter(std::any param = {}) {
        EnterAsync<T>(std::move(param));
    }

    /// Closes the current page, which stays on the stack, and opens another.
    template <std::derived_from<IPage> T>
    Task<> ChangeAsync(PageTransition transition, std::any openParam = {}, std::any closeParam = {}) {
        return ChangePage(typeid(T), OldPage::Stays, {transition, std::move(openParam), std::move(closeParam)});
    }
    template <std::derived_from<IPage> T>
    void Change(PageTransition transition, std::any openParam = {}, std::any closeParam = {}) {
        ChangeAsync<T>(transition, std::move(openParam), std::move(closeParam));
    }

    /// Closes the current page and opens another in its place.
    template <std::derived_from<IPage> T>
    Task<> ReplaceAsync(PageTransition transition, std::any openParam = {}, std::any closeParam = {}) {
        return ChangePage(typeid(T), OldPage::Goes, {transition, std::move(openParam), std::move(closeParam)});
    }
    template <std::derived_from<IPage> T>
    void Replace(PageTransition transition, std::any openParam = {}, std::any closeParam = {}) {
        ReplaceAsync<T>(transition, std::move(openParam), std::move(closeParam));
    }

    /// Closes the current page; the one beneath is not told.
    Task<> CloseAsync(std::any closeParam = {});
    void Close(std::any closeParam = {}) { CloseAsync(std::move(closeParam)); }

    /// Closes the current page and opens the one beneath again.
    Task<> BackAsync(PageTransition transition, std::any openParam = {}, std::any closeParam = {}) {
        return BackToAsync<IPage>(transition, std::move(openParam), std::move(closeParam));
    }
    void Back(PageTransition transition, std::any openParam = {}, std::any closeParam = {}) {
        BackAsync(transition, std::move(openParam), std::move(closeParam));
    }

    /// Closes page after page, at least one, until a `T` is on top, and opens that; only the last close is waited for.
    /// Without a `T` it logs an error and stops at the base page, which is not opened.
    template <std::derived_from<IPage> T>
    Task<> BackToAsync(PageTransition transition, std::any openParam = {}, std::any closeParam = {}) {
        const auto isWanted = [](const IPage& page) { return dynamic_cast<const T*>(&page) != nullptr; };
        return BackToPage(isWanted, {transition, std::move(openParam), std::move(closeParam)});
    }
    template <std::derived_from<IPage> T>
    void BackTo(PageTransition transition, std::any openParam = {}, std::any closeParam = {}) {
        BackToAsync<T>(transition, std::move(openParam), std::move(closeParam));
    }

    // Those of `PageManager`. They go on after this controller has gone with its scene.
    static Task<> SceneEnterAsync(std::string sceneName, std::any openParam = {});
    static void SceneEnter(std::string sceneName, std::any openParam = {});
    static Task<> SceneReplaceAsync(std::string sceneName, std::any param = {});
    static void SceneReplace(std::string sceneName, std::any param = {});
    static Task<> SceneBackAsync(std::any openParam = {}, std::any closeParam = {});
    static void SceneBack(std::any openParam = {}, std::any closeParam = {});

    /// Throws when the page's class has a page already.
    void Register(IPage& page);
    void Unregister(const IPage& page);
    void UnregisterAll() { pages.clear(); }
    /// Forgets the pending parameter, the registered pages and the stack.
    void ClearVariables();

    void SetActiveBackKey(bool active) { activeBackKey = active; }
    /// Throws while there is no base page.
    IPage& CurrentPage() const;
    void LogPage() const;

    /// The pages on and below it are registered when the controller wakes; of each class, the first.
    Ref<SceneObject> pageParent;
    /// Added to the controller's object when it is not set.
    Ref<TweenPool> tweenPool;
    std::string SceneName;
    /// A change is waiting for its pages, and the back key is ignored.
    bool IsInTransition = false;

protected:
    void Awake() override;
    void OnEnable() override { MakePoolDefault(); }
    void Start() override;
    void Update() override;
    void OnDestroy() override { Deinitialize(); }
    void OnApplicationQuit() override { Deinitialize(); }

private:
    friend class PageManager;

    enum class OldPage { Stays, Goes };

    struct Passage {
        PageTransition transition;
        std::any openParam;
        std::any closeParam;
    };

    Task<> EnterPage(const std::type_info& type, std::any param);
    Task<> ChangePage(const std::type_info& type, OldPage oldPage, Passage passage);
    Task<> BackToPage(bool (*isWanted)(const IPage&), Passage passage);
    Task<> reopenFromSceneAsync(std::string sceneName, const std::type_info& lastPageType, std::any openParam);
    /// The close task, if there is one, comes first.
    Task<> transitionPage(PageTransition transition, std::vector<Task<>> tasks);

    /// Null when the class has no page.
    IPage* FindPage(const std::type_info& type) const;
    IPage& RequirePage(const std::type_info& type) const;
    /// Throws rather than take the base page.
    IPage& PopPage();
    std::vector<Ref<IPage>> PagesInOrder() const;

    void MakePoolDefault();
    void Deinitialize();

    std::vector<Ref<IPage>> pages;
    /// The current page is last.
    std::vector<Ref<IPage>> pageStack;
    std::any sceneTransitionParameter;
    bool activeBackKey = true;
    bool isDeinitialize = false;
};

} // namespace Kelmo
