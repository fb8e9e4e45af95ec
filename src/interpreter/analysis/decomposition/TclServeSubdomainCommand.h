#ifndef TclServeSubdomainCommand_h
#define TclServeSubdomainCommand_h

#include <tcl.h>

// serveSubdomain port -node n1 n2 ...: serves this model as a subdomain of an outer model,
// whose genericClient on the same nodes (every DOF, in this order) connects to the port.
int TclCommand_serveSubdomain(ClientData, Tcl_Interp *interp, int argc, const char **argv);

#endif
