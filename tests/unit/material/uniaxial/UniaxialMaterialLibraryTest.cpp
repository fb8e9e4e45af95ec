/*
 * Checks the tag-keyed material library through its free functions: adding, looking up and
 * clearing. These functions share one store, so both tests clear it first to start from an empty
 * one, and clear it again so that no material stays registered.
 */
#include <gtest/gtest.h>

#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {

// Counts deletions so the test can see that clearing the library frees its materials.
struct CountingElastic : public ElasticMaterial {
    CountingElastic(int tag, int &deleted) : ElasticMaterial(tag, 1.0), deleted(deleted) {}
    ~CountingElastic() override { ++deleted; }
    int &deleted;
};

}  // namespace

TEST(UniaxialMaterialLibraryBadInput, DuplicateTagKeepsTheFirst) {
    clearAllUniaxialMaterials();
    auto *first = new ElasticMaterial(7, 100.0);
    // A stack object works here only because the duplicate is refused: clearing deletes what was
    // registered, and must not reach this one.
    ElasticMaterial second(7, 200.0);
    EXPECT_TRUE(addUniaxialMaterial(*first));
    EXPECT_FALSE(addUniaxialMaterial(second));
    ASSERT_EQ(getUniaxialMaterial(7), first);
    EXPECT_DOUBLE_EQ(getUniaxialMaterial(7)->getInitialTangent(), 100.0);
    EXPECT_EQ(getUniaxialMaterial(8), nullptr);
    clearAllUniaxialMaterials();
}

TEST(UniaxialMaterialLibrary, ClearDeletesEveryMaterial) {
    clearAllUniaxialMaterials();
    int deleted = 0;
    // The destructor writes through a reference to the local counter, so the clear has to run
    // while that counter is still in scope.
    addUniaxialMaterial(*new CountingElastic(1, deleted));
    addUniaxialMaterial(*new CountingElastic(2, deleted));
    clearAllUniaxialMaterials();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(getUniaxialMaterial(1), nullptr);
    EXPECT_EQ(getUniaxialMaterial(2), nullptr);
}
