#include "Runtime/Events/EventNotifyer.h"
#include "Support/AppTest.h"

namespace Kelmo {
namespace {

using EventNotifyers = AppTest;

struct Listener : Referable, IEventSubscriber {
    std::vector<SubscribeEventAttribute> MarkedMethods() override {
        ++scans;
        const Action<> count{this, [this] { ++calls; }};
        return {{"esc", count}, {"esc", count}, {"foreign", count, &typeid(int)}};
    }
    int scans = 0;
    int calls = 0;
};

TEST_F(EventNotifyers, CallEveryOwnMarkAndScanAgainOnlyAfterAClear) {
    Listener listener;
    EXPECT_TRUE(EventNotifyer::Notify(listener, "esc"));
    EXPECT_FALSE(EventNotifyer::Notify(listener, "foreign"));
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(listener.scans, 1);

    EventNotifyer::ClearSubscription(listener);
    EventNotifyer::Notify(listener, "esc");
    EXPECT_EQ(listener.calls, 4);
    EXPECT_EQ(listener.scans, 2);
}

} // namespace
} // namespace Kelmo
