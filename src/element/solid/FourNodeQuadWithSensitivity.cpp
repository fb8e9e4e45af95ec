/*
 * Adds parameter derivatives, record transfer and recorder output to the plane four-node quad.
 * setParameter registers what can vary and activateParameter chooses the parameter to
 * differentiate; getResistingForceSensitivity then gives the force derivative at fixed
 * displacements. Once the nodes hold their displacement sensitivities, commitGradient turns them
 * into strain derivatives for the point materials. The base class is handed the same static work
 * matrix and vector that the methods here fill, so a returned reference has to be used or copied
 * before another call.
 */
#include "element/solid/FourNodeQuadWithSensitivity.h"

#include <cstring>

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/solid/FourNodeQuadKernel.h"
#include "material/nd/NDMaterial.h"
#include "recorder/ElementResponse.h"

#include <cstdlib>

// Both must be static: the constructors pass them to the base class, which is built before any
// ordinary member of this class exists.
Matrix FourNodeQuadWithSensitivity::workMatrix(8, 8);
Vector FourNodeQuadWithSensitivity::workVector(8);

FourNodeQuadWithSensitivity::FourNodeQuadWithSensitivity(int tag, int nd1, int nd2, int nd3, int nd4, NDMaterial &m,
                                                         const char *type, double t, double p, double r, double b1,
                                                         double b2)
    : FourNodeQuad(tag, 100000011, "FourNodeQuadWithSensitivity", 2, workMatrix, workVector, nd1, nd2, nd3, nd4, m,
                   type, t, p, r, b1, b2),
      activeParameter(0) {
    cachesInitialStiffness = true;
}

FourNodeQuadWithSensitivity::FourNodeQuadWithSensitivity()
    : FourNodeQuad(100000011, "FourNodeQuadWithSensitivity", 2, workMatrix, workVector), activeParameter(0) {
    cachesInitialStiffness = true;
}

int FourNodeQuadWithSensitivity::sendSelf(int commitTag, Channel &theChannel) {
    static Vector data(10);
    if (materials == nullptr) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
    const double *b = bodyForce.value();
    // The positions are a contract with recvSelf, which reads 1 to 5 by index and the damping
    // factors from 6 on, so a field inserted here shifts both sides.
    const double fields[10] = {double(getTag()), thickness, rho, b[0], b[1], pressure, alphaM, betaK, betaK0, betaKc};
    for (int i = 0; i < 10; i++)
        data(i) = fields[i];
    int res = theChannel.sendVector(getDbTag(), commitTag, data);
    if (res < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send Vector\n";
        return res;
    }
    return sendMaterials(commitTag, theChannel, res);
}

int FourNodeQuadWithSensitivity::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static Vector data(10);
    int res = recvLeadingVector(commitTag, theChannel, data);
    if (res < 0)
        return res;
    // The values land in locals first and are assigned only after both checks pass, so a refused
    // record leaves thickness, density, body force and pressure as they were. The damping factors
    // are not looked at when the first check fails.
    double t, density, b1, b2, p;
    if (!RecordChecks::storedDoubles(data, className, getTag(),
                                     {{1, &t, "thickness"}, {2, &density, "rho"}, {3, &b1, "b1"}, {4, &b2, "b2"},
                                      {5, &p, "pressure"}}) ||
        !takeDampingFactorsFromRecord(data, 6, className, getTag()))
        return -1;
    thickness = t;
    rho = density;
    bodyForce.set(b1, b2, 0.0);
    pressure = p;
    activeParameter = 0;
    return recvMaterials(commitTag, theChannel, theBroker, res);
}

int FourNodeQuadWithSensitivity::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1 || materials == nullptr)
        return -1;
    // "pressure" must match exactly, whereas "material" may stand anywhere in the first word. That
    // word is dropped before the rest goes to the materials, and the first one to answer with a
    // negative value ends the loop with -1.
    if (std::strcmp(argv[0], "pressure") == 0)
        return param.addTarget(2, this);
    if (std::strstr(argv[0], "material") == nullptr)
        return -1;
    int result = -1;
    for (int i = 0; i < 4; i++) {
        result = materials[i]->setParameter(argv + 1, argc - 1, param);
        if (result < 0) {
            errorStream << "FourNodeQuadWithSensitivity::setParameter() can not set parameter! \n";
            return -1;
        }
    }
    return result;
}

int FourNodeQuadWithSensitivity::updateParameter(int parameterID, Information &info) {
    if (parameterID != 2)
        return -1;
    // The nodal edge load is derived from the pressure, so it has to be formed again after each
    // change or the element would go on applying the old one.
    pressure = info.theDouble;
    formEdgePressureLoad();
    return 0;
}

int FourNodeQuadWithSensitivity::activateParameter(int parameterID) {
    activeParameter = parameterID;
    return 0;
}

double FourNodeQuadWithSensitivity::pointDensities(double rhoAt[4]) const {
    // Fills the density of each point and returns their sum: an element rho of 2 with material
    // densities of 0.5 gives 2.5 at each point and returns 10.
    double sum = 0.0;
    for (int i = 0; i < 4; i++) {
        rhoAt[i] = rho + materials[i]->getRho();
        sum += rhoAt[i];
    }
    return sum;
}

const Vector &FourNodeQuadWithSensitivity::getResistingForceSensitivity(int gradIndex) {
    workVector.Zero();
    double xy[4][2], shape[3][4];
    planeCoordinates(nodes, xy);
    // A zero body force removes the N b term of addForce and leaves only B^T dsigma dV.
    const double noBodyForce[2] = {0.0, 0.0};
    for (int i = 0; i < 4; i++) {
        // The rule's weights are all 1, so the point's volume is just det J times the thickness.
        const double dV = FourNodeQuadKernel::evaluateShape(FourNodeQuadKernel::gaussPoint[i][0],
                                                            FourNodeQuadKernel::gaussPoint[i][1], xy, shape) *
                          thickness;
        const Vector &ds = materials[i]->getStressSensitivity(gradIndex, true);
        if (ds.Size() >= 3)  // a law without stress derivatives contributes nothing
            FourNodeQuadKernel::addForce(workVector, dofMap, shape, ds, noBodyForce, dV);
    }
    // 2 is the id under which setParameter registers the pressure. The leading :: below is needed
    // because the member formEdgePressureLoad would otherwise hide the free function of that name.
    if (activeParameter == 2) {
        // P holds -p_edge(p), linear in p: its derivative is minus the edge load of a unit pressure
        double unitLoad[8];
        ::formEdgePressureLoad(4, xy, 1.0, unitLoad);
        for (int k = 0; k < 8; k++)
            workVector(dofMap[k]) -= unitLoad[k];
    }
    return workVector;
}

const Matrix &FourNodeQuadWithSensitivity::getMassGradient(int) {
    workMatrix.Zero();
    return workMatrix;
}

int FourNodeQuadWithSensitivity::commitGradient(int gradIndex, int numGrads) {
    static Vector strainSensitivity(3);
    double xy[4][2], du[4][2], shape[3][4];
    planeCoordinates(nodes, xy);
    for (int a = 0; a < 4; a++) {
        // getDispSensitivity counts directions from 1, while du counts them from 0.
        du[a][0] = nodes[a]->getDispSensitivity(1, gradIndex);
        du[a][1] = nodes[a]->getDispSensitivity(2, gradIndex);
    }
    for (int i = 0; i < 4; i++) {
        FourNodeQuadKernel::evaluateShape(FourNodeQuadKernel::gaussPoint[i][0], FourNodeQuadKernel::gaussPoint[i][1],
                                          xy, shape);
        // shape has three rows where strain expects two; this works because the array is passed as
        // a pointer to rows of four and only the first two rows are read.
        FourNodeQuadKernel::strain(shape, du, strainSensitivity);
        materials[i]->commitSensitivity(strainSensitivity, gradIndex, numGrads);
    }
    return 0;
}

void FourNodeQuadWithSensitivity::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    if (materials != nullptr)
        for (int i = 0; i < 4; i++) materials[i]->auditSensitivity(audit);
}

Response *FourNodeQuadWithSensitivity::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc < 1 || materials == nullptr)
        return nullptr;
    const char *w = argv[0];
    if (std::strcmp(w, "force") == 0 || std::strcmp(w, "forces") == 0)
        return new ElementResponse(this, 1, Vector(8));
    if (std::strcmp(w, "stiff") == 0 || std::strcmp(w, "stiffness") == 0)
        return new ElementResponse(this, 2, Matrix(8, 8));
    if (std::strcmp(w, "material") == 0 || std::strcmp(w, "integrPoint") == 0) {
        // Points are counted from 1, so "material 3" reaches materials[2]. A missing or
        // non-numeric word gives 0 and is refused by the range test; passing that test implies
        // argc is at least 2, so argc - 2 cannot go negative.
        const int point = argc > 1 ? std::atoi(argv[1]) : 0;
        if (point < 1 || point > 4)
            return nullptr;
        return materials[point - 1]->setResponse(argv + 2, argc - 2, output);
    }
    if (std::strcmp(w, "stresses") == 0)
        return new ElementResponse(this, 3, Vector(8));
    return nullptr;
}

int FourNodeQuadWithSensitivity::getResponse(int responseID, Information &eleInfo) {
    switch (responseID) {
    case 1:
        return eleInfo.setVector(getResistingForce());
    case 2:
        return eleInfo.setMatrix(getTangentStiff());
    case 3:
        // Reads the stresses the materials hold now, without setting strains first. Point 3 (i =
        // 2) fills entries 4 and 5; the shear component is left out.
        for (int i = 0; i < 4; i++) {
            const Vector &s = materials[i]->getStress();
            workVector(2 * i) = s(0);
            workVector(2 * i + 1) = s(1);
        }
        return eleInfo.setVector(workVector);
    default:
        return -1;
    }
}
