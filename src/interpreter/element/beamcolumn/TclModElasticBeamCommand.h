#ifndef TclModElasticBeamCommand_h
#define TclModElasticBeamCommand_h

class Element;

// element ModElasticBeam2d tag iNode jNode A E I K11 K33 K44 transfTag <-alpha a> <-d d> <-rho rho>,
// read through the argument cursor; returns the new element (the dispatcher adds it) or none.
Element *TVL_ModElasticBeam2d();

#endif
