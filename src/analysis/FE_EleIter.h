#ifndef FE_EleIter_h
#define FE_EleIter_h

#include <vector>

class FE_Element;

// Walks the FE elements of an AnalysisModel in tag order (the stores are indexed by tag and
// may hold empty entries, which are skipped).
class FE_EleIter {
  public:
    explicit FE_EleIter(const std::vector<FE_Element *> &store) : theStore(store) {}
    virtual ~FE_EleIter() = default;

    virtual void reset() { position = 0; }
    virtual FE_Element *operator()();

  private:
    const std::vector<FE_Element *> &theStore;
    std::size_t position = 0;
};

#endif
