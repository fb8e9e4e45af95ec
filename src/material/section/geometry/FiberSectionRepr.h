#ifndef FiberSectionRepr_h
#define FiberSectionRepr_h

#include <vector>

#include "material/section/geometry/SectionRepres.h"

class Patch;
class ReinfLayer;
class Fiber;

// The patches, layers and single fibers that a fiber-section body lays out. Owns copies of the
// patches and layers; takes over the fibers given one by one (the section builder hands them on).
class FiberSectionRepr : public SectionRepres {
  public:
    FiberSectionRepr(int sectionID, int maxNumPatches, int maxNumReinfLayers);
    ~FiberSectionRepr() override;

    int getType() const override { return 1; }
    void Print(TVL_Stream &s, int flag = 0) override;

    int addPatch(const Patch &patch);          // 0 ok
    int addReinfLayer(const ReinfLayer &layer);  // 0 ok
    int addFiber(Fiber *fiber);                // 0 ok; the representation owns it until released
    int addHFiber(Fiber *fiber);

    int getNumPatches() const { return static_cast<int>(patches.size()); }
    Patch *const *getPatches() const { return patches.data(); }
    int getNumReinfLayers() const { return static_cast<int>(layers.size()); }
    ReinfLayer *const *getReinfLayers() const { return layers.data(); }
    int getNumFibers() const { return static_cast<int>(fibers.size()); }
    Fiber *const *getFibers() const { return fibers.data(); }
    int getNumHFibers() const { return static_cast<int>(hFibers.size()); }
    Fiber *const *getHFibers() const { return hFibers.data(); }

  private:
    int maxNumPatches, maxNumReinfLayers;
    std::vector<Patch *> patches;
    std::vector<ReinfLayer *> layers;
    std::vector<Fiber *> fibers;
    std::vector<Fiber *> hFibers;
};

#endif
