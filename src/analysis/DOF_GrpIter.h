#ifndef DOF_GrpIter_h
#define DOF_GrpIter_h

#include <vector>

class DOF_Group;

// Walks the DOF groups of an AnalysisModel in tag order (the stores are indexed by tag and
// may hold empty entries, which are skipped).
class DOF_GrpIter {
  public:
    explicit DOF_GrpIter(const std::vector<DOF_Group *> &store) : theStore(store) {}
    virtual ~DOF_GrpIter() = default;

    virtual void reset() { position = 0; }
    virtual DOF_Group *operator()();

  private:
    const std::vector<DOF_Group *> &theStore;
    std::size_t position = 0;
};

#endif
