#ifndef SubdomainServer_h
#define SubdomainServer_h

#include <memory>
#include <string>

#include "core/ID.h"
#include "core/Matrix.h"

class Domain;
class ConstraintHandler;
class DOF_Numberer;
class Subdomain;
class DomainDecompositionAnalysis;

// Serves this process's model as one element of an outer model: a genericClient on the
// external nodes drives it over TCP with the hybrid exchange. The model is a Subdomain under a
// DomainDecompositionAnalysis (the given handler and numberer, a load control that never steps,
// the profile system with its condensing solver), so the outer client sees
//   K_c = K_ee - K_ei K_ii^-1 K_ie   and the force   -(R_e - K_ei K_ii^-1 R_i).
// Action 3 (targets u_e, time t) moves the subdomain to the targets and forms and condenses at
// once; 10 answers the force, 13 K_c, 12 the K_c formed at connection; 5 commits (the
// subdomain's recorders record); 99 ends the service. Static analyses only: a mass request (15)
// closes it.
class SubdomainServer {
  public:
    // The server owns the handler and the numberer from here on.
    SubdomainServer(Domain &theDomain, const ID &externalNodes, ConstraintHandler *theHandler,
                    DOF_Numberer *theNumberer);
    ~SubdomainServer();

    // Builds the analysis and numbers the equations; false with the message when an external
    // node is missing, fixed, named twice or without equations of its own.
    bool setUp(std::string &message);
    int getNumExternal() const { return ne; }
    Subdomain *getSubdomain() const { return theSubdomain.get(); }
    // Listens on port (0: a free one) and serves one client to its end code; 0, or negative.
    int serve(int port);

  private:
    Domain &theDomain;
    ID externalNodes;
    ConstraintHandler *theHandler;
    DOF_Numberer *theNumberer;
    std::unique_ptr<Subdomain> theSubdomain;
    std::unique_ptr<DomainDecompositionAnalysis> theAnalysis;
    int ne;
    Matrix initialTangent;
};

#endif
