#ifndef CommandGroup_h
#define CommandGroup_h

#include <tcl.h>

#include <deque>

// Commands registered together that go together. Each member is deleted by its token, so one the
// script has renamed goes with the others (it would otherwise outlive what its client data points
// to); one the script has deleted already is passed over, and a command the script has since put
// under a member's old name is not the group's and stays.
class CommandGroup {
  public:
    explicit CommandGroup(Tcl_Interp *interp) : interp(interp) {}
    ~CommandGroup() { deleteAll(); }
    CommandGroup(const CommandGroup &) = delete;
    CommandGroup &operator=(const CommandGroup &) = delete;

    // Registers a member through ReasonedCommand.
    void create(const char *name, Tcl_CmdProc *proc, ClientData clientData);
    // Deletes every member still in the interpreter, whatever its name now.
    void deleteAll();

  private:
    Tcl_Interp *interp;
    std::deque<Tcl_Command> tokens;  // a deque: the slots stay where they are as members are added
};

#endif
