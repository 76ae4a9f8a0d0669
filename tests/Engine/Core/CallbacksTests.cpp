/*
 * Checks that handles notice when their target is gone, and that callback lists cope with lost
 * owners, removal and changes during a call.
 */
#include "Engine/Core/Callbacks.h"

#include <gmock/gmock.h>

namespace Kelmo {
namespace {

struct Counter : Referable {
    void Add(int amount) { total += amount; }
    void Tick() { ++total; }
    int total = 0;
};

TEST(Ref, ReadsAsEmptyAndThrowsOnceItsTargetIsGone) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> handle = *counter;
    handle->Tick();
    EXPECT_EQ(handle, counter.get());

    counter.reset();
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->Tick(), MissingObject);
}

TEST(Callbacks, RemovesByIdentityAndSkipsOwnersThatAreGone) {
    Counter kept;
    auto gone = std::make_unique<Counter>();
    int closureCalls = 0;
    const Action<int> closure = [&] { ++closureCalls; };
    Callbacks<int> list;
    list.Add({&kept, &Counter::Add});
    list.Add({&kept, &Counter::Tick});
    // Its owner is destroyed before the list first runs, so reaching this body is a failure.
    list.Add({gone.get(), [] { ADD_FAILURE() << "ran without its owner"; }});
    list.Add(closure);
    gone.reset();

    list(10);
    list.Remove({&kept, &Counter::Add});
    list.Remove(closure);
    list(10);

    // The first call adds 10 and ticks once, which makes 11; after the removal the second call
    // only ticks.
    EXPECT_EQ(kept.total, 12);
    EXPECT_EQ(closureCalls, 1);
}

TEST(Callbacks, RunsOverTheListAsItStoodEvenWhenACallbackDestroysIt) {
    auto list = std::make_unique<Callbacks<>>();
    std::string calls;
    list->Add([&] {
        calls += 'a';
        list->Add([&] { calls += 'x'; });
        list->Clear();
        // The list is destroyed in the middle of its own call. The callback for 'b' was in it when
        // the call began and must still run, while the one for 'x' must not.
        list.reset();
    });
    list->Add([&] { calls += 'b'; });

    (*list)();

    EXPECT_EQ(calls, "ab");
}

} // namespace
} // namespace Kelmo
