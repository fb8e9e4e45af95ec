/*
 * Checks the array and map storages of tagged components: where a component lands, how it is found
 * again by its tag, in what order a walk visits, and who deletes it. Array-only tests pin down
 * slot placement and growth, while the StorageKinds tests run the same steps on both containers
 * through their common interface. Parts owns most components, so tests can add and remove freely,
 * and Part::alive shows whether a storage deleted anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "RecordingStream.h"
#include "core/ArrayOfTaggedObjects.h"
#include "core/MapOfTaggedObjects.h"
#include "core/TaggedObject.h"
#include "core/TaggedObjectIter.h"

namespace {

// A component that prints its tag and counts how many of its kind are alive.
class Part : public TaggedObject {
  public:
    // Shared by all tests in the process, so the tests compare it with a value taken at their
    // start instead of with zero.
    static int alive;
    explicit Part(int tag) : TaggedObject(tag) { alive++; }
    ~Part() override { alive--; }
    void Print(TVL_Stream &s, int flag) override { s << getTag() << " "; }
};
int Part::alive = 0;

// Collects the tags in visiting order; the iterator returns null at the end, so an empty storage
// gives an empty vector. Tests walk the same storage repeatedly, which relies on getComponents()
// starting again from the first component.
std::vector<int> walk(TaggedObjectStorage &storage) {
    std::vector<int> tags;
    TaggedObjectIter &it = storage.getComponents();
    while (TaggedObject *c = it())
        tags.push_back(c->getTag());
    return tags;
}

// Owns the parts for the test, whatever the storage did with them.
struct Parts {
    // Growth of the vector moves the unique_ptrs, not the parts, so pointers already handed to a
    // storage stay valid.
    std::vector<std::unique_ptr<Part>> all;
    Part *make(int tag) {
        all.emplace_back(new Part(tag));
        return all.back().get();
    }
};

// Any kind other than "array" gives the map. The array starts with 8 slots, so tags 0 to 7 fit at
// their own positions and a tag such as 12 does not.
std::unique_ptr<TaggedObjectStorage> makeStorage(const std::string &kind) {
    if (kind == "array")
        return std::unique_ptr<TaggedObjectStorage>(new ArrayOfTaggedObjects(8));
    return std::unique_ptr<TaggedObjectStorage>(new MapOfTaggedObjects());
}

}  // namespace

TEST(ArrayOfTaggedObjects, TagsOutsideTheArrayTakeTheFirstVacantSlot) {
    // Declared before the array, so the array is destroyed first, while its parts still exist.
    Parts p;
    ArrayOfTaggedObjects a(4);
    for (int t : {1, 2, 3})
        ASSERT_TRUE(a.addComponent(p.make(t)));
    EXPECT_EQ(a.getComponentPtr(0), nullptr);
    ASSERT_TRUE(a.addComponent(p.make(10)));
    EXPECT_EQ(walk(a), (std::vector<int>{10, 1, 2, 3}));  // tag 10 sits in slot 0
    ASSERT_NE(a.getComponentPtr(10), nullptr);
    EXPECT_EQ(a.getComponentPtr(10)->getTag(), 10);
    EXPECT_EQ(a.getComponentPtr(0), nullptr);  // the fit flag is clear: slot 0 is not tag 0
    EXPECT_EQ(a.getNumComponents(), 4);

    // full: the fifth component doubles the array and the others are placed again
    ASSERT_TRUE(a.addComponent(p.make(5)));
    // Tag 10 is still beyond the 8 slots and is visited first again, while 5 now has a slot of its
    // own.
    EXPECT_EQ(walk(a), (std::vector<int>{10, 1, 2, 3, 5}));
    EXPECT_EQ(a.getComponentPtr(5)->getTag(), 5);
    EXPECT_EQ(a.getComponentPtr(10)->getTag(), 10);

    TaggedObject *ten = a.removeComponent(10);
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(ten->getTag(), 10);
    EXPECT_EQ(a.getComponentPtr(10), nullptr);
    EXPECT_EQ(a.getNumComponents(), 4);
    ASSERT_TRUE(a.addComponent(p.make(0)));  // its own slot is free again
    EXPECT_EQ(walk(a), (std::vector<int>{0, 1, 2, 3, 5}));
}

TEST(ArrayOfTaggedObjects, GrowingKeepsComponentsAtTheirTags) {
    Parts p;
    ArrayOfTaggedObjects a(4);
    for (int t : {0, 1, 2, 3, 4, 7})
        ASSERT_TRUE(a.addComponent(p.make(t)));
    for (int t : {0, 1, 2, 3, 4, 7})
        EXPECT_EQ(a.getComponentPtr(t)->getTag(), t);
    EXPECT_EQ(a.getComponentPtr(5), nullptr);
    EXPECT_EQ(a.setSize(1), 0);  // raised to 2 slots: components re-placed, none lost
    // Two slots cannot hold six components, so placing them again has to grow the array once more.
    EXPECT_EQ(a.getNumComponents(), 6);
    for (int t : {0, 1, 2, 3, 4, 7})
        ASSERT_NE(a.getComponentPtr(t), nullptr) << t;
}

TEST(ArrayOfTaggedObjects, ClearAllDeletesOnlyWhenAsked) {
    // Three parts go into two slots, and tags 4 and 9 lie beyond the end, so clearing is tried
    // after growth and displacement.
    ArrayOfTaggedObjects a(2);
    const int before = Part::alive;
    std::unique_ptr<Part> p4(new Part(4)), p1(new Part(1)), p9(new Part(9));
    for (Part *c : {p4.get(), p1.get(), p9.get()})
        ASSERT_TRUE(a.addComponent(c));
    EXPECT_EQ(a.removeComponent(9), p9.get());  // removing never deletes
    // The unique_ptrs still own these parts; passing true here would delete them twice.
    a.clearAll(false);
    EXPECT_EQ(a.getNumComponents(), 0);
    EXPECT_EQ(walk(a), std::vector<int>{});
    EXPECT_EQ(Part::alive, before + 3);

    for (int t : {4, 1, 9})  // the storage deletes these
        ASSERT_TRUE(a.addComponent(new Part(t)));
    EXPECT_EQ(Part::alive, before + 6);
    a.clearAll(true);
    // Only the three parts made with a bare new are gone; the three held by the unique_ptrs
    // remain.
    EXPECT_EQ(Part::alive, before + 3);
    EXPECT_EQ(a.getNumComponents(), 0);
    EXPECT_EQ(a.getComponentPtr(4), nullptr);
}

// setSize below 2 gives 2 slots: tag 1 takes its own slot, tag 2 is beyond the array and takes
// the first vacant slot, 0 (a third slot would have taken it at its tag).
TEST(ArrayOfTaggedObjects, SetSizeBelowTwoGivesTwoSlots) {
    for (int n : {0, 1}) {
        Parts p;
        ArrayOfTaggedObjects a(8);
        EXPECT_EQ(a.setSize(n), 0);
        ASSERT_TRUE(a.addComponent(p.make(1)));
        ASSERT_TRUE(a.addComponent(p.make(2)));
        EXPECT_EQ(walk(a), (std::vector<int>{2, 1})) << "setSize(" << n << ")";
        EXPECT_EQ(a.getComponentPtr(2)->getTag(), 2);
    }
}

class StorageKinds : public testing::TestWithParam<std::string> {};

TEST_P(StorageKinds, VisitsAndPrintsInIncreasingTagOrder) {
    Parts p;
    auto s = makeStorage(GetParam());
    // All three tags fit in the array's 8 slots, so slot order equals tag order. A tag of 8 or
    // more could be visited out of order.
    for (int t : {7, 3, 5})
        ASSERT_TRUE(s->addComponent(p.make(t)));
    EXPECT_EQ(walk(*s), (std::vector<int>{3, 5, 7}));
    RecordingStream out;
    s->Print(out, 0);
    EXPECT_EQ(out.text, "3 5 7 ");
    // The caller owns the empty copy, hence the unique_ptr.
    std::unique_ptr<TaggedObjectStorage> copy(s->getEmptyCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getNumComponents(), 0);
    EXPECT_TRUE(copy->addComponent(p.make(3)));  // independent of the original
    EXPECT_EQ(s->getNumComponents(), 3);
}

TEST_P(StorageKinds, BadInputDuplicateTagIsRefusedAndTheFirstStays) {
    Parts p;
    auto s = makeStorage(GetParam());
    Part *first = p.make(4);
    ASSERT_TRUE(s->addComponent(first));
    testing::internal::CaptureStderr();
    // The refused part still belongs to p, so the storage neither keeps nor has to delete it.
    EXPECT_FALSE(s->addComponent(p.make(4)));
    std::string msg = testing::internal::GetCapturedStderr();
    if (GetParam() == "array")
        EXPECT_EQ(msg, "WARNING ArrayOfTaggedObjects::addComponent() - component with tag already exists, not "
                       "adding component with tag: 4\n");
    else
        EXPECT_EQ(msg, "MapOfTaggedObjects::addComponent - not adding as one with similar tag exists, tag: 4\n");
    EXPECT_EQ(s->getComponentPtr(4), first);
    EXPECT_EQ(s->getNumComponents(), 1);

    testing::internal::CaptureStderr();
    EXPECT_EQ(s->removeComponent(99), nullptr);
    // A negative tag can never be a slot index, yet it must be answered like any other absent tag:
    // null and no message.
    EXPECT_EQ(s->removeComponent(-3), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// clearAll(false) hands the components back alive, clearAll(true) deletes them; either way the
// storage is empty and takes components at their tags again (for the array: the fit restored).
TEST_P(StorageKinds, ClearAllDeletesOnlyWhenAskedAndStartsAfresh) {
    auto s = makeStorage(GetParam());
    const int before = Part::alive;
    std::unique_ptr<Part> kept[] = {std::unique_ptr<Part>(new Part(12)), std::unique_ptr<Part>(new Part(3))};
    for (auto &k : kept)
        ASSERT_TRUE(s->addComponent(k.get()));
    s->clearAll(false);
    EXPECT_EQ(Part::alive, before + 2);
    EXPECT_EQ(s->getNumComponents(), 0);
    EXPECT_EQ(s->getComponentPtr(3), nullptr);
    // In the array, 12 takes vacant slot 0, 1 takes its own, and 0 finds its slot occupied and
    // moves to slot 2. The next clearAll must therefore undo a displaced layout.
    for (int t : {12, 1, 0})
        ASSERT_TRUE(s->addComponent(new Part(t)));
    EXPECT_EQ(Part::alive, before + 5);
    s->clearAll(true);
    EXPECT_EQ(Part::alive, before + 2);
    EXPECT_EQ(walk(*s), std::vector<int>{});
    Parts p;
    for (int t : {1, 0})
        ASSERT_TRUE(s->addComponent(p.make(t)));
    EXPECT_EQ(walk(*s), (std::vector<int>{0, 1}));
    EXPECT_EQ(s->getComponentPtr(0)->getTag(), 0);
    EXPECT_EQ(s->getComponentPtr(1)->getTag(), 1);
}

// The iterator must not depend on the component it has just returned, since that one is gone
// before the next call. Visiting order differs between the kinds here (the array puts 11 in slot
// 0), so only the number seen is checked.
TEST_P(StorageKinds, TheComponentJustReturnedMayBeRemoved) {
    Parts p;
    auto s = makeStorage(GetParam());
    for (int t : {2, 11, 0, 5, 40})
        s->addComponent(p.make(t));
    std::vector<int> seen;
    TaggedObjectIter &it = s->getComponents();
    while (TaggedObject *c = it()) {
        seen.push_back(c->getTag());
        EXPECT_EQ(s->removeComponent(c->getTag()), c);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(s->getNumComponents(), 0);
    EXPECT_EQ(walk(*s), std::vector<int>{});
}

// Random adds and removes against a std::map: every lookup, the count and the walk agree.
TEST_P(StorageKinds, AgreesWithAReferenceMapUnderRandomTraffic) {
    // Keeps refused and removed parts alive to the end, so no later part can reuse an address and
    // make a pointer comparison pass by accident.
    Parts p;
    auto s = makeStorage(GetParam());
    std::map<int, TaggedObject *> ref;
    unsigned seed = 2024;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The upper 16 bits are used because the low bits of such a generator repeat with short
        // periods. The result is 0 to 65535, never negative, so the remainders below are not
        // negative either.
        return static_cast<int>(seed >> 16);
    };
    testing::internal::CaptureStderr();  // duplicates are warned about
    for (int step = 0; step < 3000; step++) {
        int tag = next() % 300 - 20;  // a few negative tags as well
        // About two steps in three add, so the storage fills up and duplicate tags become
        // frequent.
        if (next() % 3 != 0) {
            Part *c = p.make(tag);
            bool added = s->addComponent(c);
            EXPECT_EQ(added, ref.count(tag) == 0) << "step " << step << " tag " << tag;
            if (added)
                ref[tag] = c;
        } else {
            TaggedObject *removed = s->removeComponent(tag);
            auto it = ref.find(tag);
            EXPECT_EQ(removed, it == ref.end() ? nullptr : it->second) << "step " << step << " tag " << tag;
            if (it != ref.end())
                ref.erase(it);
        }
        // The full comparison is costly, so it runs on every 97th step, starting with step 0.
        if (step % 97 == 0) {
            ASSERT_EQ(s->getNumComponents(), static_cast<int>(ref.size()));
            // Covers exactly the tags that can be drawn: 0 - 20 = -20 up to 299 - 20 = 279.
            for (int t = -20; t < 280; t++) {
                auto it = ref.find(t);
                ASSERT_EQ(s->getComponentPtr(t), it == ref.end() ? nullptr : it->second) << "tag " << t;
            }
            std::vector<int> tags = walk(*s);
            // Negative and large tags sit in whatever array slot was vacant, so the walk is sorted
            // before it is compared with the ordered keys of the map.
            std::sort(tags.begin(), tags.end());
            std::vector<int> expected;
            for (auto &e : ref)
                expected.push_back(e.first);
            ASSERT_EQ(tags, expected);
        }
    }
    testing::internal::GetCapturedStderr();
}

// Runs each StorageKinds test once per kind. The strings must match what makeStorage expects, as a
// misspelt "array" would quietly test the map twice.
INSTANTIATE_TEST_SUITE_P(Core, StorageKinds, testing::Values("array", "map"));
