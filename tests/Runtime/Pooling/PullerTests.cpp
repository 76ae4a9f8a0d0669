#include "Runtime/Pooling/ObjectPuller.h"
#include "Runtime/Pooling/TemplatePuller.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

struct Spark : Component, IPullingObject {
    void ReadyPulling() override { diary += "p"; }
    void ReadyUsing() override { diary += "u"; }
    std::string diary;
};

struct Pullers : AppTest {
    Pullers() {
        Resources::RegisterTemplate("Spark", [](SceneObject& root) { root.AddComponent<Spark>(); });
    }
};

TEST_F(Pullers, HandOutTheOldestCopyPreparedAndNumbered) {
    TemplatePuller<Spark> pool(
        2, "Spark", [](Spark& spark) { spark.diary += "P"; }, [](Spark& spark) { spark.diary += "U"; });

    Spark& first = pool.GetObject();
    EXPECT_EQ(first.diary, "pPuU");
    pool.PullingObject(first);
    EXPECT_EQ(pool.GetObject().Object().name, "Spark(Clone)_1");
    pool.Clear();
    EXPECT_EQ(pool.GetObject().Object().name, "Spark(Clone)_2");
}

TEST_F(Pullers, ASecondReturnDoesNothing) {
    TemplatePuller<Spark> pool(0, "Spark");
    Spark& spark = pool.GetObject();
    pool.PullingObject(spark);
    pool.PullingObject(spark);
    pool.PullingObject(nullptr);

    EXPECT_EQ(spark.diary, "up");
    EXPECT_EQ(&pool.GetObject(), &spark);
    EXPECT_NE(&pool.GetObject(), &spark);
}

TEST_F(Pullers, CopiesDestroyedWithTheirParentAreNeverHandedOut) {
    TemplatePuller<Spark> pool(0, "Spark");
    SceneObject& parent = SceneObject::Create("Parent");
    const Ref<Spark> free = pool.GetObject();
    const Ref<Spark> used = pool.GetObject();
    free->Object().SetParent(parent);
    used->Object().SetParent(parent);
    pool.PullingObject(free);
    parent.Destroy();
    RunFrames();
    pool.PullingObject(used);

    EXPECT_EQ(pool.GetObject().Object().name, "Spark(Clone)_2");
}

TEST_F(Pullers, AnObjectPullerMakesMoreOnlyWhenItRunsOut) {
    auto& pool = SceneObject::Create("Pool").AddComponent<ObjectPuller>();
    pool.pullingSize = 1;
    pool.Init([]() -> Ref<IPullingObject> { return SceneObject::Create("Spark").AddComponent<Spark>(); });

    const Ref<Spark> ready = pool.GetObject<Spark>();
    pool.PullingObject(ready);
    pool.PullingObject(ready);
    EXPECT_EQ(pool.GetObject<Spark>()->diary, "pupu");
    EXPECT_EQ(pool.GetObject<Spark>()->diary, "u");
}

} // namespace
} // namespace Kelmo
