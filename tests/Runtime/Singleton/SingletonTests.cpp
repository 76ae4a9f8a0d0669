/*
 * Checks the lifetime of three kinds of singleton through small sample types. The types count
 * their own creations, and the tests load scenes and relaunch the application around them to see
 * which instance is still there. A further type throws while it is built, and a component asks for
 * the manager in its own Awake to test the order of waking.
 */
#include "Engine/Scene/SceneManager.h"
#include "Runtime/Singleton/ComponentSingleton.h"
#include "Runtime/Singleton/ComponentSoftBase.h"
#include "Runtime/Singleton/SingletonBase.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using Singletons = AppTest;

struct Service : ComponentSingleton<Service> {
    // Goes through Instance() on purpose: the new object must already be registered when this hook
    // runs, or the count would land elsewhere or the call would recurse.
    void OnCreatedSingleton() override { ++Instance().creations; }
    int creations = 0;
};

struct Manager : ComponentSoftBase<Manager> {};

struct ManagerUser : Component {
    void Awake() override { seen = Manager::Instance(); }
    Ref<Manager> seen;
};

struct Bank : SingletonBase<Bank> {
    // Leaves coins at 1 in a fresh bank, which is how the test tells a new instance from an old
    // one.
    void Initialize() override { ++Instance().coins; }
    int coins = 0;
};

struct Broken : SingletonBase<Broken> {
    Broken() { throw std::runtime_error("broken"); }
    void Initialize() override {}
};

TEST_F(Singletons, AreMadeOnceOnFirstUseAndLastUntilTheApplicationQuits) {
    SceneManager::Register("Empty", [](SceneObject&) {});
    Await(SceneManager::LoadScene("Empty"));
    EXPECT_FALSE(Service::IsCreated());
    const Ref<Service> service = Service::Instance();
    Bank::Instance().coins += 10;

    // Replaces the scene; the service must survive this as the same object.
    Await(SceneManager::LoadScene("Empty"));
    EXPECT_EQ(service.Get(), &Service::Instance());
    EXPECT_EQ(service->creations, 1);
    // 1 from Initialize and 10 added above, so Initialize has not run again.
    EXPECT_EQ(Bank::Instance().coins, 11);

    Relaunch();
    EXPECT_FALSE(Service::IsCreated());
    EXPECT_EQ(Bank::Instance().coins, 1);
}

TEST_F(Singletons, AFailedCreationIsNotTriedAgain) {
    EXPECT_THROW(Broken::Instance(), std::runtime_error);
    // The second call reports a missing object instead of running the throwing constructor again.
    EXPECT_THROW(Broken::Instance(), MissingObject);
}

TEST_F(Singletons, APlacedManagerWakesFirstAndTakesOverFromATemporaryOne) {
    // With no manager placed in a scene, the first use makes a temporary one and logs a hint.
    EXPECT_EQ(Manager::Instance().Object().name, "TemporarySingleton");
    EXPECT_TRUE(HasLogged("Need Config Script Execution Order"));

    Ref<ManagerUser> user;
    SceneManager::Register("Scene", [&](SceneObject& root) {
        // The user is created before the placed manager, yet its Awake must already find that
        // manager rather than the temporary one.
        user = root.CreateChild("User").AddComponent<ManagerUser>();
        root.CreateChild("Placed").AddComponent<Manager>();
    });
    Await(SceneManager::LoadScene("Scene"));
    EXPECT_EQ(user->seen->Object().name, "Placed");

    Await(SceneManager::UnloadScene("Scene"));
    // Once a placed manager is gone, no temporary one steps in.
    EXPECT_THROW(Manager::Instance(), MissingObject);
}

} // namespace
} // namespace Kelmo
