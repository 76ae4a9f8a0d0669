/*
 * Checks the order of component callbacks, and what scene loads wake, destroy and keep. Witness
 * writes a line to the shared Journal from each of its callbacks. A test acts, runs frames and
 * then compares the lines, and taking them empties the journal, so each comparison covers what
 * happened since the last one.
 */
#include "Engine/Scene/SceneManager.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
    static std::vector<std::string> Take() { return std::exchange(Global<Journal>().lines, {}); }
    std::vector<std::string> lines;
};

class Witness : public Component {
public:
    WakeOrder order = WakeOrder::Normal;
    Action<> onAwake;

private:
    void Note(std::string_view event) const {
        Global<Journal>().lines.push_back(fmt::format("{} {}", Object().name, event));
    }

    WakeOrder GetWakeOrder() const override { return order; }
    void Awake() override {
        // Noted before the action runs, so a component whose action throws still appears in the
        // journal.
        Note("wakes");
        onAwake();
    }
    void OnEnable() override { Note("on"); }
    void Start() override { Note("starts"); }
    void Update() override { Note("updates"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note("dies"); }
};

using LifeCycle = AppTest;

TEST_F(LifeCycle, RunsInOrderAndWakesOnlyOnce) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    const Ref<Witness> witness = parent.CreateChild("a").AddComponent<Witness>();
    EXPECT_THAT(Journal::Take(), IsEmpty());

    parent.SetActive(true);
    EXPECT_THAT(Journal::Take(), ElementsAre("a wakes", "a on"));
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("a starts", "a updates", "a late"));

    parent.SetActive(false);
    RunFrames();
    parent.SetActive(true);
    parent.Destroy();
    // Destroy() takes effect at the end of the frame: until then the reference holds, and the
    // component gets one more update before it goes off and dies.
    EXPECT_TRUE(witness);
    RunFrames();
    EXPECT_THAT(Journal::Take(), ElementsAre("a off", "a on", "a updates", "a late", "a off", "a dies"));
    EXPECT_THROW(witness->Object(), MissingObject);
}

TEST_F(LifeCycle, ASceneWakesWholeAndInOrderThoughAComponentThrowsOrHidesAnother) {
    SceneManager::Register("Game", [](SceneObject& root) {
        root.CreateChild("last").AddComponent<Witness>().order = WakeOrder::Last;
        root.CreateChild("thrower").AddComponent<Witness>().onAwake = [] { throw std::runtime_error("boom"); };
        SceneObject& hidden = root.CreateChild("hidden");
        hidden.AddComponent<Witness>();
        auto& first = root.CreateChild("first").AddComponent<Witness>();
        first.order = WakeOrder::First;
        // Runs before the hidden object's turn, as First precedes Normal, so that object never
        // wakes although it was created earlier.
        first.onAwake = {&hidden, [](SceneObject& self) { self.SetActive(false); }};
    });

    Await(SceneManager::LoadScene("Game"));

    // Nothing wakes while the scene is being built, or "last", created first, would lead. The
    // exception is logged and stops neither the thrower's enabling nor the objects after it.
    EXPECT_THAT(Journal::Take(),
                ElementsAre("first wakes", "first on", "thrower wakes", "thrower on", "last wakes", "last on"));
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
}

TEST_F(LifeCycle, ALoadReplacesEverySceneButNotWhatIsKept) {
    for (const char* name : {"A", "B", "C"}) {
        // The name is captured by value because the builder runs later, when the scene is loaded.
        SceneManager::Register(name, [name](SceneObject& root) { root.CreateChild(name); });
    }
    Await(SceneManager::LoadScene("A"));
    Await(SceneManager::LoadSceneAdditive("B"));
    const Ref<SceneObject> loose = SceneObject::Create("loose");
    SceneObject::Create("kept").KeepAcrossScenes();
    // The two are the object built by scene A and "loose", which joined it because the additive
    // load left A active. The kept object no longer counts.
    EXPECT_EQ(SceneManager::RootObjects("A").size(), 2U);

    Await(SceneManager::LoadScene("C"));

    EXPECT_EQ(SceneManager::ActiveScene(), "C");
    EXPECT_FALSE(loose);
    EXPECT_FALSE(SceneManager::FindObject("B"));
    EXPECT_TRUE(SceneManager::FindObject("kept"));
}

} // namespace
} // namespace Kelmo
