/*
 * Checks the order in which a ClassInitializer sets up and tears down the objects of a scene. The
 * constructor loads a scene with one initializer and four objects that append their names to a
 * shared diary, "+" for setup and "-" for teardown. The tests then end the scene with or without
 * Deinitialize and compare the diary or the logged errors.
 */
#include "Engine/Scene/SceneManager.h"
#include "Runtime/Startup/ClassInitializer.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

struct Diarist : Component, IClassInitializerObject {
    void Initialize() override { *diary += "+" + Object().name; }
    void Deinitialize() override { *diary += "-" + Object().name; }
    // Shared ownership keeps the string alive for components that outlast the fixture's own
    // member, which is destroyed before the AppTest base.
    std::shared_ptr<std::string> diary;
};

struct ClassInitializers : AppTest {
    ClassInitializers() {
        SceneManager::Register("Scene", [this](SceneObject& root) {
            auto& initializer = root.CreateChild("Initializer").AddComponent<ClassInitializer>();
            SceneObject& parent = root.CreateChild("Parent");
            for (const char* name : {"a", "b", "c", "d"}) {
                parent.CreateChild(name).AddComponent<Diarist>().diary = diary;
            }
            // An inactive object must be set up and torn down as well.
            parent.Child(1).SetActive(false);
            initializer.initObjectParent = parent;
            // c and d are children of the parent too, but must be handled once. Their numbers put
            // d (0) before c (2).
            initializer.initObjects = {{parent.Child(2), 2}, {parent.Child(3), 0}};
        });
        Await(SceneManager::LoadScene("Scene"));
    }

    std::shared_ptr<std::string> diary = std::make_shared<std::string>();
};

TEST_F(ClassInitializers, SetUpAndTearDownOnceInTheSameOrder) {
    SceneManager::FindObject("a")->Destroy();
    RunFrames();
    ClassInitializer::Instance()->Deinitialize();
    EXPECT_FALSE(ClassInitializer::Instance());
    Quit();

    // The listed objects come first, then the remaining children a and b. Teardown keeps that
    // order, skips the destroyed a, and is not repeated by Quit.
    EXPECT_EQ(*diary, "+d+c+a+b-d-c-b");
}

TEST_F(ClassInitializers, ComplainWhenTheSceneIsLeftWithoutATeardown) {
    // Loading again replaces the first scene while its initializer has not been torn down.
    Await(SceneManager::LoadScene("Scene"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("did not Deinitialize")));
}

} // namespace
} // namespace Kelmo
