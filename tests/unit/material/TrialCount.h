#ifndef TrialCount_h
#define TrialCount_h

// The state a material commits must not depend on how many trials the step made. For every step
// of a history, three fresh materials replay the steps before it with one trial each; the first
// then reaches the step's strain in one trial, the second in two equal trials, the third after a
// detour trial at another strain (reverted to the last commit before the step's trial when
// revertDetour is set). All three must commit the same record (bit for bit) and give the same
// stress at the next step's strain.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel/ByteChannel.h"

namespace trialcount {

// The whole record of an object, as its sendSelf writes it.
inline std::string record(MovableObject &m) {
    ByteChannel c;
    EXPECT_GE(m.sendSelf(0, c), 0);
    return c.bytes;
}

// The position, in doubles, of the first 8 bytes in which two records differ.
inline std::string firstDifference(const std::string &a, const std::string &b) {
    for (size_t i = 0; i < a.size() && i < b.size(); i += 8)
        if (a.compare(i, 8, b, i, 8) != 0)
            return std::to_string(i / 8);
    return a.size() == b.size() ? "none" : "the end (the lengths differ)";
}

enum Way { OneTrial = 0, TwoEqualTrials = 1, DetourFirst = 2 };
inline const char *wayName(int w) {
    static const char *const names[] = {"one trial", "two equal trials", "a detour trial first"};
    return names[w];
}

// Material: the object type; Strain: what one trial takes (origin: the strain before the first
// step). set runs one trial, stress reads the response, detour gives the detour strain of a step
// from the committed strain and the step's.
template <class Material, class Strain>
void expectSameCommittedState(const std::function<Material *()> &make, const Strain &origin,
                              const std::vector<Strain> &history,
                              const std::function<int(Material &, const Strain &)> &set,
                              const std::function<std::vector<double>(Material &)> &stress,
                              const std::function<Strain(const Strain &committed, const Strain &target)> &detour,
                              bool revertDetour = false) {
    ASSERT_GE(history.size(), 2u);
    for (size_t k = 0; k + 1 < history.size(); k++) {
        std::string records[3];
        std::vector<double> next[3];
        for (int way = 0; way < 3; way++) {
            std::unique_ptr<Material> m(make());
            for (size_t i = 0; i < k; i++) {
                ASSERT_EQ(set(*m, history[i]), 0);
                ASSERT_EQ(m->commitState(), 0);
            }
            const Strain &committed = k == 0 ? origin : history[k - 1];
            if (way == TwoEqualTrials)
                ASSERT_EQ(set(*m, history[k]), 0);
            if (way == DetourFirst) {
                set(*m, detour(committed, history[k]));
                if (revertDetour)
                    ASSERT_EQ(m->revertToLastCommit(), 0);
            }
            ASSERT_EQ(set(*m, history[k]), 0);
            ASSERT_EQ(m->commitState(), 0);
            records[way] = record(*m);
            ASSERT_EQ(set(*m, history[k + 1]), 0);
            next[way] = stress(*m);
        }
        for (int way = 1; way < 3; way++) {
            EXPECT_TRUE(records[way] == records[0]) << "step " << k << ": the committed record after " << wayName(way)
                                                    << " differs from that after one trial, first at double "
                                                    << firstDifference(records[0], records[way]);
            ASSERT_EQ(next[way].size(), next[0].size());
            for (size_t j = 0; j < next[0].size(); j++)
                EXPECT_NEAR(next[way][j], next[0][j], 1e-14 * std::max(1.0, std::fabs(next[0][j])))
                    << "step " << k << ", component " << j << ", after " << wayName(way);
        }
    }
}

}  // namespace trialcount

#endif
