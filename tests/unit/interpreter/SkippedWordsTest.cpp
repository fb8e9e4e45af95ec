#include <gtest/gtest.h>

#include <tcl.h>

#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"

namespace {
// Numbers are told from words by the Tcl library, which an interpreter sets up.
class SkippedWordLines : public ::testing::Test {
  protected:
    void SetUp() override { interp = Tcl_CreateInterp(); }
    void TearDown() override { Tcl_DeleteInterp(interp); }
    Tcl_Interp *interp = nullptr;
};

// The lines a call writes to the error stream.
template <class Call> std::string written(Call call) {
    ErrorStreamCapture capture;
    call();
    return capture.text();
}
}  // namespace

// How the words after the grammar's last one are grouped: a word that is no number takes the
// numbers after it (its values to the user) onto its line; numbers before any such word share a line.
TEST_F(SkippedWordLines, RestGroupsEachWordWithTheNumbersAfterIt) {
    struct Case {
        std::vector<const char *> words;
        int from;
        std::string reason;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{"node", "3", "100", "144", "-mas", "1", "1", "0"}, 4, "",
         "WARNING node 3: word -mas is not an option of node, skipped\n"},
        {{"node", "5", "100", "144", "7.0"}, 4, "beyond the 2 coordinates of a 2-D node",
         "WARNING node 5: word 7.0 is beyond the 2 coordinates of a 2-D node, skipped\n"},
        {{"node", "5", "100", "144", "7.0", "8"}, 4, "beyond the 2 coordinates of a 2-D node",
         "WARNING node 5: words 7.0 8 are beyond the 2 coordinates of a 2-D node, skipped\n"},
        {{"fix", "3", "1", "1", "1", "0.5", "-x", "2", "-y"}, 5, "",
         "WARNING fix 3: word 0.5 is beyond the last value of fix, skipped\n"
         "WARNING fix 3: word -x is not an option of fix, skipped\n"
         "WARNING fix 3: word -y is not an option of fix, skipped\n"},
        {{"fix", "3", "1", "1", "1"}, 5, "", ""},
    };
    for (const Case &c : cases) {
        const std::string tag = c.words[1];
        EXPECT_EQ(written([&] {
                      SkippedWords::warnRest(c.words[0], tag, static_cast<int>(c.words.size()), c.words.data(), c.from,
                                             c.reason);
                  }),
                  c.expected)
            << c.words[0] << " from word " << c.from;
    }
}

// An option scan that passes over words one at a time continues after the numbers the line took.
TEST_F(SkippedWordLines, OptionTakesTheNumbersAfterItAndSaysWhereTheScanGoesOn) {
    const char *words[] = {"region", "4", "-ele", "1", "-damping", "0.05", "0.1", "-rayleigh"};
    int next = 0;
    EXPECT_EQ(written([&] { next = SkippedWords::warnOption("region", 4, 8, words, 4); }),
              "WARNING region 4: word -damping is not an option of region, skipped\n");
    EXPECT_EQ(next, 6);
    EXPECT_EQ(written([&] { next = SkippedWords::warnOption("region", 4, 8, words, 7); }),
              "WARNING region 4: word -rayleigh is not an option of region, skipped\n");
    EXPECT_EQ(next, 7);
}

// A typed command is named by its first two words and its object by the third; a command without a
// tag has no tag in its line, and a long word (a script block) is shown by the start of its text.
TEST_F(SkippedWordLines, LinesNameTheCommandAndTheObject) {
    const char *element[] = {"element", "quad", "7", "1", "2", "3", "4", "1.0", "PlaneStrain", "1", "-b"};
    EXPECT_EQ(written([&] { SkippedWords::warnTypedRest(11, element, 10); }),
              "WARNING element quad 7: word -b is not an option of element quad, skipped\n");
    EXPECT_EQ(written([&] { SkippedWords::warn("integrator Newmark", "", "-from"); }),
              "WARNING integrator Newmark: word -from is not an option of integrator Newmark, skipped\n");
    EXPECT_EQ(written([&] {
                  SkippedWords::warn("pattern UniformExcitation", 4,
                                     "\n    load 2 1.0 0.0\n    load 3 1.0 0.0 and a great deal more after it\n",
                                     "is taken for neither an option nor the block of pattern UniformExcitation");
              }),
              "WARNING pattern UniformExcitation 4: word load 2 1.0 0.0 ... is taken for neither an option nor the "
              "block of pattern UniformExcitation, skipped\n");
}

// A cursor parser's unknown word: the line names the word just read, and the cursor moves past the
// numbers after it.
TEST_F(SkippedWordLines, CursorOptionMovesPastItsNumbers) {
    const char *words[] = {"element", "ModElasticBeam2d", "1", "-mass", "0.2", "0.3", "-rho", "0.1"};
    setParserCursor(nullptr, nullptr, 4, 8, words, nullptr, nullptr);
    int moved = 0;
    EXPECT_EQ(written([&] { moved = SkippedWords::warnCursorOption(1); }),
              "WARNING element ModElasticBeam2d 1: word -mass is not an option of element ModElasticBeam2d, skipped\n");
    EXPECT_EQ(moved, 2);
    EXPECT_EQ(theParserCursor.position, 6);
}

// A long word is cut to 30 bytes between two UTF-8 characters, never inside one (the line is text a
// terminal, a log and a Tcl result must be able to show).
TEST_F(SkippedWordLines, LongWordIsCutBetweenCharacters) {
    const std::string a27(27, 'a'), a28(28, 'a'), a29(29, 'a'), a30(30, 'a'), tail(20, 'z');
    const struct {
        std::string word, shown;
    } cases[] = {
        {a30 + "\xc3\xa9" + tail, a30},                // e acute (2 bytes) right after the cut
        {a29 + "\xc3\xa9" + tail, a29},                // e acute across the cut
        {a28 + "\xe2\x82\xac" + tail, a28},            // euro sign (3 bytes) across the cut
        {a27 + "\xf0\x9f\x98\x80" + tail, a27},        // a 4-byte character across the cut
        {a27 + "\xc3\xa9" + "b" + tail, a27 + "\xc3\xa9" + "b"},  // ends just before the cut
    };
    for (const auto &c : cases)
        EXPECT_EQ(written([&] { SkippedWords::warn("recorder Node", "", c.word.c_str()); }),
                  "WARNING recorder Node: word " + c.shown + " ... is not an option of recorder Node, skipped\n")
            << c.word;
}
