#ifndef QuadWords_h
#define QuadWords_h

#include <tcl.h>

class NDMaterial;
class TclModelBuilder;

// The words of a four-node plane quad: element <type> eleTag iNode jNode kNode lNode thk type
// matTag <pressure rho b1 b2>, the four optional values read only as a whole group.
struct QuadWords {
    int tag = 0;
    int nodes[4] = {0, 0, 0, 0};
    double thickness = 0.0;
    const char *type = nullptr;
    NDMaterial *material = nullptr;
    double optional[4] = {0.0, 0.0, 0.0, 0.0};  // pressure, rho, b1, b2
};

// Reads the words into `out`; TCL_ERROR with the message when one is missing or unreadable.
// `className` names the element in the messages; `partialGroup` is the first line written when
// only part of the optional group is given, or null where such words are passed over (the four
// values stay 0; the caller reports the words).
int readQuadWords(Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *theBuilder, const char *className,
                  const char *partialGroup, QuadWords &out);

#endif
