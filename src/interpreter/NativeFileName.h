#ifndef NativeFileName_h
#define NativeFileName_h

#include <string>

// File names between the script and the system. A script's words are in Tcl's internal form, in
// which a character beyond the Basic Multilingual Plane (an emoji) is a pair of surrogates; the
// system takes names in its own encoding. Every name the program opens goes through
// nativeFileName, as Tcl's own file commands convert theirs, so that `file exists`, `open` and
// `glob` find the file a command wrote, and a command reads the file a script wrote.

// The name in the system's encoding ("" for null).
std::string nativeFileName(const char *scriptName);
inline std::string nativeFileName(const std::string &scriptName) { return nativeFileName(scriptName.c_str()); }

// A name (or other text: the command line's words) in the system's encoding as a script's word.
std::string scriptFileName(const std::string &nativeName);

#endif
