#include "Engine/Core/TypeName.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Scheduler.h"
#include "Runtime/Pages/PageManager.h"
#include "Runtime/Tween/ZefTween.h"
#include "Support/AppTest.h"

#include <fmt/format.h>

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using enum PageTransition;

/// Writes down what it is told: "B+A(1)" is B opened from A with the parameter 1, "B-A" B closed toward A.
struct Page : Component, IPage {
    int InitializeOrder() const override { return order; }
    void SetPageController(PageController& owner) override { controller = owner; }
    void InitializePage() override { Note("^"); }
    void DeinitializePage() override { Note("$"); }

    Task<> OnOpenedPage(Ref<IPage> from, std::any param) override {
        Note("+" + Describe(from, param));
        co_return;
    }

    Task<> OnClosedPage(Ref<IPage> to, std::any param) override {
        Note("-" + Describe(to, param));
        if (closeTime > 0) {
            co_await After(Wait::Seconds(closeTime));
        }
        if (failsToClose) {
            throw std::runtime_error("stuck");
        }
    }

    Task<> OnClickBackButton() override {
        Note("<");
        co_return;
    }

    static std::string Describe(const Ref<IPage>& page, const std::any& param) {
        const Ref<ScenePage> scene = page.As<ScenePage>();
        const std::string name = scene  ? scene->SceneName + "/" + TypeName(scene->LastPageType)
                                 : page ? page.As<Page>()->Object().name
                                        : "";
        return param.has_value() ? fmt::format("{}({})", name, std::any_cast<int>(param)) : name;
    }

    void Note(const std::string& event) const { *calls += Object().name + event + " "; }

    std::string* calls = nullptr;
    Ref<PageController> controller;
    int order = 0;
    double closeTime = 0;
    bool failsToClose = false;
};

struct A : Page {};
struct B : Page {};
struct C : Page {};
struct D : Page {};

/// A page that makes itself the base page of its scene.
struct Base : Page {
    void Start() override { controller->SetBasePage(*this, 0); }
};

struct Pages : AppTest {
    template <class T>
    T& AddPage(SceneObject& parent, std::string name) {
        T& page = parent.CreateChild(std::move(name)).AddComponent<T>();
        page.calls = &calls;
        return page;
    }

    void RegisterScene(const std::string& name, const std::function<void(SceneObject&)>& addPages) {
        SceneManager::Register(name, [addPages](SceneObject& root) {
            SceneObject& holder = root.CreateChild("Pages");
            holder.AddComponent<PageController>().pageParent = holder;
            addPages(holder);
        });
    }

    void SetUp() override {
        RegisterScene("Home", [&](SceneObject& holder) {
            a = AddPage<A>(holder, "A");
            a->order = 1;
            b = AddPage<B>(holder, "B");
            b->Object().SetActive(false);
            AddPage<C>(b->Object(), "C");
            twin = AddPage<B>(holder, "Twin");
        });
        for (const std::string name : {"Shop", "Map"}) {
            RegisterScene(name, [this, name](SceneObject& holder) { AddPage<Base>(holder, name); });
        }
        Await(SceneManager::LoadScene("Home"));
        home = PageManager::Instance().CurrentController();
        home->SetBasePage(*a);
        EXPECT_EQ(Calls(), "B^ C^ A^ A+ ");
    }

    std::string Calls() { return std::exchange(calls, ""); }

    std::string LoggedScenes() {
        log.clear();
        PageManager::Instance().LogScene();
        std::string names;
        for (const LogEntry& entry : std::span(log).subspan(1, log.size() - 2)) {
            names += entry.message + " ";
        }
        return names;
    }

    std::string calls;
    Ref<PageController> home;
    Ref<Page> a;
    Ref<Page> b;
    Ref<Page> twin;
};

TEST_F(Pages, EachOperationTellsItsOwnPages) {
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[&] { home->Enter<B>(1); }, "B+A(1) "},
        {[&] { home->Back(Sequance, 1, 2); }, "B-A(2) A+B(1) "},
        {[&] { home->Change<B>(Spawn, 1, 2); }, "A-B(2) B+A(1) "},
        {[&] { home->Replace<C>(Sequance, 1, 2); }, "B-C(2) C+B(1) "},
        {[&] { home->Close(2); }, "C-A(2) "},
        {[&] { home->Enter<B>(); }, "B+A "},
        {[&] { home->Enter<C>(); }, "C+B "},
        {[&] { home->Enter<A>(); }, "A+C "},
        {[&] { home->BackTo<A>(Spawn, 1, 2); }, "A-C(2) C-B(2) B-A(2) A+B(1) "},
    };
    for (const auto& [operation, expected] : steps) {
        operation();
        EXPECT_EQ(Calls(), expected);
        EXPECT_FALSE(home->IsInTransition);
    }
}

TEST_F(Pages, MistakesFailWithoutTouchingThePages) {
    const auto failsWith = [](const char* text) { return ThrowsMessage<std::logic_error>(HasSubstr(text)); };
    EXPECT_THAT([&] { home->Register(*twin); }, failsWith("::B is already registered"));
    EXPECT_THAT([&] { home->SetBasePage(*b); }, failsWith("[PageManager] already set base"));
    EXPECT_THAT([&] { Await(home->ReplaceAsync<D>(Spawn)); }, failsWith("::D is not resistered"));
    EXPECT_THROW(Await(home->CloseAsync()), std::logic_error);
    EXPECT_THROW(Await(home->SceneBackAsync()), std::logic_error);
    EXPECT_THROW(Await(home->SceneReplaceAsync("Nowhere")), std::out_of_range);
    EXPECT_EQ(Calls(), "");
    EXPECT_EQ(LoggedScenes(), "Home ");

    home->Unregister(*b);
    home->Register(*twin);
    home->Enter<B>();
    home->BackTo<D>(Sequance);
    EXPECT_EQ(Calls(), "Twin+A Twin-A ");
    EXPECT_THAT(TakeErrors(), ElementsAre("[PageManager] BackToAsync is Fail"));
}

TEST_F(Pages, TheBackKeyWaitsForATransitionAndForWhoeverOwnsIt) {
    a->closeTime = 0.5;
    home->Change<B>(Spawn);
    RunSeconds(0.4);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Calls(), "A-B B+A ");
    RunSeconds(0.15);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Calls(), "B< ");

    home->SetActiveBackKey(false);
    PressKey(KeyCode::Escape);
    home->SetActiveBackKey(true);
    home->ClearVariables();
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Calls(), "");
}

TEST_F(Pages, APageThatFailsOrIsDestroyedDoesNotLeaveTheBackKeyDead) {
    b->closeTime = 0.1;
    b->failsToClose = true;
    for (const PageTransition transition : {Sequance, Spawn}) {
        home->Enter<B>();
        EXPECT_THROW(Await(home->BackAsync(transition)), std::runtime_error);
        PressKey(KeyCode::Escape);
        EXPECT_EQ(Calls(), "B+A B-A A+B A< ");
    }
    home->Enter<B>();
    home->Close();
    b->Object().Destroy();
    RunSeconds(0.2);
    EXPECT_FALSE(home->IsInTransition);
}

TEST_F(Pages, AnEnteredSceneTakesTheParameterTheKeyAndTheTweensUntilItIsLeft) {
    Await(home->SceneEnterAsync("Shop", 7));
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Calls(), "Shop^ Shop+(7) Shop< ");
    EXPECT_EQ(SceneManager::ActiveScene(), "Shop");
    EXPECT_EQ(LoggedScenes(), "Shop Home ");
    ZefTween::Delay(1).SubscribeComplete([&] { calls += "late "; });

    Await(home->SceneBackAsync(1, 2));
    RunSeconds(2);
    PressKey(KeyCode::Escape);
    EXPECT_EQ(Calls(), "Shop-Home/A(2) Shop$ A+Shop/Base(1) A< ");
    EXPECT_EQ(SceneManager::ActiveScene(), "Home");
    EXPECT_TRUE(ZefTween::IsCurrentDefaultPool(home->tweenPool));
}

TEST_F(Pages, ASceneWhosePageFailsToCloseStaysInFront) {
    Await(home->SceneEnterAsync("Shop"));
    RunFrames();
    dynamic_cast<Page&>(PageManager::Instance().CurrentController().CurrentPage()).failsToClose = true;
    EXPECT_THROW(Await(home->SceneBackAsync()), std::runtime_error);
    EXPECT_EQ(LoggedScenes(), "Shop Home ");
}

TEST_F(Pages, AReplacedSceneIsNotClosedAndABareReturnOpensNothing) {
    home->SceneEnter("Shop");
    RunFrames(2);
    Await(home->SceneReplaceAsync("Map", 3));
    EXPECT_EQ(Calls(), "Shop^ Shop+(0) Map^ Map+(3) Shop$ ");
    EXPECT_EQ(LoggedScenes(), "Map Home ");
    EXPECT_TRUE(ZefTween::IsCurrentDefaultPool(PageManager::Instance().CurrentController().tweenPool));
    Await(home->SceneBackAsync());
    EXPECT_EQ(Calls(), "Map-Home/A Map$ ");

    PageManager::LoadScene("Shop");
    RunFrames(2);
    EXPECT_EQ(LoggedScenes(), "Shop Home ");
    EXPECT_EQ(Calls(), "B$ C$ A$ Shop^ Shop+(0) ");
    Quit();
    EXPECT_EQ(Calls(), "Shop$ ");
}

} // namespace
} // namespace Kelmo
