#ifndef InputRefusal_h
#define InputRefusal_h

#include <string>

// The one-line refusals of a command's input for its tags: the command, the cause, and the place
// of the command in the input at the end of the line:
//   a tag given twice:     "WARNING uniaxialMaterial Elastic 1: a uniaxial material with tag 1
//                           already exists (model.tcl line 6)"
//   a tag that names none: "WARNING element quad 3: no node with tag 9 exists (model.tcl line 5)"
// The line says all there is: what the refused command would write after it is held back
// (StandardStream::holdBack) until the front end lets it through again, when the command ends; a
// command that ran it as part of its body asks `count` whether one was said before adding a line
// of its own.
namespace InputRefusal {

void missing(const std::string &who, const char *what, int tag);
void givenTwice(const std::string &who, const char *what, int tag);

// The command to name: the one the front end says is running (inputCommand), else `fallback`
// (for an object set up outside any command: "ElastomericBearing2d 3").
std::string who(const std::string &fallback);

// An object's own reference that names nothing (an element's node): the running command, else the
// object by its type and tag.
void missing(const char *type, int objectTag, const char *what, int tag);

// How many such lines were written so far: two readings tell whether one came in between.
unsigned long count();

}  // namespace InputRefusal

#endif
