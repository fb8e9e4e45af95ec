/*
 * Exercises Message writing ranges into a buffer the caller supplies, and the numbering of
 * channels within one process.
 */
#include "channel/Message.h"

#include <gtest/gtest.h>

#include <string>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "channel/datastore/FileDatastore.h"
#include "domain/Domain.h"

TEST(MessageTest, PutDataCopiesTheRangeAndRefusesOthers) {
    char buffer[9] = "........";
    Message m(buffer, 8);
    char src[] = "abcdefgh";
    // The range positions the data in the buffer, end excluded, while the source is read from its
    // start: 2 to 5 puts a, b, c at 2, 3, 4.
    EXPECT_EQ(m.putData(src, 2, 5), 0);
    EXPECT_EQ(std::string(buffer), "..abc...");
    EXPECT_EQ(m.putData(src, 0, 8), 0);
    EXPECT_EQ(std::string(buffer), "abcdefgh");
    EXPECT_EQ(m.getData(), buffer);
    EXPECT_EQ(m.getSize(), 8);
}

TEST(MessageTest, BadInputRangesOutsideTheBuffer) {
    char buffer[9] = "........";
    Message m(buffer, 8);
    char src[16] = "0123456789";
    // With size 8, an end of 9 is too far; an empty range is refused too, not taken as a copy of
    // nothing.
    const int ranges[][2] = {{2, 9}, {3, 3}, {5, 2}, {-1, 2}, {8, 9}};
    for (const auto &r : ranges) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(m.putData(src, r[0], r[1]), -1) << r[0] << " " << r[1];
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Message::putData() - invalid length of data given\n");
    }
    EXPECT_EQ(std::string(buffer), "........");
}

TEST(ChannelTest, SerialNumbersCountEveryChannelOfTheProcess) {
    Domain domain;
    FEM_ObjectBroker broker;
    FileDatastore a("/nonexistent/a", domain, broker), b("/nonexistent/b", domain, broker);
    // Only a lower bound, as channels made earlier in the process also count.
    EXPECT_GE(a.getSerialNumber(), 1);
    EXPECT_EQ(b.getSerialNumber(), a.getSerialNumber() + 1);
}
