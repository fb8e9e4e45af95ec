/*
 * Turns the relative displacement of two nodes in one DOF into a force, through a parallel
 * combination of ten springs built in the constructor. setDomain must succeed before update, which
 * dereferences the nodes: it finds them, sizes the matrix and vector and records the starting
 * displacement. From then on update hands the strain to the material, commit and revert are
 * delegated to it, and the getters spread its stress and tangent over the entries of both nodes.
 * theMatrix and theVector are shared buffers, so a returned reference keeps its values only until
 * the next call that fills the same buffer.
 */
#include "element/bearing/TPB1D.h"
#include "core/InputRefusal.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "channel/Channel.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "material/uniaxial/EPPGapMaterial.h"
#include "material/uniaxial/ElasticMaterial.h"
#include "material/uniaxial/ElasticPPMaterial.h"
#include "material/uniaxial/ParallelMaterial.h"
#include "recorder/ElementResponse.h"

TPB1D::TPB1D(int tag, int Nd1, int Nd2, int dir, const double m[3], const double r[3], const double hh[3],
             const double DD[3], const double dd[3], double w)
    : Element(tag, 17), connectedExternalNodes(2), numDOF(2), direction(dir), W(w), theNodes{nullptr, nullptr},
      theMaterial(nullptr), offset(0.0), theMatrix(2, 2), theVector(2) {
    connectedExternalNodes(0) = Nd1;
    connectedExternalNodes(1) = Nd2;
    for (int i = 0; i < 3; i++) {
        mu[i] = m[i];
        R[i] = r[i];
        h[i] = hh[i];
        D[i] = DD[i];
        d[i] = dd[i];
    }
    // The arm lengths, their pair sums and R[1], R[2] all become divisors below, so none of them
    // may be zero.
    const double L1 = R[0] - h[0], L2 = R[1] - h[1], L3 = R[2] - h[2];
    const double ub2 = (D[1] - d[1]) * (L2 / R[1]) * 0.5;
    const double ub3 = (D[2] - d[2]) * (L3 / R[2]) * 0.5;
    const double u1 = (mu[2] + mu[1] - 2.0 * mu[0]) * L1 + (mu[2] - mu[1]) * L2;
    const double u2 = (ub2 / L2 + mu[1] - mu[2]) * (L2 + L3) + u1;
    const double u3 = (ub3 / L3 - ub2 / L2 + mu[2] - mu[1]) * (L1 + L3) + u2;
    // The coefficients telescope: c12 + c23 + c31 + c4 + c1 = 1/(2 L1), the slope once m11 slips.
    // As the displacement passes each threshold in turn one difference drops out, leaving 1/(L1 +
    // L2), 1/(L2 + L3), 1/(L1 + L3) and finally 1/(2 L1), all times W. With L1 = 1 and L2 = L3 = 2
    // the slopes are 0.5 W, 0.333 W, 0.25 W, 0.333 W and 0.5 W.
    const double c1 = 1.0 / (2.0 * L1), c12 = 1.0 / (2.0 * L1) - 1.0 / (L1 + L2);
    const double c23 = 1.0 / (L1 + L2) - 1.0 / (L2 + L3), c31 = 1.0 / (L2 + L3) - 1.0 / (L1 + L3);
    const double c4 = 1.0 / (L1 + L3) - 1.0 / (2.0 * L1);
    const double F = 50.0 * W;
    // regime I: sliding on surfaces 2 and 3 starts at mu1 W with a stiff elastic branch 1000 c1 W
    ElasticPPMaterial m11(11, 1000.0 * c1 * W, mu[0] / (1000.0 * c1));
    // Past their yield displacements m12 and m13 hold a constant force and add no more stiffness;
    // they unload elastically, which gives the law its hysteresis.
    ElasticPPMaterial m12(12, c12 * W, (mu[1] - mu[0]) * 2.0 * L1);
    ElasticPPMaterial m13(13, c23 * W, u1);
    // m14 acts from zero displacement, and m15 and m16 bring in the opposite stiffness past +u2
    // and -u2, so the c31 share of the slope cancels there. Two gap springs are needed because
    // each covers one direction. m17 to m19 do the same for c4 at u3.
    ElasticMaterial m14(14, c31 * W, 0.0);
    EPPGapMaterial m15(15, -c31 * W, F, u2, 0.0, 0);
    EPPGapMaterial m16(16, -c31 * W, -F, -u2, 0.0, 0);
    ElasticMaterial m17(17, c4 * W, 0.0);
    EPPGapMaterial m18(18, -c4 * W, F, u3, 0.0, 0);
    EPPGapMaterial m19(19, -c4 * W, -F, -u3, 0.0, 0);
    // Yield is put at 1000 u3, far beyond the last transition, so this spring stays elastic
    // through all the regimes.
    ElasticPPMaterial m20(20, c1 * W, 1000.0 * u3);
    UniaxialMaterial *mats[10] = {&m11, &m12, &m13, &m14, &m15, &m16, &m17, &m18, &m19, &m20};
    // The ten springs are locals that end with this constructor, so the combination must not
    // depend on them afterwards. The element owns the combination and deletes it in the
    // destructor.
    theMaterial = new ParallelMaterial(1, 10, mats);
}

TPB1D::~TPB1D() { delete theMaterial; }

// Returns the DOF count of both nodes together, or -1 when the pairing is not accepted or the
// direction lies beyond the node's DOF. In 3D with 6 DOF, direction 5 gives 12; in 2D with 3 DOF,
// direction 3 gives -1.
int TPB1D::dofCountFor(int dim, int ndf) const {
    if (dim == 1 && ndf == 1 && direction == 0)
        return 2;
    if (dim == 2 && ndf == 2 && direction < 2)
        return 4;
    if ((dim == 2 || dim == 3) && ndf == 3 && direction < 3)
        return 6;
    if (dim == 3 && ndf == 6 && direction < 6)
        return 12;
    return -1;
}

int TPB1D::checkSetDomain(Domain *theDomain) {
    Node *n1 = theDomain->getNode(connectedExternalNodes(0));
    Node *n2 = theDomain->getNode(connectedExternalNodes(1));
    if (n1 == nullptr || n2 == nullptr) {
        // When both nodes are absent, the first one is reported.
        InputRefusal::missing("TPB1D", getTag(), "node", connectedExternalNodes(n1 == nullptr ? 0 : 1));
        return -1;
    }
    if (n1->getDofCount() != n2->getDofCount()) {
        errorStream << "WARNING TPB1D::setDomain(): nodes " << connectedExternalNodes(0) << " and "
                    << connectedExternalNodes(1) << "have differing dof at ends for TPB1D " << getTag() << "\n";
        return -1;
    }
    const int dim = n1->getCoordinates().Size();
    if (dofCountFor(dim, n1->getDofCount()) < 0) {
        errorStream << "WARNING TPB1D::setDomain cannot handle " << dim << "dofs at nodes in " << n1->getDofCount()
                    << " d problem\n";
        return -1;
    }
    return 0;
}

void TPB1D::setDomain(Domain *theDomain) {
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    // A failed check leaves the element as it was, with no nodes taken from this domain.
    if (checkSetDomain(theDomain) != 0)
        return;
    theNodes[0] = theDomain->getNode(connectedExternalNodes(0));
    theNodes[1] = theDomain->getNode(connectedExternalNodes(1));
    const Vector &c1 = theNodes[0]->getCoordinates();
    const Vector &c2 = theNodes[1]->getCoordinates();
    double L = 0.0, n1 = 0.0, n2 = 0.0;
    for (int i = 0; i < c1.Size(); i++) {
        L += (c2(i) - c1(i)) * (c2(i) - c1(i));
        n1 += c1(i) * c1(i);
        n2 += c2(i) * c2(i);
    }
    L = std::sqrt(L);
    // The tolerance is relative to the node farther from the origin: at a distance of 1000 it is
    // 1e-9. A larger gap only brings a warning, and the element still joins.
    if (L > 1e-12 * std::sqrt(n1 > n2 ? n1 : n2))
        errorStream << "WARNING TPB1D::setDomain(): Element " << getTag() << " has L= " << L
                    << ", which is greater than the tolerance\n";
    DomainComponent::setDomain(theDomain);
    numDOF = dofCountFor(c1.Size(), theNodes[0]->getDofCount());
    theMatrix.resize(numDOF, numDOF);
    theVector.resize(numDOF);
    // Displacement already present when the element joins is subtracted in update, so the springs
    // start unstrained.
    offset = theNodes[1]->getTrialDisp()(direction) - theNodes[0]->getTrialDisp()(direction);
}

int TPB1D::update() {
    const double strain =
        theNodes[1]->getTrialDisp()(direction) - theNodes[0]->getTrialDisp()(direction) - offset;
    return theMaterial->setTrialStrain(strain, 0.0);
}

int TPB1D::commitState() { return theMaterial->commitState(); }
int TPB1D::revertToLastCommit() { return theMaterial->revertToLastCommit(); }
int TPB1D::revertToStart() { return theMaterial->revertToStart(); }

// Couples the chosen DOF of the two nodes and leaves all else zero. With direction 1 and numDOF 6,
// t goes to (1,1) and (4,4) and -t to (1,4) and (4,1). Stiffness, damping and mass share this one
// matrix, so a caller that needs two of them must copy the first.
const Matrix &TPB1D::fill(double t) {
    theMatrix.Zero();
    const int k = direction, hh = numDOF / 2;
    theMatrix(k, k) = theMatrix(k + hh, k + hh) = t;
    theMatrix(k, k + hh) = theMatrix(k + hh, k) = -t;
    return theMatrix;
}

const Matrix &TPB1D::getTangentStiff() { return fill(theMaterial->getTangent()); }
const Matrix &TPB1D::getInitialStiff() { return fill(theMaterial->getInitialTangent()); }
const Matrix &TPB1D::getDampMatrix() { return fill(0.0); }
const Matrix &TPB1D::getMass() { return fill(0.0); }

const Vector &TPB1D::getResistingForce() {
    theVector.Zero();
    const double f = theMaterial->getStress();
    theVector(direction) = -f;
    theVector(direction + numDOF / 2) = f;
    return theVector;
}

int TPB1D::addLoad(ElementalLoad *, double) {
    errorStream << "TPB1D::addLoad - load type unknown for truss with tag: " << getTag() << "\n";
    return -1;
}

// No record: the element cannot be sent, nor rebuilt on the other side.
int TPB1D::sendSelf(int, Channel &theChannel) {
    return theChannel.refuseRecord("element", getTag(), classTypeName(), "it has no record");
}

int TPB1D::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << " TPB1D::recvSelf -- failed to recv\n";
    return -1;
}

void TPB1D::Print(TVL_Stream &s, int flag) {
    if (flag != 0)
        return;
    s << "Element: " << getTag() << " type: TPB1D  iNode: " << connectedExternalNodes(0)
      << " jNode: " << connectedExternalNodes(1) << "\n";
    s << " direction: " << direction << "\n";
    const char *names[] = {"mu", "R", "h", "D", "d"};
    const double *values[] = {mu, R, h, D, d};
    for (int p = 0; p < 5; p++)
        for (int i = 0; i < 3; i++)
            s << " " << names[p] << i + 1 << ": " << values[p][i] << "\n";
    s << "\tMaterial: \n";
    theMaterial->Print(s, 0);
}

Response *TPB1D::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "TPB1D");
    output.attr("eleTag", getTag());
    output.attr("node1", connectedExternalNodes(0));
    output.attr("node2", connectedExternalNodes(1));
    if (argc > 0) {
        const char *w = argv[0];
        if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0 || std::strcmp(w, "globalForces") == 0 ||
            std::strcmp(w, "globalforces") == 0) {
            char text[16];
            for (int n = 1; n <= 2; n++)
                for (int i = 1; i <= numDOF / 2; i++) {
                    std::snprintf(text, sizeof(text), "P%d_%d", n, i);
                    output.tag("ResponseType", text);
                }
            // Id 1 is what getResponse answers with the resisting force; the vector gives the
            // response its size. A material request is passed on with its first word removed, and
            // an unknown word yields null.
            theResponse = new ElementResponse(this, 1, Vector(numDOF));
        } else if (std::strcmp(w, "material") == 0) {
            theResponse = theMaterial->setResponse(argv + 1, argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

int TPB1D::getResponse(int responseID, Information &eleInfo) {
    if (responseID == 1)
        return eleInfo.setVector(getResistingForce());
    return -1;
}
