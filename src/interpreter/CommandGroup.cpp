#include "interpreter/CommandGroup.h"

#include "interpreter/ReasonedCommand.h"

void CommandGroup::create(const char *name, Tcl_CmdProc *proc, ClientData clientData) {
    tokens.push_back(nullptr);
    ReasonedCommand::create(interp, name, proc, clientData, &tokens.back());
}

// Deleting a member runs its delete procedure, which clears its slot (and may run a script's
// delete trace); each slot is read again after every deletion.
void CommandGroup::deleteAll() {
    for (Tcl_Command &token : tokens)
        if (token != nullptr)
            Tcl_DeleteCommandFromToken(interp, token);
    tokens.clear();
}
