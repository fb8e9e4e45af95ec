#include "analysis/AnalysisSupport.h"

#include <string>

#include "analysis/Analysis.h"
#include "analysis/AnalysisModel.h"
#include "analysis/ConstraintHandler.h"
#include "analysis/DOF_Group.h"
#include "analysis/DOF_Numberer.h"
#include "analysis/EquiSolnAlgo.h"
#include "analysis/FE_Element.h"
#include "analysis/integrator/IncrementalIntegrator.h"
#include "analysis/sensitivity/SensitivityAlgorithm.h"
#include "core/ArithmeticRangeCheck.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "system_of_eqn/EigenSOE.h"
#include "system_of_eqn/LinearSOE.h"

int rebuildIfDomainChanged(Analysis &analysis, int &domainStamp) {
    int stamp = analysis.getDomainPtr()->updateChangeStamp();
    if (stamp != domainStamp || domainStamp == 0) {
        domainStamp = stamp;
        if (analysis.domainChanged() < 0) {
            domainStamp = 0;
            return -1;
        }
    }
    return 0;
}

int rebuildAnalysisModel(const char *who, ConstraintHandler &handler, DOF_Numberer &numberer,
                         AnalysisModel &model, LinearSOE &soe, EigenSOE *eigenSOE,
                         IncrementalIntegrator &integrator, EquiSolnAlgo &algorithm) {
    // The nodes forget their groups before the groups go, so no node keeps a stale pointer.
    handler.clearAll();
    model.clearAll();
    if (handler.handle() < 0) {
        errorStream << who << "ConstraintHandler::handle() failed";
        return -1;
    }
    if (numberer.numberDOF() < 0) {
        errorStream << who << "DOF_Numberer::numberDOF() failed";
        return -2;
    }
    if (handler.doneNumberingDOF() < 0) {
        errorStream << who << "ConstraintHandler::doneNumberingDOF() failed";
        return -2;
    }
    Graph &theGraph = model.getDOFGraph();
    // the system may take its method from the model (a penalty handler, for one)
    soe.setLinks(model);
    if (soe.setSize(theGraph) < 0) {
        errorStream << who << "LinearSOE::setSize() failed";
        model.clearDOFGraph();
        return -3;
    }
    if (eigenSOE != nullptr && eigenSOE->setSize(theGraph) < 0) {
        errorStream << who << "EigenSOE::setSize() failed";
        model.clearDOFGraph();
        return -3;
    }
    model.clearDOFGraph();
    if (integrator.domainChanged() < 0) {
        errorStream << who << "Integrator::domainChanged() failed";
        return -4;
    }
    if (algorithm.domainChanged() < 0) {
        errorStream << who << "Algorithm::domainChanged() failed";
        return -5;
    }
    return 0;
}

int solveEigenproblem(const char *who, AnalysisModel &model, EigenSOE &eigenSOE, int numMode,
                      bool generalized) {
    eigenSOE.zeroA();
    eigenSOE.zeroM();

    FE_EleIter &theEles = model.getFEs();
    FE_Element *elePtr;
    while ((elePtr = theEles()) != nullptr) {
        elePtr->zeroTangent();
        elePtr->addKToTang(1.0);
        if (eigenSOE.addA(elePtr->getTangent(nullptr), elePtr->getID(), 1.0) < 0)
            errorStream << "WARNING " << who << " failed in addA for ID " << elePtr->getID();
    }
    if (generalized) {
        FE_EleIter &theEles2 = model.getFEs();
        while ((elePtr = theEles2()) != nullptr) {
            // Constraint elements (penalty springs, multipliers) carry no mass.
            if (elePtr->getElement() == nullptr)
                continue;
            elePtr->zeroTangent();
            elePtr->addMToTang(1.0);
            if (eigenSOE.addM(elePtr->getTangent(nullptr), elePtr->getID(), 1.0) < 0)
                errorStream << "WARNING " << who << " failed in addM for ID " << elePtr->getID();
        }
        DOF_GrpIter &theDofs = model.getDOFs();
        DOF_Group *dofPtr;
        while ((dofPtr = theDofs()) != nullptr) {
            dofPtr->zeroTangent();
            dofPtr->addMtoTang(1.0);
            if (eigenSOE.addM(dofPtr->getTangent(nullptr), dofPtr->getID(), 1.0) < 0)
                errorStream << "WARNING " << who << " failed in addM for ID " << dofPtr->getID();
        }
    }

    if (eigenSOE.solve(numMode, generalized) < 0) {
        errorStream << "WARNING " << who << " EigenSOE failed in solve()\n";
        return -4;
    }

    model.setNumEigenvectors(numMode);
    Vector theEigenvalues(numMode);
    for (int i = 1; i <= numMode; i++) {
        theEigenvalues[i - 1] = eigenSOE.getEigenvalue(i);
        model.setEigenvector(i, eigenSOE.getEigenvector(i));
    }
    model.setEigenvalues(theEigenvalues);
    return 0;
}

bool handlerHasMultipliers(ConstraintHandler &handler) { return handler.getClassTag() == 2; }

int checkConvergedStep(const char *who, IncrementalIntegrator &integrator, const ArithmeticRangeCheck &stepRange) {
    if (stepRange.outOfRange()) {
        errorStream << "WARNING " << who
                    << " - the step's values left the range of a double (a value overflowed, or underflowed to"
                       " zero and was then divided by): the step is not committed";
        return -3;
    }
    std::string what;
    if (integrator.checkConvergedState(what) == 0)
        return 0;
    errorStream << who << " - the converged state is not finite: " << what.c_str();
    return -3;
}

int computeSensitivities(SensitivityAlgorithm *theAlgorithm) {
    return theAlgorithm == nullptr ? 0 : theAlgorithm->computeSensitivities();
}
