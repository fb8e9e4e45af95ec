#ifndef DomainComponent_h
#define DomainComponent_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

class Domain;
class Renderer;

// Base of every model component the Domain stores (nodes, elements, loads, constraints, load
// patterns, regions): a tagged, movable object that knows the Domain that owns it.
class DomainComponent : public TaggedObject, public MovableObject {
  public:
    ~DomainComponent() override;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    virtual void setDomain(Domain *theDomain);
    virtual Domain *getOwningDomain() const;
    virtual int drawSelf(Renderer &theRenderer, int displayMode, float fact);

    // Short form of getOwningDomain.
    Domain *getDomain() const { return getOwningDomain(); }

  protected:
    DomainComponent(int tag, int classTag);

  private:
    Domain *theDomain;
};

#endif
