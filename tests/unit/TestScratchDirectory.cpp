// Every unit test runs in a folder of its own under the build tree, <build>/unit-work/<suite>/<test>,
// emptied when the test starts: files a test writes by a relative name (recorder outputs, logs,
// material traces) land there, never in the directory the test program was started from (which is
// the source tree when it is run by hand from there), and tests run side by side by ctest cannot
// meet in each other's files. The folder is left after the test for inspection.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class TestScratchDirectory : public ::testing::EmptyTestEventListener {
  public:
    // <build>/unit-work/<suite>/<test>, '/' of parameterized names turned into '_'.
    static std::filesystem::path folderOf(const ::testing::TestInfo &info) {
        auto plain = [](std::string name) {
            for (char &c : name)
                if (c == '/' || c == '\\')
                    c = '_';
            return name;
        };
        return std::filesystem::path(TREMVALE_BINARY_DIR) / "unit-work" / plain(info.test_suite_name()) /
               plain(info.name());
    }

    void OnTestStart(const ::testing::TestInfo &info) override {
        std::error_code ec;
        started = std::filesystem::current_path(ec);
        const std::filesystem::path folder = folderOf(info);
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder, ec);
        std::filesystem::current_path(folder, ec);
        if (ec)
            ADD_FAILURE() << "cannot work in the scratch folder " << folder << ": " << ec.message();
    }

    void OnTestEnd(const ::testing::TestInfo &) override {
        std::error_code ec;
        if (!started.empty())
            std::filesystem::current_path(started, ec);
    }

  private:
    std::filesystem::path started;
};

// Registered before main runs (the program's main is GoogleTest's); GoogleTest owns the listener.
const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestScratchDirectory);
    return true;
}();

TEST(TestScratchDirectoryTest, EachTestWorksInItsOwnFolderOfTheBuildTree) {
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path here = std::filesystem::current_path();
    EXPECT_EQ(here, std::filesystem::weakly_canonical(TestScratchDirectory::folderOf(*info)));
    EXPECT_TRUE(std::filesystem::is_empty(here));  // emptied at the start
    // a file written by a relative name lands in the folder
    { std::FILE *f = std::fopen("relative.out", "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    EXPECT_TRUE(std::filesystem::exists(TestScratchDirectory::folderOf(*info) / "relative.out"));
}

}  // namespace
