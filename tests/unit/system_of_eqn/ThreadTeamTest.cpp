// The team of the factorisations: every item of a loop once, on a member of the team, done when
// run returns, over many loops in a row (most of them started while members still spin from the
// last one, some after they have gone to sleep).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "system_of_eqn/ThreadTeam.h"

TEST(ThreadTeamTest, EveryItemOnceOnAMemberBeforeRunReturns)
{
    for (int members : {1, 3, 8}) {
        SCOPED_TRACE(members);
        ThreadTeam team(members);
        EXPECT_EQ(team.size(), members);
        std::vector<std::atomic<int>> runs(64);
        std::vector<std::atomic<int>> byMember(members);
        for (int loop = 0; loop < 3000; loop++) {
            int count = loop % 41;
            for (std::atomic<int> &r : runs)
                r.store(0);
            team.run(count, [&](int item, int member) {
                ASSERT_GE(member, 0);
                ASSERT_LT(member, members);
                ASSERT_GE(item, 0);
                ASSERT_LT(item, count);
                byMember[member]++;
                // uneven items, so that members take several each
                if (item % 7 == 0)
                    for (volatile int spin = 0; spin < 2000; spin = spin + 1) {
                    }
                runs[item]++;
            });
            int wrong = 0;
            for (int i = 0; i < 64; i++)
                wrong += runs[i].load() != (i < count ? 1 : 0);
            ASSERT_EQ(wrong, 0) << "loop " << loop << ", " << count << " items";
            if (loop % 500 == 499)  // the members asleep before the next loop
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (members > 1) {
            int helped = 0;
            for (int m = 1; m < members; m++)
                helped += byMember[m].load() > 0;
            EXPECT_GT(helped, 0);  // the items are shared, not all run by the caller
        }
    }
}
