/*
 * These tests drive the TVL_ input functions, which take no cursor argument and work on the one
 * setParserCursor set last. The fixture's point() therefore comes first in each test that reads
 * words or queries nodes and the builder. Failing reads are checked for three things: the return
 * value, the message with the word's index, and how far the cursor moved. The material routine
 * tests need no cursor; they go through the shared uniaxial material library and through records
 * they fill themselves.
 */
#include <gtest/gtest.h>

#include <tcl.h>

#include <cstring>

#include "domain/Domain.h"
#include "domain/Node.h"
#include "interpreter/MaterialRoutines.h"
#include "interpreter/ParserCursor.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {
class ParserCursorTest : public ::testing::Test {
  protected:
    void SetUp() override { interp = Tcl_CreateInterp(); }
    void TearDown() override { Tcl_DeleteInterp(interp); }
    // position is the argv index of the next word to read, so argc - position words remain: 7 - 2
    // = 5 in the first test.
    void point(int argc, const char **argv, int position, Domain *domain = nullptr) {
        setParserCursor(nullptr, interp, position, argc, argv, domain, nullptr);
    }
    Tcl_Interp *interp;
};
}  // namespace

TEST_F(ParserCursorTest, RemainingCountFromThePosition) {
    const char *words[] = {"element", "type", "1", "2", "3", "4", "5"};
    point(7, words, 2);
    EXPECT_EQ(TVL_GetRemainingInputCount(), 5);
}

// Three integers are asked for with two left: indexes 2 and 3 are stored and consumed, then index
// 4 equals argc and the read fails there.
TEST_F(ParserCursorTest, BadInputReadingPastTheWordsKeepsWhatWasRead) {
    const char *words[] = {"cmd", "type", "7", "8"};
    point(4, words, 2);
    int values[3] = {0, 0, 0};
    int n = 3;
    testing::internal::CaptureStderr();
    EXPECT_EQ(TVL_GetIntInput(&n, values), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "TVL_GetIntInput -- error reading 4\n") << "the missing word's place";
    EXPECT_EQ(values[0], 7);
    EXPECT_EQ(values[1], 8);
    EXPECT_EQ(TVL_GetRemainingInputCount(), 0);
}

// The cursor stops on index 3, so 1.5 and 2.5 both remain and the same words can be read again as
// doubles.
TEST_F(ParserCursorTest, BadInputAWordThatIsNotAnIntegerIsNotConsumed) {
    const char *words[] = {"cmd", "type", "4", "1.5", "2.5"};
    point(5, words, 2);
    int values[2] = {0, 0};
    int n = 2;
    testing::internal::CaptureStderr();
    EXPECT_EQ(TVL_GetIntInput(&n, values), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "TVL_GetIntInput -- error reading 3\n") << "the place of 1.5";
    EXPECT_EQ(values[0], 4);
    EXPECT_EQ(TVL_GetRemainingInputCount(), 2);
    double d[2];
    EXPECT_EQ(TVL_GetDoubleInput(&n, d), 0);
    EXPECT_DOUBLE_EQ(d[0], 1.5);
    EXPECT_DOUBLE_EQ(d[1], 2.5);
    n = 0;
    EXPECT_EQ(TVL_GetDoubleInput(&n, d), 0);  // nothing to read
}

// The size argument leaves out the terminator. The buffer has 17 bytes, enough for the
// 16-character word, so its refusal comes from the size passed and not from the real array.
TEST_F(ParserCursorTest, BadInputStringBufferHoldsSizePlusOne) {
    const char *words[] = {"cmd", "type", "abcdefghijklmno", "abcdefghijklmnop"};
    point(4, words, 2);
    char buffer[17];
    memset(buffer, 'x', sizeof(buffer));
    EXPECT_EQ(TVL_GetStringInput(buffer, 15), 0);  // 15 characters and the terminator
    EXPECT_STREQ(buffer, "abcdefghijklmno");
    testing::internal::CaptureStderr();
    EXPECT_EQ(TVL_GetStringInput(buffer, 15), -1);  // 16 characters do not fit
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "TVL_GetStringInput -- passed array too small 3\n");
    EXPECT_EQ(TVL_GetRemainingInputCount(), 1);     // and are not consumed
    char *copy = nullptr;
    // The copy is made with new[] and belongs to the caller, who frees it with delete[].
    EXPECT_EQ(TVL_CopyStringInput(&copy), 0);
    EXPECT_STREQ(copy, "abcdefghijklmnop");
    delete[] copy;
    EXPECT_EQ(TVL_CopyStringInput(&copy), -1);
}

// The node queries take their tag from the argument, so the cursor may already stand at the end of
// the words.
TEST_F(ParserCursorTest, BadInputNodeQueriesCheckTagAndSize) {
    Domain domain;
    Node *node = new Node(3, 2, 1.0, 2.0);
    ASSERT_TRUE(domain.addNode(node));
    const char *words[] = {"cmd"};
    point(1, words, 1, &domain);
    int tag = 3, size = 2;
    double crd[3] = {0, 0, 0};
    EXPECT_EQ(TVL_GetNodeCrd(&tag, &size, crd), 0);
    EXPECT_DOUBLE_EQ(crd[1], 2.0);
    // The node has two degrees of freedom, so a size of 3 does not match; the nines show that the
    // array stays untouched.
    size = 3;
    double acc[3] = {9, 9, 9};
    testing::internal::CaptureStderr();
    EXPECT_EQ(TVL_GetNodeAcc(&tag, &size, acc), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "TVL_GetNodeAcc - accel size mismatch\n");
    EXPECT_EQ(acc[0], 9);  // nothing copied
    tag = 4;
    // The size is valid again, which leaves the unknown tag 4 as the cause of the failure.
    size = 2;
    EXPECT_EQ(TVL_GetNodeDisp(&tag, &size, acc), -1);
}

TEST_F(ParserCursorTest, BadInputBuilderQueriesWithoutABuilder) {
    const char *words[] = {"integrator", "x"};
    point(2, words, 2);
    EXPECT_EQ(TVL_GetNDM(), 0);
    EXPECT_EQ(TVL_GetNDF(), 0);
    EXPECT_EQ(TVL_GetNDMaterial(1), nullptr);
}

// With modulus 200 and strain 0.001 the wrapped material gives stress 200 * 0.001 = 0.2 and
// tangent 200.
TEST(MaterialRoutines, AdapterRecordEvaluatesTheWrappedMaterial) {
    ASSERT_TRUE(addUniaxialMaterial(*new ElasticMaterial(71, 200.0)));
    int tag = 71, kind = 1;
    MaterialRoutineRecord *record = getMaterial(&tag, &kind);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->paramCount, 1);
    EXPECT_EQ(record->params[0], 1.0);
    double strain = 0.001, stress = 0.0, tangent = 0.0;
    int isw = 3;
    EXPECT_EQ(TVL_InvokeMaterialRoutine(&record, &theModelStateRecord, &strain, &stress, &tangent, &isw), 0);
    EXPECT_DOUBLE_EQ(stress, 0.2);  // sigma = E eps
    EXPECT_DOUBLE_EQ(tangent, 200.0);
    // The host object is separate from the library's material and is not freed with the record, so
    // it is deleted first, while the record can still be read.
    delete static_cast<UniaxialMaterial *>(record->hostObject);
    deleteRoutineRecord(record);
    clearAllUniaxialMaterials();
}

TEST(MaterialRoutines, BadInputEmptySlotsAndOtherKinds) {
    MaterialRoutineRecord *none = nullptr;
    int isw = 3;
    double s = 0, t = 0, e = 0;
    EXPECT_EQ(TVL_InvokeMaterialRoutine(&none, &theModelStateRecord, &e, &s, &t, &isw), -1);
    int tag = 1, kind = 2;
    EXPECT_EQ(getMaterial(&tag, &kind), nullptr);
    kind = 1;
    EXPECT_EQ(getMaterial(&tag, &kind), nullptr);  // no material with the tag

    // Value initialization nulls both pointers, so with a count of zero they must still be null
    // after the call.
    MaterialRoutineRecord record{};
    record.stateCount = 0;
    TVL_AllocateMaterialArrays(&record);
    EXPECT_EQ(record.committedState, nullptr);
    EXPECT_EQ(record.trialState, nullptr);
    record.stateCount = 4;
    TVL_AllocateMaterialArrays(&record);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(record.committedState[i], 0.0);
        EXPECT_EQ(record.trialState[i], 0.0);
    }
    // The two state arrays are separate new[] blocks that the caller releases.
    delete[] record.committedState;
    delete[] record.trialState;
}
