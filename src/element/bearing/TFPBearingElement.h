#ifndef TFPBearingElement_h
#define TFPBearingElement_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "element/bearing/TripleFrictionPendulum.h"

class Node;

// The frame of the zero-length triple friction pendulum bearings: no transformation, the element DOF
// are the nodes' own. The horizontal force and tangent come from the four-surface state
// determination; a vertical spring kv carries compression (dz = u_i - u_j >= 0) only. The spatial
// form uses x, y, z = DOF 0, 1, 2 of each node; the planar form x, z = DOF 0, 1.
class TFPBearingElement : public Element {
  public:
    TFPBearingElement(int tag, int classTag, int Nd1, int Nd2, const double R[4], const double dOut[4],
                      const double dIn[4], const double mu[4], const double h[4], double H0, double a, double kv,
                      double K, bool planar);
    ~TFPBearingElement() override;

    // The checks of setDomain without changing the element: both nodes exist with the same accepted
    // DOF count. 0, or -1 after the message.
    int checkSetDomain(Domain *theDomain);

    // Sub-steps of the latest update (0 when the step needed none).
    int getSubStepCount() const { return pendulum.getSubStepCount(); }

    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connectedExternalNodes; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theDomain) override;

    int commitState() override;
    int revertToLastCommit() override;
    int revertToStart() override;
    int update() override;

    const Matrix &getTangentStiff() override;
    const Matrix &getInitialStiff() override;
    const Vector &getResistingForce() override;

    int addLoad(ElementalLoad *, double) override { return 0; }

    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;
    void Print(TVL_Stream &s, int flag = 0) override;

    Response *setResponse(const char **argv, int argc, TVL_Stream &output) override;
    int getResponse(int responseID, Information &eleInfo) override;

  protected:
    // The name in messages and Print, and the response words of the surface displacements.
    virtual const char *formName() const = 0;
    virtual bool isSurfaceDispWord(const char *w) const = 0;
    virtual bool isPlasticDispWord(const char *w) const = 0;

  private:
    bool acceptsDofCount(int ndf) const;

    ID connectedExternalNodes;
    Node *theNodes[2];
    int numDOF;
    bool planar;
    TripleFrictionPendulum pendulum;
    Matrix *theMatrix;
    Vector *theVector;
    Vector surfaceVector;
};

#endif
