#ifndef TclSimpleContactCommand_h
#define TclSimpleContactCommand_h

class Element;

// element SimpleContact2D eleTag iNode jNode slaveNode lambdaNode matTag tolGap tolForce
Element *TVL_SimpleContact2D();
// element SimpleContact3D eleTag iNode jNode kNode lNode slaveNode lambdaNode matTag tolGap tolForce
Element *TVL_SimpleContact3D();
// element BeamContact2D eleTag iNode jNode slaveNode lambdaNode matTag width gapTol forceTol <cSwitch>
Element *TVL_BeamContact2D();
// element BeamContact2Dp eleTag iNode jNode slaveNode matTag width penalty <cSwitch>
Element *TVL_BeamContact2Dp();

#endif
