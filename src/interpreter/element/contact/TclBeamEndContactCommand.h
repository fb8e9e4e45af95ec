#ifndef TclBeamEndContactCommand_h
#define TclBeamEndContactCommand_h

class Element;

// element BeamEndContact3D eleTag iNode jNode slaveNode lambdaNode radius gapTol forceTol <cFlag>
Element *TVL_BeamEndContact3D();
// element BeamEndContact3Dp eleTag iNode jNode slaveNode radius penalty <cFlag>
Element *TVL_BeamEndContact3Dp();

#endif
