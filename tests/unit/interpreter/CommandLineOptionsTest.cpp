/*
 * Feeds made-up command lines to the option parser and checks what it leaves in global variables.
 * Each test goes through one helper, which resets those globals, builds an argv and returns the
 * parser's result. The cases cover sweep parameters, options cut short or spelled in another case,
 * and the upload group with its sub-options.
 */
#include "interpreter/CommandLineOptions.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/SimulationInformation.h"

// Runs the parser over a command line given as words (word 0 is the program).
static int parse(std::vector<std::string> words) {
    // Without this reset, values from an earlier call would survive and the checks for empty
    // strings could fail.
    clearCommandLineOptions();
    std::vector<char *> argv;
    for (auto &w : words)
        argv.push_back(&w[0]);
    // Ends argv as main's is ended; the null is not counted in argc. The pointers refer to the
    // local words and dangle once this function returns.
    argv.push_back(nullptr);
    return parseCommandLineOptions(static_cast<int>(words.size()), argv.data());
}

TEST(CommandLineOptions, ParameterValuesFromAFileOrTheWordItself) {
    char pattern[] = "/tmp/tremvale-options-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string values = std::string(pattern) + "/values.txt";
    std::string longWord(3000, '7');
    {
        std::ofstream out(values);
        // Mixed blanks, tabs and newlines must give three values, with the 3000-character word
        // neither cut nor split.
        out << "29000 \n\t 30000\n" << longWord << "\n";
    }
    // The result 2 matches the two parameters; -info adds nothing to it. "12.5" names no file
    // here, so it is itself the value.
    EXPECT_EQ(parse({"tremvale", "model.tcl", "-par", "E", values, "-Par", "P", "12.5", "-info", "run.xml"}), 2);
    ASSERT_EQ(theSweepParameters.size(), 2u);
    EXPECT_EQ(theSweepParameters[0].name, "E");
    EXPECT_EQ(theSweepParameters[0].values, (std::vector<std::string>{"29000", "30000", longWord}));
    EXPECT_EQ(theSweepParameters[1].name, "P");
    EXPECT_EQ(theSweepParameters[1].values, (std::vector<std::string>{"12.5"}));
    EXPECT_EQ(theInfoFileName, "run.xml");
    EXPECT_EQ(theSweepCurrentNames.size(), 2u);
    EXPECT_EQ(theSweepCurrentValues.size(), 2u);
    std::string cmd = std::string("rm -rf '") + pattern + "'";
    (void)!system(cmd.c_str());
}

TEST(CommandLineOptions, IncompleteOptionsRecordNothing) {
    EXPECT_EQ(parse({"tremvale", "m.tcl", "-par", "E"}), 0);
    EXPECT_EQ(parse({"tremvale", "m.tcl", "-par"}), 0);
    EXPECT_EQ(parse({"tremvale", "m.tcl", "-info"}), 0);
    EXPECT_EQ(theInfoFileName, "");
    EXPECT_EQ(parse({"tremvale", "-PAR", "E", "1", "-Info", "x"}), 0) << "options are case-sensitive";
    EXPECT_EQ(theInfoFileName, "");
}

TEST(CommandLineOptions, UploadGroupTakesItsSubOptionsThenGoesOn) {
    parse({"tremvale", "-upload", "-user", "u", "-pass", "p", "-projID", "12", "-title", "Run 1", "other.tcl",
           "-info", "r.xml", "-expID", "3"});
    EXPECT_EQ(theUploadUser, "u");
    EXPECT_EQ(theUploadPassword, "p");
    // The position of the password in argv: word 4 is -pass and word 5 its value.
    EXPECT_EQ(theUploadPasswordWord, 5);
    EXPECT_EQ(theUploadProjectNumber, "12");
    EXPECT_STREQ(theSimulationInfo.getTitle(), "Run 1");
    EXPECT_EQ(theInfoFileName, "r.xml") << "the word after the group is examined again";
    EXPECT_EQ(theUploadExperimentNumber, "") << "-expID outside the group is an ordinary word";
    parse({"tremvale", "-UPLOAD", "-expID"});
    EXPECT_EQ(theUploadExperimentNumber, "") << "a sub-option without its value stores nothing";
}
