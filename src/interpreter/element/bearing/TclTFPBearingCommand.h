#ifndef TclTFPBearingCommand_h
#define TclTFPBearingCommand_h

class Element;

// element TFP (or TFPbearing) tag iNode jNode R1 R2 R3 R4 do1 do2 do3 do4 din1 din2 din3 din4
//     mu1 mu2 mu3 mu4 h1 h2 h3 h4 H0 <a> <K> <kv>
// (argument cursor, 24 to 27 words); the spatial form when ndm is 3, else the planar one. Returns
// the element, checked against the domain, or null after the message.
Element *TVL_TFP_Bearing();

#endif
