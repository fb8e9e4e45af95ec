#ifndef InputPosition_h
#define InputPosition_h

#include <string>

// Where in the user's input the command now running stands, for a message that names it: the
// engine asks, the front end that reads the input answers (" (model.tcl line 5)"); "" while no
// front end has installed its answer, or when the command has no place in a file.
std::string inputPosition();
void setInputPosition(std::string (*describe)());

// The command now running as a message names it, by its first words ("element quad 3"); "" while
// no front end has installed its answer, or when no command runs.
std::string inputCommand();
void setInputCommand(std::string (*describe)());

#endif
