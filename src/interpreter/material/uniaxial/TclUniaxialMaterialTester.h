#ifndef TclUniaxialMaterialTester_h
#define TclUniaxialMaterialTester_h

#include <tcl.h>

#include "interpreter/TclModelBuilder.h"

class Domain;

// Model builder (ndm 1, ndf 1) that drives one uniaxial material directly: the script defines
// materials with the ordinary model commands, selects one with uniaxialTest, imposes strains with
// strainUniaxialTest and reads stress and tangent back as the interpreter result. The material
// under test is committed every `interval` strains.
class TclUniaxialMaterialTester : public TclModelBuilder {
  public:
    TclUniaxialMaterialTester(Domain &theDomain, Tcl_Interp *interp, int interval = 1);
    ~TclUniaxialMaterialTester() override;

    int buildModel() override { return 0; }

  private:
    Tcl_Interp *theInterp;
};

#endif
