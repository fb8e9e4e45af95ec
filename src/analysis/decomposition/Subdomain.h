#ifndef Subdomain_h
#define Subdomain_h

#include <string>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"

class DomainDecompositionAnalysis;

// A part of a larger model seen from outside as one element on its external nodes. It holds a
// Domain (the model of the part, by reference) whose analysis numbers the external equations
// last and condenses onto them:
//   K_c = K_ee - K_ei K_ii^-1 K_ie,   R_c = R_e - K_ei K_ii^-1 R_i   with R = P - F(u).
// The element's DOFs are every DOF of the external nodes in the order given; the stiffness is
// K_c and the resisting force -R_c in that order. New external displacements u_e move the part
// by Δu_e = u_e - (trial u_e), the interior by the recovery Δu_i = K_ii^-1 (R_i - K_ie Δu_e).
class Subdomain : public Element {
  public:
    Subdomain(int tag, Domain &theSubdomainDomain, const ID &externalNodes);
    ~Subdomain() override;

    const char *classTypeName() const override { return "Subdomain"; }

    // the model of the part
    Domain &getSubdomainDomain() { return theModel; }
    void attachAnalysis(DomainDecompositionAnalysis &theAnalysis);
    DomainDecompositionAnalysis *getAnalysis() const { return theAnalysis; }

    // Where each external DOF (node by node, DOF by DOF) sits among the external equations.
    // False with the message when an external DOF has no equation of its own among them.
    bool mapExternalEquations(std::string &message);
    // Δu_e in the order of the external equations, as last set by applyTargets.
    const Vector &getExternalResponse();
    // Moves the part to the external displacements (element DOF order) at the given time:
    // loads at that time, the interior recovered, one update with exactly the targets on the
    // external DOFs, then tangent and residual formed and condensed. Targets equal to the trial
    // displacements at the time of the last forming, with the interior in equilibrium and no
    // commit since, would move nothing: the condensed forms stand and nothing is redone.
    int applyTargets(const double *targets, double time);
    // The first half of applyTargets: the part moved to the targets, formAgain set when the
    // condensed forms must now be formed again (formCondensed) - false when nothing moved or
    // the numbering failed.
    int moveToTargets(const double *targets, double time, bool &formAgain);
    // Forms and condenses the tangent and residual at the present trial state.
    int formCondensed();
    // Forms and condenses the residual alone, on the tangent condensed at the same state (the
    // loads changed, the displacements did not).
    int formCondensedResidual();
    // K_c and -R_c in element DOF order, as last formed.
    const Matrix &getCondensedTangent();
    const Vector &getCondensedForce();

    int getNodeCount() const override { return externalNodes.Size(); }
    const ID &getNodeTags() override { return externalNodes; }
    Node **getNodes() override { return outerNodes.data(); }
    int getDofCount() override { return numDOF; }
    void setDomain(Domain *theOuterDomain) override;
    bool isSubdomainElement() override { return true; }

    int commitState() override;
    int revertToLastCommit() override;
    int update() override;

    const Matrix &getTangentStiff() override { return getCondensedTangent(); }
    const Matrix &getInitialStiff() override { return getCondensedTangent(); }
    const Vector &getResistingForce() override { return getCondensedForce(); }

    void Print(TVL_Stream &s, int flag = 0) override;
    int sendSelf(int commitTag, Channel &theChannel) override;
    int recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) override;

  private:
    // Maps the external equations when the numbering is new; false with the message written.
    bool ensureMapped();
    // Marks the condensed forms as those of the present trial state and loads (or not).
    void settle(bool done);
    // Whether there are interior equations to condense. Without, the part is its elements on the
    // external nodes, and each request of the tangent or the residual forms it, as each request of
    // an outer model forms its elements' (an element may iterate in forming either, from the state
    // its last forming left): the elements are asked what the elements of an unbroken model are
    // asked, as often and in the same order.
    bool condensing() const;

    Domain &theModel;
    ID externalNodes;
    int numDOF;
    DomainDecompositionAnalysis *theAnalysis = nullptr;
    bool formed = false;      // tangent and residual condensed since the analysis was attached
    bool tangentReady = false;  // the tangent is condensed at the present displacements
    bool mapped = false;      // position holds the equations of the present numbering
    bool settled = false;     // the condensed forms belong to the present trial state and loads
    double settledTime = 0.0; // the time of the loads they were formed at
    int mappedStamp = 0;
    ID position;              // element DOF -> external equation (0-based, after the interior ones)
    std::vector<Node *> innerNodes, outerNodes;
    Vector deltaExternal;     // Δu_e by external equation
    std::vector<double> targetBuffer;  // the outer nodes' displacements as targets
    Matrix tangent;           // element DOF order
    Vector force;
};

#endif
