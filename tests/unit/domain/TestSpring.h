/*
 * A small element whose stiffness and forces can be checked by hand, with public fields that let a
 * test set its behaviour and read back what it was asked to do. The constructor fills K, setDomain
 * turns the node tags into pointers, and only then can getResistingForce read the nodes' trial
 * displacements. Parameters work in two steps: setParameter registers the spring under a code, and
 * updateParameter later gets that code back with the new value.
 */
#ifndef TestSpring_h
#define TestSpring_h

#include <cstdlib>
#include <cstring>
#include <vector>
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementalLoad.h"
#include "domain/Node.h"
#include "domain/Parameter.h"

namespace domaintest {

// Linear spring of stiffness k between the first DOFs of two nodes (or, with more nodes, an
// element of zero stiffness that only has connectivity, for the graph tests):
//   K = k [1 -1; -1 1] on (u1, u2),  P = K u_trial
// `failUpdate` / `failCommit` make update / commitState report failure. Elemental loads
// applied to it are counted. Parameter word "k" (code 1) changes the stiffness.
class TestSpring : public Element {
  public:
    // The matrix and vectors are sized from the constructor arguments, not from members, so their
    // setup does not depend on the order in which members are initialized.
    TestSpring(int tag, const std::vector<int> &nodeTags, int ndfPerNode, double stiffness)
        : Element(tag, 99), connected(static_cast<int>(nodeTags.size())), nodes(nodeTags.size(), nullptr),
          ndf(ndfPerNode), k(stiffness), K(size(nodeTags, ndfPerNode), size(nodeTags, ndfPerNode)),
          P(size(nodeTags, ndfPerNode)), U(size(nodeTags, ndfPerNode)) {
        for (int i = 0; i < connected.Size(); i++) connected(i) = nodeTags[i];
        // The second node's first DOF sits at index ndf. With two nodes of 3 DOFs, K is 6 by 6 and
        // only (0,0), (3,3), (0,3) and (3,0) are set, so the other DOFs carry no stiffness.
        if (connected.Size() == 2) {
            K(0, 0) = K(ndf, ndf) = k;
            K(0, ndf) = K(ndf, 0) = -k;
        }
    }
    TestSpring(int tag, int node1, int node2, double stiffness)
        : TestSpring(tag, {node1, node2}, 1, stiffness) {}

    int getNodeCount() const override { return connected.Size(); }
    const ID &getNodeTags() override { return connected; }
    Node **getNodes() override { return nodes.data(); }
    int getDofCount() override { return connected.Size() * ndf; }

    // Looks the nodes up again on every call; a null domain clears the pointers, so none is left
    // pointing into a model the spring has left.
    void setDomain(Domain *theDomain) override {
        Element::setDomain(theDomain);
        numSetDomain++;
        for (int i = 0; i < connected.Size(); i++)
            nodes[i] = theDomain != nullptr ? theDomain->getNode(connected(i)) : nullptr;
    }
    // The commit is counted and passed to the base class even when failCommit is set; only the
    // returned code changes.
    int commitState() override {
        numCommits++;
        Element::commitState();
        return failCommit ? -1 : 0;
    }
    int revertToLastCommit() override { return 0; }
    int update() override {
        numUpdates++;
        return failUpdate ? -3 : 0;
    }
    const Matrix &getTangentStiff() override { return K; }
    const Matrix &getInitialStiff() override { return K; }
    // Gathers the trial displacements node by node into U, then overwrites P with K times U, the
    // factor 0.0 dropping the old content. The result is a reference to P, so the next call
    // changes what an earlier caller still holds.
    const Vector &getResistingForce() override {
        Vector &u = U;
        for (int i = 0; i < connected.Size(); i++) {
            const Vector &d = nodes[i]->getTrialDisp();
            for (int j = 0; j < ndf; j++) u(i * ndf + j) = d(j);
        }
        P.addMatrixVector(0.0, K, u, 1.0);
        return P;
    }
    // Resets the count only; lastLoadFactor keeps the factor of the latest load.
    void clearLoads() override { numLoadsThisStep = 0; }
    int addLoad(ElementalLoad *, double factor) override {
        numLoadsThisStep++;
        lastLoadFactor = factor;
        return 0;
    }
    void Print(TVL_Stream &s, int) override { s << "TestSpring " << getTag(); }
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }
    // "k" (code 1); (name, materialTag) for the spring's "material": "E" (code 2) and
    // "updateMaterialStage" (code 3, an int).
    int setParameter(const char **argv, int argc, Parameter &param) override {
        if (argc >= 1 && std::strcmp(argv[0], "k") == 0) return param.addTarget(1, this);
        // The second word must equal this spring's materialTag. With materialTag 7, the words "E"
        // "7" register code 2, while a spring with tag 8 falls through to -1 and gets no target.
        if (argc >= 2 && std::atoi(argv[1]) == materialTag) {
            if (std::strcmp(argv[0], "E") == 0) return param.addTarget(2, this);
            if (std::strcmp(argv[0], "updateMaterialStage") == 0) return param.addTarget(3, this);
        }
        return -1;
    }
    int activateParameter(int code) override {
        activeParameter = code;
        return 0;
    }
    int updateParameter(int code, Information &info) override {
        if (code == 2) {
            E = info.theDouble;
            return 0;
        }
        if (code == 3) {
            stage = info.theInt;
            return 0;
        }
        if (code != 1) return -1;
        k = info.theDouble;
        // K holds copies of k, so the four entries must be rewritten along with it, or the forces
        // would still follow the old stiffness. getInitialStiff returns the same K and changes
        // too.
        K(0, 0) = K(ndf, ndf) = k;
        K(0, ndf) = K(ndf, 0) = -k;
        return 0;
    }

    static int size(const std::vector<int> &tags, int ndfPerNode) {
        return static_cast<int>(tags.size()) * ndfPerNode;
    }

    ID connected;
    std::vector<Node *> nodes;
    int ndf;
    double k;
    Matrix K;
    Vector P;
    Vector U;
    int materialTag = -1;
    double E = 0.0;
    int stage = 0;
    int activeParameter = 0;
    bool failUpdate = false;
    bool failCommit = false;
    int numUpdates = 0;
    int numCommits = 0;
    int numSetDomain = 0;
    int numLoadsThisStep = 0;
    double lastLoadFactor = 0.0;
};

}  // namespace domaintest

#endif
