/*
 * Gives each stream test a private temporary directory: SetUp creates it, the helpers write and
 * read files under it, and TearDown deletes it with all its contents.
 */
#ifndef StreamTestFiles_h
#define StreamTestFiles_h

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

// A fresh directory per test for the files a stream writes.
class StreamFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/tremvale-streams-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::string cmd = "rm -rf '" + dir + "'";
        (void)!system(cmd.c_str());
    }
    std::string path(const char *name) const { return dir + "/" + name; }
    // Reads in binary, so the bytes come back unchanged. A missing file gives the same empty
    // string as an empty one; exists() tells the two apart.
    static std::string contents(const std::string &file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void put(const std::string &file, const std::string &text) {
        std::ofstream out(file, std::ios::binary);
        out << text;
    }
    static bool exists(const std::string &file) { return access(file.c_str(), F_OK) == 0; }

    std::string dir;
};

#endif
