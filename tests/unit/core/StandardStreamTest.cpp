#include "core/StandardStream.h"

#include <cstdio>
#include <iostream>

#include "StreamTestFiles.h"
#include "core/Vector.h"

using StandardStreamTest = StreamFiles;

TEST_F(StandardStreamTest, TagLevelsStartAtMinusOne) {
    StandardStream s(2);
    testing::internal::CaptureStderr();
    s.tag("Model");
    s.tag("Node");
    s.attr("tag", 3);
    s.tag("mass", "2.5");
    s.tag("Inner");
    s.attr("x", 0.5);
    double v[] = {1, 2};
    s.write(Vector(v, 2));
    s.endTag();
    s.endTag();
    s.endTag();
    s.tag("Again");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Model\nNode\n  tag = 3\n  mass 2.5\n  Inner\n    x = 0.5\n    1 2 \nAgain\n");
}

TEST_F(StandardStreamTest, IntsAreExactInMessages) {
    StandardStream s;
    testing::internal::CaptureStderr();
    s << "WARNING element " << 1234567 << " tag " << 1000000u << " value " << 1234567.0 << "\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "WARNING element 1234567 tag 1000000 value 1.23457e+06\n");
}

TEST_F(StandardStreamTest, EchoFileGetsEveryMessageAndIsReplacedBySetFile) {
    StandardStream s;
    put(path("old.log"), "kept\n");
    testing::internal::CaptureStderr();
    ASSERT_EQ(s.setFile(path("first.log").c_str()), 0);
    s << "one " << 1 << "\n";
    ASSERT_EQ(s.setFile(path("old.log").c_str(), 1), 0);
    s << "two\n";
    double v[] = {0.5, 2};
    s.write(v, 2);
    s.setFile(path("first.log").c_str(), 0);
    s << "three\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "one 1\ntwo\n0.5 2 \nthree\n");
    EXPECT_EQ(contents(path("first.log")), "three\n") << "appendMode 0 empties the file";
    EXPECT_EQ(contents(path("old.log")), "kept\ntwo\n0.5 2 \n");
}

// The console precision is shared by every StandardStream; an echo file opened later starts at 6.
TEST_F(StandardStreamTest, PrecisionOfConsoleAndLaterEchoFile) {
    StandardStream s;
    testing::internal::CaptureStderr();
    s.setPrecision(10);
    s.setFile(path("p.log").c_str());
    s << 1.0 / 3.0 << "\n";
    s.setPrecision(6);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "0.3333333333\n");
    EXPECT_EQ(contents(path("p.log")), "0.333333\n");
}

TEST_F(StandardStreamTest, BadInputUnopenableEchoFileLeavesTheEchoOff) {
    StandardStream s;
    testing::internal::CaptureStderr();
    EXPECT_EQ(s.setFile(path("no/dir/x.log").c_str()), -1);
    s << "still on the console\n";
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("WARNING - StandardStream::setFile() - could not open file " + path("no/dir/x.log")),
              std::string::npos);
    EXPECT_NE(err.find("still on the console\n"), std::string::npos);
}

// Standard output and the console sharing one file keep the order of writing: text the C library
// (printf, std::cout) or the installed flush still holds goes out before each console message,
// and text, numbers and rows all reach the console at once.
namespace {
int flushCalls = 0;
void countingFlush() { flushCalls++; }
}  // namespace

TEST_F(StandardStreamTest, ConsoleAndStandardOutputInOneFileKeepTheirOrder) {
    StandardStream s;
    std::fflush(stdout);
    const int savedOut = dup(STDOUT_FILENO), savedErr = dup(STDERR_FILENO);
    const std::string file = path("both.txt");
    FILE *both = std::fopen(file.c_str(), "w");
    ASSERT_NE(both, nullptr);
    dup2(fileno(both), STDOUT_FILENO);
    dup2(fileno(both), STDERR_FILENO);
    StandardStream::setOutputFlush(countingFlush);
    std::printf("out1 ");
    s << "err1\n";
    std::cout << "out2 ";
    s << 7 << ' ' << 0.5 << "\n";
    std::printf("out3 ");
    double v[] = {1, 2};
    s.write(v, 2);
    std::printf("end\n");
    std::fflush(stdout);
    StandardStream::setOutputFlush(nullptr);
    dup2(savedOut, STDOUT_FILENO);
    dup2(savedErr, STDERR_FILENO);
    close(savedOut);
    close(savedErr);
    std::fclose(both);
    EXPECT_EQ(contents(file), "out1 err1\nout2 7 0.5\nout3 1 2 \nend\n");
    EXPECT_GE(flushCalls, 5);  // the installed flush runs before every console write
}

// A capture keeps what the console gets (text, exact ints, doubles in the console's format, rows),
// the console still gets it, and a nested capture hands its text to the outer one.
TEST_F(StandardStreamTest, CaptureKeepsWhatTheConsoleShowsAndNests) {
    StandardStream s;
    testing::internal::CaptureStderr();
    std::string outer, inner;
    {
        ErrorStreamCapture first;
        s << "node " << 12 << " at " << 0.25 << "\n";
        {
            ErrorStreamCapture second;
            double row[] = {1.5, -2};
            s.write(row, 2);
            inner = second.text();
        }
        s << 'x';
        outer = first.text();
    }
    s << "after\n";
    EXPECT_EQ(inner, "1.5 -2 \n");
    EXPECT_EQ(outer, "node 12 at 0.25\n1.5 -2 \nx");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "node 12 at 0.25\n1.5 -2 \nxafter\n");
}

// Held back, no kind of write reaches the console, a capture or the count of writes; what comes
// after the hold-back ends is written again.
TEST_F(StandardStreamTest, HeldBackTextReachesNothing) {
    StandardStream s;
    testing::internal::CaptureStderr();
    std::string kept;
    unsigned long before = 0, after = 0;
    {
        ErrorStreamCapture capture;
        s << "the cause\n";
        StandardStream::holdBack();
        before = StandardStream::writeCount();
        double row[] = {1.5, -2};
        s << "a second line " << 7 << ' ' << 0.5 << "\n";
        s.write(row, 2);
        after = StandardStream::writeCount();
        StandardStream::endHoldBack();
        s << "the next command\n";
        kept = capture.text();
    }
    EXPECT_EQ(after, before);
    EXPECT_EQ(kept, "the cause\nthe next command\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "the cause\nthe next command\n");
}
