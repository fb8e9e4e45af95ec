#ifndef Element_h
#define Element_h

#include "domain/DomainComponent.h"

class Vector;
class Matrix;
class ID;
class Node;
class ElementalLoad;
class Information;
class Response;
class FE_Element;
class TVL_Stream;

// Base class of every finite element. Supplies Rayleigh damping built from the element's own
// matrices,
//   C = alphaM M + betaK K + betaK0 K0 + betaKc Kc      (Kc: tangent at the last commit)
// the inertia-including resisting force P + M a + C v, the "force" and "dampingForce"
// responses and the transfer of element forces into nodal reactions.
//
// The defaults work in process-wide pools, one square matrix and two vectors per distinct
// element DOF count. A pool object returned by a default is shared by every element of that
// DOF count and is overwritten by the next call: use it before asking the next element, and
// never return a pool object from an element's own getTangentStiff / getResistingForce.
class Element : public DomainComponent {
  public:
    Element(int tag, int classTag);
    ~Element() override;

    // connectivity
    virtual int getNodeCount() const = 0;
    virtual const ID &getNodeTags() = 0;
    virtual Node **getNodes() = 0;
    virtual int getDofCount() = 0;
    // The checks the element command makes before the element joins a Domain (its nodes' dof
    // counts and dimensions, its geometry); a Domain that rebuilds a model from a record makes
    // them too. 0 when the element can join, else -1 with a message.
    virtual int checkSetDomain(Domain *theDomain) { return 0; }
    // True when the element works through another element of its Domain (a copy repeating its
    // source): the other element cannot leave the Domain while this one is there.
    virtual bool dependsOn(const Element &other) const { return false; }

    // state
    virtual int commitState();
    // False for an element whose own commitState does nothing (it says so of itself: springs of
    // materials that keep no committed state) and that keeps no committed stiffness: the domain's
    // commit leaves it out.
    bool commitsState() const { return ownStateCommitted || Kc != nullptr; }
    // Kc = the current tangent, for an element whose committed state was set from a record.
    void refreshCommittedStiffness();
    virtual int revertToLastCommit() = 0;
    virtual int revertToStart();
    virtual int update();
    virtual bool isSubdomainElement();

    // matrices
    virtual const Matrix &getTangentStiff() = 0;
    virtual const Matrix &getInitialStiff() = 0;
    virtual const Matrix &getDampMatrix();
    virtual const Matrix &getMass();
    // The tangent of a transient scheme, cK K + cC C + cM M with each term only for a factor that is
    // not 0, in one pass: an element that forms it writes ((0 + cK K) + cC C) + cM M entry by entry
    // into T (DOF count square) from the matrices getTangentStiff, getDampMatrix and getMass would
    // give, and returns true. The default forms nothing and returns false: the three are asked for.
    virtual bool formTransientTangent(double cK, double cC, double cM, Matrix &T) { return false; }

    // loads
    virtual void clearLoads();
    // False for an element whose clearLoads does nothing (its class keeps no element loads): the
    // domain's load pass leaves it out.
    bool keepsLoads() const { return loadsKept; }
    virtual int addLoad(ElementalLoad *theLoad, double loadFactor);
    // The loads the element holds now are those its present state was determined with: a received
    // state, whose loads are applied again after it. An element that takes up new loads in its next
    // forces leaves these as they are.
    virtual void acceptHeldLoads() {}
    virtual int addInertiaLoadToUnbalance(const Vector &accel);
    virtual int setRayleighDampingFactors(double alphaM, double betaK, double betaK0, double betaKc);

    // forces
    virtual const Vector &getResistingForce() = 0;
    virtual const Vector &getResistingForceIncInertia();

    // responses
    virtual Response *setResponse(const char **argv, int argc, TVL_Stream &output);
    virtual int getResponse(int responseID, Information &eleInformation);

    // sensitivities
    virtual int getResponseGradient(int responseID, int gradIndex, Information &eleInformation);
    virtual int addInertiaLoadGradient(const Vector &accel, bool somethingRandomInMotions);
    virtual const Vector &getResistingForceSensitivity(int gradIndex);
    virtual const Matrix &getInitialStiffGradient(int gradIndex);
    virtual const Matrix &getDampGradient(int gradIndex);
    virtual const Matrix &getMassGradient(int gradIndex);
    virtual int commitGradient(int gradIndex, int numGrads);
    // The derivative of the resisting force at the current state by the active parameter of
    // gradient gradIndex, dP/dθ = ∂P/∂θ|u + K_T du/dθ, the nodes holding their displacement
    // derivatives; the part that follows the velocities is left out. dP takes the element's DOF count.
    void getResistingForceTotalSensitivity(int gradIndex, Vector &dP);
    // Whether the force and matrix derivatives include the motion of the element's nodes (a node
    // coordinate as the parameter), and the element loads it takes (a load value as the
    // parameter); false unless the class differentiates its geometry or its loads.
    virtual bool differentiatesNodeCoordinates() { return false; }
    virtual bool differentiatesElementLoads() { return false; }
    // Whether addInertiaLoadGradient carries the derivative of the support-motion inertia loads of
    // the element's own mass (a ground-motion pulse, or a mass of its own, as the parameter).
    virtual bool differentiatesInertiaLoads() { return false; }
    // Whether some load pattern of the element's domain moves the supports: a derivative of the
    // element's own mass then reaches the response through its support-motion inertia load too.
    bool supportsMove() const;
    // Whether the element applies stiffness-proportional Rayleigh damping, whose derivative (that of
    // the tangent) no element forms; an element that applies Rayleigh damping only when asked says
    // whether it was.
    virtual bool stiffnessDamped() const { return betaK != 0.0 || betaK0 != 0.0 || betaKc != 0.0; }
    // Whether the element has a mass matrix with an entry that is not 0.
    bool hasMass();
    // Whether a load pattern of the element's domain holds an element load of this type code
    // (see ElementalLoad) for the element.
    bool takesElementLoad(int type) const;

    virtual int addForceToNodalReactions(int flag);

    // C v with v the nodes' trial velocities (a pool vector).
    const Vector &getDampingForces();

    // Link to the analysis side for subdomain elements (none in this program).
    void setFE_Element(FE_Element *theFE_Ele) { theFE_Element = theFE_Ele; }

    double getAlphaM() const { return alphaM; }
    double getBetaK() const { return betaK; }
    double getBetaK0() const { return betaK0; }
    double getBetaKc() const { return betaKc; }

  protected:
    // The pool entry of this element's DOF count, entered on first use.
    Matrix &poolMatrix();
    Vector &poolVector1();
    Vector &poolVector2();
    // Fill v with the nodes' trial velocities (or accelerations), node after node.
    void gatherNodeVelocities(Vector &v);
    void gatherNodeAccelerations(Vector &v);
    // C built into the pool matrix; with betaK = 0 and an element that keeps its damping, the
    // element's own alphaM M + betaK0 K0 (+ betaKc Kc in the pool matrix).
    const Matrix &formRayleighDamping();
    // An element whose mass and initial stiffness stay fixed once it is set up returns true: its
    // alphaM M + betaK0 K0 is then formed once and kept. It calls dampingMatricesChanged() whenever
    // either matrix may have changed (set-up, a parameter update).
    virtual bool keepsFixedDamping() const { return false; }
    void dampingMatricesChanged() { fixedDampingReady = false; }
    // The Rayleigh factors of a record. The committed-stiffness copy is not taken here: the
    // element has no nodes yet; it is taken once the element is attached and updated.
    void setDampingFactorsFromRecord(double alphaM, double betaK, double betaK0, double betaKc);
    // The four factors kept at data(from) ... data(from + 3), each finite (as the rayleigh command
    // reads them), or none taken and the refusal named for the class and tag.
    bool takeDampingFactorsFromRecord(const Vector &data, int from, const char *className, int tag);
    // For a class whose clearLoads is empty and that no class derives from.
    void keepNoLoads() { loadsKept = false; }
    // The committed stiffness Kc is the tangent at the last commit, formed again at every commit by
    // default. An element that can tell that its tangent cannot have changed since Kc was formed
    // (its tangent depends only on inputs it can compare: the geometry and the point materials'
    // tangents, to the bit) returns true here, and Kc is then kept. Each call also notes the inputs
    // of now, which the Kc formed right after it (when the answer is false) is formed from; an
    // element whose tangent formation changes its own state must keep the default (false).
    virtual bool tangentUnchangedSinceCommittedStiffness() { return false; }
    // Whether the element's own part of commitState (beyond the committed stiffness of the base
    // class) does anything; true unless the element settles otherwise.
    void noteOwnCommittedState(bool kept) { ownStateCommitted = kept; }

    double alphaM, betaK, betaK0, betaKc;
    Matrix *Kc;  // committed stiffness, present while betaKc != 0

  private:
    void enterPools();
    const Matrix &fixedDamping();
    void formCommittedStiffness(bool onlyWhenChanged);

    int index;  // pool position, -1 until entered
    FE_Element *theFE_Element;
    Matrix *fixedC;  // alphaM M + betaK0 K0 of an element that keeps its damping
    bool fixedDampingReady;
    bool loadsKept = true;
    bool ownStateCommitted = true;

    static Matrix **theMatrices;
    static Vector **theVectors1;
    static Vector **theVectors2;
    static int numMatrices;
};

#endif
