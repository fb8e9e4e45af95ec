/*
 * Exercises the containers of ReliabilityDomain: lookup by tag, lookup by index in order of
 * addition, removal, refusal of duplicates and null, and the printed summary. Objects are created
 * with new and pass to the domain when an add returns true; after a refusal the caller still owns
 * them. One test also links the domain to a structural Domain, whose parameters are matched to
 * random variables by type and target tag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../core/RecordingStream.h"
#include "core/TaggedObjectIter.h"
#include "domain/Domain.h"
#include "domain/Parameter.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/domain/CorrelationCoefficient.h"
#include "reliability/domain/Cutset.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/ReliabilityDomain.h"

namespace {

// A standard normal variable on the heap. The caller must delete it if the domain refuses it.
NormalRV *normal(int tag) { return new NormalRV(tag, 0.0, 1.0); }

// A structural parameter standing for a random variable.
class RandomVariableParameter : public Parameter {
  public:
    RandomVariableParameter(int tag, int rvTag) : Parameter(tag, 0), rvTag(rvTag) {}
    // This type name together with the target tag marks the parameter as standing for a random
    // variable; a plain Parameter in the same domain is passed over.
    const char *getType() override { return "RandomVariable"; }
    int getTargetTag() override { return rvTag; }

  private:
    int rvTag;
};

TEST(ReliabilityDomain, NewDomainIsEmpty) {
    ReliabilityDomain rd(nullptr);
    EXPECT_EQ(rd.getNumberOfRandomVariables(), 0);
    EXPECT_EQ(rd.getNumberOfCorrelationCoefficients(), 0);
    EXPECT_EQ(rd.getNumberOfLimitStateFunctions(), 0);
    EXPECT_EQ(rd.getNumberOfCutsets(), 0);
    EXPECT_EQ(rd.getNumberOfFilters(), 0);
    // The active tag starts at 1 although no limit state exists yet.
    EXPECT_EQ(rd.getTagOfActiveLimitStateFunction(), 1);
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(0), nullptr);
}

TEST(ReliabilityDomain, IndicesFollowTheOrderOfAdditionAndRemoval) {
    ReliabilityDomain rd(nullptr);
    for (int tag : {5, 2, 9})
        ASSERT_TRUE(rd.addRandomVariable(normal(tag)));
    // An index is the place in the order of addition, not of the tags: 5, 2, 9 have indices 0, 1,
    // 2.
    EXPECT_EQ(rd.getRandomVariableIndex(9), 2);
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(1)->getTag(), 2);
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(3), nullptr);
    EXPECT_EQ(rd.getRandomVariableIndex(4), -1);

    // Tag 5 is taken, so the new object is refused and stays with the test, which deletes it.
    NormalRV *duplicate = normal(5);
    EXPECT_FALSE(rd.addRandomVariable(duplicate));
    delete duplicate;
    EXPECT_EQ(rd.getNumberOfRandomVariables(), 3);

    // Taken before the removal, since the lookup by tag returns null afterwards.
    RandomVariable *two = rd.getRandomVariablePtr(2);
    EXPECT_EQ(rd.removeRandomVariable(2), 0);
    EXPECT_EQ(rd.removeRandomVariable(4), 0);  // absent: nothing changes
    EXPECT_EQ(rd.getNumberOfRandomVariables(), 2);
    // Removing tag 2 closes the gap: 5 keeps index 0 and 9 moves from 2 to 1.
    EXPECT_EQ(rd.getRandomVariableIndex(5), 0);
    EXPECT_EQ(rd.getRandomVariableIndex(9), 1);
    EXPECT_EQ(rd.getRandomVariablePtr(2), nullptr);
    EXPECT_EQ(two->getTag(), 2);  // still alive until the domain goes
    // lookups by index follow the refused duplicate, the removals and a variable added again
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(1)->getTag(), 9);
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(2), nullptr);
    ASSERT_TRUE(rd.addRandomVariable(normal(2)));
    // The removed object is still allocated, so the new one with the same tag cannot have its
    // address; equality would mean that the old object came back.
    EXPECT_NE(rd.getRandomVariablePtrFromIndex(2), two);
    // A tag added again goes to the end, not to its former place: the order is now 5, 9, 2.
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(rd.getRandomVariablePtrFromIndex(i), rd.getRandomVariablePtr(std::vector<int>{5, 9, 2}[i]));
    // Removing the first entry shifts all the others down by one.
    rd.removeRandomVariable(5);
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(0)->getTag(), 9);
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(1)->getTag(), 2);

    ASSERT_TRUE(rd.addLimitStateFunction(new LimitStateFunction(3, "x - 1")));
    ASSERT_TRUE(rd.addLimitStateFunction(new LimitStateFunction(1, "y")));
    // Limit states follow the same rule: tag 1 was added second, so its index is 1 until tag 3 is
    // removed.
    EXPECT_EQ(rd.getLimitStateFunctionIndex(1), 1);
    rd.removeLimitStateFunction(3);
    EXPECT_EQ(rd.getLimitStateFunctionPtrFromIndex(0)->getTag(), 1);

    ASSERT_TRUE(rd.addCutset(new Cutset(1, Vector(2))));
    EXPECT_FALSE(rd.addCutset(nullptr));
    EXPECT_EQ(rd.getCutsetPtrFromIndex(0)->getNumberOfComponents(), 2);
}

// An index out of bounds names the bounds; the 101st random variable and the 11th limit state go
// beyond the first sizes of their index lists and keep their order.
TEST(ReliabilityDomain, BoundsMessageAndLongIndexLists) {
    ReliabilityDomain rd(nullptr);
    for (int tag : {5, 2, 9})
        ASSERT_TRUE(rd.addRandomVariable(normal(tag)));
    // Capture begins just before the call, so the text compared holds this one message.
    testing::internal::CaptureStderr();
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(3), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ReliabilityDomain::getRandomVariablePtrFromIndex -- index 3 out of bounds 0 ... 2\n");
    // Three variables and the 98 tags 100 to 197 make 101, so tag 197 sits at index 100.
    for (int tag = 100; tag < 198; tag++)
        ASSERT_TRUE(rd.addRandomVariable(normal(tag)));
    ASSERT_EQ(rd.getNumberOfRandomVariables(), 101);
    EXPECT_EQ(rd.getRandomVariableIndex(197), 100);
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(100)->getTag(), 197);
    EXPECT_EQ(rd.getRandomVariablePtrFromIndex(2)->getTag(), 9);
    // Tags run down from 19 to 9. The last one added has the smallest tag, so index 10 for tag 9
    // proves that the order is that of addition; sorting by tag would give 0.
    for (int tag = 1; tag <= 11; tag++)
        ASSERT_TRUE(rd.addLimitStateFunction(new LimitStateFunction(20 - tag, "1")));
    EXPECT_EQ(rd.getLimitStateFunctionIndex(9), 10);
    EXPECT_EQ(rd.getLimitStateFunctionPtrFromIndex(10)->getTag(), 9);
}

TEST(ReliabilityDomain, ParameterIndexOfARandomVariable) {
    Domain d;
    // The domain d is declared first and so destroyed last, which keeps the pointer held by rd
    // valid for all of its life.
    ReliabilityDomain rd(&d);
    ASSERT_TRUE(rd.addRandomVariable(normal(7)));
    ASSERT_TRUE(rd.addRandomVariable(normal(8)));
    ASSERT_TRUE(d.addParameter(new RandomVariableParameter(1, 8)));
    ASSERT_TRUE(d.addParameter(new Parameter(2, 0)));  // an ordinary model parameter
    ASSERT_TRUE(d.addParameter(new RandomVariableParameter(3, 7)));
    // Index 0 is the variable with tag 7, targeted by the third parameter, at position 2; index 1
    // has tag 8, targeted by the first, at position 0. The ordinary parameter between them still
    // takes a position.
    EXPECT_EQ(rd.getParameterIndexFromRandomVariableIndex(0), 2);
    EXPECT_EQ(rd.getParameterIndexFromRandomVariableIndex(1), 0);
    // Here -1 means that no variable has this index; below, the variable exists but no parameter
    // targets it.
    EXPECT_EQ(rd.getParameterIndexFromRandomVariableIndex(2), -1);
    ASSERT_TRUE(rd.addRandomVariable(normal(9)));
    EXPECT_EQ(rd.getParameterIndexFromRandomVariableIndex(2), -1);  // untargeted
}

TEST(ReliabilityDomain, GradientExpressionsAndPrint) {
    LimitStateFunction lsf(4, "{x_1} - 2");
    EXPECT_EQ(lsf.getGradientExpression(1), nullptr);
    lsf.addGradientExpression("1", 1);
    // A second expression for the same variable replaces the first. Removing it twice returns 0
    // both times, so the status does not tell whether anything was there.
    lsf.addGradientExpression("2*{x_1}", 1);
    EXPECT_EQ(std::string(lsf.getGradientExpression(1)), "2*{x_1}");
    EXPECT_EQ(lsf.removeGradientExpression(1), 0);
    EXPECT_EQ(lsf.removeGradientExpression(1), 0);
    EXPECT_EQ(lsf.getGradientExpression(1), nullptr);

    ReliabilityDomain rd(nullptr);
    rd.addRandomVariable(normal(1));
    // The coefficient names variable 2, which this domain does not hold; it is stored and counted
    // all the same.
    rd.addCorrelationCoefficient(new CorrelationCoefficient(1, 1, 2, 0.5));
    RecordingStream brief, full;
    // Flag 0 prints the counts alone, flag 1 also the stored objects.
    rd.Print(brief, 0);
    EXPECT_EQ(brief.text,
              "Current Reliability Domain Information\n1 random variables\n"
              "1 correlation coefficients\n0 limit state functions\n");
    rd.Print(full, 1);
    EXPECT_NE(full.text.find("Normal RV # 1"), std::string::npos);
    EXPECT_NE(full.text.find("\tcorrelation: 0.5\n"), std::string::npos);
}

}  // namespace
