#include <gtest/gtest.h>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "core/RecordingStream.h"

#include <sstream>

TEST(Information, DataViewByKind) {
    Matrix m(2, 3);
    for (int r = 0; r < 2; r++)
        for (int c = 0; c < 3; c++) m(r, c) = 10 * r + c;
    Information fromMatrix(m);
    const Vector &flat = fromMatrix.getData();
    ASSERT_EQ(flat.Size(), 6);
    EXPECT_EQ(flat(1), 1.0);
    EXPECT_EQ(flat(3), 10.0);

    Information fromDouble(2.5);
    const Vector &single = fromDouble.getData();
    fromDouble.setDouble(4.0);
    EXPECT_EQ(&fromDouble.getData(), &single);  // the one-entry vector is reused
    EXPECT_EQ(single(0), 4.0);

    ID id(3);
    id(0) = 4, id(1) = -2, id(2) = 7;
    Information fromID(id, Vector(1));
    const Vector &ids = fromID.getData();
    ASSERT_EQ(ids.Size(), 3);
    EXPECT_EQ(ids(1), -2.0);

    Information empty;
    Vector v(2);
    v(1) = 3.0;
    empty.setVector(v);
    EXPECT_EQ(empty.getData()(1), 3.0);
    empty.setString("long text");
    empty.setString("short");
    EXPECT_STREQ(empty.theString, "short");
}

// Print goes by the kind fixed at construction, whatever the setters stored: a vector kind with a
// double set prints its vector, an empty kind given a vector prints nothing (while getData hands
// the vector out). A shorter text reuses the held storage, a longer one replaces it.
TEST(Information, PrintGoesByTheKindAndTextsReuseTheirStorage) {
    Vector v(2);
    v(0) = 1.5;
    v(1) = -2.0;
    Information ofVector(v);
    ofVector.setDouble(2.5);
    RecordingStream s;
    ofVector.Print(s, 0);
    EXPECT_EQ(s.text, "1.5 -2 ");
    std::ostringstream plain;
    ofVector.Print(plain, 0);
    EXPECT_EQ(plain.str(), "1.5 -2 ");
    EXPECT_EQ(ofVector.theDouble, 2.5);

    Information empty;
    empty.setVector(v);
    RecordingStream nothing;
    empty.Print(nothing, 0);
    EXPECT_EQ(nothing.text, "");
    EXPECT_EQ(empty.getData()(0), 1.5);

    empty.setString("a longer text");
    const char *held = empty.theString;
    empty.setString("short");
    EXPECT_EQ(empty.theString, held);
    EXPECT_STREQ(empty.theString, "short");
    empty.setString("a text longer than the first one");
    EXPECT_STREQ(empty.theString, "a text longer than the first one");
}
