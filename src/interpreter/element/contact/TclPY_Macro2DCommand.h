#ifndef TclPY_Macro2DCommand_h
#define TclPY_Macro2DCommand_h

class Element;

// element PY_Macro2D eleTag iNode jNode K C a gamma beta thresholdDivisor thresholdNumerator energyScale
//         recoveryPower responseConstant recoveryRate p12 p13 p14
Element *TVL_PY_Macro2D();

#endif
