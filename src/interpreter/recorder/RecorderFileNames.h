#ifndef RecorderFileNames_h
#define RecorderFileNames_h

#include <string>

// Output file names of the recorder command. A name that begins with "-" is an option word taken
// for a name (`-csv -time` would write a file named "-time" and lose the time column), so it is
// refused: the WARNING names the option and the word, and the command's Tcl result says the same.

// True (after the message) when `name`, the word after `option` of `recorder type`, begins with "-".
bool refuseOptionAsFileName(const char *type, const char *option, const char *name);

// The Tcl result of the last refusal since the previous call (empty when there was none).
std::string takeFileNameRefusal();

#endif
