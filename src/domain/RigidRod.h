#ifndef RigidRod_h
#define RigidRod_h

class Domain;

// Rigid rod: the constrained node's translations equal the retained node's (C = I).
// Builds at most one MP_Constraint in the constructor and adds it to the domain; keeps nothing.
class RigidRod {
  public:
    RigidRod(Domain &theDomain, int nodeRetained, int nodeConstrained);
    virtual ~RigidRod();

    // True when the constraint was added to the domain.
    bool wasAdded() const { return added; }

  private:
    bool added;
};

#endif
