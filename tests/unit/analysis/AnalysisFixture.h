#ifndef AnalysisFixture_h
#define AnalysisFixture_h

// A small 1-D model for driving the analysis framework: nodes on a line with one DOF each, joined
// by springs that are linear or elastic-perfectly-plastic, with point masses and a linear load
// pattern. The springs are written here so the tests depend on no element library.

#include <cmath>
#include <memory>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/MP_Constraint.h"
#include "domain/NodalLoad.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/pattern/LinearSeries.h"
#include "domain/pattern/LoadPattern.h"

namespace analysistest {

// Two-node axial spring along x, one DOF per node: force N = k (u2 - u1) up to |N| <= fy
// (elastic-perfectly-plastic, plastic deformation moving only at commit); fy <= 0 means linear.
class TestSpring : public Element {
  public:
    TestSpring(int tag, int nd1, int nd2, double k, double fy = 0.0, double m = 0.0)
        : Element(tag, 9001), connected(2), k(k), fy(fy), mass(m), K(2, 2), M(2, 2), P(2) {
        connected(0) = nd1;
        connected(1) = nd2;
        theNodes[0] = theNodes[1] = nullptr;
    }
    void setDomain(Domain *theDomain) override {
        DomainComponent::setDomain(theDomain);
        if (theDomain == nullptr)
            return;
        theNodes[0] = theDomain->getNode(connected(0));
        theNodes[1] = theDomain->getNode(connected(1));
    }
    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connected; }
    Node **getNodes() override { return theNodes; }
    int getDofCount() override { return 2; }

    double trialDeformation() const { return theNodes[1]->getTrialDisp()(0) - theNodes[0]->getTrialDisp()(0); }
    // Trial force and tangent from the committed plastic deformation.
    void state(double &N, double &kt) const {
        double e = trialDeformation() - epCommitted;
        N = k * e;
        kt = k;
        if (fy > 0.0 && std::fabs(N) > fy) {
            N = N > 0 ? fy : -fy;
            kt = 0.0;
        }
    }
    int commitState() override {
        double N, kt;
        state(N, kt);
        if (fy > 0.0 && kt == 0.0)
            epCommitted = trialDeformation() - N / k;
        return Element::commitState();
    }
    int revertToLastCommit() override { return 0; }
    int revertToStart() override {
        epCommitted = 0.0;
        return 0;
    }
    const Matrix &getTangentStiff() override {
        double N, kt;
        state(N, kt);
        fill(K, kt);
        return K;
    }
    const Matrix &getInitialStiff() override {
        fill(K, k);
        return K;
    }
    const Matrix &getMass() override {
        M.Zero();
        M(0, 0) = M(1, 1) = 0.5 * mass;
        return M;
    }
    const Vector &getResistingForce() override {
        double N, kt;
        state(N, kt);
        P(0) = -N;
        P(1) = N;
        return P;
    }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    static void fill(Matrix &A, double kk) {
        A(0, 0) = A(1, 1) = kk;
        A(0, 1) = A(1, 0) = -kk;
    }
    ID connected;
    Node *theNodes[2];
    double k, fy, mass;
    double epCommitted = 0.0;
    Matrix K, M;
    Vector P;
};

// Builders of small models in a Domain of their own.
struct Model1D {
    std::unique_ptr<Domain> domain{new Domain()};
    LoadPattern *pattern = nullptr;

    void node(int tag, double x, double mass = 0.0) {
        Node *n = new Node(tag, 1, x);
        if (mass != 0.0) {
            Matrix m(1, 1);
            m(0, 0) = mass;
            n->setMass(m);
        }
        domain->addNode(n);
    }
    void spring(int tag, int i, int j, double k, double fy = 0.0) {
        domain->addElement(new TestSpring(tag, i, j, k, fy));
    }
    void fix(int nodeTag, double value = 0.0) { domain->addSP_Constraint(new SP_Constraint(nodeTag, 0, value, true)); }
    // u(constrained) = c u(retained)
    void tie(int retained, int constrained, double c = 1.0) {
        Matrix C(1, 1);
        C(0, 0) = c;
        ID dofs(1);
        dofs(0) = 0;
        domain->addMP_Constraint(new MP_Constraint(retained, constrained, C, dofs, dofs));
    }
    void load(int nodeTag, double P) {
        if (pattern == nullptr) {
            pattern = new LoadPattern(1);
            pattern->setTimeSeries(new LinearSeries(0, 1.0));
            domain->addLoadPattern(pattern);
        }
        Vector v(1);
        v(0) = P;
        static int loadTag = 0;
        domain->addNodalLoad(new NodalLoad(++loadTag, nodeTag, v), 1);
    }
    double u(int nodeTag) { return domain->getNode(nodeTag)->getDisp()(0); }
    double trial(int nodeTag) { return domain->getNode(nodeTag)->getTrialDisp()(0); }
};

}  // namespace analysistest

#endif
