// Translation unit of the engine's self-contained link: the library built from it holds the whole
// engine archive and is linked with --no-undefined, so any reference from engine code to Tcl or to
// the interpreter layer fails the build.
