#ifndef ViewerCommands_h
#define ViewerCommands_h

struct Tcl_Interp;

// Registers vrp, vpn, vup, viewWindow, plane, projection, fill, prp, port, display, clearImage
// and saveImage, which act on the current model viewer (and do nothing without one).
void registerViewerCommands(Tcl_Interp *interp);

#endif
