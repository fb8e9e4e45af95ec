#ifndef TclSimpleContactCommand_h
#define TclSimpleContactCommand_h

class Element;

// element SimpleContact2D eleTag iNode jNode slaveNode lambdaNode matTag tolGap tolForce
Element *TVL_SimpleContact2D();

#endif
