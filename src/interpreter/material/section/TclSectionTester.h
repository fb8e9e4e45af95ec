#ifndef TclSectionTester_h
#define TclSectionTester_h

#include <tcl.h>

#include "interpreter/TclModelBuilder.h"

class Domain;

// Model builder (ndm 1, ndf 1) that drives one section directly: the script defines sections with the
// ordinary model commands, selects one with sectionTest, imposes deformations with strainSection and
// reads resultant and tangent back (stressSection, tangSection) as the interpreter result. The section
// under test is committed every `interval` deformations.
class TclSectionTester : public TclModelBuilder {
  public:
    TclSectionTester(Domain &theDomain, Tcl_Interp *interp, int interval = 1);
    ~TclSectionTester() override;

    int buildModel() override { return 0; }

  private:
    Tcl_Interp *theInterp;
};

#endif
