#ifndef IntegratorTransientCommand_h
#define IntegratorTransientCommand_h

#include <tcl.h>

#include <string>
#include <vector>

class StaticIntegrator;
class TransientIntegrator;

// Put a new integrator in its shell slot and hand it to the analysis of its kind when one exists
// (that analysis deletes the integrator it held; without one the shell deletes the old slot).
void installStaticIntegrator(StaticIntegrator *theNew);
void installTransientIntegrator(TransientIntegrator *theNew);

// The transient keywords of the integrator command. Sets handled when argv[1] is one of them.
int transientIntegratorKeyword(Tcl_Interp *interp, int argc, const char **argv, bool &handled);
// Those keywords, in the order transientIntegratorKeyword tries them.
std::vector<std::string> transientIntegratorKeywords();

#endif
