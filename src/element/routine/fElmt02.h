#ifndef fElmt02_h
#define fElmt02_h

#include "element/routine/fElement.h"

// Plane two-node truss bar computed by the element routine elmt02: axial stiffness E A / L along the
// undeformed direction, lumped mass rho A L / 2 per translation, no history.
class fElmt02 : public fElement {
  public:
    fElmt02(int tag, int Nd1, int Nd2, double A, double E, double rho);
    ~fElmt02() override;

    // The routine checks of fElement and a bar of non-zero length (0, or -1 after the message).
    int checkSetDomain(Domain *theDomain);
};

#endif
