/*
 * Tests the memory channel by itself, without any element. One test compares the stored bytes with
 * a layout worked out by hand and reads them back to the end; the other uses a stub object to show
 * that results and commit tags pass through unaltered.
 */
#include "ByteChannel.h"

#include <gtest/gtest.h>

#include "channel/broker/FEM_ObjectBroker.h"

namespace {
// An object whose send and receive answer what it is told, to show the channel passes the
// result through untouched.
class Answering : public MovableObject {
  public:
    int sendAnswer = 0, recvAnswer = 0, lastCommit = -1;
    Answering() : MovableObject(99) {}
    int sendSelf(int commitTag, Channel &) override {
        lastCommit = commitTag;
        return sendAnswer;
    }
    int recvSelf(int commitTag, Channel &, FEM_ObjectBroker &) override {
        lastCommit = commitTag;
        return recvAnswer;
    }
};
}  // namespace

TEST(ByteChannelTest, RawValuesInStorageOrderAndNothingForEmptyObjects) {
    ByteChannel ch;
    Matrix m(2, 3);
    // Each value spells its row and column, so a swapped order shows up in the bytes.
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++)
            m(i, j) = 10 * i + j;
    ASSERT_EQ(ch.sendMatrix(5, 1, m), 0);
    ASSERT_EQ(ch.sendID(5, 1, ID(11)), 0);
    ASSERT_EQ(ch.sendID(5, 1, ID(0)), 0);
    ASSERT_EQ(ch.sendVector(5, 1, Vector(0)), 0);
    // Six doubles take 48 bytes and eleven ints 44; the two empty objects add none.
    ASSERT_EQ(ch.bytes.size(), 48u + 44u);
    const double order[] = {0, 10, 1, 11, 2, 12};  // (0,0), (1,0), (0,1), (1,1), (0,2), (1,2)
    EXPECT_EQ(memcmp(ch.bytes.data(), order, 48), 0);

    Matrix back(2, 3);
    ASSERT_EQ(ch.recvMatrix(5, 1, back), 0);
    EXPECT_EQ(back(1, 2), 12);
    ID id(11), none(0);
    ASSERT_EQ(ch.recvID(5, 1, id), 0);
    // With all 92 bytes read, an empty receive still succeeds because it never reaches take.
    EXPECT_EQ(ch.recvID(5, 1, none), 0);
    EXPECT_EQ(ch.recvID(5, 1, id), -1);  // nothing left
}

TEST(ByteChannelTest, ObjectTransfersReturnTheObjectsResult) {
    ByteChannel ch;
    FEM_ObjectBroker broker;
    Answering obj;
    for (int answer : {0, 7, -3}) {
        obj.sendAnswer = answer;
        // One lower than the send answer, so a mix-up of the two results would show.
        obj.recvAnswer = answer - 1;
        EXPECT_EQ(ch.sendObj(4, obj, nullptr), answer);
        EXPECT_EQ(obj.lastCommit, 4);
        EXPECT_EQ(ch.recvObj(6, obj, broker, nullptr), answer - 1);
        EXPECT_EQ(obj.lastCommit, 6);
    }
}
