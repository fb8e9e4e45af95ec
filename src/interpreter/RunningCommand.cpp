#include "interpreter/RunningCommand.h"

#include "core/StandardStream.h"

RunningCommand *RunningCommand::innermost = nullptr;

const char *RunningCommand::holder() {
    if (innermost == nullptr)
        return nullptr;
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

void RunningCommand::letScriptsThrough() {
    if (innermost != nullptr)
        innermost->holds = false;
}
