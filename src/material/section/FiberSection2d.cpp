/*
 * Integrates a plane section over its fibers: each strain is e0 - y' kz, with y' measured from the
 * area centroid, and the fiber stresses and tangents sum to an axial force, a moment and a
 * symmetric 2x2 stiffness. The section owns the materials and the optional layout rule, while the
 * batch only points at the materials, so a changed list needs a new assign. A trial goes through
 * the batch; a revert or a receipt asks the materials one by one and rebuilds the sums.
 * Sensitivities start from the last trial state and share the batch's work arrays.
 */
#include "material/section/FiberSection2d.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/SensitivityAudit.h"
#include "core/Vector.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "material/section/Fiber.h"
#include "material/section/FiberMaterialRecords.h"
#include "material/section/SectionIntegration.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/MaterialRecordChecks.h"

// Built on the first call and shared by all sections of the class. Its order, axial force and then
// moment, is also the order of the entries in the section's force, deformation and stiffness.
static const ID &fiber2dCode() {
    static ID code = [] {
        ID c(2);
        c(0) = SECTION_RESPONSE_P;
        c(1) = SECTION_RESPONSE_MZ;
        return c;
    }();
    return code;
}

// Takes copies of the fibers' materials, so the caller keeps its own. The z coordinate is read and
// dropped, since only y enters the strain. Without a layout rule the rate work arrays are left
// empty.
FiberSection2d::FiberSection2d(int tag, int n, Fiber **fibers)
    : SectionForceDeformation(tag, 9), yBar(0.0), kData{0, 0, 0, 0}, sData{0, 0}, ks(kData, 2, 2), s(sData, 2),
      e(2), eCommit(2), sectionIntegration(nullptr) {
    // a copy that cannot be made (out of memory) takes the copies made before it along
    try {
        // With the room reserved, push_back cannot fail for lack of memory, so a finished copy
        // always reaches the list that the catch block deletes.
        theMaterials.reserve(n);
        yLoc.reserve(n);
        area.reserve(n);
        for (int i = 0; i < n; i++) {
            double y, z;
            fibers[i]->getFiberLocation(y, z);
            yLoc.push_back(y);
            area.push_back(fibers[i]->getArea());
            UniaxialMaterial *m = fibers[i]->getMaterial()->getCopy();
            if (m == nullptr) {
                errorStream << "FiberSection2d::FiberSection2d -- failed to get copy of a Material\n";
                exit(-1);
            }
            theMaterials.push_back(m);
        }
        batch.assign(theMaterials);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the copies are
        // deleted here.
        for (UniaxialMaterial *m : theMaterials)
            delete m;
        throw;
    }
    computeCentroid();
}

// The layout comes from the rule: mats[i] goes with the rule's i-th location and weight. The
// location, area and rate arrays get their full length first, because the rule later writes into
// them through plain pointers.
FiberSection2d::FiberSection2d(int tag, int n, UniaxialMaterial **mats, SectionIntegration &rule)
    : SectionForceDeformation(tag, 9), yBar(0.0), kData{0, 0, 0, 0}, sData{0, 0}, ks(kData, 2, 2), s(sData, 2),
      e(2), eCommit(2), sectionIntegration(nullptr) {
    sectionIntegration = rule.getCopy();
    if (sectionIntegration == nullptr) {
        errorStream << "Error: FiberSection2d::FiberSection2d: could not create copy of section integration object"
                    << "\n";
        exit(-1);
    }
    try {
        yLoc.assign(n, 0.0);
        area.assign(n, 0.0);
        dyWork.assign(n, 0.0);
        dAWork.assign(n, 0.0);
        for (int i = 0; i < n; i++) {
            UniaxialMaterial *m = mats[i]->getCopy();
            if (m == nullptr) {
                errorStream << "FiberSection2d::FiberSection2d -- failed to get copy of a Material\n";
                exit(-1);
            }
            theMaterials.push_back(m);
        }
        batch.assign(theMaterials);
    } catch (...) {
        for (UniaxialMaterial *m : theMaterials)
            delete m;
        delete sectionIntegration;
        throw;
    }
    refreshFromRule();
}

// Starts with tag 0, no fibers and no rule; getCopy fills such a section member by member.
FiberSection2d::FiberSection2d()
    : SectionForceDeformation(0, 9), yBar(0.0), kData{0, 0, 0, 0}, sData{0, 0}, ks(kData, 2, 2), s(sData, 2),
      e(2), eCommit(2), sectionIntegration(nullptr) {}

// Members are destroyed after this body, so the materials go before the batch they may be bound
// to, which is the order the batch asks for.
FiberSection2d::~FiberSection2d() {
    for (UniaxialMaterial *m : theMaterials)
        delete m;
    delete sectionIntegration;
}

// Overwrites the locations and areas with the rule's present layout. The centroid has to follow,
// since moving or resizing one fiber can change the arm of every other. The rule is used
// unchecked, so a section with fibers must have one here.
void FiberSection2d::refreshFromRule() {
    int n = getNumFibers();
    if (n == 0)
        return;
    sectionIntegration->getFiberLocations(n, yLoc.data(), nullptr);
    sectionIntegration->getFiberWeights(n, area.data());
    computeCentroid();
}

// Must run after a change of yLoc or area: the trial pass reads the stored arms in yRel, while
// other methods form yLoc - yBar themselves, and the two have to agree. Fibers at y = 0 and 4 with
// areas 3 and 1 give yBar = 4 / 4 = 1 and arms of -1 and 3.
void FiberSection2d::computeCentroid() {
    double qz = 0.0, a = 0.0;
    for (size_t i = 0; i < yLoc.size(); i++) {
        qz += yLoc[i] * area[i];
        a += area[i];
    }
    // A total area of zero, as in a section without fibers, puts the centroid at 0 instead of
    // dividing by zero.
    yBar = (a != 0.0) ? qz / a : 0.0;
    yRel.resize(yLoc.size());
    for (size_t i = 0; i < yLoc.size(); i++)
        yRel[i] = yLoc[i] - yBar;
}

// Appends a copy of the fiber's material with its location and area; if the copy fails, the
// section is left as it was and -1 is returned. The centroid moves, so the arms of the earlier
// fibers change as well. The stored forces and stiffness stay as they were until the next trial or
// rebuild.
int FiberSection2d::addFiber(Fiber &theFiber) {
    UniaxialMaterial *m = theFiber.getMaterial()->getCopy();
    if (m == nullptr) {
        errorStream << "FiberSection2d::addFiber -- failed to get copy of a Material\n";
        return -1;
    }
    double y, z;
    theFiber.getFiberLocation(y, z);
    theMaterials.push_back(m);
    yLoc.push_back(y);
    area.push_back(theFiber.getArea());
    // The new material changes the runs and the array sizes, so the batch is set up again from the
    // whole list.
    batch.assign(theMaterials);
    // Keeps one rate entry per fiber, because layoutRates lets the rule write that many.
    if (sectionIntegration != nullptr) {
        dyWork.push_back(0.0);
        dAWork.push_back(0.0);
    }
    computeCentroid();
    return 0;
}

// The deformation is (e0, kz). With arms of -1 and 3, e0 = 0.001 and kz = 0.0005 give fiber
// strains of 0.0015 and -0.0005. The result is the sum of the materials' results, and the sums are
// stored whatever it is.
int FiberSection2d::setTrialSectionDeformation(const Vector &deformation) {
    // An active parameter of the rule may have moved the layout, so it is read again before the
    // strains are formed.
    if (sectionIntegration != nullptr && sectionIntegration->hasActiveParameter())
        refreshFromRule();
    e = deformation;
    double sums[5];
    const int res = batch.setTrialPlane(e(0), e(1), yRel.data(), area.data(), sums);
    kData[0] = sums[0];
    // The batch returns the coupling term once, and it serves both off-diagonal entries.
    kData[1] = kData[2] = sums[1];
    kData[3] = sums[2];
    sData[0] = sums[3];
    sData[1] = sums[4];
    return res;
}

// Forms the same sums as the trial pass from the materials' own answers, for use when their states
// changed without a trial. The signs follow from the strain e0 - y kz: a fiber with EA = 100 and
// force 10 at y = 3 adds 100, -300 and 900 to the stiffness, 10 to the axial force and -30 to the
// moment.
void FiberSection2d::rebuildFromMaterials() {
    double k00 = 0.0, k01 = 0.0, k11 = 0.0, s0 = 0.0, s1 = 0.0;
    for (int i = 0; i < getNumFibers(); i++) {
        double y = yLoc[i] - yBar, A = area[i];
        double EA = theMaterials[i]->getTangent() * A, fs = theMaterials[i]->getStress() * A;
        k00 += EA;
        k01 -= EA * y;
        k11 += EA * y * y;
        s0 += fs;
        s1 -= fs * y;
    }
    kData[0] = k00;
    kData[1] = kData[2] = k01;
    kData[3] = k11;
    sData[0] = s0;
    sData[1] = s1;
}

// The result is one static matrix for all sections of the class, so the next call on any of them
// overwrites it. A caller that needs it longer has to copy it.
const Matrix &FiberSection2d::getInitialTangent() {
    static Matrix kInit(2, 2);
    kInit.Zero();
    for (int i = 0; i < getNumFibers(); i++) {
        double y = yLoc[i] - yBar;
        double EA = theMaterials[i]->getInitialTangent() * area[i];
        kInit(0, 0) += EA;
        kInit(0, 1) -= EA * y;
        kInit(1, 1) += EA * y * y;
    }
    kInit(1, 0) = kInit(0, 1);
    return kInit;
}

int FiberSection2d::commitState() {
    const int res = batch.commit();
    // Taken together with the fibers' commit, so that a later revert brings back a deformation
    // that belongs to the committed material states.
    eCommit = e;
    return res;
}

int FiberSection2d::revertToLastCommit() {
    e = eCommit;
    int res = 0;
    for (UniaxialMaterial *m : theMaterials)
        res += m->revertToLastCommit();
    // The stored sums still belong to the abandoned trial, so they are formed again from the
    // reverted materials.
    rebuildFromMaterials();
    return res;
}

int FiberSection2d::revertToStart() {
    int res = 0;
    for (UniaxialMaterial *m : theMaterials)
        res += m->revertToStart();
    rebuildFromMaterials();
    return res;
}

SectionForceDeformation *FiberSection2d::getCopy() {
    // held until it is whole: a copy that runs out of memory deletes what it made
    std::unique_ptr<FiberSection2d> c(new FiberSection2d());
    c->setTag(getTag());
    c->theMaterials.reserve(theMaterials.size());
    for (UniaxialMaterial *m : theMaterials) {
        UniaxialMaterial *mc = m->getCopy();
        if (mc == nullptr) {
            errorStream << "FiberSection2d::getCopy -- failed to get copy of a Material";
            exit(-1);
        }
        c->theMaterials.push_back(mc);
    }
    // A batch cannot be copied, since materials may point into it; the new section's batch is
    // bound to the new materials instead.
    c->batch.assign(c->theMaterials);
    c->yLoc = yLoc;
    c->area = area;
    c->yRel = yRel;
    c->dyWork = dyWork;
    c->dAWork = dAWork;
    c->yBar = yBar;
    // The numbers are copied entry by entry into the new section's own arrays, on which its ks and
    // s were constructed, so the copy needs no state determination to show the same forces and
    // stiffness.
    for (int i = 0; i < 4; i++)
        c->kData[i] = kData[i];
    c->sData[0] = sData[0];
    c->sData[1] = sData[1];
    c->e = e;
    c->eCommit = eCommit;
    if (sectionIntegration != nullptr)
        c->sectionIntegration = sectionIntegration->getCopy();
    return c.release();
}

const ID &FiberSection2d::getType() { return fiber2dCode(); }

void FiberSection2d::Print(TVL_Stream &out, int flag) {
    out << "\nFiberSection2d, tag: " << getTag() << "\n";
    out << "\tSection code: " << getType();
    out << "\tNumber of Fibers: " << getNumFibers() << "\n";
    out << "\tCentroid: " << yBar << "\n";
    if (flag == 1) {
        for (int i = 0; i < getNumFibers(); i++) {
            out << "\nLocation (y) = (" << yLoc[i] << ")";
            out << "\nArea = " << area[i] << "\n";
            theMaterials[i]->Print(out, 1);
        }
    }
}

// Searches by distance in y alone; a negative matTag admits every material. Only a strictly
// smaller distance replaces the best so far, so a tie goes to the lower index: for fibers at -1
// and 1, a request at 0 finds the first. Returns -1 when no fiber qualifies.
int FiberSection2d::closestFiber(double yC, int matTag) const {
    int best = -1;
    double bestDist = 0.0;
    for (int i = 0; i < getNumFibers(); i++) {
        if (matTag >= 0 && theMaterials[i]->getTag() != matTag)
            continue;
        double d = std::fabs(yLoc[i] - yC);
        if (best < 0 || d < bestDist) {
            best = i;
            bestDist = d;
        }
    }
    return best;
}

// Without fibers it returns false and leaves both arguments untouched. Otherwise both limits start
// from the first fiber rather than from 0, which would give a wrong range when all strains have
// the same sign.
bool FiberSection2d::getFiberStrainRange(double &minStrain, double &maxStrain) {
    if (theMaterials.empty())
        return false;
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

Response *FiberSection2d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    if (argc > 0) {
        const char *w = argv[0];
        bool base = strcmp(w, "deformations") == 0 || strcmp(w, "deformation") == 0 || strcmp(w, "forces") == 0 ||
                    strcmp(w, "force") == 0 || strcmp(w, "forceAndDeformation") == 0 ||
                    strcmp(w, "fiberStrainRange") == 0;
        // Requests about the section as a whole are left to the base class; what follows addresses
        // a single fiber.
        if (base)
            return SectionForceDeformation::setResponse(argv, argc, output);
    }
    output.tag("SectionOutput");
    output.attr("secType", classTypeName());
    output.attr("secTag", getTag());
    Response *r = nullptr;
    // The number of words decides how the fiber is named: "fiber 7 stress" gives an index, "fiber
    // y z stress" a point, and "fiber y z tag stress" a point and a material tag. The z word is
    // skipped, as the search uses y only. The variable first marks where the words for the
    // material begin.
    if (argc > 1 && (argc > 2 || strcmp(argv[0], "fiber") == 0)) {
        int k = -1, first = 0;
        if (argc <= 3) {
            k = atoi(argv[1]);
            first = 2;
        } else if (argc == 4) {
            k = closestFiber(atof(argv[1]), -1);
            first = 3;
        } else {
            k = closestFiber(atof(argv[1]), atoi(argv[3]));
            first = 4;
        }
        // An index out of range, or a search without a match, leaves the response null, and the
        // output then holds the section entry with no fiber in it.
        if (k >= 0 && k < getNumFibers()) {
            output.tag("FiberOutput");
            output.attr("yLoc", yLoc[k]);
            output.attr("zLoc", 0.0);
            output.attr("area", area[k]);
            r = theMaterials[k]->setResponse(argv + first, argc - first, output);
            output.endTag();
        }
    }
    output.endTag();
    return r;
}

// Accepts a material tag followed by a name, the integration keyword followed by a name, or a bare
// name. Where several objects are asked, the result is the last answer other than -1, and it stays
// -1 if none of them takes the parameter.
int FiberSection2d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc <= 0)
        return -1;
    int result = -1;
    if (strstr(argv[0], "material") != nullptr) {
        if (argc < 3)
            return 0;  // a material tag without a name: nothing to register, and no error
        int m = atoi(argv[1]);
        // Several fibers can share one material tag, and each holds its own copy, so the search
        // goes on after a match.
        for (UniaxialMaterial *mat : theMaterials)
            if (mat->getTag() == m) {
                int ok = mat->setParameter(argv + 2, argc - 2, param);
                if (ok != -1)
                    result = ok;
            }
        return result;
    }
    if (strstr(argv[0], "integration") != nullptr) {
        if (sectionIntegration == nullptr)
            return -1;
        return sectionIntegration->setParameter(argv + 1, argc - 1, param);
    }
    // Without a keyword the words go unchanged to every material and to the rule, so one name may
    // register with many objects.
    for (UniaxialMaterial *mat : theMaterials) {
        int ok = mat->setParameter(argv, argc, param);
        if (ok != -1)
            result = ok;
    }
    if (sectionIntegration != nullptr) {
        int ok = sectionIntegration->setParameter(argv, argc, param);
        if (ok != -1)
            result = ok;
    }
    return result;
}

// The rule's weight rates dA/dh into dAWork and the rates of the fibers' arms d(y - ybar)/dh into
// dyWork: the centroid ybar = sum A y / sum A moves with the layout,
//   dybar/dh = sum (dA (y - ybar) + A dy) / sum A,
// so a fiber whose own location is fixed still changes its arm when the others move or grow.
void FiberSection2d::layoutRates() {
    // The rule is used unchecked, so callers ask first whether there is one. The areas, locations
    // and centroid must already be those of the present layout.
    const int n = getNumFibers();
    sectionIntegration->getLocationsDeriv(n, dyWork.data(), nullptr);
    sectionIntegration->getWeightsDeriv(n, dAWork.data());
    double a = 0.0, dq = 0.0;
    for (int i = 0; i < n; i++) {
        a += area[i];
        dq += dAWork[i] * (yLoc[i] - yBar) + area[i] * dyWork[i];
    }
    const double dyBar = (a != 0.0) ? dq / a : 0.0;
    // With areas 3 and 1 and only the second fiber moving at rate 1, dq = 1 and dyBar = 1/4, so
    // the arm rates become -0.25 and 0.75.
    if (dyBar != 0.0)
        for (int i = 0; i < n; i++)
            dyWork[i] -= dyBar;
}

// ds/dh from the materials' conditional stress sensitivities and the rule's weight and arm rates:
// with y' = y - ybar, N = sum sig A, M = -sum sig A y', and eps = e0 - y' kz, at fixed (e0, kz)
//   dN = sum (dsig A + sig dA - Et A kz dy'),  dM = -sum (dsig A y' + sig dA y' + sig A dy' - Et A kz dy' y').
const Vector &FiberSection2d::getStressResultantSensitivity(int gradNumber, bool) {
    // One static vector serves all sections of the class, and the next call overwrites it.
    static Vector ds(2);
    ds.Zero();
    int n = getNumFibers();
    bool rule = sectionIntegration != nullptr;
    if (rule)
        layoutRates();
    batch.stressSensitivity(gradNumber);
    const double *dsigs = batch.work();
    double kappa = e(1);
    for (int i = 0; i < n; i++) {
        double y = yLoc[i] - yBar, A = area[i];
        double dy = rule ? dyWork[i] : 0.0, dA = rule ? dAWork[i] : 0.0;
        double dsig = dsigs[i];
        ds(0) += dsig * A;
        ds(1) -= dsig * A * y;
        // Stress and tangent are asked from the material only when the layout has a rate, which
        // spares these calls when material parameters alone vary.
        if (dA != 0.0 || dy != 0.0) {
            double sig = theMaterials[i]->getStress();
            if (dA != 0.0) {
                ds(0) += dA * sig;
                ds(1) -= dA * sig * y;
            }
            if (dy != 0.0) {
                ds(1) -= A * sig * dy;
                // At fixed deformation a moving arm changes the strain by -kappa dy, hence the
                // fiber force by -q dy, and the moment by that times -y, which turns the sign
                // positive.
                double q = theMaterials[i]->getTangent() * A * kappa;
                ds(0) -= q * dy;
                ds(1) += dy * y * q;
            }
        }
    }
    return ds;
}

const Vector &FiberSection2d::getSectionDeformationSensitivity(int) {
    static Vector zero(2);
    return zero;
}

// Applies the product rule to the sums of EA, -EA y and EA y^2, with G the rate of EA. For E = 2,
// A = 3, y = 4, dA = 1, dy = 0.5 and dE = 0, G is 2 and the fiber adds 2, -(3 + 8) = -11 and 24 +
// 32 = 56.
const Matrix &FiberSection2d::getInitialTangentSensitivity(int gradNumber) {
    static Matrix dk(2, 2);
    dk.Zero();
    int n = getNumFibers();
    bool rule = sectionIntegration != nullptr;
    if (rule)
        layoutRates();
    for (int i = 0; i < n; i++) {
        double y = yLoc[i] - yBar, A = area[i];
        double dy = rule ? dyWork[i] : 0.0, dA = rule ? dAWork[i] : 0.0;
        double E = theMaterials[i]->getInitialTangent();
        double dE = theMaterials[i]->getInitialTangentSensitivity(gradNumber);
        double G = E * dA + dE * A;
        dk(0, 0) += G;
        dk(0, 1) -= E * A * dy + G * y;
        dk(1, 1) += 2.0 * E * A * y * dy + y * y * G;
    }
    dk(1, 0) = dk(0, 1);
    return dk;
}

// Turns the derivative dd of the section deformation into strain derivatives, one per fiber, and
// commits them. These overwrite the array that getStressResultantSensitivity fills with stress
// sensitivities, so those must have been used before this call.
int FiberSection2d::commitSensitivity(const Vector &dd, int gradNumber, int numGrads) {
    int n = getNumFibers();
    bool rule = sectionIntegration != nullptr;
    // The rates are formed again, because the work arrays may hold those of another gradient by
    // now.
    if (rule)
        layoutRates();
    double kappa = e(1);
    double *de = batch.work();
    for (int i = 0; i < n; i++) {
        double y = yLoc[i] - yBar;
        double dy = rule ? dyWork[i] : 0.0;
        de[i] = dd(0) - y * dd(1) - kappa * dy;
    }
    batch.commitSensitivity(gradNumber, numGrads);
    return 0;
}

// Handles several gradients in one pass, writing the axial force for grads[k] to ds[2k] and the
// moment to ds[2k+1]; the caller provides room for 2 numBatch values. It has no layout terms, so
// no parameter of the rule may be active.
void FiberSection2d::getStressResultantSensitivities(const int *grads, int numBatch, double *ds) {
    for (int k = 0; k < 2 * numBatch; k++)
        ds[k] = 0.0;
    batch.stressSensitivities(grads, numBatch);
    const double *dsigs = batch.batchWork(numBatch);
    const int n = getNumFibers();
    for (int i = 0; i < n; i++) {
        const double y = yLoc[i] - yBar, A = area[i];
        // Each fiber has a row of numBatch entries: with 3 gradients, fiber 2's entry for k = 1 is
        // at 2 * 3 + 1 = 7. The index is widened before the product, which could otherwise exceed
        // an int.
        const double *dsig = dsigs + static_cast<std::size_t>(i) * numBatch;
        for (int k = 0; k < numBatch; k++) {
            ds[2 * k] += dsig[k] * A;
            ds[2 * k + 1] -= dsig[k] * A * y;
        }
    }
}

// Here dd holds a pair (axial strain, curvature) for each gradient, in the same layout as ds
// above. The strain derivatives of all fibers are written before the single commit call that
// consumes them.
int FiberSection2d::commitSensitivities(const double *dd, const int *grads, int numBatch, int numGrads) {
    const int n = getNumFibers();
    const double kappa = e(1);
    const double dy = 0.0;  // no layout parameter is active in a batch
    double *de = batch.batchWork(numBatch);
    for (int i = 0; i < n; i++) {
        const double y = yLoc[i] - yBar;
        double *d = de + static_cast<std::size_t>(i) * numBatch;
        for (int k = 0; k < numBatch; k++)
            d[k] = dd[2 * k] - y * dd[2 * k + 1] - kappa * dy;
    }
    batch.commitSensitivities(grads, numBatch, numGrads);
    return 0;
}

// Records: an ID (tag, number of fibers, 0), an ID of (class tag, database tag) per fiber
// material, a Vector of (y, A) per fiber, then every material. The rule, the centroid and the
// section state are not sent: they follow from the fibers and the materials.
int FiberSection2d::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    const int n = getNumFibers();
    static ID data(3);  // record work objects, shared by every section of the class
    data(0) = getTag();
    data(1) = n;
    data(2) = 0;
    int res = theChannel.sendID(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << "FiberSection2d::sendSelf - failed to send ID data\n";
        return res;
    }
    // An empty section sends this one record only, and recvSelf stops at the same point, so both
    // sides stay in step.
    if (n == 0) return res;
    static ID materialData(2);
    int r = FiberMaterialRecords::sendTags("FiberSection2d", theMaterials, dbTag, commitTag, theChannel, materialData);
    if (r < 0) return r;
    res += r;
    static Vector fiberData(1);
    fiberData.resize(2 * n);
    for (int i = 0; i < n; i++) {
        fiberData(2 * i) = yLoc[i];
        fiberData(2 * i + 1) = area[i];
    }
    r = theChannel.sendVector(dbTag, commitTag, fiberData);
    if (r < 0) {
        errorStream << "FiberSection2d::sendSelf - failed to send fiber data\n";
        return r;
    }
    res += r;
    r = FiberMaterialRecords::sendMaterials("FiberSection2d", theMaterials, commitTag, theChannel);
    if (r < 0) return r;
    return res;
}

int FiberSection2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    int dbTag = getDbTag();
    static ID data(3);  // record work objects, shared by every section of the class
    int res = theChannel.recvID(dbTag, commitTag, data);
    if (res < 0) {
        errorStream << "FiberSection2d::recvSelf - failed to recv ID data\n";
        return res;
    }
    setTag(data(0));
    const int n = data(1);
    if (n == 0) return res;
    // The count is read from the record, so its range is checked before arrays are sized with it.
    if (n < 0 || n > 1000000) {
        errorStream << "FiberSection2d::recvSelf -- failed to allocate Material pointers\n";
        return -1;
    }
    static ID materialData(2);
    int r = FiberMaterialRecords::recvTags("FiberSection2d", n, dbTag, commitTag, theChannel, materialData);
    if (r < 0) return r;
    res += r;
    // With an unchanged count the present materials stay, and only those of another class are
    // re-made. Otherwise the list becomes n null entries for recvMaterials to fill.
    if (getNumFibers() != n) {
        for (UniaxialMaterial *m : theMaterials) delete m;
        theMaterials.assign(n, nullptr);
        yLoc.assign(n, 0.0);
        area.assign(n, 0.0);
        dyWork.assign(n, 0.0);
        dAWork.assign(n, 0.0);
    }
    static Vector fiberData(1);
    fiberData.resize(2 * n);
    r = theChannel.recvVector(dbTag, commitTag, fiberData);
    if (r < 0) {
        errorStream << "FiberSection2d::recvSelf - failed to recv fiber data\n";
        return r;
    }
    res += r;
    // Checked before anything is copied, since a single NaN location would spread through the
    // centroid to every arm.
    if (!RecordChecks::finiteEntries(fiberData, "FiberSection2d", data(0), "fiber location or area"))
        return -1;
    for (int i = 0; i < n; i++) {
        yLoc[i] = fiberData(2 * i);
        area[i] = fiberData(2 * i + 1);
    }
    r = FiberMaterialRecords::recvMaterials("FiberSection2d", theMaterials, materialData, commitTag, theChannel,
                                            theBroker);
    if (r < 0) return r;
    // The order matters: the batch needs the final pointers, as receipt may have re-made
    // materials, and the rebuilt sums need the new centroid.
    batch.assign(theMaterials);
    computeCentroid();
    rebuildFromMaterials();
    return res;
}

// Reports this section first, then hands the audit on to each material and to the rule if there is
// one.
void FiberSection2d::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    for (UniaxialMaterial *mat : theMaterials) mat->auditSensitivity(audit);
    if (sectionIntegration != nullptr) sectionIntegration->auditSensitivity(audit);
}
