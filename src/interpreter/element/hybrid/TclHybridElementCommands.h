#ifndef TclHybridElementCommands_h
#define TclHybridElementCommands_h

#include <tcl.h>

class Domain;
class TclModelBuilder;

// element genericClient eleTag -node Ndi ... -dof dofNdi ... -server ipPort <ipAddr> <-ssl> <-udp>
//     <-dataSize size>
int TclModelBuilder_addGenericClient(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                     Domain *theDomain, TclModelBuilder *theBuilder);
// element genericCopy eleTag -node Ndi ... -src srcTag
int TclModelBuilder_addGenericCopy(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                   TclModelBuilder *theBuilder);

// element adapter eleTag -node Ndi ... -dof dofNdi ... -stif Kij ipPort <-mass Mij>
int TclModelBuilder_addAdapter(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                               TclModelBuilder *theBuilder);
// element actuator | corotActuator eleTag iNode jNode EA ipPort <-rho rho>
int TclModelBuilder_addActuator(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                TclModelBuilder *theBuilder);

#endif
