#ifndef DOF_GrpIter_h
#define DOF_GrpIter_h

#include <vector>

class DOF_Group;

// Walks the DOF groups of an AnalysisModel in tag order (the stores are indexed by tag and
// may hold empty entries, which are skipped).
// Final, with the walk inline: the integrators' passes over the model take one entry per step
// of their loop without a call.
class DOF_GrpIter final {
  public:
    explicit DOF_GrpIter(const std::vector<DOF_Group *> &store) : theStore(store) {}
    virtual ~DOF_GrpIter();

    virtual void reset() { position = 0; }
    virtual DOF_Group *operator()() {
        while (position < theStore.size()) {
            DOF_Group *result = theStore[position++];
            if (result != nullptr)
                return result;
        }
        return nullptr;
    }

  private:
    const std::vector<DOF_Group *> &theStore;
    std::size_t position = 0;
};

#endif
