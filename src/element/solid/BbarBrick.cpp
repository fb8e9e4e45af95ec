/*
 * Forms the force, tangent and initial stiffness of an eight-node brick whose volume strain is
 * averaged over the element. Brick supplies the geometry, mass, loads and material handling; here
 * the element's mean shape table and the shape table of a point give the rows that turn node
 * displacements into strain and stress back into node forces. The strains reach the materials
 * inside formForceAndTangent, so commitState and getResponse run it first when the point states
 * lag behind the nodes. sendSelf and recvSelf must keep the same ID, Vector and materials in the
 * same order.
 */
#include "element/solid/BbarBrick.h"

#include "channel/Channel.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Node.h"
#include "material/nd/NDMaterial.h"
#include "element/ContinuumDrawing.h"
#include "renderer/Renderer.h"

// One set of work objects serves all elements of the class, so a returned reference holds its
// values only until another element, or another request to this one, writes there.
Matrix BbarBrick::tangentWork(24, 24);
Matrix BbarBrick::massWork(24, 24);
Vector BbarBrick::forceWork(24);

void BbarBrick::formBbarMatrix(int a, const double shape[4][8], const double meanShape[4][8], double B[6][3]) {
    const double third = 1.0 / 3.0;
    const double Nx = shape[0][a], Ny = shape[1][a], Nz = shape[2][a];
    // Each column of C sums to zero, e.g. 2Nx - Nx - Nx, so the three normal rows add up to the
    // mean derivative alone. Where the mean equals the point's own value, B[0][0] = (Nx + 2Nx) / 3
    // = Nx and B[0][1] = (Ny - Ny) / 3 = 0, the ordinary strain rows.
    const double C[3][3] = {{2.0 * Nx, -Ny, -Nz}, {-Nx, 2.0 * Ny, -Nz}, {-Nx, -Ny, 2.0 * Nz}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            B[i][j] = (meanShape[j][a] + C[i][j]) * third;
    // Rows 3, 4 and 5 are the engineering shears xy, yz and xz, from the point's own derivatives
    // without averaging.
    B[3][0] = Ny;
    B[3][1] = Nx;
    B[3][2] = 0.0;
    B[4][0] = 0.0;
    B[4][1] = Nz;
    B[4][2] = Ny;
    B[5][0] = Nz;
    B[5][1] = 0.0;
    B[5][2] = Nx;
}

namespace {
// K(3a.., 3b..) += Bbar_a^T D Bbar_b for all node pairs of one point, D already times the volume
void addBbarBlocks(Matrix &K, const double B[8][6][3], const double D[6][6]) {
    for (int a = 0; a < 8; a++) {
        // Bbar_a^T D does not depend on b, so it is formed once for the eight blocks of row a. The
        // full matrix is filled and no symmetry of D is assumed.
        double BtD[3][6];
        for (int p = 0; p < 3; p++)
            for (int j = 0; j < 6; j++) {
                double sum = 0.0;
                for (int i = 0; i < 6; i++)
                    sum += B[a][i][p] * D[i][j];
                BtD[p][j] = sum;
            }
        for (int b = 0; b < 8; b++)
            for (int p = 0; p < 3; p++)
                for (int q = 0; q < 3; q++) {
                    double sum = 0.0;
                    for (int j = 0; j < 6; j++)
                        sum += BtD[p][j] * B[b][j][q];
                    K(3 * a + p, 3 * b + q) += sum;
                }
    }
}
}  // namespace

BbarBrick::BbarBrick(int tag, const int tags[8], NDMaterial &m, double b1, double b2, double b3)
    : Brick(tag, 3457, "BbarBrick", tangentWork, massWork, forceWork, tags, m, b1, b2, b3) {}

// A derived class hands in its own work objects, and the inherited methods then write there
// through K, M and P.
BbarBrick::BbarBrick(int tag, int classTag, const char *name, Matrix &theK, Matrix &theM, Vector &theP,
                     const int tags[8], NDMaterial &m, double b1, double b2, double b3)
    : Brick(tag, classTag, name, theK, theM, theP, tags, m, b1, b2, b3) {}

BbarBrick::BbarBrick() : Brick(3457, "BbarBrick", tangentWork, massWork, forceWork) {}

BbarBrick::BbarBrick(int classTag, const char *name, Matrix &theK, Matrix &theM, Vector &theP)
    : Brick(classTag, name, theK, theM, theP) {}

double BbarBrick::formMeanShape(const PointTables &t, double meanShape[4][8]) {
    double volume = 0.0;
    for (int r = 0; r < 4; r++)
        for (int a = 0; a < 8; a++)
            meanShape[r][a] = 0.0;
    for (int k = 0; k < 8; k++) {
        // dV serves as the averaging weight: points with volumes 1 and 3 and derivatives 2 and 6
        // would give (2 + 18) / 4 = 5. The summed volume must not be zero, since it divides the
        // table below.
        volume += t.dV[k];
        for (int r = 0; r < 4; r++)
            for (int a = 0; a < 8; a++)
                meanShape[r][a] += t.dV[k] * t.shape[k][r][a];
    }
    for (int r = 0; r < 4; r++)
        for (int a = 0; a < 8; a++)
            meanShape[r][a] /= volume;
    return volume;
}

const double (&BbarBrick::keptMeanShape())[4][8] {
    // geometryChanged in Brick lowers this flag, so the table is formed again after the nodes or
    // their tags are set anew.
    if (!meanShapeFormed) {
        formMeanShape(pointTables(), meanShape);
        meanShapeFormed = true;
    }
    return meanShape;
}

int BbarBrick::commitState() {
    // Without this step the materials would commit the strains of an earlier trial state, because
    // update only lowers the flag. P is overwritten on the way.
    if (!pointStatesCurrent && hasMaterials())
        formForceAndTangent(false);
    return Brick::commitState();
}

// The stresses (3) and strains (4) of the points are those of the nodes' trial displacements.
int BbarBrick::getResponse(int responseID, Information &eleInfo) {
    if ((responseID == 3 || responseID == 4) && !pointStatesCurrent && hasMaterials())
        formForceAndTangent(false);
    return Brick::getResponse(responseID, eleInfo);
}

void BbarBrick::formForceAndTangent(bool tangent) {
    static Vector eps(6);
    const PointTables &t = pointTables();
    const double(&meanShape)[4][8] = keptMeanShape();
    // K keeps its former content when only the force is wanted.
    if (tangent)
        K->Zero();
    P->Zero();
    double u[8][3];
    gatherDisplacements(u);
    const double *b = bodyForce.current();
    double B[8][6][3];
    // Raised here because the loop below gives each material its new strain; the next update
    // lowers it again.
    pointStatesCurrent = true;
    for (int k = 0; k < 8; k++) {
        const double dV = t.dV[k];
        // The rows of all eight nodes are needed before the strain can be summed, and the force
        // and the tangent of the point use them again.
        for (int a = 0; a < 8; a++)
            formBbarMatrix(a, t.shape[k], meanShape, B[a]);
        for (int i = 0; i < 6; i++) {
            double e = 0.0;
            for (int a = 0; a < 8; a++)
                e += B[a][i][0] * u[a][0] + B[a][i][1] * u[a][1] + B[a][i][2] * u[a][2];
            eps(i) = e;
        }
        // The strain must be set before the stress and the tangent are read, since both are wanted
        // for this trial state.
        materials[k]->setTrialStrain(eps);
        const Vector &sigma = materials[k]->getStress();
        for (int a = 0; a < 8; a++)
            for (int p = 0; p < 3; p++) {
                // The internal force is integrated with the B-bar rows, the transpose of the
                // operator that gave the strain, while the body force enters with a minus sign as
                // an external load.
                double f = 0.0;
                for (int i = 0; i < 6; i++)
                    f += B[a][i][p] * sigma(i);
                (*P)(3 * a + p) += f * dV - dV * b[p] * t.shape[k][3][a];
            }
        if (tangent) {
            double D[6][6];
            scaledSolidTangent(materials[k]->getTangent(), dV, D);
            addBbarBlocks(*K, B, D);
        }
    }
}

// Uses the initial material tangents and sets no strain, so the trial states of the points and
// pointStatesCurrent stay as they are. The result lies in the shared K, and getInitialStiff copies
// it.
void BbarBrick::formInitialStiffness() {
    const PointTables &t = pointTables();
    const double(&meanShape)[4][8] = keptMeanShape();
    K->Zero();
    double B[8][6][3];
    for (int k = 0; k < 8; k++) {
        for (int a = 0; a < 8; a++)
            formBbarMatrix(a, t.shape[k], meanShape, B[a]);
        double D[6][6];
        scaledSolidTangent(materials[k]->getInitialTangent(), t.dV[k], D);
        addBbarBlocks(*K, B, D);
    }
}

void BbarBrick::reportRefusedLoad(int) {
    errorStream << "BbarBrick::addLoad - load type unknown for ele with tag: " << getTag() << "\n";
}

void BbarBrick::Print(TVL_Stream &s, int flag) {
    s << "\n";
    s << "Volume/Pressure Eight Node BbarBrick \n";
    s << "Element Number: " << getTag() << "\n";
    for (int a = 0; a < 8; a++)
        s << "Node " << a + 1 << " : " << nodeTags(a) << "\n";
    s << "Material Information : \n ";
    // Only the first point's material is printed; the constructor makes all eight as copies of
    // one.
    if (materials[0] != nullptr)
        materials[0]->Print(s, flag);
    s << "\n";
}

int BbarBrick::sendSelf(int commitTag, Channel &theChannel) {
    static ID idData(25);
    static Vector data(7);
    if (!hasMaterials()) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send its Material\n";
        return -1;
    }
    // Fills entries 0 to 23 and gives the materials their database tags, which must be done before
    // the ID goes out.
    fillRecordID(theChannel, idData);
    idData(24) = getTag();
    int res = theChannel.sendID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << className << "::sendSelf() - " << getTag() << " failed to send ID\n";
        return res;
    }
    const double *b = bodyForce.value();
    data(0) = alphaM;
    data(1) = betaK;
    data(2) = betaK0;
    data(3) = betaKc;
    for (int i = 0; i < 3; i++)
        data(4 + i) = b[i];
    // The Vector is sent even when its entries are zero, so this record needs no flag entry such
    // as Brick's idData(25).
    if (theChannel.sendVector(getDbTag(), commitTag, data) < 0) {
        errorStream << className << "::sendSelf() - failed to send double data\n";
        return -1;
    }
    return sendMaterials(commitTag, theChannel, res);
}

int BbarBrick::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    static ID idData(25);
    static Vector data(7);
    int res = theChannel.recvID(getDbTag(), commitTag, idData);
    if (res < 0) {
        errorStream << "WARNING " << className << "::recvSelf() - " << getTag() << " failed to receive ID\n";
        return res;
    }
    setTag(idData(24));
    if (theChannel.recvVector(getDbTag(), commitTag, data) < 0) {
        errorStream << className << "::recvSelf() - failed to recv double data\n";
        return -1;
    }
    // Factors are taken from entry 0 on, and the body force is checked in entries 4 to 6. A
    // refused record returns before the body force is set and before a material is received.
    if (!takeDampingFactorsFromRecord(data, 0, className, getTag()) ||
        !RecordChecks::finiteEntries(data, className, getTag(), "body force", 4, 7))
        return -1;
    bodyForce.set(data(4), data(5), data(6));
    return recvMaterials(commitTag, theChannel, theBroker, idData, res);
}

// The six faces, the values 1 (no stress colouring), 0 on the undeformed shape drawn when a
// mode shape was asked and node 1 holds too few modes.
int BbarBrick::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    static const ContinuumDrawing::BrickColours colours{false, true, 1.0, 0.0};
    return ContinuumDrawing::drawBrickFaces(theRenderer, nodes, materials, displayMode, fact, colours);
}
