#ifndef TclSurfaceLoadCommand_h
#define TclSurfaceLoadCommand_h

class Element;

// element SurfaceLoad eleTag iNode jNode kNode lNode pressure: exactly six values; the four nodes
// must exist with three DOFs.
Element *TVL_SurfaceLoad();

#endif
