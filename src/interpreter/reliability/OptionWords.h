#ifndef OptionWords_h
#define OptionWords_h

#include <tcl.h>

// Reading the value words of the reliability commands' options. A word that is no number leaves
// the interpreter's result empty (the command writes its own message) and gives false.
namespace OptionWords {

bool readInt(Tcl_Interp *interp, const char *word, int &out);
bool readDouble(Tcl_Interp *interp, const char *word, double &out);

}  // namespace OptionWords

#endif
