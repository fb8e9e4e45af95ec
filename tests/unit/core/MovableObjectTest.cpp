#include <gtest/gtest.h>

#include "RecordingStream.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "core/MovableObject.h"
#include "core/TaggedObject.h"

namespace {

// A component that is both, in the order model components use: tagged first, movable second.
class Plain : public TaggedObject, public MovableObject {
  public:
    Plain(int tag, int classTag) : TaggedObject(tag), MovableObject(classTag) {}
    void Print(TVL_Stream &s, int flag) override { s << "Plain " << getTag() << " flag " << flag << "\n"; }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
};

}  // namespace

TEST(MovableObject, BaseBehaviourOfTheHooks) {
    Plain p(12, 77);
    EXPECT_STREQ(p.classTypeName(), "UnknownMovableObject");
    EXPECT_EQ(p.getClassTag(), 77);
    EXPECT_EQ(p.getDbTag(), 0);
    p.setDbTag(5);
    EXPECT_EQ(p.getDbTag(), 5);
    EXPECT_EQ(p.activateParameter(3), 0);
    EXPECT_EQ(p.setNamedVariable(), -1);
    EXPECT_EQ(p.getTag(), 12);
    p.setTag(13);
    EXPECT_EQ(p.getTag(), 13);
}

// The hooks of a class that knows no parameter and no named variable: the parameter is refused
// and registers nothing, the update and activation change nothing, and the information handed
// to the named-variable query comes back as it went in.
TEST(MovableObject, HooksOfAnObjectThatKnowsNothing) {
    Plain p(4, 9);
    Parameter param(1, nullptr, nullptr, 0);
    const char *words[] = {"E"};
    EXPECT_EQ(p.setParameter(words, 1, param), -1);
    EXPECT_EQ(param.getNumTargets(), 0);
    Information value(2.5);
    EXPECT_EQ(p.updateParameter(1, value), 0);
    EXPECT_EQ(p.activateParameter(0), 0);
    EXPECT_EQ(p.getTag(), 4);
    EXPECT_EQ(p.getClassTag(), 9);
    EXPECT_EQ(p.getDbTag(), 0);
    Information asked(7.25);
    EXPECT_EQ(p.getNamedVariable("committedStrain", asked), -1);
    EXPECT_EQ(asked.theDouble, 7.25);
    EXPECT_EQ(asked.theType, 2);
}

TEST(TaggedObject, StreamInsertionPrintsWithFlagZero) {
    Plain p(3, 1);
    RecordingStream s;
    s << static_cast<TaggedObject &>(p);
    EXPECT_EQ(s.text, "Plain 3 flag 0\n");
}
