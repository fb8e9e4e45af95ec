/*
 * Integrates fiber stresses over a cross section to get an axial force and two bending moments
 * with their 3x3 tangent, and carries the fiber materials through commit, revert, copy,
 * sensitivity and channel transfer. A trial deformation becomes one strain per fiber, the batch
 * runs the materials, and the sums land in kData and sData, which the matrix and vector views
 * expose without further work. Code that changes material state by another route has to rebuild
 * those sums itself. Fiber positions are kept as given, and again relative to the area centroid,
 * so a change in the fiber set must be followed by computeCentroid and a new batch assignment.
 */
#include "material/section/FiberSection3d.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/SensitivityAudit.h"
#include "core/Vector.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Information.h"
#include "material/section/Fiber.h"
#include "material/section/FiberMaterialRecords.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "recorder/MaterialResponse.h"
#include "material/MaterialRecordChecks.h"

// The order P, MZ, MY is the order of the entries in e, s and the tangent, so the three must
// change together. The list is built once, on the first call, and then shared by every section of
// the class.
static const ID &fiber3dCode() {
    static ID code = [] {
        ID c(3);
        c(0) = SECTION_RESPONSE_P;
        c(1) = SECTION_RESPONSE_MZ;
        c(2) = SECTION_RESPONSE_MY;
        return c;
    }();
    return code;
}

FiberSection3d::FiberSection3d(int tag, int n, Fiber **fibers)
    : SectionForceDeformation(tag, 10), yBar(0.0), zBar(0.0), kData{}, sData{}, ks(kData, 3, 3), s(sData, 3),
      e(3), eCommit(3), dedhCommit(nullptr) {
    // a copy that cannot be made (out of memory) takes the copies made before it along
    try {
        // Each fiber is read only for its location, area and material, and the material is copied,
        // so the section keeps no pointer to the Fiber objects and the caller may dispose of them
        // afterwards.
        for (int i = 0; i < n; i++) {
            double y, z;
            fibers[i]->getFiberLocation(y, z);
            UniaxialMaterial *m = fibers[i]->getMaterial()->getCopy();
            if (m == nullptr) {
                errorStream << "FiberSection3d::FiberSection3d -- failed to get copy of a Material\n";
                exit(-1);
            }
            theMaterials.push_back(m);
            yLoc.push_back(y);
            zLoc.push_back(z);
            area.push_back(fibers[i]->getArea());
        }
        batch.assign(theMaterials);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the material
        // copies have to be deleted here before the exception goes on.
        for (UniaxialMaterial *m : theMaterials)
            delete m;
        throw;
    }
    // Needs the complete area and location lists, since each fiber added moves the centroid for
    // all of them.
    computeCentroid();
}

FiberSection3d::FiberSection3d()
    : SectionForceDeformation(0, 10), yBar(0.0), zBar(0.0), kData{}, sData{}, ks(kData, 3, 3), s(sData, 3), e(3),
      eCommit(3), dedhCommit(nullptr) {}

// The section owns its material copies. Deleting dedhCommit is harmless when no sensitivity was
// ever committed, because it is then null.
FiberSection3d::~FiberSection3d() {
    for (UniaxialMaterial *m : theMaterials)
        delete m;
    delete dedhCommit;
}

// Divides the first moments of area by the total area, then stores each fiber's offset from that
// point. Fibers at y = 0 with area 1 and y = 3 with area 2 give qz = 6, a = 3 and yBar = 2, hence
// yRel = -2 and 1.
void FiberSection3d::computeCentroid() {
    double qz = 0.0, qy = 0.0, a = 0.0;
    for (size_t i = 0; i < area.size(); i++) {
        qz += yLoc[i] * area[i];
        qy += zLoc[i] * area[i];
        a += area[i];
    }
    // With no fibers, or areas that sum to zero, the centroid falls back to the origin instead of
    // dividing by zero, and the relative positions equal the given ones.
    yBar = a != 0.0 ? qz / a : 0.0;
    zBar = a != 0.0 ? qy / a : 0.0;
    yRel.resize(area.size());
    zRel.resize(area.size());
    for (size_t i = 0; i < area.size(); i++) {
        yRel[i] = yLoc[i] - yBar;
        zRel[i] = zLoc[i] - zBar;
    }
}

int FiberSection3d::addFiber(Fiber &theFiber) {
    UniaxialMaterial *m = theFiber.getMaterial()->getCopy();
    // Tested before any list grows, so a failed copy leaves the section as it was, with its lists
    // still of equal length.
    if (m == nullptr) {
        errorStream << "FiberSection3d::addFiber -- failed to get copy of a Material\n";
        return -1;
    }
    double y, z;
    theFiber.getFiberLocation(y, z);
    theMaterials.push_back(m);
    yLoc.push_back(y);
    zLoc.push_back(z);
    area.push_back(theFiber.getArea());
    // The batch has to be told of the longer material list before the next trial state, and the
    // centroid shift changes yRel and zRel of the earlier fibers too.
    batch.assign(theMaterials);
    computeCentroid();
    return 0;
}

// Accumulates the six distinct tangent entries and the resultant; fills the symmetric 3x3.
static inline void storeTangent3(double *k, const double *t) {
    k[0] = t[0];
    k[3] = k[1] = t[1];
    k[6] = k[2] = t[2];
    k[4] = t[3];
    k[7] = k[5] = t[4];
    k[8] = t[5];
}

// Works in three passes: fill the batch's strains, let the batch run the materials, then sum
// forces and stiffness. Take y' = -2 and 1, areas 1 and 2, modulus 1000 and deformation (0.001,
// 0.0001, 0). The strains are 0.0012 and 0.0009, the fiber forces 1.2 and 1.8, so N = 3.0 and Mz =
// 2.4 - 1.8 = 0.6.
int FiberSection3d::setTrialSectionDeformation(const Vector &deformation) {
    e = deformation;
    const double e0 = e(0), kz = e(1), ky = e(2);
    const int n = getNumFibers();
    // The restrict qualifiers promise the compiler that these arrays do not overlap, which lets it
    // vectorize the loops. Pointing two of them at the same storage would break that promise.
    const double *__restrict yr = yRel.data();
    const double *__restrict zr = zRel.data();
    const double *__restrict al = area.data();
    double *__restrict eps = batch.strain();
    for (int i = 0; i < n; i++)
        eps[i] = e0 - yr[i] * kz + zr[i] * ky;
    // The strains must all be written before this call, and the stress and tangent arrays belong
    // to this trial only after it.
    const int res = batch.setTrial();
    const double *__restrict sig = batch.stress();
    const double *__restrict Et = batch.tangent();
    double t[6] = {0, 0, 0, 0, 0, 0}, s0 = 0.0, s1 = 0.0, s2 = 0.0;
    for (int i = 0; i < n; i++) {
        const double y = yr[i], z = zr[i], A = al[i];
        const double EA = Et[i] * A, fs = sig[i] * A;
        // vas1 and vas2 are the first-row tangent terms of one fiber. Multiplying them by -y or z
        // again gives the second-order terms, so t[3] gains y*y*EA and t[4] gains -y*z*EA.
        const double vas1 = -y * EA, vas2 = z * EA;
        t[0] += EA;
        t[1] += vas1;
        t[2] += vas2;
        t[3] += -y * vas1;
        t[4] += -y * vas2;
        t[5] += z * vas2;
        s0 += fs;
        s1 -= fs * y;
        s2 += fs * z;
    }
    // The sums are stored even when res reports a material failure; the caller learns of it only
    // from the returned code.
    storeTangent3(kData, t);
    sData[0] = s0;
    sData[1] = s1;
    sData[2] = s2;
    return res;
}

// Forms the same sums as setTrialSectionDeformation, but asks each material for its stress and
// tangent instead of reading the batch arrays. Its callers have reverted or received the materials
// one by one, without a batch trial that would have refreshed those arrays.
void FiberSection3d::rebuildFromMaterials() {
    double t[6] = {0, 0, 0, 0, 0, 0};
    sData[0] = sData[1] = sData[2] = 0.0;
    for (int i = 0; i < getNumFibers(); i++) {
        double y = yLoc[i] - yBar, z = zLoc[i] - zBar, A = area[i];
        double EA = theMaterials[i]->getTangent() * A, fs = theMaterials[i]->getStress() * A;
        t[0] += EA;
        t[1] -= y * EA;
        t[2] += z * EA;
        t[3] += y * y * EA;
        t[4] -= y * z * EA;
        t[5] += z * z * EA;
        sData[0] += fs;
        sData[1] -= fs * y;
        sData[2] += fs * z;
    }
    storeTangent3(kData, t);
}

// Sums the initial moduli with the signs of the current tangent and leaves kData alone. The result
// lives in static storage shared by all sections of the class, so a caller must use or copy it
// before asking another section.
const Matrix &FiberSection3d::getInitialTangent() {
    static double data[9];
    static Matrix kInit(data, 3, 3);
    double t[6] = {0, 0, 0, 0, 0, 0};
    for (int i = 0; i < getNumFibers(); i++) {
        double y = yLoc[i] - yBar, z = zLoc[i] - zBar;
        double EA = theMaterials[i]->getInitialTangent() * area[i];
        t[0] += EA;
        t[1] -= y * EA;
        t[2] += z * EA;
        t[3] += y * y * EA;
        t[4] -= y * z * EA;
        t[5] += z * z * EA;
    }
    storeTangent3(data, t);
    return kInit;
}

// The trial deformation becomes the one that revertToLastCommit restores, in step with the
// materials' own committed state.
int FiberSection3d::commitState() {
    const int res = batch.commit();
    eCommit = e;
    return res;
}

int FiberSection3d::revertToLastCommit() {
    e = eCommit;
    int res = 0;
    for (UniaxialMaterial *m : theMaterials)
        res += m->revertToLastCommit();
    // getSectionTangent and getStressResultant return stored values, so without this step they
    // would still show the abandoned trial state.
    rebuildFromMaterials();
    return res;
}

int FiberSection3d::revertToStart() {
    int res = 0;
    for (UniaxialMaterial *m : theMaterials)
        res += m->revertToStart();
    rebuildFromMaterials();
    return res;
}

SectionForceDeformation *FiberSection3d::getCopy() {
    // held until it is whole: a copy that runs out of memory deletes what it made
    std::unique_ptr<FiberSection3d> c(new FiberSection3d());
    c->setTag(getTag());
    for (UniaxialMaterial *m : theMaterials) {
        UniaxialMaterial *mc = m->getCopy();
        // A material that cannot be copied ends the program here, as in the constructor, whereas
        // addFiber reports the same failure through its return value.
        if (mc == nullptr) {
            errorStream << "FiberSection3d::getCopy -- failed to get copy of a Material\n";
            exit(-1);
        }
        c->theMaterials.push_back(mc);
    }
    // The batch of the copy is given the copy's own materials, so that a trial state set on one
    // section does not run the materials of the other.
    c->batch.assign(c->theMaterials);
    c->yLoc = yLoc;
    c->zLoc = zLoc;
    c->area = area;
    c->yRel = yRel;
    c->zRel = zRel;
    c->yBar = yBar;
    c->zBar = zBar;
    // The values are copied into the arrays of the new section, whose ks and s already view them.
    // The copy therefore answers with the current tangent and resultant without a new state
    // determination.
    for (int i = 0; i < 9; i++)
        c->kData[i] = kData[i];
    for (int i = 0; i < 3; i++)
        c->sData[i] = sData[i];
    c->e = e;
    c->eCommit = eCommit;
    return c.release();
}

const ID &FiberSection3d::getType() { return fiber3dCode(); }

void FiberSection3d::Print(TVL_Stream &out, int flag) {
    // Flag 2 writes a bare table, one line per fiber with y, z, area, stress and strain, and no
    // heading. Flag 1 adds each fiber and its material to the summary.
    if (flag == 2) {
        for (int i = 0; i < getNumFibers(); i++)
            out << yLoc[i] << " " << zLoc[i] << " " << area[i] << " " << theMaterials[i]->getStress() << " "
                << theMaterials[i]->getStrain() << "\n";
        return;
    }
    out << "\nFiberSection3d, tag: " << getTag() << "\n";
    out << "\tSection code: " << getType();
    out << "\tNumber of Fibers: " << getNumFibers() << "\n";
    out << "\tCentroid: (" << yBar << ", " << zBar << ")" << "\n";
    if (flag == 1) {
        for (int i = 0; i < getNumFibers(); i++) {
            out << "\nLocation (y, z) = (" << yLoc[i] << ", " << zLoc[i] << ")";
            out << "\nArea = " << area[i] << "\n";
            theMaterials[i]->Print(out, 1);
        }
    }
}

// Index of the fiber nearest (yC, zC), restricted to material matTag when matTag >= 0; -1 if none.
static int nearestFiber(const std::vector<double> &y, const std::vector<double> &z,
                        const std::vector<UniaxialMaterial *> &mats, double yC, double zC, int matTag) {
    int best = -1;
    double bestDist = 0.0;
    for (size_t i = 0; i < y.size(); i++) {
        if (matTag >= 0 && mats[i]->getTag() != matTag)
            continue;
        double d = std::sqrt((y[i] - yC) * (y[i] - yC) + (z[i] - zC) * (z[i] - zC));
        // The strict comparison keeps the first of several equally near fibers. For fibers at (0,
        // 0) and (2, 0) and the point (1, 0), both distances are 1 and index 0 is returned.
        if (best < 0 || d < bestDist) {
            best = static_cast<int>(i);
            bestDist = d;
        }
    }
    return best;
}

bool FiberSection3d::getFiberStrainRange(double &minStrain, double &maxStrain) {
    // Without fibers there is no range, and the two arguments are left untouched, so the caller
    // must look at the return value first.
    if (theMaterials.empty())
        return false;
    // Starting from a real fiber strain instead of zero keeps the range right when all strains
    // have the same sign: strains 0.001 and 0.003 give that pair, not 0 and 0.003.
    minStrain = maxStrain = theMaterials[0]->getStrain();
    for (UniaxialMaterial *m : theMaterials) {
        const double e = m->getStrain();
        if (e < minStrain)
            minStrain = e;
        if (e > maxStrain)
            maxStrain = e;
    }
    return true;
}

Response *FiberSection3d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc > 0) {
        const char *w = argv[0];
        // These words concern the section as a whole and go to the base class before the
        // SectionOutput element is opened below.
        if (strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0 || strcmp(w, "forces") == 0 ||
            strcmp(w, "force") == 0 || strcmp(w, "forceAndDeformation") == 0 ||
                    strcmp(w, "fiberStrainRange") == 0)
            return SectionForceDeformation::setResponse(argv, argc, output);
    }
    output.tag("SectionOutput");
    output.attr("secType", classTypeName());
    output.attr("secTag", getTag());
    Response *r = nullptr;
    if (argc > 0 && strcmp(argv[0], "fiberData") == 0) {
        tagFiberData(output);
        // Number 5 is the one getResponse hands to getFiberData, and the vector already has five
        // places per fiber, so later steps can write into it directly.
        r = new MaterialResponse(this, 5, Vector(5 * getNumFibers()));
    } else if (argc > 1 && (argc > 2 || strcmp(argv[0], "fiber") == 0)) {
        int k, first;
        // The number of words decides how the fiber is chosen, and first marks where the
        // material's own words begin. "fiber 7 stress" takes index 7, "fiber 4.0 2.0 stress" the
        // fiber nearest that point, and "fiber 4.0 2.0 3 stress" the nearest one whose material
        // has tag 3. In each case the material receives "stress".
        if (argc <= 3) {
            k = atoi(argv[1]);
            first = 2;
        } else if (argc == 4) {
            k = nearestFiber(yLoc, zLoc, theMaterials, atof(argv[1]), atof(argv[2]), -1);
            first = 3;
        } else {
            k = nearestFiber(yLoc, zLoc, theMaterials, atof(argv[1]), atof(argv[2]), atoi(argv[3]));
            first = 4;
        }
        // Catches both an index outside the section and the -1 of nearestFiber. The response then
        // stays null, but the SectionOutput element is still closed.
        if (k >= 0 && k < getNumFibers()) {
            output.tag("FiberOutput");
            output.attr("yLoc", yLoc[k]);
            output.attr("zLoc", zLoc[k]);
            output.attr("area", area[k]);
            r = theMaterials[k]->setResponse(argv + first, argc - first, output);
            output.endTag();
        }
    }
    output.endTag();
    return r;
}

void FiberSection3d::tagFiberData(TVL_Stream &output) const {
    for (int i = 0; i < getNumFibers(); i++) {
        output.tag("FiberOutput");
        output.attr("yLoc", yLoc[i]);
        output.attr("zLoc", zLoc[i]);
        output.attr("area", area[i]);
        // The five names follow the order in which getFiberData writes its values, so a change to
        // either must be made in both.
        output.tag("ResponseType", "yCoord");
        output.tag("ResponseType", "zCoord");
        output.tag("ResponseType", "area");
        output.tag("ResponseType", "stress");
        output.tag("ResponseType", "strain");
        output.endTag();
    }
}

// Written straight into the response's vector when it has the size (a recorder's every step);
// a vector of another size is replaced through setVector.
int FiberSection3d::getFiberData(Information &info) {
    int n = getNumFibers();
    Vector own;
    bool direct = info.theVector != nullptr && info.theVector->Size() == 5 * n;
    Vector &data = direct ? *info.theVector : own;
    if (!direct)
        data.resize(5 * n);
    // Fiber i fills places 5i to 5i + 4; the stress of fiber 1, for example, is at place 8.
    for (int i = 0; i < n; i++) {
        data(5 * i) = yLoc[i];
        data(5 * i + 1) = zLoc[i];
        data(5 * i + 2) = area[i];
        data(5 * i + 3) = theMaterials[i]->getStress();
        data(5 * i + 4) = theMaterials[i]->getStrain();
    }
    return direct ? 0 : info.setVector(data);
}

int FiberSection3d::getResponse(int responseID, Information &info) {
    if (responseID == 5)
        return getFiberData(info);
    return SectionForceDeformation::getResponse(responseID, info);
}

int FiberSection3d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 3)
        return -1;
    const int result = setMaterialParameter(argv, argc, param);
    // Here -1 is kept for too few words, and words no material answers count as 0.
    // setMaterialParameter passes the -1 through for callers that need to tell the difference.
    return result == -1 ? 0 : result;
}

// The last answer other than -1 of the materials the words reach ("material m ..." those of tag m,
// other words every material), or -1 when none answers.
int FiberSection3d::setMaterialParameter(const char **argv, int argc, Parameter &param) {
    int result = -1;
    // The test finds "material" anywhere in the first word. With "material 3 E" the first two
    // words are dropped and only materials of tag 3 see "E"; otherwise the words reach every
    // material unshortened.
    if (strstr(argv[0], "material") != nullptr) {
        int m = atoi(argv[1]);
        for (UniaxialMaterial *mat : theMaterials)
            if (mat->getTag() == m) {
                int ok = mat->setParameter(argv + 2, argc - 2, param);
                if (ok != -1)
                    result = ok;
            }
        return result;
    }
    for (UniaxialMaterial *mat : theMaterials) {
        int ok = mat->setParameter(argv, argc, param);
        if (ok != -1)
            result = ok;
    }
    return result;
}

// Applies the sums of the stress resultant to the derivatives of the fiber stresses. The returned
// vector is static, so the next call on any section of the class overwrites it.
const Vector &FiberSection3d::getStressResultantSensitivity(int gradNumber, bool conditional) {
    static Vector ds(3);
    ds.Zero();
    for (int i = 0; i < getNumFibers(); i++) {
        double y = yLoc[i] - yBar, z = zLoc[i] - zBar;
        double f = theMaterials[i]->getStressSensitivity(gradNumber, conditional) * area[i];
        ds(0) += f;
        ds(1) -= f * y;
        ds(2) += f * z;
    }
    return ds;
}

const Vector &FiberSection3d::getSectionDeformationSensitivity(int gradNumber) {
    static Vector dd(3);
    dd.Zero();
    // Before the first commitSensitivity, or for a gradient number outside the stored columns, the
    // answer is zero.
    if (dedhCommit != nullptr && gradNumber >= 0 && gradNumber < dedhCommit->noCols())
        for (int j = 0; j < 3; j++)
            dd(j) = (*dedhCommit)(j, gradNumber);
    return dd;
}

const Matrix &FiberSection3d::getSectionTangentSensitivity(int) {
    static Matrix zero(3, 3);
    return zero;
}

int FiberSection3d::commitSensitivity(const Vector &dd, int gradNumber, int numGrads) {
    // Created at the first commit, so a section used without sensitivities carries no matrix. At
    // least one column is made even when numGrads is zero or negative.
    if (dedhCommit == nullptr)
        dedhCommit = new Matrix(3, numGrads > 0 ? numGrads : 1);
    if (gradNumber >= 0 && gradNumber < dedhCommit->noCols())
        for (int j = 0; j < 3; j++)
            (*dedhCommit)(j, gradNumber) = dd(j);
    for (int i = 0; i < getNumFibers(); i++) {
        double y = yLoc[i] - yBar, z = zLoc[i] - zBar;
        // The derivative of a fiber strain follows from the section's derivatives just as the
        // strain follows from the deformation. With dd = (0.01, 0.002, 0) and y' = -2, the
        // material gets 0.01 + 0.004 = 0.014.
        theMaterials[i]->commitSensitivity(dd(0) - y * dd(1) + z * dd(2), gradNumber, numGrads);
    }
    return 0;
}

// Records: an ID (tag, number of fibers, 0), an ID of (class tag, database tag) per fiber
// material, a Vector of (-y, z, A) per fiber, then every material. The centroid and the section
// state are not sent: they follow from the fibers and the materials.
int FiberSection3d::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    const int n = getNumFibers();
    static ID data(3);  // record work objects, shared by every section of the class
    data(0) = getTag();
    data(1) = n;
    data(2) = 0;
    int res = theChannel.sendID(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << "FiberSection3d::sendSelf - failed to send ID data\n";
        return res;
    }
    // A section without fibers sends the header alone, and recvSelf stops at the same point, so
    // the two sides stay matched.
    if (n == 0) return res;
    int r = sendFibers("FiberSection3d", dbTag, commitTag, theChannel);
    return r < 0 ? r : res + r;
}

int FiberSection3d::sendFibers(const char *className, int dbTag, int commitTag, Channel &theChannel) {
    const int n = getNumFibers();
    static ID materialData(2);
    // The order tags, fiber table, materials has to match recvFibers message by message.
    int res = FiberMaterialRecords::sendTags(className, theMaterials, dbTag, commitTag, theChannel, materialData);
    if (res < 0) return res;
    static Vector fiberData(1);
    fiberData.resize(3 * n);
    for (int i = 0; i < n; i++) {
        // y travels with its sign reversed, and recvFibers reverses it again. Changing only one
        // side would mirror the section.
        fiberData(3 * i) = -yLoc[i];
        fiberData(3 * i + 1) = zLoc[i];
        fiberData(3 * i + 2) = area[i];
    }
    int r = theChannel.sendVector(dbTag, commitTag, fiberData);
    if (r < 0) {
        errorStream << className << "::sendSelf - failed to send fiber data\n";
        return r;
    }
    res += r;
    r = FiberMaterialRecords::sendMaterials(className, theMaterials, commitTag, theChannel);
    if (r < 0) return r;
    return res;
}

int FiberSection3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    int dbTag = getDbTag();
    static ID data(3);  // record work objects, shared by every section of the class
    int res = theChannel.recvID(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << "FiberSection3d::recvSelf - failed to recv ID data\n";
        return res;
    }
    setTag(data(0));
    const int n = data(1);
    if (n == 0) return res;
    int r = recvFibers("FiberSection3d", n, dbTag, commitTag, theChannel, theBroker);
    return r < 0 ? r : res + r;
}

int FiberSection3d::recvFibers(const char *className, int n, int dbTag, int commitTag, Channel &theChannel,
                               FEM_ObjectBroker &theBroker) {
    // The count comes from the channel, so it is bounded before any array is sized by it.
    if (n < 0 || n > 1000000) {
        errorStream << className << "::recvSelf -- failed to allocate Material pointers\n";
        return -1;
    }
    static ID materialData(2);
    int res = FiberMaterialRecords::recvTags(className, n, dbTag, commitTag, theChannel, materialData);
    if (res < 0) return res;
    // When the count already matches, the present materials stay in place and are passed to
    // recvMaterials. Otherwise they are deleted and the list is refilled with null pointers, one
    // per fiber.
    if (getNumFibers() != n) {
        for (UniaxialMaterial *m : theMaterials) delete m;
        theMaterials.assign(n, nullptr);
        yLoc.assign(n, 0.0);
        zLoc.assign(n, 0.0);
        area.assign(n, 0.0);
    }
    static Vector fiberData(1);
    fiberData.resize(3 * n);
    int r = theChannel.recvVector(dbTag, commitTag, fiberData);
    if (r < 0) {
        errorStream << className << "::recvSelf - failed to recv fiber data\n";
        return r;
    }
    res += r;
    // Checked before any location or area is overwritten, since a single NaN would spread through
    // the centroid to every fiber's relative position.
    if (!RecordChecks::finiteEntries(fiberData, className, getTag(), "fiber location or area"))
        return -1;
    for (int i = 0; i < n; i++) {
        yLoc[i] = -fiberData(3 * i);
        zLoc[i] = fiberData(3 * i + 1);
        area[i] = fiberData(3 * i + 2);
    }
    r = FiberMaterialRecords::recvMaterials(className, theMaterials, materialData, commitTag, theChannel, theBroker);
    if (r < 0) return r;
    // The order matters: the batch needs the materials just received, and the rebuilt sums need
    // the new centroid, since neither the centroid nor the section state is part of the record.
    batch.assign(theMaterials);
    computeCentroid();
    rebuildFromMaterials();
    return res;
}

void FiberSection3d::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    for (UniaxialMaterial *mat : theMaterials) mat->auditSensitivity(audit);
}
