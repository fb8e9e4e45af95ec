#ifndef TclTrussSectionCommand_h
#define TclTrussSectionCommand_h

class Element;

// element trussSection tag iNode jNode secTag <-rho rho> <-doRayleigh flag>, through the cursor.
Element *TVL_TrussSection();
// The section form of "truss": tried after TVL_Truss declined without reading any word.
Element *TVL_TrussSectionFallback();

#endif
