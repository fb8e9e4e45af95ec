/*
 * Adds parameter derivatives to the B-bar brick by passing parameters to the eight point materials
 * and integrating their stress derivatives. A parameter is bound by setParameter and switched on
 * by activateParameter; getResistingForceSensitivity then gives the element's term, and
 * commitGradient hands the materials their strain derivatives once the nodes hold the displacement
 * derivatives. The trial strains are set in update, through the inherited formForceAndTangent. The
 * force derivative and the mass gradient are returned in the same P and M that the ordinary force
 * and mass use.
 */
#include "element/solid/BbarBrickWithSensitivity.h"

#include <cstring>

#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Node.h"
#include "material/nd/NDMaterial.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

// These hide the base class's objects of the same names; the constructors pass them down, so K, M
// and P of this class point here.
Matrix BbarBrickWithSensitivity::tangentWork(24, 24);
Matrix BbarBrickWithSensitivity::massWork(24, 24);
Vector BbarBrickWithSensitivity::forceWork(24);

BbarBrickWithSensitivity::BbarBrickWithSensitivity(int tag, const int tags[8], NDMaterial &m, double b1, double b2,
                                                   double b3)
    : BbarBrick(tag, 1984587234, "BbarBrickWithSensitivity", tangentWork, massWork, forceWork, tags, m, b1, b2, b3) {}

BbarBrickWithSensitivity::BbarBrickWithSensitivity()
    : BbarBrick(1984587234, "BbarBrickWithSensitivity", tangentWork, massWork, forceWork) {}

int BbarBrickWithSensitivity::update() {
    // Run for its side effect: it sets the strains of the points and raises pointStatesCurrent, so
    // commitState need not form them again. Nodes and materials must be in place.
    formForceAndTangent(false);
    return 0;
}

void BbarBrickWithSensitivity::Print(TVL_Stream &s, int) {
    s << "Element Number: " << getTag();
    for (int a = 0; a < 8; a++)
        s << "     Node " << a + 1 << " : " << nodeTags(a);
    s << "\n";
}

void BbarBrickWithSensitivity::reportRefusedLoad(int) {
    errorStream << "BbarBrickWithSensitivity::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
}

int BbarBrickWithSensitivity::setParameter(const char **argv, int argc, Parameter &param) {
    // The test is for a substring, and argv[0] is then dropped: "material" followed by "E" passes
    // just "E" to the materials.
    if (argc < 1 || std::strstr(argv[0], "material") == nullptr) {
        errorStream << "BbarBrickWithSensitivity can not setParameter!" << "\n";
        return -1;
    }
    int result = -1;
    for (int k = 0; k < 8; k++) {
        result = materials[k]->setParameter(argv + 1, argc - 1, param);
        // The first point that refuses ends the loop, and the index in the message counts from 0.
        if (result < 0) {
            errorStream << "BbarBrickWithSensitivity::setParameter() can not setParameter for " << k
                        << "th Gauss Point\n";
            return -1;
        }
    }
    return result;
}

int BbarBrickWithSensitivity::updateParameter(int, Information &) {
    // setParameter hands the Parameter to the materials and does not register the element itself,
    // so an update addressed to the element is refused.
    errorStream << "warnning: BbarBrickWithSensitivity can not updateParameter!" << "\n";
    return -1;
}

int BbarBrickWithSensitivity::activateParameter(int parameterID) {
    if (parameterID == 1)
        return 0;
    // Reached by ids 2 to 100 and by negative ids; no material is touched.
    if (parameterID != 0 && parameterID <= 100) {
        errorStream << "BbarBrickWithSensitivity::activateParameter() -- unknown parameter " << "\n";
        return 0;
    }
    // An id of 103 activates material parameter 3, while 0 stays 0 and switches the materials off.
    const int materialID = parameterID == 0 ? 0 : parameterID - 100;
    for (NDMaterial *m : materials)
        if (m->activateParameter(materialID) < 0)
            return -1;
    return 0;
}

const Vector &BbarBrickWithSensitivity::getResistingForceSensitivity(int gradIndex) {
    static PointTables t;
    P->Zero();
    // The tables are formed from the nodes at each call, apart from the kept ones. With a node
    // missing the zeroed vector is returned.
    if (!formPointTables(nodes, t))
        return *P;
    double meanShape[4][8];
    formMeanShape(t, meanShape);
    double B[6][3];
    for (int k = 0; k < 8; k++) {
        const Vector &ds = materials[k]->getStressSensitivity(gradIndex, true);
        if (ds.Size() < 6)
            continue;  // a law without stress derivatives contributes nothing
        for (int a = 0; a < 8; a++) {
            formBbarMatrix(a, t.shape[k], meanShape, B);
            for (int p = 0; p < 3; p++) {
                double f = 0.0;
                for (int i = 0; i < 6; i++)
                    f += B[i][p] * ds(i);
                (*P)(3 * a + p) += f * t.dV[k];
            }
        }
    }
    return *P;
}

const Matrix &BbarBrickWithSensitivity::getMassGradient(int) {
    // M is also what getMass returns, so a mass reference obtained earlier reads zero after this
    // call.
    M->Zero();
    return *M;
}

int BbarBrickWithSensitivity::commitGradient(int gradIndex, int numGrads) {
    static PointTables t;
    static Vector strainSensitivity(6);
    if (!formPointTables(nodes, t))
        return -1;
    double meanShape[4][8];
    formMeanShape(t, meanShape);
    double du[8][3];
    for (int a = 0; a < 8; a++)
        for (int p = 0; p < 3; p++)
            du[a][p] = nodes[a]->getDispSensitivity(p + 1, gradIndex);
    int result = 0;
    double B[6][3];
    for (int k = 0; k < 8; k++) {
        // The strain derivative is summed node by node into one shared Vector, so it has to start
        // from zero at each point.
        strainSensitivity.Zero();
        for (int a = 0; a < 8; a++) {
            formBbarMatrix(a, t.shape[k], meanShape, B);
            for (int i = 0; i < 6; i++)
                strainSensitivity(i) += B[i][0] * du[a][0] + B[i][1] * du[a][1] + B[i][2] * du[a][2];
        }
        result = materials[k]->commitSensitivity(strainSensitivity, gradIndex, numGrads);
    }
    return result;
}

// The six faces, the values 1 in every shape.
int BbarBrickWithSensitivity::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const ContinuumDrawing::BrickColours colours{false, true, 1.0, 1.0};
    return ContinuumDrawing::drawBrickFaces(theRenderer, nodes, materials, displayMode, fact, colours);
}

void BbarBrickWithSensitivity::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    // Null entries are skipped, so an element without materials can be audited too.
    for (NDMaterial *m : materials)
        if (m != nullptr) m->auditSensitivity(audit);
}
