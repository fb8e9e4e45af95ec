#ifndef StepIncrementTracker_h
#define StepIncrementTracker_h

#include <cstddef>
#include <unordered_map>
#include <vector>

class Domain;
class ID;
class Node;

// Displacement increment of the last committed step, du = u_n+1 - u_n, for recorders. Nodes zero
// their own step increment when they commit, and the Domain calls its recorders after that, so
// a recorder keeps u_n itself: captured when it joins the Domain and advanced at every commit
// (recorded or not).
class StepIncrementTracker {
  public:
    // Remembers the committed displacements of the nodes (all of the Domain's when tags is null).
    void capture(Domain &theDomain, const ID *tags);
    // Lays the remembered displacements out for the nodes a recorder keeps (0 for nodes not seen).
    void bind(Node **nodes, int numNodes);
    // du of every bound node from its trial displacement; the baseline moves on.
    void advance(Node **nodes, int numNodes);
    // du at dof d of bound node i (0 beyond its dofs).
    double increment(int i, int d) const {
        return d < sizes[i] ? du[static_cast<std::size_t>(offsets[i] + d)] : 0.0;
    }

  private:
    std::unordered_map<int, std::vector<double>> captured;
    std::vector<double> base, du;
    std::vector<int> offsets, sizes;
};

#endif
