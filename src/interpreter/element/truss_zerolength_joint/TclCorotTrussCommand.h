#ifndef TclCorotTrussCommand_h
#define TclCorotTrussCommand_h

class Element;

// Argument-cursor parsers of the section truss and the corotational trusses; each returns the new
// element (the dispatcher adds it) or none after its message.
// element trussSection tag iNode jNode secTag <-rho rho> <-doRayleigh flag>
Element *TVL_TrussSection();
// element corotTruss tag iNode jNode A matTag <-rho rho>; declines the section form (4 or 6 words)
Element *TVL_CorotTruss();
// element corotTrussSection tag iNode jNode secTag <-rho rho>
Element *TVL_CorotTrussSection();
// Fallback of "corotTruss": the section parser, only when TVL_CorotTruss declined the section form.
Element *TVL_CorotTrussSectionForm();

#endif
