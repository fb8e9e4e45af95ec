/*
 * Answers questions about the chain of running commands by walking it from the innermost entry
 * outwards, and refuses a command while an outer one still holds.
 */
#include "interpreter/RunningCommand.h"

#include "core/StandardStream.h"

RunningCommand *RunningCommand::innermost = nullptr;

const char *RunningCommand::holder() {
    if (innermost == nullptr)
        return nullptr;
    // The walk starts one step out because the innermost entry is the asking command itself.
    for (const RunningCommand *c = innermost->outer; c != nullptr; c = c->outer)
        if (c->holds)
            return c->word(c->words, 0);
    return nullptr;
}

bool RunningCommand::refuse(const char *command) {
    const char *running = holder();
    if (running == nullptr)
        return false;
    errorStream << "WARNING " << command << " - refused while " << running << " runs: it would delete or replace what "
                << running << " is using\n";
    return true;
}

std::string RunningCommand::innermostHead() {
    if (innermost == nullptr || innermost->nWords < 1)
        return std::string();
    const RunningCommand &c = *innermost;
    std::string head = c.word(c.words, 0);
    int tag;
    // A second word that does not parse as an integer counts as a type; the null interpreter keeps
    // the failed parse from leaving an error message.
    const bool typed = c.nWords > 2 && Tcl_GetInt(nullptr, c.word(c.words, 1), &tag) != TCL_OK;
    const int words = typed ? 3 : 2;
    for (int i = 1; i < words && i < c.nWords; i++) {
        head += ' ';
        head += c.word(c.words, i);
    }
    return head;
}

// Clears the flag of this entry alone, so commands further out that hold still cause refusals.
void RunningCommand::letScriptsThrough() {
    if (innermost != nullptr)
        innermost->holds = false;
}
