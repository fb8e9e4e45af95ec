#ifndef TclBeamContact3DCommand_h
#define TclBeamContact3DCommand_h

class Element;

// element BeamContact3D eleTag iNode jNode slaveNode lambdaNode radius crdTransf matTag tolGap tolF <cSwitch>
Element *TVL_BeamContact3D();
// element BeamContact3Dp eleTag iNode jNode slaveNode radius crdTransf matTag penalty <cSwitch>
Element *TVL_BeamContact3Dp();

#endif
