#ifndef FillReducingOrdering_h
#define FillReducingOrdering_h

#include <atomic>
#include <vector>

// Orderings of a symmetric graph (n vertices, 0-based row pointers xadj and adjacency adj,
// no self entries) that keep the fill of an LDL^T factor small. Each returns perm:
// new position -> vertex.
class FillReducingOrdering {
  public:
    FillReducingOrdering(int n, const std::vector<int> &xadj, const std::vector<int> &adj);

    // Reverse Cuthill-McKee from pseudo-peripheral roots, one component after another.
    void rcmOrder(std::vector<int> &perm);
    // Nested dissection by level structures: separators found first are numbered last.
    void nestedDissectionOrder(std::vector<int> &perm);
    // Multiple minimum degree; delta widens each pass to degrees up to the minimum + delta. With a
    // fill limit (which may be lowered meanwhile by another thread) it stops, returning 1 with perm
    // incomplete, as soon as the factor of the order is sure to hold more off-diagonal entries than
    // the limit; 0 when perm is complete.
    int minimumDegreeOrder(std::vector<int> &perm, int delta = 1,
                           const std::atomic<long long> *fillLimit = nullptr);
    // Nested dissection by METIS (multilevel bisection of the graph, vertices with the same
    // adjacency compressed first, minimum degree on the small parts). False, perm untouched, when
    // METIS fails.
    bool metisNestedDissectionOrder(std::vector<int> &perm);

    // Level structure rooted at root over the vertices with mask >= 0; returns the index of the
    // last level (the eccentricity of root in its component).
    int rootedLevelStructure(int root, std::vector<int> &xls, std::vector<int> &ls);
    int findPseudoPeripheralNode(int root, int &nlvl, std::vector<int> &xls, std::vector<int> &ls);

  private:
    int findSeparator(int root, int *sep);
    int rcmComponent(int root, int *perm);
    int degree(int v) const;

    int n;
    const std::vector<int> &xadj;
    const std::vector<int> &adj;
    std::vector<int> mask;
    std::vector<char> work;
    std::vector<int> xlsWork, lsWork;
};

#endif
