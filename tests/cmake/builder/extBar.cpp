// Test extension: an element class supplied whole by a library. The library exports the entry
// function "TVL_extBar", which reads "element extBar tag iNode jNode k" through the argument cursor
// and returns a new element: an axial bar of stiffness k on dof 1 of two single-dof nodes,
//   K = k [1 -1; -1 1],  f = K u.
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Node.h"

namespace {
int (*getInt)(int *, int *) = nullptr;
int (*getDouble)(int *, double *) = nullptr;

class ExtBar : public Element {
  public:
    ExtBar(int tag, int iNode, int jNode, double stiffness)
        : Element(tag, 9001), connected(2), k(stiffness), K(2, 2), P(2) {
        connected(0) = iNode;
        connected(1) = jNode;
        nodes[0] = nodes[1] = nullptr;
    }
    const char *classTypeName() const override { return "ExtBar"; }
    void Print(TVL_Stream &s, int) override { s << "ExtBar " << getTag() << " k " << k << "\n"; }
    void setDomain(Domain *domain) override {
        Element::setDomain(domain);
        for (int i = 0; i < 2; i++)
            nodes[i] = domain != nullptr ? domain->getNode(connected(i)) : nullptr;
    }
    int getNodeCount() const override { return 2; }
    const ID &getNodeTags() override { return connected; }
    Node **getNodes() override { return nodes; }
    int getDofCount() override { return 2; }
    int revertToLastCommit() override { return 0; }
    const Matrix &getTangentStiff() override {
        K(0, 0) = K(1, 1) = k;
        K(0, 1) = K(1, 0) = -k;
        return K;
    }
    const Matrix &getInitialStiff() override { return getTangentStiff(); }
    const Vector &getResistingForce() override {
        double du = nodes[1]->getTrialDisp()(0) - nodes[0]->getTrialDisp()(0);
        P(0) = -k * du;
        P(1) = k * du;
        return P;
    }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

  private:
    ID connected;
    double k;
    Matrix K;
    Vector P;
    Node *nodes[2];
};
}  // namespace

extern "C" {
void setGlobalPointers(void *, void *, void *, int (*gi)(int *, int *), int (*gd)(int *, double *)) {
    getInt = gi;
    getDouble = gd;
}

Element *TVL_extBar() {
    int tags[3];
    double k;
    int three = 3, one = 1;
    if (getInt(&three, tags) != 0 || getDouble(&one, &k) != 0)
        return nullptr;
    return new ExtBar(tags[0], tags[1], tags[2], k);
}
}
