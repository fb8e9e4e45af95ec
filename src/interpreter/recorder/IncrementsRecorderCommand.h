#ifndef IncrementsRecorderCommand_h
#define IncrementsRecorderCommand_h

class EquiSolnAlgo;
class Recorder;
struct Tcl_Interp;

// algorithmRecorder increments title xLoc yLoc pixelsX pixelsY <-file name> <-display>: the
// increments plotter of the algorithm, or null after a message.
Recorder *parseIncrementsRecorder(Tcl_Interp *interp, int argc, const char **argv, EquiSolnAlgo *theAlgorithm);

#endif
