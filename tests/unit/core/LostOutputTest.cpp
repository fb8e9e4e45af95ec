// Writes that fail: every file stream, and the echo of the error stream, on /dev/full (each write
// there fails with ENOSPC, as on a full disk) reports the file once with the reason, keeps it in
// LostOutput, and drops what follows; the exit status turns 0 into 1 and keeps any other.
#include "core/LostOutput.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/BinaryFileStream.h"
#include "core/DataFileStream.h"
#include "core/FileStream.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "core/XmlFileStream.h"

namespace {

int count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

}  // namespace

TEST(LostOutputTest, BadInputEveryFileStreamReportsAFailedWriteOnceAndKeepsTheFile) {
    struct Case {
        const char *name;
        std::function<TVL_Stream *()> make;
        std::function<bool(TVL_Stream *)> failed;
    };
    const Case cases[] = {
        {"FileStream", [] { return new FileStream("/dev/full", 0); },
         [](TVL_Stream *s) { return static_cast<FileStream *>(s)->failed(); }},
        {"DataFileStream", [] { return new DataFileStream("/dev/full", 0, 2, 1); },
         [](TVL_Stream *s) { return static_cast<DataFileStream *>(s)->failed(); }},
        {"XmlFileStream", [] { return new XmlFileStream("/dev/full", 0, 4); },
         [](TVL_Stream *s) { return static_cast<XmlFileStream *>(s)->failed(); }},
        {"BinaryFileStream", [] { return new BinaryFileStream("/dev/full", 0); },
         [](TVL_Stream *s) { return static_cast<BinaryFileStream *>(s)->failed(); }},
    };
    double row[] = {1.0, 2.0};
    for (const Case &c : cases) {
        testing::internal::CaptureStderr();
        std::unique_ptr<TVL_Stream> s(c.make());
        s->tag("Data");
        for (int i = 0; i < 100; i++)
            s->write(Vector(row, 2));
        const bool failed = c.failed(s.get());
        s.reset();  // the close after the failure says nothing more
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(failed) << c.name;
        EXPECT_EQ(count(err, "could not write to file /dev/full: No space left on device"), 1) << c.name << ": " << err;
        EXPECT_NE(err.find(std::string("WARNING - ") + c.name), std::string::npos) << err;
    }
    ASSERT_FALSE(LostOutput::files().empty());
    EXPECT_EQ(LostOutput::files().back(), "/dev/full");
}

// A row written but never flushed by the stream itself (an attribute, a number) fails at the
// close that hands it to the system: the close reports it.
TEST(LostOutputTest, BadInputAFailureSeenOnlyAtTheCloseIsReported) {
    testing::internal::CaptureStderr();
    {
        FileStream s("/dev/full", 0);
        s << 1.5;
        s.close();
        EXPECT_TRUE(s.failed());
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "could not write to file /dev/full"), 1) << err;
}

TEST(LostOutputTest, BadInputTheEchoOfTheErrorStreamReportsItsFailureOnceAndEnds) {
    StandardStream console;
    ASSERT_EQ(console.setFile("/dev/full"), 0);
    testing::internal::CaptureStderr();
    for (int i = 0; i < 3; i++)
        console << "WARNING something " << i << "\n";
    console.flushEcho();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(count(err, "WARNING - logFile - could not write to file /dev/full: No space left on device"), 1) << err;
    EXPECT_EQ(count(err, "WARNING something"), 3) << "the console keeps every message: " << err;
}

TEST(LostOutputTest, TheExitStatusTurnsZeroIntoOneAndNamesTheFiles) {
    LostOutput::add("/dev/full");
    testing::internal::CaptureStderr();
    EXPECT_EQ(LostOutput::exitStatus(0), 1);
    EXPECT_EQ(LostOutput::exitStatus(3), 3);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("output was lost"), std::string::npos) << err;
    EXPECT_NE(err.find(" /dev/full\n"), std::string::npos) << err;
}

TEST(LostOutputTest, AnOpeningThatFailsNamesAMissingFolder) {
    EXPECT_EQ(LostOutput::openFailure("/no/such/folder/x.out", ENOENT), "the folder /no/such/folder does not exist");
    EXPECT_EQ(LostOutput::openFailure("/dev/x.out", EACCES), "Permission denied");
}
