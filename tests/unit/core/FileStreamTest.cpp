/*
 * Drives a FileStream through records, tags, the << operators and reopening, and compares the
 * whole file text with a literal. Before contents() reads a file, the stream has been closed or
 * has left its inner block, so that no text is still waiting in a buffer.
 */
#include "core/FileStream.h"

#include <fstream>

#include "StreamTestFiles.h"
#include "core/Vector.h"

using FileStreamTest = StreamFiles;

TEST_F(FileStreamTest, EveryRecordIsARowFollowedByAnEmptyLine) {
    {
        FileStream s;
        s.setFile(path("r.out").c_str());
        double a[] = {1, 2}, b[] = {3, 4};
        s.write(Vector(a, 2));
        s.write(Vector(b, 2));
    }
    EXPECT_EQ(contents(path("r.out")), "1 2 \n\n3 4 \n\n");
}

TEST_F(FileStreamTest, TagsAndAttributesAreIndentedNameValueLines) {
    {
        FileStream s(2);
        s.setFile(path("t.out").c_str());
        s.tag("Node");
        s.attr("tag", 7);
        s.tag("mass", "2.5");
        s.endTag();
        s.tag("A");
        s.tag("B");
        s.attr("x", 0.5);
        s.attr("name", "text");
    }
    // With an indent of 2, the attribute of the outermost element stays at column 0 and a tag with
    // a value inside it moves to 2; B inside A is still at 0, and its attributes are at 2.
    EXPECT_EQ(contents(path("t.out")), "Node\ntag = 7\n  mass = 2.5\nA\nB\n  x = 0.5\n  name = text\n");
}

// Ints are written exactly; doubles in the current format (%g at precision 6 by default).
TEST_F(FileStreamTest, IntsAreExactAndDoublesFollowTheFormat) {
    {
        FileStream s;
        s.setFile(path("n.out").c_str());
        s << 1234567 << " " << 1234567.0 << " " << 999999 << " " << 1.0 / 3.0 << "\n";
        s.setPrecision(3);
        s << 1.0 / 3.0 << " ";
        // From here doubles are written with fixed decimals: at precision 3, 0.5 becomes 0.500,
        // while the int 7 is unaffected.
        s.setFloatField(0);
        s << 0.5 << " " << 7 << "\n";
    }
    EXPECT_EQ(contents(path("n.out")), "1234567 1.23457e+06 999999 0.333333\n0.333 0.500 7\n");
}

TEST_F(FileStreamTest, RowsOfZeroAndNegativeLength) {
    {
        FileStream s;
        s.setFile(path("z.out").c_str());
        double v[] = {1, 2.5, -3};
        // The calls with lengths 0 and -1 together leave a single newline, and no value, ahead of
        // the row.
        s.write(v, 0);
        s.write(v, -1);
        s.write(v, 3);
    }
    EXPECT_EQ(contents(path("z.out")), "\n1 2.5 -3 \n");
}

TEST_F(FileStreamTest, ClosedFileReopensInAppendModeAndSetFileEmptiesIt) {
    put(path("a.out"), "old\n");
    FileStream s;
    s.setFile(path("a.out").c_str(), 1);
    s << "one\n";
    s.close();
    // Writing to a closed stream opens the file again and must append, or the line "one" would be
    // lost.
    s << "two\n";
    s.close();
    EXPECT_EQ(contents(path("a.out")), "old\none\ntwo\n");
    s.setFile(path("a.out").c_str(), 0);
    s << "fresh\n";
    s.close();
    EXPECT_EQ(contents(path("a.out")), "fresh\n");
}

TEST_F(FileStreamTest, BadInputUnopenableFileWarnsOnceNamingTheMissingFolder) {
    FileStream s;
    s.setFile(path("no/such/dir/f.out").c_str());
    testing::internal::CaptureStderr();
    s << "x\n";
    s << 1.5;
    s << "y\n";
    std::string err = testing::internal::GetCapturedStderr();
    const std::string warning = "WARNING - FileStream::setFile() - could not open file " + path("no/such/dir/f.out") +
                                ": the folder " + path("no/such/dir") + " does not exist";
    size_t first = err.find(warning);
    ASSERT_NE(first, std::string::npos) << err;
    // The search resumes behind the first warning: the two later writes must not repeat it.
    EXPECT_EQ(err.find("could not open", first + warning.size()), std::string::npos) << "said once: " << err;
    EXPECT_TRUE(s.failed());
    EXPECT_FALSE(std::ifstream(path("no/such/dir/f.out")).is_open());

    FileStream unnamed;
    EXPECT_EQ(unnamed.setFile(nullptr), -1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(unnamed.open(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "FileStream::open(void) - no file name has been set\n");
}
