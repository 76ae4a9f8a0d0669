#include "Runtime/Pages/PageController.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/SceneManager.h"
#include "Runtime/Pages/PageManager.h"
#include "Runtime/Tween/ZefTween.h"

#include <ranges>

namespace Kelmo {
namespace {

/// Holds `IsInTransition` while it lasts, so the flag falls however the wait ends: also by a failure, or because the
/// awaited page was destroyed.
class TransitionScope {
public:
    explicit TransitionScope(PageController& owner) : controller(owner) { owner.IsInTransition = true; }
    TransitionScope(const TransitionScope&) = delete;
    TransitionScope& operator=(const TransitionScope&) = delete;
    ~TransitionScope() {
        if (PageController* owner = controller.Get()) {
            owner->IsInTransition = false;
        }
    }

private:
    Ref<PageController> controller;
};

Task<> OneAfterAnother(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        co_await task;
    }
}

const std::type_info& ClassOf(const IPage& page) {
    return typeid(page);
}

} // namespace

void PageController::SetBasePage(IPage& page, std::any param) {
    if (!pageStack.empty()) {
        throw std::logic_error("[PageManager] already set base");
    }
    if (sceneTransitionParameter.has_value()) {
        param = std::exchange(sceneTransitionParameter, {});
    }
    pageStack.emplace_back(page);
    page.OnOpenedPage(nullptr, std::move(param));
}

Task<> PageController::EnterPage(const std::type_info& type, std::any param) {
    IPage& next = RequirePage(type);
    IPage& last = CurrentPage();
    pageStack.emplace_back(next);
    co_await transitionPage(PageTransition::Sequance, {next.OnOpenedPage(last, std::move(param))});
}

Task<> PageController::ChangePage(const std::type_info& type, OldPage oldPage, Passage passage) {
    IPage& next = RequirePage(type);
    IPage& last = CurrentPage();
    if (oldPage == OldPage::Goes) {
        pageStack.pop_back();
    }
    pageStack.emplace_back(next);
    co_await transitionPage(passage.transition,
                            {last.OnClosedPage(next, passage.closeParam), next.OnOpenedPage(last, passage.openParam)});
}

Task<> PageController::CloseAsync(std::any closeParam) {
    IPage& last = PopPage();
    co_await transitionPage(PageTransition::Sequance, {last.OnClosedPage(CurrentPage(), std::move(closeParam))});
}

Task<> PageController::BackToPage(bool (*isWanted)(const IPage&), Passage passage) {
    std::vector<Task<>> tasks;
    while (true) {
        IPage& last = PopPage();
        IPage& next = CurrentPage();
        tasks = {last.OnClosedPage(next, passage.closeParam)};
        if (isWanted(next)) {
            tasks.push_back(next.OnOpenedPage(last, passage.openParam));
            break;
        }
        if (pageStack.size() == 1) {
            Log::Error("[PageManager] BackToAsync is Fail");
            break;
        }
    }
    co_await transitionPage(passage.transition, std::move(tasks));
}

Task<> PageController::reopenFromSceneAsync(std::string sceneName, const std::type_info& lastPageType,
                                            std::any openParam) {
    ScenePage left(std::move(sceneName), lastPageType);
    co_await CurrentPage().OnOpenedPage(left, std::move(openParam));
    co_await transitionPage(PageTransition::Sequance, {});
}

Task<> PageController::transitionPage(PageTransition transition, std::vector<Task<>> tasks) {
    // In a block of its own: whoever awaits this task is resumed before the function's own variables go.
    {
        const TransitionScope scope(*this);
        const Task<> pagesDone =
            transition == PageTransition::Spawn ? WhenAll(std::move(tasks)) : OneAfterAnother(std::move(tasks));
        co_await pagesDone;
    }
}

Task<> PageController::SceneEnterAsync(std::string sceneName, std::any openParam) {
    return PageManager::Instance().SceneEnterAsync(std::move(sceneName), std::move(openParam));
}

void PageController::SceneEnter(std::string sceneName, std::any openParam) {
    SceneEnterAsync(std::move(sceneName), std::move(openParam));
}

Task<> PageController::SceneReplaceAsync(std::string sceneName, std::any param) {
    return PageManager::Instance().SceneReplaceAsync(std::move(sceneName), std::move(param));
}

void PageController::SceneReplace(std::string sceneName, std::any param) {
    SceneReplaceAsync(std::move(sceneName), std::move(param));
}

Task<> PageController::SceneBackAsync(std::any openParam, std::any closeParam) {
    return PageManager::Instance().SceneBackAsync(std::move(openParam), std::move(closeParam));
}

void PageController::SceneBack(std::any openParam, std::any closeParam) {
    SceneBackAsync(std::move(openParam), std::move(closeParam));
}

void PageController::Register(IPage& page) {
    if (FindPage(ClassOf(page))) {
        throw std::logic_error(fmt::format("[PageManager] {} is already registered", FullTypeName(ClassOf(page))));
    }
    pages.emplace_back(page);
}

void PageController::Unregister(const IPage& page) {
    std::erase(pages, Ref<IPage>(FindPage(ClassOf(page))));
}

void PageController::ClearVariables() {
    sceneTransitionParameter.reset();
    pages.clear();
    pageStack.clear();
}

IPage& PageController::CurrentPage() const {
    if (pageStack.empty()) {
        throw std::logic_error("[PageManager] There is no base page");
    }
    return *pageStack.back();
}

void PageController::LogPage() const {
    Log::Info("[PageController] LogPage - start");
    for (const Ref<IPage>& page : std::views::reverse(pageStack)) {
        Log::Info("{}", FullTypeName(ClassOf(*page)));
    }
    Log::Info("[PageController] LogPage - finish");
}

IPage* PageController::FindPage(const std::type_info& type) const {
    const auto found = std::ranges::find_if(pages, [&](const auto& page) { return page && ClassOf(*page) == type; });
    return found == pages.end() ? nullptr : found->Get();
}

IPage& PageController::RequirePage(const std::type_info& type) const {
    IPage* page = FindPage(type);
    if (!page) {
        throw std::logic_error(fmt::format("[PageManager] {} is not resistered", FullTypeName(type)));
    }
    return *page;
}

IPage& PageController::PopPage() {
    if (pageStack.size() < 2) {
        throw std::logic_error("[PageManager] There is no page to go back to");
    }
    IPage& page = CurrentPage();
    pageStack.pop_back();
    return page;
}

std::vector<Ref<IPage>> PageController::PagesInOrder() const {
    std::vector<Ref<IPage>> ordered = pages;
    std::erase(ordered, nullptr);
    std::ranges::stable_sort(ordered, {}, &IPage::InitializeOrder);
    return ordered;
}

void PageController::Awake() {
    SceneName = SceneManager::SceneOf(Object());
    MakePoolDefault();
    sceneTransitionParameter = PageManager::Instance().PopSceneTransitionParameter();
    PageManager::Instance().AddController(*this);
    if (pageParent) {
        for (IPage* page : pageParent->GetComponentsInChildren<IPage>()) {
            if (!FindPage(ClassOf(*page))) {
                Register(*page);
            }
        }
    }
    for (const Ref<IPage>& page : PagesInOrder()) {
        page->SetPageController(*this);
        page->InitializePage();
    }
}

void PageController::Start() {
    SceneManager::SetActiveScene(SceneName);
}

void PageController::Update() {
    if (!IsInTransition && Input::Current().WasKeyReleased(KeyCode::Escape) && !pageStack.empty() && activeBackKey) {
        CurrentPage().OnClickBackButton();
    }
}

void PageController::MakePoolDefault() {
    if (!tweenPool) {
        tweenPool = Object().AddComponent<TweenPool>();
    }
    ZefTween::SetDefaultPool(tweenPool);
}

void PageController::Deinitialize() {
    if (std::exchange(isDeinitialize, true)) {
        return;
    }
    if (tweenPool) {
        tweenPool->CancelAll();
    }
    if (ZefTween::IsCurrentDefaultPool(tweenPool)) {
        ZefTween::SetDefaultPool(nullptr);
    }
    for (const Ref<IPage>& page : PagesInOrder()) {
        page->DeinitializePage();
    }
    ClearVariables();
}

} // namespace Kelmo
