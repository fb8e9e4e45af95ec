#ifndef DisplayRecorderCommand_h
#define DisplayRecorderCommand_h

class Domain;
class Recorder;
struct Tcl_Interp;

// recorder display title xLoc yLoc pixelsX pixelsY <-wipe | -file fileName>: a model viewer,
// or null after a message (also when no drawing surface can be opened).
Recorder *parseDisplayRecorder(Tcl_Interp *interp, int argc, const char **argv, Domain &theDomain);

#endif
