#include <gtest/gtest.h>

#include "RecordingStream.h"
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

TEST(TaggedObject, StreamInsertionPrintsWithFlagZero) {
    Plain p(3, 1);
    RecordingStream s;
    s << static_cast<TaggedObject &>(p);
    EXPECT_EQ(s.text, "Plain 3 flag 0\n");
}
