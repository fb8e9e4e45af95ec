/*
 * Checks the integer list ID for its entries, its return codes, the exact text of its messages and
 * the number of allocations it makes. Lists come from a literal through ids, are changed by one
 * call at a time and are then compared whole by expectEntries. The allocation tests read a counter
 * before and after a single call, which shows whether the list grew or stayed within its capacity.
 * Further tests cover arrays that belong to the caller, and the printed form.
 */
#include <gtest/gtest.h>

#include <string>

#include "AllocationCounter.h"
#include "RecordingStream.h"
#include "core/ID.h"

namespace {

ID ids(std::initializer_list<int> values) {
    ID l(static_cast<int>(values.size()));
    int i = 0;
    for (int x : values)
        l(i++) = x;
    return l;
}

// A wrong size ends only this helper, before it reads entries that may not exist; the calling test
// goes on.
void expectEntries(const ID &l, std::initializer_list<int> expected) {
    ASSERT_EQ(l.Size(), static_cast<int>(expected.size()));
    int i = 0;
    for (int x : expected) {
        EXPECT_EQ(l(i), x) << "entry " << i;
        i++;
    }
}

// Number of allocations one call of f makes.
template <class F> long allocations(F f) {
    // The counter covers everything f does, so operands built inside f would be counted too; the
    // tests make theirs beforehand.
    long before = allocationCount();
    f();
    return allocationCount() - before;
}

}  // namespace

// Capacity 1, then 2, then 6 (doubling 2 is not enough for index 5), then 12: every growth
// past the capacity allocates once, every access within it allocates nothing.
TEST(ID, GrowingAccessDoublesTheCapacity) {
    ID l;
    EXPECT_EQ(allocations([&] { l[0] = 10; }), 1);
    EXPECT_EQ(allocations([&] { l[1] = 11; }), 1);
    EXPECT_EQ(allocations([&] { l[5] = 15; }), 1);
    expectEntries(l, {10, 11, 0, 0, 0, 15});
    EXPECT_EQ(allocations([&] { l[6] = 16; }), 1);     // capacity 6 -> 12
    EXPECT_EQ(allocations([&] { l[11] = 21; }), 0);    // within 12
    EXPECT_EQ(allocations([&] { l[12] = 22; }), 1);
    EXPECT_EQ(l.Size(), 13);
    EXPECT_EQ(l(10), 0);
}

TEST(ID, SpareCapacityIsUsedWithoutReallocating) {
    ID l(0, 8);
    EXPECT_EQ(allocations([&] { l[3] = 4; }), 0);
    expectEntries(l, {0, 0, 0, 4});
    // A null array with a length of 5 gives an empty list with room for five entries.
    ID r(nullptr, 5);
    EXPECT_EQ(r.Size(), 0);
    EXPECT_EQ(allocations([&] { r[4] = 1; }), 0);
    expectEntries(r, {0, 0, 0, 0, 1});
}

TEST(ID, ResizeKeepsLeadingEntriesAndZeroesNewOnes) {
    ID l = ids({1, 2, 3, 4, 5});
    EXPECT_EQ(l.resize(2), 0);
    expectEntries(l, {1, 2});
    // The entries cut off by the shrink come back as 0, not as their old values 3, 4 and 5.
    EXPECT_EQ(l.resize(5), 0);
    expectEntries(l, {1, 2, 0, 0, 0});
    EXPECT_EQ(l.resize(7), 0);
    expectEntries(l, {1, 2, 0, 0, 0, 0, 0});
}

TEST(IDBadInput, ResizeToNothingIsRefused) {
    ID l = ids({1, 2});
    testing::internal::CaptureStderr();
    EXPECT_EQ(l.resize(0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ID::resize() - size specified 0 <= 0\n");
    expectEntries(l, {1, 2});
    int store[1] = {3};
    testing::internal::CaptureStderr();
    // Unlike the refused resize, which keeps 1 and 2, a refused setData leaves the list empty.
    EXPECT_EQ(l.setData(store, 0), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ID::ID(int *, size) - size 0 specified <= 0\n");
    EXPECT_EQ(l.Size(), 0);
}

TEST(ID, InsertSortedKeepsAscendingOrder) {
    ID l = ids({1, 4, 9});
    // The result is 1 when the value is already present, and the list stays as it was; 0 means it
    // was inserted.
    EXPECT_EQ(l.insertSorted(4), 1);
    expectEntries(l, {1, 4, 9});
    EXPECT_EQ(l.insertSorted(5), 0);
    expectEntries(l, {1, 4, 5, 9});
    EXPECT_EQ(l.insertSorted(0), 0);
    EXPECT_EQ(l.insertSorted(10), 0);
    expectEntries(l, {0, 1, 4, 5, 9, 10});

    ID e;
    EXPECT_EQ(e.insertSorted(7), 0);
    expectEntries(e, {7});
    EXPECT_EQ(allocations([&] { e.insertSorted(3); }), 0);  // capacity 2 after the first insert
    EXPECT_EQ(allocations([&] { e.insertSorted(5); }), 1);
    expectEntries(e, {3, 5, 7});
}

TEST(ID, GetLocationFindsTheFirstEqualEntry) {
    ID l = ids({4, 7, 7, 2});
    EXPECT_EQ(l.getLocation(7), 1);
    EXPECT_EQ(l.getLocation(2), 3);
    EXPECT_EQ(l.getLocation(5), -1);
    EXPECT_EQ(ID().getLocation(0), -1);
}

TEST(ID, ViewsAndOwnership) {
    int store[3] = {1, 2, 3};
    {
        ID view(store, 3, false);
        view(0) = 10;
        view = ids({7, 8, 9});  // same size: into the caller's array
    }
    EXPECT_EQ(store[0], 7);
    EXPECT_EQ(store[2], 9);
    {
        ID owner(new int[2]{5, 6}, 2, true);  // released by the ID (the leak checker would see it)
        EXPECT_EQ(owner(1), 6);
        ID grown(store, 3, false);
        grown[4] = 1;  // grows into owned storage, the caller's array stays
        expectEntries(grown, {7, 8, 9, 0, 1});
    }
    EXPECT_EQ(store[1], 8);
}

TEST(ID, AssignmentReusesCapacityOrTakesExactlyWhatItNeeds) {
    ID big(0, 10);
    const ID three = ids({1, 2, 3});
    // Three entries fit the room for ten, so the old storage is kept.
    EXPECT_EQ(allocations([&] { big = three; }), 0);
    expectEntries(big, {1, 2, 3});
    ID small(2);
    EXPECT_EQ(allocations([&] { small = three; }), 1);
    expectEntries(small, {1, 2, 3});
    EXPECT_EQ(allocations([&] { small[3] = 4; }), 1);  // capacity was exactly 3
    // The copy has storage of its own: writing 100 into it leaves the 1 in small.
    ID copy(small);
    copy(0) = 100;
    EXPECT_EQ(small(0), 1);
    ID moved(std::move(copy));
    expectEntries(moved, {100, 2, 3, 4});
}

TEST(ID, PrintsEveryEntryExactly) {
    RecordingStream s;
    s << ids({1, 1234567, -3});
    // Each entry is followed by a space, the last one too. The seven digits of 1234567 would turn
    // into 1.23457e+06 if six significant digits were printed.
    EXPECT_EQ(s.text, "1 1234567 -3 \n");
}
