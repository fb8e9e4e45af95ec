/*
 * Holds one nodal displacement at a prescribed value through a single Lagrange multiplier. Entry 0
 * of the element is the nodal DOF and entry 1 the multiplier, in myDOF_Groups, myID, tangent and
 * residual alike. The constructor finds the node and fills the tangent, setID copies the two
 * equation numbers, and getResidual combines the current prescribed value, the node's trial
 * displacement and the stored multiplier.
 */
#include "analysis/LagrangeSP_FE.h"

#include "analysis/DOF_Group.h"
#include "analysis/LagrangeDOF_Group.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"

LagrangeSP_FE::LagrangeSP_FE(int tag, Domain &theDomain, SP_Constraint &TheSP, DOF_Group &theGroup, double Alpha)
    : FE_Element(tag, 2, 2), alpha(Alpha), tang(2, 2), resid(2), theSP(&TheSP), theNode(nullptr),
      theMultiplierGroup(&theGroup) {
    // The diagonal stays zero and alpha does not change after construction, so the tangent is
    // filled once and getTangent just returns it.
    tang(0, 1) = alpha;
    tang(1, 0) = alpha;
    theNode = theDomain.getNode(theSP->getNodeTag());
    if (theNode == nullptr) {
        errorStream << "WARNING LagrangeSP_FE::LagrangeSP_FE()"
                    << "- no asscoiated Node\n";
        myDOF_Groups(0) = -1;
    } else if (theNode->getDofGroup() == nullptr) {
        errorStream << "WARNING LagrangeSP_FE::LagrangeSP_FE()"
                    << " - no DOF_Group with Constrained Node\n";
        myDOF_Groups(0) = -1;
    } else {
        myDOF_Groups(0) = theNode->getDofGroup()->getTag();
    }
    myDOF_Groups(1) = theGroup.getTag();
}

LagrangeSP_FE::~LagrangeSP_FE() = default;

int LagrangeSP_FE::setID() {
    // Covers both a missing node and a node without a DOF group; either one gives -1.
    DOF_Group *theNodesDOFs = theNode != nullptr ? theNode->getDofGroup() : nullptr;
    if (theNodesDOFs == nullptr) {
        errorStream << "WARNING LagrangeSP_FE::setID(void)"
                    << " - no DOF_Group with Constrained Node\n";
        return -1;
    }
    int restrainedDOF = theSP->getDof();
    const ID &theNodesID = theNodesDOFs->getID();
    if (restrainedDOF < 0 || restrainedDOF >= theNodesID.Size()) {
        errorStream << "WARNING LagrangeSP_FE::setID(void)"
                    << " - restrained DOF invalid\n";
        myID(0) = -1;
        return -2;
    }
    // The node's ID is indexed by its local DOF number, and the entry found there is the equation
    // number used for assembly.
    myID(0) = theNodesID(restrainedDOF);
    myID(1) = theMultiplierGroup->getID()(0);
    return 0;
}

const Matrix &LagrangeSP_FE::getTangent(Integrator *) { return tang; }

// r = (-alpha lambda, alpha (c - u_d)): the multiplier's force on the node and the violation.
const Vector &LagrangeSP_FE::getResidual(Integrator *) {
    // Read at each call, so a prescribed value that varies during the analysis is picked up
    // without rebuilding the element.
    double constraint = theSP->getCurrentValue();
    int constrainedDOF = theSP->getDof();
    const Vector &nodeDisp = theNode->getTrialDisp();
    LagrangeDOF_Group *multipliers = dynamic_cast<LagrangeDOF_Group *>(theMultiplierGroup);
    // The multiplier's force is taken as zero if the group is not a LagrangeDOF_Group.
    resid(0) = multipliers != nullptr ? -alpha * multipliers->getMultipliers()(0) : 0.0;
    if (constrainedDOF < 0 || constrainedDOF >= nodeDisp.Size()) {
        errorStream << "LagrangeSP_FE::formResidual() -"
                    << " constrained DOF " << constrainedDOF << " ouside range\n";
        resid(1) = 0;
    } else {
        // With alpha = 2, c = 0.5, u_d = 0.2 and lambda = 3 the residual is (-6, 0.6). Solving the
        // second row, 2 du = 0.6, gives du = 0.3 and brings the displacement to 0.5.
        resid(1) = alpha * (constraint - nodeDisp(constrainedDOF));
    }
    return resid;
}

const Vector &LagrangeSP_FE::getTangForce(const Vector &disp, double) {
    int constrainedID = myID(1);
    if (constrainedID < 0 || constrainedID >= disp.Size()) {
        errorStream << "WARNING LagrangeSP_FE::getTangForce() - "
                    << " constrained DOF " << constrainedID << " outside disp\n";
        resid(1) = alpha * theSP->getCurrentValue();
        return resid;
    }
    resid(1) = disp(constrainedID);
    return resid;
}

const Vector &LagrangeSP_FE::getKForce(const Vector &, double) {
    errorStream << "WARNING LagrangeSP_FE::getKForce() - not yet implemented\n";
    return resid;
}

const Vector &LagrangeSP_FE::getKiForce(const Vector &, double) {
    errorStream << "WARNING LagrangeSP_FE::getKiForce() - not yet implemented\n";
    return resid;
}

const Vector &LagrangeSP_FE::getDForce(const Vector &, double) {
    errorStream << "WARNING LagrangeSP_FE::getDForce() - not yet implemented\n";
    return resid;
}

const Vector &LagrangeSP_FE::getMForce(const Vector &, double) {
    errorStream << "WARNING LagrangeSP_FE::getMForce() - not yet implemented\n";
    return resid;
}
