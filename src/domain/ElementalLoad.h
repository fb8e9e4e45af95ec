#ifndef ElementalLoad_h
#define ElementalLoad_h

#include "domain/Load.h"

class Element;
class Vector;

// Base of the loads an element applies itself: the load hands itself and the factor to its
// element, which reads the type code and values through getData.
// Type codes: 3 Beam2dUniformLoad, 4 Beam2dPointLoad, 5 Beam3dUniformLoad, 6 Beam3dPointLoad,
// 7 BrickSelfWeight, 8 Beam2dTempLoad, 9 SurfaceLoader, 10 SelfWeight.
class ElementalLoad : public Load {
  public:
    ElementalLoad(int tag, int classTag, int eleTag);
    explicit ElementalLoad(int classTag);
    ~ElementalLoad() override;

    void setDomain(Domain *theDomain) override;
    void applyLoad(double loadFactor) override;

    virtual const Vector &getData(int &type) = 0;
    virtual const Vector &getSensitivityData(int gradNumber);
    virtual int getElementTag() const;
    // A load value as the parameter: its derivative reaches the response only through an element
    // that differentiates the loads it takes.
    void auditSensitivity(SensitivityAudit &audit) override;

  protected:
    int eleTag;

  private:
    Element *theElement;
};

#endif
