/*
 * Writes small records through a DataFileStream to files named by the fixture's path() and
 * compares their text with the expected rows, covering both separators, the precision and the
 * moment the file is created.
 */
#include "core/DataFileStream.h"

#include "StreamTestFiles.h"
#include "core/Vector.h"

using DataFileStreamTest = StreamFiles;

TEST_F(DataFileStreamTest, RowsHaveNoTrailingSeparator) {
    double v[] = {1, 2.5, -3};
    double one[] = {4};
    for (int csv = 0; csv <= 1; csv++) {
        std::string name = path(csv ? "c.out" : "b.out");
        {
            DataFileStream s(name.c_str(), 0, 2, csv);
            s.tag("Header");
            s.attr("x", 1);
            s.endTag();
            s.write(Vector(v, 3));
            s.write(Vector(one, 1));
            // Both empty records add nothing, not even a newline: four writes give two rows.
            s.write(Vector());
            s.write(v, 0);
        }
        EXPECT_EQ(contents(name), csv ? "1,2.5,-3\n4\n" : "1 2.5 -3\n4\n");
    }
}

TEST_F(DataFileStreamTest, PrecisionCreatesTheFileAndFormatsTheRows) {
    DataFileStream s(path("p.out").c_str());
    // Four significant digits: 1/3 becomes 0.3333, while 0.1 gains no trailing zeros.
    s.setPrecision(4);
    EXPECT_TRUE(exists(path("p.out"))) << "the file exists once the precision is set";
    EXPECT_EQ(contents(path("p.out")), "");
    double v[] = {0.1, 1.0 / 3.0};
    s.write(v, 2);
    s.close();
    EXPECT_EQ(contents(path("p.out")), "0.1 0.3333\n");
}

TEST_F(DataFileStreamTest, HeaderCallsAloneLeaveTheFileUnopened) {
    {
        DataFileStream s(path("h.out").c_str());
        s.tag("A", "b");
        s.tag("C");
        s.attr("d", 2.0);
        s.endTag();
    }
    EXPECT_FALSE(exists(path("h.out")));
}
