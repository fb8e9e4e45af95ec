#ifndef CrdTransf_h
#define CrdTransf_h

#include "core/MovableObject.h"
#include "core/TaggedObject.h"

class Vector;
class Matrix;
class Node;
class TVL_Stream;

// Coordinate transformation of a two-node frame element: maps the end nodes' global response to the
// element's basic deformations (3 in the plane, 6 in space) and the basic forces and basic stiffness
// back to global end forces and global stiffness.
//   ub = T ug,   pg = T^T pb (+ member-load reactions p0 in local axes),   Kg = T^T kb T (+ geometric terms)
// Results returned by reference are work objects shared by every instance of the concrete class: a
// result stays valid until the same operation is called again on any instance of that class.
class CrdTransf : public TaggedObject, public MovableObject {
  public:
    CrdTransf(int tag, int classTag);
    explicit CrdTransf(int classTag);
    ~CrdTransf() override;

    void Print(TVL_Stream &s, int flag = 0) override = 0;
    virtual CrdTransf *getCopy2d();
    virtual CrdTransf *getCopy3d();
    // 2 for a transformation in the plane, 3 in space: a frame element takes only its own kind.
    virtual int getDimension() const = 0;
    virtual int getLocalAxes(Vector &xAxis, Vector &yAxis, Vector &zAxis);
    virtual int initialize(Node *nodeIPointer, Node *nodeJPointer) = 0;
    virtual int update() = 0;
    virtual double getUndeformedLength() = 0;
    virtual double getCurrentLength() = 0;
    virtual int commitState() = 0;
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart() = 0;

    virtual const Vector &getBasicTrialDisp() = 0;
    virtual const Vector &getBasicIncrDisp() = 0;
    virtual const Vector &getBasicIncrDeltaDisp() = 0;
    virtual const Vector &getBasicTrialVel() = 0;
    virtual const Vector &getBasicTrialAccel() = 0;

    // gradients for the sensitivity module
    virtual const Vector &getBasicDisplSensitivity(int gradNumber, int flag);
    virtual const Vector &getBasicDisplGradient(int gradNumber);
    virtual const Vector &getGlobalResistingForceSensitivity(const Vector &pb, const Vector &p0);
    virtual const Vector &getGlobalResistingForceShapeGradient(const Vector &pb, const Vector &p0, int gradNumber);
    virtual const Vector &getBasicTrialDispShapeSensitivity();
    virtual bool hasShapeSensitivity();
    // Whether the shape derivatives above are formed, so that an element can differentiate by a
    // coordinate of its end nodes; false unless the class forms them.
    virtual bool differentiatesNodeCoordinates() { return false; }
    virtual double getLengthGradient();
    virtual double getInverseLengthGradient();

    virtual const Vector &getGlobalResistingForce(const Vector &basicForce, const Vector &p0) = 0;
    virtual const Matrix &getGlobalStiffMatrix(const Matrix &basicStiff, const Vector &basicForce) = 0;
    virtual const Matrix &getInitialGlobalStiffMatrix(const Matrix &basicStiff) = 0;

    virtual const Vector &getPointGlobalCoordFromLocal(const Vector &localCoords) = 0;
    virtual const Vector &getPointGlobalDisplFromBasic(double xi, const Vector &basicDisps) = 0;

  protected:
    // Zero vector of the caller's layout (3 entries in the plane, 6 or 12 in space) for the
    // gradient defaults; sized by the concrete class's dimension.
    virtual int defaultGradientSize(bool global) const;
};

// Process-wide registry of the transformations that geomTransf defines (the prototypes).
bool addCrdTransf(CrdTransf &theTransf);
CrdTransf *getCrdTransf(int tag);
// The same without the message when there is none.
CrdTransf *findCrdTransf(int tag);
void clearAllCrdTransf();

#endif
