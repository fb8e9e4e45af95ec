#ifndef RigidBeam_h
#define RigidBeam_h

class Domain;

// Rigid beam link: u_c = u_r + theta_r x d, theta_c = theta_r, with d the offset from the
// retained to the constrained node.
// Builds at most one MP_Constraint in the constructor and adds it to the domain; keeps nothing.
class RigidBeam {
  public:
    RigidBeam(Domain &theDomain, int nodeRetained, int nodeConstrained);
    virtual ~RigidBeam();

    // True when the constraint was added to the domain.
    bool wasAdded() const { return added; }

  private:
    bool added;
};

#endif
