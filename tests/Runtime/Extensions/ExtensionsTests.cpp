#include "Runtime/Extensions/ListValueSelector.h"
#include "Runtime/Extensions/ZefUtilExtensions.h"
#include "Support/AppTest.h"

#include <set>

namespace Kelmo {
namespace {

using Extensions = AppTest;

TEST_F(Extensions, AShuffleReachesEveryOrder) {
    std::set<std::string> orders;
    for (int i = 0; i < 100; ++i) {
        std::string letters = "abc";
        orders.insert(ZefUtilExtensions::Shuffle(letters));
    }
    EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

TEST_F(Extensions, ASelectorStepsOffItsLiveListAndBack) {
    std::vector<int> list{1};
    ListValueSelector<int> selector(list);
    std::vector<int> seen;
    selector.OnChangedValueActions.Add([&](int value) { seen.push_back(value); });

    list.push_back(2);
    selector.SelectLast();
    EXPECT_FALSE(selector.HasNext());
    selector.SelectNext();
    selector.SelectPrev();

    EXPECT_THAT(seen, testing::ElementsAre(2, 0, 2));
    EXPECT_TRUE(HasLogged("overload"));
}

} // namespace
} // namespace Kelmo
