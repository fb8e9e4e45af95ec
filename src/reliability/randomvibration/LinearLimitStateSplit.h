#ifndef LinearLimitStateSplit_h
#define LinearLimitStateSplit_h

#include <string>
#include <vector>

class ScriptHost;

// Split of a limit-state expression that is linear in braced nodal displacements,
//   g(u) = g0 + sum_k c_k u_{node_k, dof_k},
// by evaluating it with every displacement variable u_<node>_<dof> at 0 (g0) and then each
// alone at 1 (g0 + c_k). Tokens are the pieces between '{' and '}'; a token that is not all
// u_<int>_<int> is skipped. A displacement named twice gets two coefficients.
class LinearLimitStateSplit {
  public:
    struct Term {
        int node;
        int dof;
        double coefficient;
    };

    // 0, or -1 with the message when a token asks for a velocity ("ud...") or a recorder
    // ("rec..."), which no linear split can take. An expression that cannot be evaluated
    // leaves g0 at 0 and a coefficient at -g0, as the evaluation it stands for.
    static int split(ScriptHost &host, const std::string &expression, double &g0, std::vector<Term> &terms);
};

#endif
