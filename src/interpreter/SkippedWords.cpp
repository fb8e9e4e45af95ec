/*
 * Builds the warnings for command words that a parser passes over and writes them to the error
 * stream. The reports all end in line(), which joins command, tag, words, reason and script place
 * into one line. warnOption covers an unknown word and the numbers behind it, warnRest repeats
 * that to the end of the words, and the typed and cursor forms take the command name from the
 * first words before handing on to them. None of them fails the command; warnCursorOption alone
 * changes shared state, the position in theParserCursor.
 */
#include "interpreter/SkippedWords.h"
#include "interpreter/ScriptLocation.h"

#include <tcl.h>

#include "core/StandardStream.h"
#include "interpreter/ParserCursor.h"

namespace SkippedWords {

// The null interpreter keeps a failed conversion from leaving a message in a command's result. A
// negative value such as "-5" converts and so counts as a number, while "-iter" does not.
bool isNumber(const char *word) {
    double value;
    return word != nullptr && Tcl_GetDouble(nullptr, word, &value) == TCL_OK;
}

// The caller must keep count within the number of words, since argv is read without a check; a
// count of 0 gives an empty name.
std::string commandName(const char *const *argv, int count) {
    std::string name;
    for (int i = 0; i < count; i++) {
        if (i > 0)
            name += ' ';
        name += argv[i];
    }
    return name;
}

// A word as the line shows it: a long one (a script block, a list) by the start of its first
// line that holds text, at most 30 bytes of it, cut between two UTF-8 characters.
static std::string shown(const char *word) {
    std::string w = word;
    // Leading blanks and line ends are passed over, so a script block that opens with a newline is
    // shown by its first text.
    size_t first = w.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        first = 0;
    size_t end = w.find_first_of("\r\n", first);
    // A word of up to 40 bytes on one line is shown whole; one of 41 bytes is cut to 30, so the
    // dots always stand for a real saving.
    if (first == 0 && end == std::string::npos && w.size() <= 40)
        return w;
    if (end == std::string::npos || end - first > 30) {
        // This end may lie past the word when little text follows the leading blanks; the loop
        // tests the size before it reads a byte, and substr stops at the word's end.
        end = first + 30;
        // a byte 10xxxxxx continues the character before it
        while (end > first && end < w.size() && (static_cast<unsigned char>(w[end]) & 0xC0) == 0x80)
            end--;
    }
    return w.substr(first, end - first) + " ...";
}

static void line(const std::string &command, const std::string &tag, const std::string &words, bool several,
                 const std::string &reason) {
    std::string text = "WARNING " + command;
    // An empty tag adds no blank, so the colon follows the command name directly.
    if (!tag.empty())
        text += " " + tag;
    text += several ? ": words " : ": word ";
    text += words + " ";
    // A reason that is given must bring its own verb, as in "is beyond the last value of node",
    // because it is appended unchanged.
    if (reason.empty())
        text += std::string(several ? "are" : "is") + " not an option of " + command;
    else
        text += reason;
    text += ", skipped" + scriptLocation() + "\n";
    errorStream << text.c_str();
}

void warn(const std::string &command, const std::string &tag, const char *word, const std::string &reason) {
    line(command, tag, shown(word), false, reason);
}

void warn(const std::string &command, int tag, const char *word, const std::string &reason) {
    warn(command, std::to_string(tag), word, reason);
}

int warnOption(const std::string &command, const std::string &tag, int argc, const char *const *argv, int at,
               const std::string &reason) {
    line(command, tag, shown(argv[at]), false, reason);
    // With the words "-foo 1 2 -bar" and at = 0, the loop stops at 2, and a caller that steps on
    // by one continues at "-bar". The numbers are covered but not quoted in the line.
    while (at + 1 < argc && isNumber(argv[at + 1]))
        at++;
    return at;
}

int warnOption(const std::string &command, int tag, int argc, const char *const *argv, int at,
               const std::string &reason) {
    return warnOption(command, std::to_string(tag), argc, argv, at, reason);
}

void warnRest(const std::string &command, const std::string &tag, int argc, const char *const *argv, int from,
              const std::string &numberReason) {
    int i = from < 0 ? 0 : from;
    // For "7.0 8.0 -x 1" this writes two lines: "words 7.0 8.0 are beyond ..." and then "word -x
    // is not an option ...", which also covers the 1.
    while (i < argc) {
        if (!isNumber(argv[i])) {
            // warnOption returns the last word it covered, so the added one moves to the next word
            // and guarantees that the loop advances.
            i = warnOption(command, tag, argc, argv, i) + 1;
            continue;
        }
        std::string words = argv[i];
        int first = i++;
        while (i < argc && isNumber(argv[i]))
            words += std::string(" ") + argv[i++];
        bool several = i - first > 1;
        // The verb is put in front below to match the count, so numberReason must come without
        // one.
        std::string reason = numberReason.empty() ? "beyond the last value of " + command : numberReason;
        line(command, tag, words, several, std::string(several ? "are " : "is ") + reason);
    }
}

void warnRest(const std::string &command, int tag, int argc, const char *const *argv, int from,
              const std::string &numberReason) {
    warnRest(command, std::to_string(tag), argc, argv, from, numberReason);
}

void warnUnread(const std::string &command, int tag, int argc, const char *const *argv, const std::vector<bool> &read,
                int from) {
    const std::string tagText = std::to_string(tag);
    // An index past the end of read counts as taken, so a short vector keeps the words beyond it
    // from being reported.
    auto unread = [&](int i) { return i < static_cast<int>(read.size()) && !read[i]; };
    for (int i = from < 0 ? 0 : from; i < argc; i++) {
        if (!unread(i))
            continue;
        std::string words = shown(argv[i]);
        const bool number = isNumber(argv[i]);
        int first = i;
        // Unread numbers join the current line either way, but they are quoted only when the line
        // began with a number.
        while (i + 1 < argc && unread(i + 1) && isNumber(argv[i + 1])) {
            if (number)
                words += std::string(" ") + argv[i + 1];
            i++;
        }
        if (number)
            line(command, tagText, words, i > first,
                 std::string(i > first ? "are" : "is") + " a value no option of " + command + " reads");
        else
            line(command, tagText, words, false, "");
    }
}

int warnCursorOption(int tag) {
    ParserCursor &c = theParserCursor;
    if (c.argv == nullptr || c.position < 1 || c.position > c.argc)
        return 0;
    // The cursor stands one past the word just read, hence position - 1. If position is 5 and
    // words 5 and 6 are numbers, last is 6, moved is 2 and the cursor ends at 7.
    const int last = warnOption(commandName(c.argv, c.argc < 2 ? c.argc : 2), tag, c.argc, c.argv, c.position - 1);
    const int moved = last - (c.position - 1);
    c.position += moved;
    return moved;
}

void warnCursorWords(int from, int to, int tag, const std::string &reason) {
    const ParserCursor &c = theParserCursor;
    if (c.argv == nullptr || from < 0 || to > c.argc || from >= to)
        return;
    // Passing to in place of the word count makes the scan stop before that word.
    warnRest(commandName(c.argv, c.argc < 2 ? c.argc : 2), tag, to, c.argv, from, reason);
}

void warnTypedRest(int argc, const char *const *argv, int from, const std::string &numberReason) {
    if (from >= argc)
        return;
    // The tag is passed on as the script's text, so it need not be an integer.
    warnRest(commandName(argv, argc < 2 ? argc : 2), argc > 2 ? argv[2] : "", argc, argv, from, numberReason);
}

int added(int code, int argc, const char *const *argv, int from) {
    // Any code other than TCL_OK passes through without a skip line.
    if (code == TCL_OK)
        warnTypedRest(argc, argv, from);
    return code;
}

}  // namespace SkippedWords
