#ifndef SubdomainServer_h
#define SubdomainServer_h

#include <map>
#include <string>
#include <vector>

#include "core/ID.h"

class Domain;

// Serves this process's model as one element of an outer model: a genericClient on the
// external nodes drives it over TCP with the hybrid exchange. The equations are the free DOFs,
// interior ones first, then every DOF of the external nodes in the order given. With
//   K = [Kii Kie; Kei Kee],  R = P - F(u)
// the client sees the condensed tangent and force
//   Kc = Kee - Kei Kii^-1 Kie,   Fc = -(Re - Kei Kii^-1 Ri).
// Action 3 (targets u_e, time t): the loads at t, the interior increment
// du_i = Kii^-1 (Ri - Kie du_e) with du_e = u_e - (trial u_e), one update with the interior
// increments and exactly the targets, then K and R formed and condensed at once. 10 answers Fc,
// 13 Kc, 12 the Kc formed at connection; 5 commits (the subdomain's recorders record); 99 ends
// the service. Static analyses only: a mass request (15) closes it. Dense LAPACK condensation.
class SubdomainServer {
  public:
    SubdomainServer(Domain &theDomain, const ID &externalNodes);

    // The equation numbers; false with the message when an external node is missing or fixed,
    // or the model has multi-point constraints.
    bool setUp(std::string &message);
    int getNumExternal() const { return ne; }
    // the dense N x N system bounds the subdomain's size
    static const int maxEquations = 6000;
    // Listens on port (0: a free one) and serves one client to its end code; 0, or negative.
    int serve(int port);

  private:
    int formSystem();
    int applyTargets(const double *targets, double time);
    void addLoads(std::vector<double> &P);

    Domain &theDomain;
    ID externalNodes;
    int ni, ne, N;
    std::map<int, std::vector<int>> nodeEquations;  // node tag -> equation per DOF, -1 fixed
    std::vector<double> K, F, R;                     // N x N by columns, N, N
    std::vector<double> luKii;                       // factored Kii
    std::vector<int> pivots;
    std::vector<double> Kc, Rc, KcInitial;          // ne x ne, ne, ne x ne
};

#endif
