#ifndef CorotCrdTransf2d_h
#define CorotCrdTransf2d_h

#include "core/Vector.h"
#include "element/crdtransf/CrdTransf.h"

class Matrix;

// Corotational plane frame transformation: large displacements and rotations, small deformations.
// The deformed chord (dx, dy) = (L + ul3 - ul0, ul4 - ul1) in the undeformed local axes has length Ln
// and rotation beta = atan2(dy, dx) in (-pi, pi]; the basic deformations are
//   ub = (Ln - L, ul2 - beta, ul5 - beta).
// Rigid joint offsets o are arms that turn with their nodes: an element end sits at X + o + u + (R(r) - I) o.
// Forces pl = Tbl^T pb with the chord-aligned Tbl; the tangent adds the geometric stiffness
//   (N/Ln) z z^T - ((MI + MJ)/Ln^2)(r z^T + z r^T),  z = (-sA, cA, 0, sA, -cA, 0), r = (-cA, -sA, 0, cA, sA, 0).
class CorotCrdTransf2d : public CrdTransf {
  public:
    CorotCrdTransf2d(int tag, const Vector &rigJntOffsetI, const Vector &rigJntOffsetJ);
    CorotCrdTransf2d();
    ~CorotCrdTransf2d() override;

    void Print(TVL_Stream &s, int flag = 0) override;
    CrdTransf *getCopy2d() override;
    int getDimension() const override { return 2; }
    int initialize(Node *nodeIPointer, Node *nodeJPointer) override;
    int update() override;
    double getUndeformedLength() override;
    double getCurrentLength() override;
    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;

    const Vector &getBasicTrialDisp() override;
    const Vector &getBasicIncrDisp() override;
    const Vector &getBasicIncrDeltaDisp() override;
    const Vector &getBasicTrialVel() override;
    const Vector &getBasicTrialAccel() override;

    // shape sensitivity: derivatives with respect to the nodal coordinate the nodes report
    const Vector &getBasicDisplGradient(int gradNumber) override;
    const Vector &getGlobalResistingForceShapeGradient(const Vector &pb, const Vector &p0, int gradNumber) override;
    const Vector &getBasicTrialDispShapeSensitivity() override;
    bool hasShapeSensitivity() override;
    // without rigid joint offsets
    bool differentiatesNodeCoordinates() override { return !hasJointOffsets; }
    double getLengthGradient() override;
    double getInverseLengthGradient() override;

    const Vector &getGlobalResistingForce(const Vector &basicForce, const Vector &p0) override;
    const Matrix &getGlobalStiffMatrix(const Matrix &basicStiff, const Vector &basicForce) override;
    const Matrix &getInitialGlobalStiffMatrix(const Matrix &basicStiff) override;

    const Vector &getPointGlobalCoordFromLocal(const Vector &localCoords) override;
    const Vector &getPointGlobalDisplFromBasic(double xi, const Vector &basicDisps) override;

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  protected:
    int defaultGradientSize(bool global) const override { return global ? 6 : 3; }

  private:
    void resetTurnedOffsets();
    int compElemtLengthAndOrien();
    int compElemtLengthAndOrientWRTLocalSystem(const double ul[6]);
    void computeBasicDisp(const double ul[6]);
    // the end displacements in the undeformed local axes; the trial state turns the arms (turnedOffset*)
    void localDisplacements(const Vector &dI, const Vector &dJ, bool trialState, double ul[6]);
    void fillBasicToLocal(double T[3][6]) const;
    // kl += geometric stiffness of the basic forces pb
    void addLocalGeometricStiff(const Vector &pb, Matrix &kl) const;
    // kg = Toff^T Tlg^T kl Tlg Toff, Toff with the arms oI, oJ
    void localToGlobal(const Matrix &kl, const double oI[2], const double oJ[2], Matrix &kg) const;
    // coordinate derivatives: dX, dY of the undeformed chord (node J minus node I) for the active coordinate
    bool chordDerivative(double &dX, double &dY);

    Node *endNodeI;
    Node *endNodeJ;
    Vector jointOffsetI;
    Vector jointOffsetJ;
    double cosAlpha, sinAlpha;
    double cosChordRotation, sinChordRotation;
    double length;
    double currentLength;
    double chordDx, chordDy;
    double chordDvx, chordDvy;
    double chordDax, chordDay;
    Vector basicDisp;
    Vector basicDispCommit;
    Vector basicDispPrev;
    double *initialDispI;
    double *initialDispJ;
    bool initialDispRead;
    bool hasJointOffsets;
    // the arms turned by the nodes' rotations at the last update (the offsets before it)
    double turnedOffsetI[2], turnedOffsetJ[2];
};

#endif
