#ifndef FE_Element_h
#define FE_Element_h

#include "core/TaggedObject.h"
#include "core/ID.h"
#include "core/Vector.h"
#include "domain/Element.h"

class Node;
class Matrix;
class Integrator;
class AnalysisModel;
class TVL_Stream;

// The analysis-side image of one Element: its equation numbers and its contribution to the
// tangent and residual in the global numbering, formed on behalf of an integrator.
// Tangents and residuals of up to 64 DOF are shared per size among all FE elements: a returned
// reference is valid until the next call of the same kind on any FE element of that size.
class FE_Element : public TaggedObject {
  public:
    FE_Element(int tag, Element *theElement);
    FE_Element(int tag, int numDOF_Group, int numDOF);
    ~FE_Element() override;

    void Print(TVL_Stream &s, int flag = 0) override;

    virtual const ID &getDOFtags() const;
    virtual const ID &getID() const;
    virtual int setID();

    virtual const Matrix &getTangent(Integrator *theIntegrator);
    virtual const Vector &getResidual(Integrator *theIntegrator);

    virtual void zeroTangent();
    // The tangent = ((0 + cK K) + cC C) + cM M (each term only for a factor that is not 0) in one
    // pass of an element image's element, when the element forms it (Element::formTransientTangent):
    // the tangent zeroTangent, addKToTang(cK), addCToTang(cC) and addMToTang(cM) give, to the bit.
    // False, and nothing done, otherwise.
    bool formTransientTangent(double cK, double cC, double cM) {
        return elementImage && myEle->formTransientTangent(cK, cC, cM, *theTangent);
    }
    virtual void addKToTang(double fact = 1.0);
    virtual void addKiToTang(double fact = 1.0);
    virtual void addCToTang(double fact = 1.0);
    virtual void addMToTang(double fact = 1.0);

    virtual void zeroResidual();
    virtual void addRtoResidual(double fact = 1.0);
    virtual void addRIncInertiaToResidual(double fact = 1.0);
    // residual = -(resisting force including inertia): zeroResidual then addRIncInertiaToResidual(1.0)
    // in one pass, to the bit (the transient integrators' residual, formed once per element and step).
    void formResidualIncInertia();
    // getResidual(theIntegrator) for an element image (below) and an integrator whose element
    // residual is formResidualIncInertia: the same residual, and the integrator recorded.
    const Vector &formResidualIncInertia(Integrator *theNewIntegrator) {
        theIntegrator = theNewIntegrator;
        const Vector &force = myEle->getResistingForceIncInertia();
        Vector &residual = *theResidual;
        if (residual.Size() == 2 && force.Size() == 2) {  // two nodes of one DOF: no loop set-up
            residual(0) = 0.0 + -1.0 * force(0);
            residual(1) = 0.0 + -1.0 * force(1);
        } else {
            subtractForceAnySize(force);
        }
        return residual;
    }

    virtual const Vector &getTangForce(const Vector &x, double fact = 1.0);
    virtual const Vector &getKForce(const Vector &x, double fact = 1.0);
    virtual const Vector &getKiForce(const Vector &x, double fact = 1.0);
    virtual const Vector &getDForce(const Vector &x, double fact = 1.0);
    virtual const Vector &getMForce(const Vector &x, double fact = 1.0);
    virtual void addM_Force(const Vector &accel, double fact = 1.0);
    virtual void addD_Force(const Vector &vel, double fact = 1.0);

    virtual int updateElement();
    virtual Integrator *getLastIntegrator();
    virtual const Vector &getLastResponse();

    virtual int addResistingForceSensitivity(int gradNumber, double fact = 1.0);
    virtual void addM_ForceSensitivity(int gradNumber, const Vector &accel, double fact = 1.0);
    virtual void addD_ForceSensitivity(int gradNumber, const Vector &vel, double fact = 1.0);
    virtual int commitSensitivity(int gradNumber, int numGrads);

    void setAnalysisModel(AnalysisModel &theModel);
    void addLocalM_Force(const Vector &accel, double fact = 1.0);
    void addLocalD_Force(const Vector &vel, double fact = 1.0);
    void addLocalD_ForceSensitivity(int gradNumber, const Vector &vel, double fact = 1.0);
    void addLocalM_ForceSensitivity(int gradNumber, const Vector &accel, double fact = 1.0);

    Element *getElement() const { return myEle; }

    // An element image is an FE element of this very class (no subclass replaces any of its
    // operations) with an element: the analysis passes over the model then reach its residual
    // and ID without a virtual call. Settled by setAnalysisModel, when it joins the model.
    bool isElementImage() const { return elementImage; }
    // An element image of two DOF (two equation numbers, a residual of two entries), settled with
    // the class: its residual pass takes the two entries as numbers.
    bool isTwoEntryImage() const { return twoEntryImage; }
    // formResidualIncInertia(theNewIntegrator) of a two-entry image (whose residual has the two
    // entries), with its two entries.
    void formTwoEntryResidualIncInertia(Integrator *theNewIntegrator, double &r0, double &r1) {
        theIntegrator = theNewIntegrator;
        const Vector &force = myEle->getResistingForceIncInertia();
        Vector &residual = *theResidual;
        if (force.Size() == 2) {
            r0 = 0.0 + -1.0 * force(0);
            r1 = 0.0 + -1.0 * force(1);
            residual(0) = r0;
            residual(1) = r1;
        } else {
            subtractForceAnySize(force);
            r0 = residual(0);
            r1 = residual(1);
        }
    }
    const ID &elementImageID() const { return myID; }
    int getNumDOF() const { return numDOF; }

  protected:
    AnalysisModel *getAnalysisModel() const { return theModel; }
    // The full tangent as last formed, without recording an integrator.
    const Matrix &getFullTangent() const { return *theTangent; }
    // Gathers x at the equation numbers into the residual-sized work vector (0.0 at negative ones).
    void gatherGlobal(const Vector &x, Vector &local) const;
    // The constraint elements' ID entries offset .. offset+n-1: the equation numbers of the n DOFs
    // dofs of node in its DOF group, -1 (and result -3 or -4, with a warning headed by owner) for
    // a DOF the node or its group does not have.
    static void mapNodeDOFs(const char *owner, Node &node, const ID &dofs, ID &myID, int offset, int &result);

    ID myDOF_Groups;
    ID myID;

  private:
    void takeWorkObjects();
    // residual = 0.0 - force entry by entry for any size (zero past the force's end)
    void subtractForceAnySize(const Vector &force);
    // residual -= fact force (fact not 0).
    void subtractFromResidual(const Vector &force, double fact);
    // fact M x_e into the zeroed residual, M one of the element's matrices and x_e the element's
    // share of the global vector x; who names the query in the no-element warning.
    const Vector &matrixForce(const char *who, const Matrix &(Element::*matrix)(), const Vector &x,
                              double fact);
    // The same added to the residual.
    void addMatrixForce(const char *who, const Matrix &(Element::*matrix)(), const Vector &x, double fact);

    int numDOF;
    AnalysisModel *theModel = nullptr;
    Element *myEle = nullptr;
    Vector *theResidual = nullptr;
    Matrix *theTangent = nullptr;
    Integrator *theIntegrator = nullptr;
    Vector *theGather = nullptr;  // per-size gather vector for the force queries
    bool elementImage = false;
    bool twoEntryImage = false;

    static int numFEs;
    static Matrix **theMatrices;
    static Vector **theVectors;
    static Vector **theGathers;
};

#endif
