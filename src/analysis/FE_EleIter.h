#ifndef FE_EleIter_h
#define FE_EleIter_h

#include <vector>

class FE_Element;

// Walks the FE elements of an AnalysisModel in tag order (the stores are indexed by tag and
// may hold empty entries, which are skipped).
// Final, with the walk inline: the integrators' passes over the model take one entry per step
// of their loop without a call.
class FE_EleIter final {
  public:
    explicit FE_EleIter(const std::vector<FE_Element *> &store) : theStore(store) {}
    virtual ~FE_EleIter();

    virtual void reset() { position = 0; }
    virtual FE_Element *operator()() {
        while (position < theStore.size()) {
            FE_Element *result = theStore[position++];
            if (result != nullptr)
                return result;
        }
        return nullptr;
    }

  private:
    const std::vector<FE_Element *> &theStore;
    std::size_t position = 0;
};

#endif
