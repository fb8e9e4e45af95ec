/*
 * Builds the 6 x 6 stiffness of an elastic plane beam and hands it to the updated-Lagrangian base
 * through getLocalStiff. The fill function is free so that the yield-surface beams can call it
 * with their own EA, EI and length. The element can neither be sent nor received.
 */
#include "element/updatedlagrangian/Elastic2dGNL.h"

#include "channel/Channel.h"
#include "core/StandardStream.h"

void fillElasticBeamStiffness(Matrix &K, double EA, double EI, double l) {
    K(0, 0) = K(3, 3) = EA / l;
    K(0, 3) = K(3, 0) = -EA / l;
    // With EI = 1 and l = 2, k12 and k6 are both 1.5 and the rotation terms 2 and 1; k6 * l = 3 =
    // 2 + 1 is the moment balance the entries must keep.
    const double k12 = 12 * EI / (l * l * l), k6 = 6 * EI / (l * l);
    K(1, 1) = K(4, 4) = k12;
    K(1, 4) = K(4, 1) = -k12;
    K(1, 2) = K(2, 1) = K(1, 5) = K(5, 1) = k6;
    K(2, 4) = K(4, 2) = K(4, 5) = K(5, 4) = -k6;
    K(2, 2) = K(5, 5) = 4 * EI / l;
    K(2, 5) = K(5, 2) = 2 * EI / l;
}

Elastic2dGNL::Elastic2dGNL(int tag, double a, double e, double iz, int nd1, int nd2, bool linear, double)
    : UpdatedLagrangianBeam2D(tag, -1, nd1, nd2, linear), A(a), E(e), Iz(iz) {
    massDof = 0;
}

int Elastic2dGNL::update() {
    getResistingForce();
    return 0;
}

void Elastic2dGNL::getLocalStiff(Matrix &K) { fillElasticBeamStiffness(K, E * A, E * Iz, L_hist); }

void Elastic2dGNL::Print(TVL_Stream &s, int) {
    s << "\nElement No: " << getTag() << " type: Elastic2dGNL  iNode: " << connectedNodes(0)
      << " jNode: " << connectedNodes(1) << (isLinear ? "(1st-Order):\n" : "(2nd-Order):\n");
}

// No record: the element cannot be sent, nor rebuilt on the other side.
int Elastic2dGNL::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("element", getTag(), classTypeName(), "it has no record");
}

int Elastic2dGNL::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "WARNING (W_C_20) - Elastic2dGNL::recvSelf(..) [" << getTag() << "]\n"
                << "method not implemented\n";
    return -1;
}
