#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/RecordChecks.h"
#include "core/StandardStream.h"

using namespace RecordChecks;

// A stored parameter is taken only when finite and inside the range its command accepts; a
// refusal leaves the result as it was and names the class, the tag and the field.
TEST(RecordChecksTest, StoredDoubleTakesOnlyWhatTheCommandWould) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double stored;
        ValueRange range;
        bool taken;
        const char *says;
    } cases[] = {
        {2.5, positive, true, ""},
        {0.0, positive, false, "not in (0, inf)"},
        {0.0, nonNegative, true, ""},
        {-1e-300, nonNegative, false, "not in [0, inf)"},
        {1.0, unitClosed, true, ""},
        {1.0, open(0.0, 1.0), false, "not in (0, 1)"},
        {nan, anyFinite, false, "not finite"},
        {std::numeric_limits<double>::infinity(), anyFinite, false, "not finite"},
        {-3.0, closed(-3.0, 3.0), true, ""},
    };
    for (const Case &c : cases) {
        Vector data(3);
        data(1) = c.stored;
        double result = 7.0;
        ErrorStreamCapture capture;
        EXPECT_EQ(storedDouble(data, 1, result, "Steel01", 12, "fy", c.range), c.taken) << c.stored;
        if (c.taken) {
            EXPECT_EQ(result, c.stored);
            EXPECT_TRUE(capture.text().empty());
        } else {
            EXPECT_EQ(result, 7.0);
            EXPECT_NE(capture.text().find("Steel01::recvSelf() - 12: stored fy"), std::string::npos) << capture.text();
            EXPECT_NE(capture.text().find(c.says), std::string::npos) << capture.text();
        }
    }
    Vector shortRecord(2);
    double result = 1.0;
    ErrorStreamCapture capture;
    EXPECT_FALSE(storedDouble(shortRecord, 2, result, "Steel01", 1, "b"));
    EXPECT_NE(capture.text().find("missing"), std::string::npos);
}

// A matrix kept in a record is scanned column by column: the first entry refused is named by its
// row and column, with the range it is out of; a rotation's rows must be orthonormal as well.
TEST(RecordChecksTest, MatrixEntriesNameTheFirstRefusedEntry) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Forged {
        int row, col;
        double value;
    };
    struct Case {
        Forged first, second;  // the second comes later in column order
        bool rotation;         // orthonormalRows, else finiteEntries
        const char *says;      // "" when accepted
    } cases[] = {
        {{0, 2, 0.0}, {1, 2, 0.0}, false, ""},
        {{0, 2, 0.0}, {1, 2, 0.0}, true, ""},
        {{1, 0, 5.0}, {1, 2, 0.0}, false, ""},
        {{1, 1, nan}, {1, 2, nan}, false, "stored R(1,1) nan is not finite"},
        {{1, 0, 1.5}, {0, 2, -2.0}, true, "stored R(1,0) 1.5 is not in [-1, 1]"},
        {{0, 1, 0.5}, {1, 2, 0.0}, true, "stored R is not a rotation"},
    };
    for (const Case &c : cases) {
        Matrix m(2, 3);
        m(0, 0) = m(1, 1) = 1.0;
        m(c.first.row, c.first.col) = c.first.value;
        m(c.second.row, c.second.col) = c.second.value;
        ErrorStreamCapture capture;
        const bool ok = c.rotation ? orthonormalRows(m, "ZeroLength", 4, "R") : finiteEntries(m, "ZeroLength", 4, "R");
        EXPECT_EQ(ok, *c.says == '\0') << c.says;
        EXPECT_EQ(capture.text(), *c.says == '\0' ? std::string()
                                                  : "WARNING ZeroLength::recvSelf() - 4: " + std::string(c.says) +
                                                        "; record refused\n");
    }
}
