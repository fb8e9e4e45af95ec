#ifndef InputPosition_h
#define InputPosition_h

#include <string>

// Where in the user's input the command now running stands, for a message that names it: the
// engine asks, the front end that reads the input answers (" (model.tcl line 5)"); "" while no
// front end has installed its answer, or when the command has no place in a file.
std::string inputPosition();
void setInputPosition(std::string (*describe)());

#endif
