#ifndef TclTPB1DCommand_h
#define TclTPB1DCommand_h

class Element;

// element TPB1D tag iNode jNode direction mu1 mu2 mu3 R1 R2 R3 h1 h2 h3 D1 D2 D3 d1 d2 d3 W
// (argument cursor); returns the element, checked against the domain, or null after the message.
Element *TVL_TPB1D();

#endif
