#ifndef SkippedWords_h
#define SkippedWords_h

#include <string>
#include <vector>

// A word a command's grammar passes over stays skipped, and the command still does what it did,
// but the skip is never silent: each skip writes one line to the error stream,
//   "WARNING <command> <tag>: word <word> is not an option of <command>, skipped"
// (no tag where the object has none). The command is the words that name it ("node",
// "element truss", "integrator Newmark"); the tag is the object's tag as the script gave it.
// Surplus positional words say what they exceed instead, e.g.
//   "WARNING node 5: word 7.0 is beyond the 2 coordinates of a 2-D node, skipped".
namespace SkippedWords {

// True when the word reads as a number (a value, never an option name).
bool isNumber(const char *word);

// The command's name from its first `count` words ("element" and the type word, ...).
std::string commandName(const char *const *argv, int count);

// One line for one skipped word. An empty reason gives "is not an option of <command>".
void warn(const std::string &command, const std::string &tag, const char *word, const std::string &reason = "");
void warn(const std::string &command, int tag, const char *word, const std::string &reason = "");

// An unknown option word at argv[at] in a scan that passes over every word it does not know, one
// at a time: its line is written, and the number words right after it (its values to the user)
// share that line. Returns the position of the last word so covered; a scan that passes over
// numbers anyway continues after it, which is what it would have done word by word.
// A reason other than "is not an option of <command>" may be given, as for warn.
int warnOption(const std::string &command, const std::string &tag, int argc, const char *const *argv, int at,
               const std::string &reason = "");
int warnOption(const std::string &command, int tag, int argc, const char *const *argv, int at,
               const std::string &reason = "");

// The words from argv[from] to the end, which the grammar never reads: a word that is no number
// gets the option line and the numbers after it share it; numbers before any such word share one
// line, "word <w> is <numberReason>" or "words <w1> <w2> are <numberReason>"; an empty reason is
// "beyond the last value of <command>".
void warnRest(const std::string &command, const std::string &tag, int argc, const char *const *argv, int from,
              const std::string &numberReason = "");
void warnRest(const std::string &command, int tag, int argc, const char *const *argv, int from,
              const std::string &numberReason = "");

// For a parser reading through the argument cursor: the word it has just read (the one before the
// cursor) is an unknown option it passes over; the number words after it are passed over with it,
// the cursor moving past them. The command is named by the cursor's first two words. Returns how
// many words the cursor moved.
int warnCursorOption(int tag);

// For a parser that looks for its flags anywhere among the words: read[i] tells whether argv[i]
// was taken (a flag or its values); every word from argv[from] on that was not is reported, a word
// that is no number with the unread numbers after it on one line.
void warnUnread(const std::string &command, int tag, int argc, const char *const *argv, const std::vector<bool> &read,
                int from);

// The cursor's words [from, to) were read and then replaced by a later word (a flag of which the
// last one counts): one line with the reason, the command named by the cursor's first two words.
void warnCursorWords(int from, int to, int tag, const std::string &reason);

// The same for a "<command> <type> <tag> ..." command (uniaxialMaterial, nDMaterial, section,
// element, ...): the command is named by its first two words, the object by its third.
void warnTypedRest(int argc, const char *const *argv, int from, const std::string &numberReason = "");

// For a parser that returns what it built: the words from argv[from] on are reported as passed
// over (warnTypedRest) when something was built; the object is handed back unchanged.
template <class T> T *built(T *made, int argc, const char *const *argv, int from) {
    if (made != nullptr)
        warnTypedRest(argc, argv, from);
    return made;
}

// For a parser that adds what it built and returns the Tcl code: the words from argv[from] on are
// reported as passed over (warnTypedRest) when the code is TCL_OK; the code is handed back.
int added(int code, int argc, const char *const *argv, int from);

}  // namespace SkippedWords

#endif
