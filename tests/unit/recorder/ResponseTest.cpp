/*
 * Checks that a composite response joins its members' data into one vector in the order they were
 * added, and refuses a member of another kind. A stub handle with predictable values goes in
 * through addResponse, getResponse then makes the composite gather the values, and getInformation
 * gives the joined vector. In these cases addResponse returns the new member count, or -1 on
 * refusal.
 */
#include <gtest/gtest.h>

#include "core/ID.h"
#include "core/Vector.h"
#include "recorder/CompositeResponse.h"
#include "recorder/Response.h"

namespace {
// A handle whose owner writes `value + i` into every entry.
class FixedResponse : public Response {
  public:
    FixedResponse(const Vector &shape, double v) : Response(shape), value(v) {}
    explicit FixedResponse(double v) : Response(v), value(v) {}
    int getResponse() override {
        // The scalar form returns here, so failing affects only the vector form.
        if (responseInfo.theType == Information::DoubleType) return responseInfo.setDouble(value);
        for (int i = 0; i < responseInfo.theVector->Size(); i++) (*responseInfo.theVector)(i) = value + i;
        return failing ? -1 : 0;
    }
    double value;
    bool failing = false;
};
}  // namespace

TEST(CompositeResponse, ConcatenatesInTheOrderOfAdding) {
    CompositeResponse all;
    EXPECT_EQ(all.addResponse(nullptr), 0);
    EXPECT_EQ(all.addResponse(new FixedResponse(Vector(3), 10.0)), 1);
    FixedResponse *second = new FixedResponse(Vector(2), 20.0);
    EXPECT_EQ(all.addResponse(second), 2);
    EXPECT_EQ(all.addResponse(new FixedResponse(7.0)), 3);
    EXPECT_EQ(all.getResponse(), 0);
    const Vector &v = all.getInformation().getData();
    ASSERT_EQ(v.Size(), 6);
    // Three entries counting up from 10, two from 20, then the scalar 7, so 3 + 2 + 1 = 6.
    double expected[6] = {10, 11, 12, 20, 21, 7};
    for (int i = 0; i < 6; i++) EXPECT_EQ(v(i), expected[i]) << i;
    second->failing = true;
    EXPECT_LT(all.getResponse(), 0);
    EXPECT_EQ(all.getInformation().getData()(5), 7.0);  // the others are still stored
}

TEST(CompositeResponseBadInput, MismatchingKindIsRefused) {
    CompositeResponse ids;
    ID id(2);
    Vector shape(1);
    class IdResponse : public Response {
      public:
        IdResponse(const Vector &v, const ID &i) : Response(v, i) {}
        int getResponse() override { return 0; }
    };
    EXPECT_EQ(ids.addResponse(new IdResponse(shape, id)), 1);
    FixedResponse *mismatch = new FixedResponse(3.0);
    EXPECT_EQ(ids.addResponse(mismatch), -1);
    delete mismatch;  // not taken over
    EXPECT_EQ(ids.getNumResponses(), 1);
}
