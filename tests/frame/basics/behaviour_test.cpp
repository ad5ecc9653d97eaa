/*
 * Exercises singleton components, component caches and the object pool. The first two tests run on
 * an engine fixture and step frames by hand, because scene loads and component removal need the
 * frame to advance before they can be checked. The pool tests need no engine: they use plain ints
 * as pooled objects, so the order of the numbers in the recorded callbacks tells which object was
 * made, taken or destroyed.
 */
#include "engine/core/scenes.h"
#include "frame/behaviour/button_attribute.h"
#include "frame/behaviour/dont_destroy_on_load_object.h"
#include "frame/behaviour/object_pool.h"
#include "support/fixtures/engine_test.h"

namespace {

using Behaviours = support::EngineTest;

struct Keeper : SW::DontDestroyOnLoadObject<Keeper> {
    void Greet() {}
};

TEST_F(Behaviours, TheFirstSingletonOutlivesItsSceneAndLaterOnesGoAtOnce) {
    EXPECT_FALSE(Keeper::Instance());
    const Ref first = engine::NewObject("Parent").AddChild("First").Add<Keeper>();
    // The callback only builds the second Keeper when "Next" is loaded, so the first one already
    // holds the instance by then.
    Global<engine::Scenes>().Register("Next", [] { engine::NewObject("Second").Add<Keeper>(); });
    Global<engine::Scenes>().Load("Next");
    Step();

    ASSERT_TRUE(first);
    EXPECT_EQ(Keeper::Instance(), first);
    // One root child is enough to hold the survivor, so the object named "Second" must have gone
    // with its Keeper.
    EXPECT_EQ(engine::SceneRoot().ChildCount(), 1);
    EXPECT_EQ(first->ToString(), "[Keeper] First");
    EXPECT_EQ(SW::ButtonAttribute(BIND(first, Keeper::Greet)).labelName, "Greet");
}

TEST_F(Behaviours, CachesSkipADestroyedComponent) {
    struct Part : Component {};
    Object& object = engine::NewObject("Machine");
    auto& behaviour = object.Add<SW::CommonBehaviour>();
    // Asking before a Part exists also shows that a miss is not remembered, since the same lookup
    // succeeds in the loop.
    EXPECT_FALSE(behaviour.GetComponentCache<Part>());

    // The second round matters most: both caches have by then seen a Part that was removed, and
    // must return the new one.
    for (int generation = 0; generation < 2; ++generation) {
        const Ref part = object.Add<Part>();
        EXPECT_EQ(behaviour.GetComponentCache<Part>(), part);
        EXPECT_EQ(ComponentCacher::GetComponent<Part>(object), part);
        part->Remove();
        Step();
    }
}

TEST(Pool, GrowsByItsExpansionAndReusesWhatComesBack) {
    SW::ObjectPool<int> pool;
    EXPECT_THROW(pool.Take(), SW::ObjectPoolException);
    std::vector<int> events;
    pool.InitializeCreateCount = 2;
    pool.ExpandCreateCount = 3;
    pool.OnTake = [&](int value) { events.push_back(value); };
    pool.OnRelease = [&](int value) { events.push_back(-value); };
    pool.SetOnCreate([made = 0]() mutable { return ++made; });

    const auto first = pool.Take();
    pool.Take();
    pool.Take();
    first.Release();
    pool.Take();
    // The first Take makes 1 and 2 and hands out the newest, 2, then 1. The third finds nothing
    // idle, makes 3, 4 and 5 and gives 5. Releasing 2 puts it on top, so it comes back before 3
    // and 4, which stay idle.
    EXPECT_THAT(events, testing::ElementsAre(2, 1, 5, -2, 2));
    EXPECT_EQ(pool.TotalCreated(), 4);
    EXPECT_EQ(pool.Objects().size(), 2U);
}

TEST(Pool, OneOfGivenValuesCannotGrow) {
    SW::ObjectPool<int> pool(std::vector{1, 2});
    EXPECT_EQ(pool.Take().Value, 2);
    EXPECT_EQ(pool.Take().Value, 1);
    EXPECT_THAT([&] { pool.Take(); },
                testing::ThrowsMessage<SW::ObjectPoolException>("Not Support Create More Objects"));
}

TEST(Pool, ResetTrimsAndDisposeFinishesTheIdleObjects) {
    SW::ObjectPool<int> pool([made = 0]() mutable { return ++made; }, 2);
    std::vector<int> destroyed;
    pool.OnObjectDestroy = [&](int value) { destroyed.push_back(value); };
    pool.OnPoolDestroy = [&] { destroyed.push_back(0); };
    pool.CreateObjects(3);
    pool.Take();

    pool.Reset();
    // Values 1 to 5 exist and Take has handed out 5. Reset trims the idle 1 to 4 down to two from
    // the newest end. The 5 still in use is not destroyed, here or by Dispose.
    EXPECT_THAT(destroyed, testing::ElementsAre(4, 3));
    pool.Dispose();
    EXPECT_THAT(destroyed, testing::ElementsAre(4, 3, 2, 1, 0));
}

}  // namespace
