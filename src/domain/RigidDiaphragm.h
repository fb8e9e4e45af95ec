#ifndef RigidDiaphragm_h
#define RigidDiaphragm_h

class Domain;
class ID;

// Rigid floor perpendicular to axis perpDirn (0 x, 1 y, 2 z): every constrained node in the plane
// of the retained node follows its in-plane translations and the rotation about perpDirn,
//   e.g. perpDirn 2:  ux_c = ux_r - dY rz_r,  uy_c = uy_r + dX rz_r,  rz_c = rz_r
// One MP_Constraint per accepted node is added in the constructor; nothing is kept.
class RigidDiaphragm {
  public:
    RigidDiaphragm(Domain &theDomain, int nodeR, ID &nodeC, int perpDirnToPlaneConstrained);
    virtual ~RigidDiaphragm();

    // Number of constraints added to the domain.
    int getNumAdded() const { return numAdded; }

  private:
    int numAdded;
};

#endif
