#include <gtest/gtest.h>

#include <string>

#include "core/PluginLoader.h"

namespace {
const std::string extensionDir = std::string(TREMVALE_BINARY_DIR) + "/builder-extensions";

class PluginLoaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved = getPluginDirectory();
        setPluginDirectory(extensionDir.c_str());
    }
    void TearDown() override { setPluginDirectory(saved.c_str()); }
    std::string saved;
};
}  // namespace

TEST_F(PluginLoaderTest, FindsTheUnderscoreNameAndInitialisesOncePerLoad) {
    void *lib = reinterpret_cast<void *>(1), *fn = reinterpret_cast<void *>(1);
    ASSERT_EQ(loadPluginFunction("extUnderscore", "probe", &lib, &fn), 0);
    EXPECT_EQ(lib, nullptr);  // the handle is never handed out
    ASSERT_NE(fn, nullptr);
    int first = reinterpret_cast<int (*)()>(fn)();
    ASSERT_EQ(loadPluginFunction("extUnderscore", "probe", &lib, &fn), 0);
    int second = reinterpret_cast<int (*)()>(fn)();
    // every load hands over the pointers once and runs localinit_ once
    EXPECT_EQ(second - first, 101);
}

// extElastic exports its entry and setGlobalPointers but neither localInit nor localinit_: it loads.
TEST_F(PluginLoaderTest, ALibraryWithoutAnInitialisationLoads) {
    void *lib = reinterpret_cast<void *>(1), *fn = nullptr;
    EXPECT_EQ(loadPluginFunction("extElastic", "extElastic", &lib, &fn), 0);
    EXPECT_NE(fn, nullptr);
    EXPECT_EQ(lib, nullptr);
}

TEST_F(PluginLoaderTest, BadInputMissingPointersOrEntryIsRefused) {
    void *lib = nullptr, *fn = reinterpret_cast<void *>(1);
    EXPECT_EQ(loadPluginFunction("extNoPointers", "probe", &lib, &fn), -2);
    EXPECT_EQ(fn, nullptr);  // never left pointing into a released library
    EXPECT_EQ(loadPluginFunction("extUnderscore", "noSuchEntry", &lib, &fn), -2);
    EXPECT_EQ(fn, nullptr);
}

TEST_F(PluginLoaderTest, BadInputNamesThatAreNotPlainAreNeverOpened) {
    void *lib = nullptr, *fn = nullptr;
    EXPECT_EQ(loadPluginFunction("noSuchLibrary", "probe", &lib, &fn), -1);
    EXPECT_EQ(loadPluginFunction("", "probe", &lib, &fn), -1);
    std::string absolute = extensionDir + "/extUnderscore";
    EXPECT_EQ(loadPluginFunction(absolute.c_str(), "probe", &lib, &fn), -1);
    EXPECT_EQ(loadPluginFunction("../builder-extensions/extUnderscore", "probe", &lib, &fn), -1);
    EXPECT_EQ(fn, nullptr);
}
