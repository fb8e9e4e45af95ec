#ifndef Load_h
#define Load_h

#include "domain/DomainComponent.h"

// A load that a load pattern owns and applies, scaled by the pattern's factor, at every load
// application. Knows the tag of the pattern it belongs to (-1 until the pattern sets it).
class Load : public DomainComponent {
  public:
    Load(int tag, int classTag);
    ~Load() override;

    virtual void applyLoad(double loadFactor) = 0;
    virtual void setLoadPatternTag(int patternTag);
    virtual int getLoadPatternTag() const;

  private:
    int loadPatternTag;
};

#endif
