/*
 * Provides the one-DOF penalty element that holds a node's DOF at a prescribed value with a spring
 * of stiffness alpha. The constructor finds the node, setID() looks up the equation of the
 * restrained DOF, and the tangent and force methods then answer from alpha and the current
 * displacement. Results are returned in a matrix and a vector shared by all objects of the class,
 * so a caller must use or copy them before asking another element.
 */
#include "analysis/PenaltySP_FE.h"

#include "analysis/DOF_Group.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"

namespace {
Matrix &spTangent() {
    static Matrix m(1, 1);
    return m;
}
// Every force method writes here, and a returned reference shows whatever the latest call stored.
Vector &spResidual() {
    static Vector v(1);
    return v;
}
}  // namespace

PenaltySP_FE::PenaltySP_FE(int tag, Domain &theDomain, SP_Constraint &TheSP, double Alpha)
    : FE_Element(tag, 1, 1), alpha(Alpha), theSP(&TheSP), theNode(nullptr) {
    theNode = theDomain.getNode(theSP->getNodeTag());
    if (theNode == nullptr) {
        errorStream << "FATAL PenaltySP_FE::PenaltySP_FE() - no Node: " << theSP->getNodeTag() << "in domain\n";
        // A missing node leaves -1 in both places, and setID() then fails with -2.
        myDOF_Groups(0) = -1;
        myID(0) = -1;
        return;
    }
    // A node without a group is tolerated at this point, because setID() looks the group up again.
    DOF_Group *theDofGroup = theNode->getDofGroup();
    if (theDofGroup != nullptr)
        myDOF_Groups(0) = theDofGroup->getTag();
}

PenaltySP_FE::~PenaltySP_FE() = default;

int PenaltySP_FE::setID() {
    DOF_Group *theNodesDOFs = theNode != nullptr ? theNode->getDofGroup() : nullptr;
    if (theNodesDOFs == nullptr) {
        errorStream << "WARNING PenaltySP_FE::setID(void) - no DOF_Group with Node\n";
        return -2;
    }
    myDOF_Groups(0) = theNodesDOFs->getTag();
    int restrainedDOF = theSP->getDof();
    // The DOF is checked against the node first and against the group's ID below, so the lookup
    // stays within both. Either failure leaves -1 as the equation number.
    if (restrainedDOF < 0 || restrainedDOF >= theNode->getDofCount()) {
        errorStream << "WARNING PenaltySP_FE::setID(void) - unknown DOF " << restrainedDOF << " at Node\n";
        myID(0) = -1;
        return -3;
    }
    const ID &theNodesID = theNodesDOFs->getID();
    if (restrainedDOF >= theNodesID.Size()) {
        errorStream << "WARNING PenaltySP_FE::setID(void) - "
                    << " Nodes DOF_Group too small\n";
        myID(0) = -1;
        return -4;
    }
    // For a group ID of (4, 5, 6), restrained DOF 2 gives equation 6.
    myID(0) = theNodesID(restrainedDOF);
    return 0;
}

const Matrix &PenaltySP_FE::getTangent(Integrator *) {
    // Written on every call, since another element with a different alpha may have used the shared
    // matrix in between.
    spTangent()(0, 0) = alpha;
    return spTangent();
}

// r = alpha (c - u_d): the spring pulls the DOF to its prescribed value.
const Vector &PenaltySP_FE::getResidual(Integrator *) {
    double constraint = theSP->getCurrentValue();
    int constrainedDOF = theSP->getDof();
    const Vector &nodeDisp = theNode->getTrialDisp();
    if (constrainedDOF < 0 || constrainedDOF >= nodeDisp.Size()) {
        errorStream << "WARNING PenaltySP_FE::getResidual() - constrained DOF " << constrainedDOF
                    << " outside the node's displacement\n";
        spResidual()(0) = 0.0;
        return spResidual();
    }
    // With alpha = 1000000, a prescribed value of 0.01 and a displacement of 0.008, the force is
    // 2000, directed toward the prescribed value.
    spResidual()(0) = alpha * (constraint - nodeDisp(constrainedDOF));
    return spResidual();
}

const Vector &PenaltySP_FE::getTangForce(const Vector &disp, double fact) {
    // Here disp is indexed by equation number, unlike the nodal displacement in getResidual(),
    // which is indexed by DOF. With alpha = 100 and 0.5 at that equation, the result is 50.
    int constrainedID = myID(0);
    if (constrainedID < 0 || constrainedID >= disp.Size()) {
        errorStream << "WARNING PenaltySP_FE::getTangForce() - "
                    << " constrained DOF " << constrainedID << " outside disp\n";
        spResidual()(0) = 0.0;
        return spResidual();
    }
    spResidual()(0) = alpha * disp(constrainedID);
    return spResidual();
}

const Vector &PenaltySP_FE::getKForce(const Vector &, double) {
    errorStream << "WARNING PenaltySP_FE::getK_Force() - not yet implemented\n";
    spResidual()(0) = 0.0;
    return spResidual();
}

const Vector &PenaltySP_FE::getKiForce(const Vector &, double) {
    errorStream << "WARNING PenaltySP_FE::getKi_Force() - not yet implemented\n";
    spResidual()(0) = 0.0;
    return spResidual();
}

const Vector &PenaltySP_FE::getDForce(const Vector &, double) {
    // The spring adds no damping force, and the zero must be stored because the shared vector may
    // still hold another element's force.
    spResidual()(0) = 0.0;
    return spResidual();
}

const Vector &PenaltySP_FE::getMForce(const Vector &, double) {
    // Likewise there is no mass term, so the shared vector is cleared before it is returned.
    spResidual()(0) = 0.0;
    return spResidual();
}
