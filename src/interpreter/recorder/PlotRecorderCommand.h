#ifndef PlotRecorderCommand_h
#define PlotRecorderCommand_h

class Recorder;
struct Tcl_Interp;

// recorder plot file title xLoc yLoc pixelsX pixelsY -columns colX colY ... <-dT interval>
// recorder plotDifferent fileX fileY title xLoc yLoc pixelsX pixelsY -columns ...
// A file plotter, or null after a message.
Recorder *parsePlotRecorder(Tcl_Interp *interp, int argc, const char **argv);

#endif
