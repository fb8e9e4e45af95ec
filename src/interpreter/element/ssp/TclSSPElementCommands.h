#ifndef TclSSPElementCommands_h
#define TclSSPElementCommands_h

class Element;

// Parsers of the stabilized single-point elements: each returns the checked element or none.
Element *TVL_SSPquad();
Element *TVL_SSPquadUP();
Element *TVL_SSPbrick();
Element *TVL_SSPbrickUP();

#endif
