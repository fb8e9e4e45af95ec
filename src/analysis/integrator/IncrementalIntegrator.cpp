/*
 * Assembles the tangent and the unbalance of the model into the linear system and offers default
 * steps that derived integrators override. setLinks must come first, as the model and the system
 * are reached through the pointers it stores. The assembly loops hand this object to each FE
 * element and DOF group, which return their contribution for it to be added at their equation
 * numbers. Each residual pass also records whether an element residual was not finite, and
 * checkConvergedState reads that record together with the system's vectors.
 */
#include "analysis/integrator/IncrementalIntegrator.h"

#include "analysis/AnalysisModel.h"
#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "system_of_eqn/LinearSOE.h"

IncrementalIntegrator::IncrementalIntegrator(int clasTag) : Integrator(clasTag) {}

IncrementalIntegrator::~IncrementalIntegrator() = default;

// Only the addresses are kept and nothing here deletes them, so the objects must outlive their use
// by the integrator. The test may be null.
void IncrementalIntegrator::setLinks(AnalysisModel &theModel, LinearSOE &lsoe, ConvergenceTest *test) {
    theAnalysisModel = &theModel;
    theSOE = &lsoe;
    theTest = test;
}

bool IncrementalIntegrator::formsFromCurrentModel() const {
    // A negative stamp means that the model's FE elements and DOF groups have not been built yet.
    if (theAnalysisModel == nullptr || theAnalysisModel->getBuiltStamp() < 0)
        return false;
    Domain *theDomain = theAnalysisModel->getDomainPtr();
    return theDomain != nullptr && theAnalysisModel->getBuiltStamp() == theDomain->updateChangeStamp();
}

bool IncrementalIntegrator::systemSizedForModel() const {
    return theSOE != nullptr && theAnalysisModel != nullptr && theSOE->getNumEqn() == theAnalysisModel->getNumEqn();
}

// A = sum over FE elements of their tangents, assembled at their equation numbers.
int IncrementalIntegrator::formTangent(int statFlag) {
    // Stored before the loop because derived classes read it while the elements form their
    // tangents.
    tangentFlag = statFlag;
    if (theAnalysisModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING IncrementalIntegrator::formTangent() -"
                    << " no AnalysisModel or LinearSOE have been set\n";
        return -1;
    }
    int result = 0;
    theSOE->zeroA();
    FE_EleIter &theEles = theAnalysisModel->getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr) {
        if (theSOE->addA(elePtr->getTangent(this), elePtr->getID(), 1.0) < 0) {
            errorStream << "WARNING IncrementalIntegrator::formTangent -"
                        << " failed in addA for ID " << elePtr->getID();
            // A failed element does not stop the loop: the rest are still assembled, and the
            // caller learns of it from the -3.
            result = -3;
        }
    }
    return result;
}

int IncrementalIntegrator::formUnbalance() {
    if (theAnalysisModel == nullptr || theSOE == nullptr) {
        errorStream << "WARNING IncrementalIntegrator::formUnbalance -"
                    << " no AnalysisModel or LinearSOE has been set\n";
        return -1;
    }
    theSOE->zeroB();
    // Cleared with the right-hand side so that the record describes this pass alone.
    // nonFiniteElement can keep its old value, since it is read only while the flag is set.
    nonFiniteResidual = false;
    if (this->formElementResidual() < 0) {
        errorStream << "WARNING IncrementalIntegrator::formUnbalance "
                    << " - this->formElementResidual failed\n";
        return -1;
    }
    if (this->formNodalUnbalance() < 0) {
        errorStream << "WARNING IncrementalIntegrator::formUnbalance "
                    << " - this->formNodalUnbalance failed\n";
        return -2;
    }
    return 0;
}

int IncrementalIntegrator::newStep(double) { return 0; }

// Reached for the first bad residual of a pass only, as noteResidual stops looking once the flag
// is set. An FE element without a domain element behind it stands for a constraint and gets -1.
void IncrementalIntegrator::noteNonFinite(const FE_Element &fe) {
    nonFiniteResidual = true;
    Element *element = fe.getElement();
    nonFiniteElement = element != nullptr ? element->getTag() : -1;
}

// Goes from the most telling cause to the least: an element residual can be named by its tag,
// while the unbalance and the solution give only an equation number. what is written only when -1
// is returned.
int IncrementalIntegrator::checkConvergedState(std::string &what) {
    if (theSOE == nullptr)
        return 0;
    if (nonFiniteResidual) {
        what = nonFiniteElement >= 0 ? "the resisting force of element " + std::to_string(nonFiniteElement)
                                     : std::string("the residual of a constraint");
        what += " is not finite";
        return -1;
    }
    const Vector &b = theSOE->getB();
    for (int i = 0; i < b.Size(); i++)
        if (!std::isfinite(b(i))) {
            what = "the unbalance of equation " + std::to_string(i) + " is not finite";
            return -1;
        }
    const Vector &x = theSOE->getX();
    for (int i = 0; i < x.Size(); i++)
        if (!std::isfinite(x(i))) {
            what = "the solution of equation " + std::to_string(i) + " is not finite";
            return -1;
        }
    return 0;
}

int IncrementalIntegrator::getLastResponse(Vector &result, const ID &id) {
    if (theSOE == nullptr) {
        errorStream << "WARNING IncrementalIntegrator::getLastResponse() -"
                    << "no LineaerSOE object associated with this object\n";
        return -1;
    }
    // Checked before the loop, which writes one entry of result for each entry of id. A longer
    // result is accepted and its further entries are left as they are.
    if (result.Size() < id.Size()) {
        errorStream << "WARNING IncrementalIntegrator::getLastResponse() - result has " << result.Size()
                    << " entries for an ID of " << id.Size() << "\n";
        return -3;
    }
    int res = 0;
    // The last valid equation number, not the count: 10 equations allow locations 0 to 9.
    int size = theSOE->getNumEqn() - 1;
    const Vector &X = theSOE->getX();
    for (int i = 0; i < id.Size(); i++) {
        int loc = id(i);
        // A negative number marks a DOF without an equation, whose increment is zero.
        if (loc < 0) {
            result(i) = 0.0;
        } else if (loc <= size) {
            result(i) = X(loc);
        } else {
            errorStream << "WARNING IncrementalIntegrator::getLastResponse() -"
                        << "location " << loc << "in ID ouside bounds " << size << "\n";
            // The entry of result is left untouched, and the remaining locations are still read.
            res = -2;
        }
    }
    return res;
}

int IncrementalIntegrator::commit() {
    if (theAnalysisModel == nullptr) {
        errorStream << "WARNING IncrementalIntegrator::commit() -"
                    << "no AnalysisModel object associated with this object\n";
        return -1;
    }
    return theAnalysisModel->commitDomain();
}

int IncrementalIntegrator::revertToLastStep() { return 0; }

int IncrementalIntegrator::initialize() { return 0; }

int IncrementalIntegrator::revertToStart() {
    errorStream << "ERROR: revertToStart() method not yet implemented "
                << "\n"
                << " for the chosen type of integrator. "
                << "\n";
    return 0;
}

// Relies on formUnbalance having checked the model and the system. As in the element loop, a
// failed addB is reported and the other groups are still added.
int IncrementalIntegrator::formNodalUnbalance() {
    DOF_GrpIter &theDOFs = theAnalysisModel->getDOFs();
    DOF_Group *dofPtr;
    int res = 0;
    while ((dofPtr = theDOFs()) != nullptr) {
        if (theSOE->addB(dofPtr->getUnbalance(this), dofPtr->getID(), 1.0) < 0) {
            errorStream << "WARNING IncrementalIntegrator::formNodalUnbalance -"
                        << " failed in addB for ID " << dofPtr->getID();
            res = -2;
        }
    }
    return res;
}

int IncrementalIntegrator::formElementResidual() {
    FE_EleIter &theEles = theAnalysisModel->getFEs();
    FE_Element *elePtr;
    int res = 0;
    while ((elePtr = theEles()) != nullptr) {
        const Vector &residual = elePtr->getResidual(this);
        // Looked at before assembly, so that entries at constrained DOFs count too; checking b
        // alone would not show them.
        noteResidual(*elePtr, residual);
        if (theSOE->addB(residual, elePtr->getID(), 1.0) < 0) {
            errorStream << "WARNING IncrementalIntegrator::formElementResidual -"
                        << " failed in addB for ID " << elePtr->getID();
            res = -2;
        }
    }
    return res;
}
