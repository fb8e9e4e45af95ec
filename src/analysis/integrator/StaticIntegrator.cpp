/*
 * Supplies the element and nodal contributions of a static analysis, in which neither mass nor
 * damping enters. Each callback writes into the element or DOF group it is handed, and the
 * integrator keeps no result of its own.
 */
#include "analysis/integrator/StaticIntegrator.h"

#include "analysis/DOF_Group.h"
#include "analysis/FE_Element.h"
#include "core/StandardStream.h"

StaticIntegrator::StaticIntegrator(int clasTag) : IncrementalIntegrator(clasTag) {}

StaticIntegrator::~StaticIntegrator() = default;

// K_e current (flag 0) or initial (flag 1); any other flag keeps the last assembled tangent.
int StaticIntegrator::formEleTangent(FE_Element *theEle) {
    if (tangentFlag == CURRENT_TANGENT) {
        theEle->zeroTangent();
        theEle->addKToTang(1.0);
    } else if (tangentFlag == INITIAL_TANGENT) {
        theEle->zeroTangent();
        theEle->addKiToTang(1.0);
    }
    return 0;
}

// Stiffness comes from elements alone, so a call here is reported as an error.
int StaticIntegrator::formNodTangent(DOF_Group *) {
    errorStream << "StaticIntegrator::formNodTangent() -"
                << " this method should never have been called!\n";
    return -1;
}

int StaticIntegrator::formEleResidual(FE_Element *theEle) {
    // Clearing first keeps contributions of an earlier iteration out of the sum.
    theEle->zeroResidual();
    theEle->addRtoResidual(1.0);
    return 0;
}

int StaticIntegrator::formNodUnbalance(DOF_Group *theDof) {
    theDof->zeroUnbalance();
    theDof->addPtoUnbalance(1.0);
    return 0;
}
