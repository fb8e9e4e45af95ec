/*
 * Turns nodal displacements of a two-node spatial beam-column into section deformations, and
 * section resultants and tangents back into nodal forces and stiffness. setDomain binds the nodes
 * and sets ready; while ready is false the force and stiffness methods return zeros. update drives
 * the sections from the transformation's basic displacements, after which the force and stiffness
 * methods integrate over the sections and let the transformation map six basic components to
 * twelve nodal ones. Element loads are held apart and join when forces are formed. Matrices and
 * force vectors are returned by reference to class-wide storage, so a caller must use or copy one
 * before requesting another.
 */
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "core/InputRefusal.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/PrismaticFixedEndForces.h"
#include "element/beamcolumn/BeamParameters.h"
#include "element/beamcolumn/BeamInertiaForces.h"
#include "element/beamcolumn/BeamSectionResponses.h"
#include "element/beamcolumn/DispBeamColumnRecords.h"
#include "element/beamcolumn/SpatialLocalEndForces.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/crdtransf/CrdTransf.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

namespace {
// Scratch storage shared by the elements of this class, which avoids an allocation per call.
// Tangent, initial stiffness and mass share elementMatrix, so asking for the mass overwrites a
// stiffness still held by reference, even on the same element. The shared storage also means that
// two elements must not be evaluated at the same time on different threads.
struct DB3dWork {
    Matrix elementMatrix{12, 12};
    Vector elementVector{12};
    Matrix kb{6, 6};
    // Kept apart from kb so that forming the initial stiffness leaves the current basic stiffness
    // intact.
    Matrix kb0{6, 6};
    Vector p0{5};
    // vp takes the elastic part of the basic deformation and vpl the plastic remainder, both for
    // response 4.
    Vector vp{6};
    Vector vpl{6};
    Vector deformation[34];  // one per section order, sized once
};
// The function-local static is built on the first call, so no element pays for it at program
// start.
DB3dWork &work() {
    static DB3dWork w;
    return w;
}
// Sizes the local B array in formBasicStiffness. The constructor marks an element with a larger
// section as invalid, which keeps it from becoming ready and from running past that array.
const int maxSectionOrder = maxBeamSectionOrder;

// Row of the strain-displacement map (times L) for a resultant code at natural location xi.
inline void bRow(int code, double xi, double B[6]) {
    // The row is cleared first, so a resultant code not handled below leaves zeros: its
    // deformation is then zero and it adds neither force nor stiffness.
    for (int k = 0; k < 6; k++)
        B[k] = 0.0;
    // These are the cubic-field curvature factors for the two end rotations. At xi = 0 they are -4
    // and -2, at midspan -1 and 1, at xi = 1 they are 2 and 4. Equal and opposite rotations -t and
    // t therefore give the constant 2t, a uniform curvature of 2t/L.
    const double a = 6.0 * xi - 4.0, b = 6.0 * xi - 2.0;
    switch (code) {
    case SECTION_RESPONSE_MZ:
        B[1] = a;
        B[2] = b;
        break;
    case SECTION_RESPONSE_P:
        B[0] = 1.0;
        break;
    case SECTION_RESPONSE_MY:
        B[3] = a;
        B[4] = b;
        break;
    case SECTION_RESPONSE_T:
        B[5] = 1.0;
        break;
    default:
        break;
    }
}
}  // namespace

DispBeamColumn3d::DispBeamColumn3d(int tag, int nodeI, int nodeJ, int numSec, SectionForceDeformation **secPtrs,
                                   BeamIntegration &bi, CrdTransf &coordTransf, double r)
    : DispBeamColumn3d(tag, 9871, nodeI, nodeJ, numSec, secPtrs, bi, coordTransf, r) {}

// Sections, integration rule and transformation are copied, and the element owns the copies, so
// the caller keeps its own objects. A failure does not throw: it prints a message and clears
// valid, which setDomain later checks.
DispBeamColumn3d::DispBeamColumn3d(int tag, int classTag, int nodeI, int nodeJ, int numSec,
                                   SectionForceDeformation **secPtrs, BeamIntegration &bi, CrdTransf &coordTransf,
                                   double r)
    : Element(tag, classTag), numSections(0), sections(nullptr), crdTransf(nullptr), beamInt(nullptr), nodeTags(2),
      appliedLoad(12), basicForce(6), rho(r), activeParameter(0), valid(true), ready(false) {
    nodeTags(0) = nodeI;
    nodeTags(1) = nodeJ;
    theNodes[0] = theNodes[1] = nullptr;
    for (int k = 0; k < 5; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
    // Tested before numSections is set, so after this early return the count is zero and the
    // pointers are null, a state the destructor can handle. The upper limit also bounds the
    // fixed-size location and weight arrays used throughout.
    if (numSec < 1 || numSec > maxBeamSections || secPtrs == nullptr) {
        errorStream << "DispBeamColumn3d::DispBeamColumn3d - failed to allocate section model pointer\n";
        valid = false;
        return;
    }
    numSections = numSec;
    sections = new SectionForceDeformation *[numSections];
    // The loop runs on after a failed copy, so that each array entry is assigned, null or not,
    // before the destructor deletes it.
    for (int i = 0; i < numSections; i++) {
        sections[i] = secPtrs[i] != nullptr ? secPtrs[i]->getCopy() : nullptr;
        if (sections[i] == nullptr) {
            errorStream << "DispBeamColumn3d::DispBeamColumn3d -- failed to get a copy of section model\n";
            valid = false;
        } else if (sections[i]->getOrder() > maxSectionOrder) {
            errorStream << "DispBeamColumn3d::DispBeamColumn3d -- section " << i << " has more than "
                        << maxSectionOrder << " resultants\n";
            valid = false;
        }
    }
    beamInt = bi.getCopy();
    if (beamInt == nullptr) {
        errorStream << "DispBeamColumn3d::DispBeamColumn3d - failed to copy beam integration\n";
        valid = false;
    }
    crdTransf = coordTransf.getCopy3d();
    if (crdTransf == nullptr) {
        errorStream << "DispBeamColumn3d::DispBeamColumn3d - failed to copy coordinate transformation\n";
        valid = false;
    }
}

DispBeamColumn3d::DispBeamColumn3d() : DispBeamColumn3d(9871) {}

// valid starts false here, so setDomain refuses an empty element for as long as nothing has filled
// it and set the flag.
DispBeamColumn3d::DispBeamColumn3d(int classTag)
    : Element(0, classTag), numSections(0), sections(nullptr), crdTransf(nullptr), beamInt(nullptr), nodeTags(2),
      appliedLoad(12), basicForce(6), rho(0.0), activeParameter(0), valid(false), ready(false) {
    theNodes[0] = theNodes[1] = nullptr;
    for (int k = 0; k < 5; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
}

DispBeamColumn3d::~DispBeamColumn3d() {
    // The array entries are owned copies as well as the array itself. Entries may be null after a
    // failed copy, which delete accepts.
    if (sections != nullptr)
        for (int i = 0; i < numSections; i++)
            delete sections[i];
    delete[] sections;
    delete crdTransf;
    delete beamInt;
}

int DispBeamColumn3d::checkSetDomain(Domain *theDomain) {
    return frameElementFits(theDomain, nodeTags, 6, crdTransf, true, "DispBeamColumn3d", getTag());
}

void DispBeamColumn3d::setDomain(Domain *theDomain) {
    // Cleared before anything is tested, so each early return below leaves the element inert
    // rather than working with nodes or a length from an earlier domain.
    ready = false;
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (!valid) {
        errorStream << "DispBeamColumn3d::setDomain -- element " << getTag()
                    << " was not constructed completely and cannot be used\n";
        return;
    }
    theNodes[0] = theDomain->getNode(nodeTags(0));
    theNodes[1] = theDomain->getNode(nodeTags(1));
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) {
        InputRefusal::missing("DispBeamColumn3d", getTag(), "node", theNodes[0] == nullptr ? nodeTags(0) : nodeTags(1));
        return;
    }
    if (theNodes[0]->getDofCount() != 6 || theNodes[1]->getDofCount() != 6) {
        errorStream << "WARNING DispBeamColumn3d (tag: " << getTag() << "), nodes do not have 6 DOFs\n";
        return;
    }
    // Initialization has to come before the length is read, because the length follows from the
    // two nodes. A zero length is refused since update and formBasicStiffness divide by it.
    if (crdTransf->initialize(theNodes[0], theNodes[1]) != 0 || crdTransf->getUndeformedLength() == 0.0) {
        errorStream << "WARNING DispBeamColumn3d (tag: " << getTag()
                    << "), the coordinate transformation could not be initialized\n";
        return;
    }
    DomainComponent::setDomain(theDomain);
    // Must be set before update, which returns -1 without touching the sections while ready is
    // false. The call then brings the sections in line with the displacements the nodes already
    // carry.
    ready = true;
    update();
}

int DispBeamColumn3d::commitState() {
    int retVal = 0;
    if (Element::commitState() != 0)
        errorStream << "DispBeamColumn3d::commitState () - failed in base class";
    // An element not bound to its nodes has no section state to commit, so this is not counted as
    // a failure.
    if (!ready)
        return 0;
    for (int i = 0; i < numSections; i++)
        retVal += sections[i]->commitState();
    retVal += crdTransf->commitState();
    return retVal;
}

// Only the sections and the transformation hold state to roll back. basicForce is computed afresh
// by the methods that use it, and the element loads are left as they are.
int DispBeamColumn3d::revertToLastCommit() {
    if (!ready)
        return 0;
    int retVal = 0;
    for (int i = 0; i < numSections; i++)
        retVal += sections[i]->revertToLastCommit();
    retVal += crdTransf->revertToLastCommit();
    return retVal;
}

int DispBeamColumn3d::revertToStart() {
    if (!ready)
        return 0;
    int retVal = 0;
    for (int i = 0; i < numSections; i++)
        retVal += sections[i]->revertToStart();
    retVal += crdTransf->revertToStart();
    return retVal;
}

// Computes e = B v / L at each integration point and hands it to the section as its trial
// deformation. With L = 2, xi = 0 and v(1) = 0.01 as the sole nonzero entry, an MZ row gives -4 *
// 0.01 / 2 = -0.02.
int DispBeamColumn3d::update() {
    if (!ready)
        return -1;
    // The transformation must read the new nodal displacements before the basic displacements are
    // fetched from it.
    int err = crdTransf->update() < 0 ? -1 : 0;
    const Vector &v = crdTransf->getBasicTrialDisp();
    const double L = crdTransf->getUndeformedLength();
    const double oneOverL = 1.0 / L;
    double xi[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    DB3dWork &W = work();
    for (int i = 0; i < numSections; i++) {
        const int order = sections[i]->getOrder();
        const ID &code = sections[i]->getType();
        // Sections of equal order share one vector, which is resized on the first use of that
        // order and overwritten by the next section. The section must therefore take what it needs
        // during the call below.
        Vector &e = W.deformation[order];
        if (e.Size() != order)
            e = Vector(order);
        for (int j = 0; j < order; j++) {
            double B[6];
            bRow(code(j), xi[i], B);
            double sum = 0.0;
            for (int k = 0; k < 6; k++)
                sum += B[k] * v(k);
            e(j) = oneOverL * sum;
        }
        // A failing section does not stop the loop: the remaining sections still receive their
        // deformations, and the codes are added up.
        err += sections[i]->setTrialSectionDeformation(e);
    }
    if (err != 0)
        errorStream << "DispBeamColumn3d::update() - failed setTrialSectionDeformations()\n";
    return err;
}

// Integrates B^T ks B over the length, with the initial or the current section tangents. The full
// matrix is accumulated without assuming symmetry, so an unsymmetric section tangent carries
// through, and coupling between axial force and bending fills the matching off-diagonal terms.
void DispBeamColumn3d::formBasicStiffness(Matrix &kb, bool initial) {
    kb.Zero();
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    beamInt->getWeights(numSections, L, wt);
    for (int i = 0; i < numSections; i++) {
        const int order = sections[i]->getOrder();
        const ID &code = sections[i]->getType();
        const Matrix &ks = initial ? sections[i]->getInitialTangent() : sections[i]->getSectionTangent();
        // The rows from bRow are B times L, so two of them bring in L squared while the
        // integration length is wt * L; together that leaves wt / L. One section with axial
        // stiffness 100, weight 1 and L = 2 gives kb(0,0) = 50, the familiar EA/L.
        const double w = wt[i] / L;
        double B[maxSectionOrder][6];
        for (int j = 0; j < order; j++)
            bRow(code(j), xi[i], B[j]);
        for (int j = 0; j < order; j++)
            for (int k = 0; k < order; k++) {
                const double kjk = ks(j, k) * w;
                // Skipping zero terms changes no sum. It saves work because section tangents and B
                // rows hold many zeros.
                if (kjk == 0.0)
                    continue;
                for (int r = 0; r < 6; r++) {
                    const double t = B[j][r] * kjk;
                    if (t == 0.0)
                        continue;
                    for (int c = 0; c < 6; c++)
                        kb(r, c) += t * B[k][c];
                }
            }
    }
}

// Integrates B^T s over the sections and adds the fixed-end forces of the element loads. It reads
// the resultants the sections currently hold, so update must have run for the present
// displacements. The result stays in the member basicForce, which the callers read straight
// afterwards.
void DispBeamColumn3d::computeBasicForce() {
    basicForce.Zero();
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    beamInt->getWeights(numSections, L, wt);
    for (int i = 0; i < numSections; i++) {
        const int order = sections[i]->getOrder();
        const ID &code = sections[i]->getType();
        const Vector &s = sections[i]->getStressResultant();
        for (int j = 0; j < order; j++) {
            double B[6];
            bRow(code(j), xi[i], B);
            // No length appears, because the factor L of the integration cancels the one contained
            // in the B rows. A single midspan section with weight 1 and Mz = 10 gives basic end
            // moments of -10 and 10.
            const double sw = s(j) * wt[i];
            for (int k = 0; k < 6; k++)
                basicForce(k) += B[k] * sw;
        }
    }
    // Five terms for six basic forces: element loads contribute nothing to the torsional
    // component.
    for (int k = 0; k < 5; k++)
        basicForce(k) += fixedEndForces[k];
}

const Matrix &DispBeamColumn3d::getTangentStiff() {
    DB3dWork &W = work();
    if (!ready) {
        W.elementMatrix.Zero();
        return W.elementMatrix;
    }
    formBasicStiffness(W.kb, false);
    // The transformation takes the basic forces along with the stiffness, so they are refreshed
    // here; otherwise it would receive those of an earlier state.
    computeBasicForce();
    W.elementMatrix = crdTransf->getGlobalStiffMatrix(W.kb, basicForce);
    return W.elementMatrix;
}

const Matrix &DispBeamColumn3d::getInitialStiff() {
    DB3dWork &W = work();
    if (!ready) {
        W.elementMatrix.Zero();
        return W.elementMatrix;
    }
    formBasicStiffness(W.kb0, true);
    W.elementMatrix = crdTransf->getInitialGlobalStiffMatrix(W.kb0);
    return W.elementMatrix;
}

const Matrix &DispBeamColumn3d::getMass() {
    Matrix &M = work().elementMatrix;
    // Half the element mass goes to each node: rho = 2 and L = 3 give 3 per node. Nothing is
    // cached, so a changed rho shows in the next call. A zero is passed when there is no mass or
    // the element is not ready, which also avoids asking for a length before the transformation is
    // set up.
    formBeamLumpedMass(M, ready && rho != 0.0 ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0, 3);
    return M;
}

// Clears both kinds of load: the nodal vector filled by ground acceleration and the fixed-end
// terms filled by element loads. Missing one would carry the old load into the next load state.
void DispBeamColumn3d::clearLoads() {
    appliedLoad.Zero();
    for (int k = 0; k < 5; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
}

int DispBeamColumn3d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    const Vector &data = theLoad->getData(type);
    // The transformation pointer is null on an empty or incompletely built element, hence the
    // fallback to zero length.
    const double L = crdTransf != nullptr ? crdTransf->getUndeformedLength() : 0.0;
    if (addPrismaticFixedEndForces3d(type, data, loadFactor, L, fixedEndForces, fixedEndReactions))
        return 0;
    errorStream << "DispBeamColumn3d::addLoad() -- load type unknown for element with tag: " << getTag() << "\n";
    return -1;
}

// Collects the inertia load of the two lumped masses in appliedLoad, which getResistingForce later
// subtracts. Without mass the acceleration vector is not looked at.
int DispBeamColumn3d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    return addBeamInertiaLoad(appliedLoad, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 3,
                              "DispBeamColumn3d");
}

const Vector &DispBeamColumn3d::getResistingForce() {
    DB3dWork &W = work();
    if (!ready) {
        W.elementVector.Zero();
        return W.elementVector;
    }
    computeBasicForce();
    // The basic forces cannot express how an element load is shared between the supports, so the
    // end reactions travel to the transformation separately.
    for (int k = 0; k < 5; k++)
        W.p0(k) = fixedEndReactions[k];
    W.elementVector = crdTransf->getGlobalResistingForce(basicForce, W.p0);
    // The nodal load enters with a minus sign, which makes the result internal force minus applied
    // load.
    W.elementVector.addVector(1.0, appliedLoad, -1.0);
    return W.elementVector;
}

const Vector &DispBeamColumn3d::getResistingForceIncInertia() {
    Vector &P = work().elementVector;
    // The return value can be ignored because P refers to the same class-wide vector that this
    // call fills. The inertia and damping terms are then added in place.
    getResistingForce();
    if (!ready)
        return P;
    addBeamInertiaAndDamping(*this, P, theNodes, rho, crdTransf->getUndeformedLength(), 3);
    return P;
}

// Matches the request words to a response id that getResponse understands, and writes the column
// names to the output as it goes. Unknown words, or an element that is not ready, give a null
// response. The outer tag is opened and closed on each path, so the output stays balanced.
Response *DispBeamColumn3d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "DispBeamColumn3d");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    auto is = [&](const char *w) { return argc > 0 && strcmp(argv[0], w) == 0; };
    auto types = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            output.tag("ResponseType", name);
    };
    if (argc < 1 || !ready) {
    } else if (is("forces") || is("force") || is("globalForce") || is("globalForces")) {
        types({"Px_1", "Py_1", "Pz_1", "Mx_1", "My_1", "Mz_1", "Px_2", "Py_2", "Pz_2", "Mx_2", "My_2", "Mz_2"});
        theResponse = new ElementResponse(this, 1, Vector(12));
    } else if (is("localForce") || is("localForces")) {
        types({"N_ 1", "Vy_1", "Vz_1", "T_1", "My_1", "Tz_1", "N_2", "Py_2", "Pz_2", "T_2", "My_2", "Mz_2"});
        theResponse = new ElementResponse(this, 2, Vector(12));
    } else if (is("basicForce") || is("basicForces")) {
        types({"N", "Mz_1", "Mz_2", "My_1", "My_2", "T"});
        theResponse = new ElementResponse(this, 9, Vector(6));
    } else if (is("chordRotation") || is("chordDeformation") || is("basicDeformation")) {
        types({"eps", "thetaZ_1", "thetaZ_2", "thetaY_1", "thetaY_2", "thetaX"});
        theResponse = new ElementResponse(this, 3, Vector(6));
    } else if (is("plasticRotation") || is("plasticDeformation")) {
        types({"epsP", "thetaZP_1", "thetaZP_2", "thetaYP_1", "thetaYP_2", "thetaXP"});
        theResponse = new ElementResponse(this, 4, Vector(6));
    } else if (is("integrationPoints")) {
        theResponse = new ElementResponse(this, 10, Vector(numSections));
    } else if (is("integrationWeights")) {
        theResponse = new ElementResponse(this, 11, Vector(numSections));
    } else if (is("RayleighForces") || is("rayleighForces")) {
        theResponse = new ElementResponse(this, 12, Vector(12));
    } else if (strstr(argv[0], "sectionX") != nullptr) {
        if (argc > 2) {
            const double L = crdTransf->getUndeformedLength();
            double xi[maxBeamSections + 8];
            beamInt->getLocations(numSections, L, xi);
            // The argument is a distance along the element, not a fraction. With L = 4, points at
            // 0, 0.5 and 1 and a request of 1.5, the distances are 1.5, 0.5 and 2.5, so the second
            // section is chosen. On a tie the strict comparison keeps the lower index.
            const double x = atof(argv[1]);
            int best = 0;
            for (int i = 1; i < numSections; i++)
                if (std::abs(xi[i] * L - x) < std::abs(xi[best] * L - x))
                    best = i;
            theResponse = sectionPointResponse(sections[best], best + 1, xi[best] * L, &argv[2], argc - 2, output);
        }
    } else if (is("section")) {
        if (argc > 1) {
            const double L = crdTransf->getUndeformedLength();
            double xi[maxBeamSections + 8];
            beamInt->getLocations(numSections, L, xi);
            char *end = nullptr;
            const long parsed = strtol(argv[1], &end, 10);
            // The text must be a number through to its end to count as a section number. A word
            // such as "force" yields 0 and selects the branch for all sections, with that word
            // kept as the first argument. A number beyond numSections yields no response.
            const int n = (end != argv[1] && *end == '\0') ? static_cast<int>(parsed) : 0;
            if (n >= 1 && n <= numSections && argc > 2) {
                theResponse = sectionPointResponse(sections[n - 1], n, xi[n - 1] * L, &argv[2], argc - 2, output);
            } else if (n == 0) {
                theResponse = allSectionsResponse(sections, numSections, xi, L, &argv[1], argc - 1, output);
            }
        }
    }
    output.endTag();
    return theResponse;
}

// The ids are those handed out by setResponse, so the two lists must change together. Forces are
// recomputed here rather than taken from the last analysis call.
int DispBeamColumn3d::getResponse(int responseID, Information &info) {
    if (!ready)
        return -1;
    DB3dWork &W = work();
    const double L = crdTransf->getUndeformedLength();
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2: {
        computeBasicForce();
        spatialLocalEndForces(basicForce, L, fixedEndReactions, -1.0, W.elementVector);
        return info.setVector(W.elementVector);
    }
    case 9:
        computeBasicForce();
        return info.setVector(basicForce);
    case 3:
        return info.setVector(crdTransf->getBasicTrialDisp());
    case 4: {
        // v - kb0^-1 q over the deformations the initial stiffness resists (a torsion-free section leaves
        // the twist row of kb0 empty: that row is taken as elastic-free and reported as zero)
        formBasicStiffness(W.kb0, true);
        computeBasicForce();
        Vector &vp = W.vp;
        vp.Zero();
        // With an empty twist row the 6 by 6 matrix is singular, so the leading 5 by 5 block is
        // solved alone. If the solve fails, vp stays zero and the full deformation is reported as
        // plastic.
        if (W.kb0(5, 5) == 0.0) {
            Matrix k5(5, 5);
            Vector q5(5), v5(5);
            for (int a = 0; a < 5; a++) {
                q5(a) = basicForce(a);
                for (int b = 0; b < 5; b++)
                    k5(a, b) = W.kb0(a, b);
            }
            if (k5.Solve(q5, v5) >= 0)
                for (int a = 0; a < 5; a++)
                    vp(a) = v5(a);
        } else if (W.kb0.Solve(basicForce, vp) < 0) {
            vp.Zero();
        }
        Vector &r = W.vpl;
        r = crdTransf->getBasicTrialDisp();
        // Total minus elastic part: with an uncoupled axial stiffness of 50, a force of 10 and a
        // deformation of 0.3, the elastic part is 0.2 and 0.1 remains.
        r -= vp;
        if (W.kb0(5, 5) == 0.0)
            r(5) = 0.0;
        return info.setVector(r);
    }
    case 10:
    case 11: {
        double pts[maxBeamSections + 8];
        if (responseID == 10)
            beamInt->getLocations(numSections, L, pts);
        else
            beamInt->getWeights(numSections, L, pts);
        Vector r(numSections);
        // Locations and weights are fractions of the length and are reported as lengths: a weight
        // of 0.25 on L = 4 becomes 1.
        for (int i = 0; i < numSections; i++)
            r(i) = pts[i] * L;
        return info.setVector(r);
    }
    case 12:
        return info.setVector(getDampingForces());
    default:
        return -1;
    }
}

// Routes a parameter to the density, to chosen sections, to the integration rule or, when no
// keyword matches, to the shared routine for sections and rule. Leading words used for routing are
// stripped before the rest is passed on.
int DispBeamColumn3d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "rho") == 0)
        return param.addTarget(1, this);
    // Must be tested before the plain "section" case, because strstr finds "section" inside
    // "sectionX" too and would read the distance as a tag.
    if (strstr(argv[0], "sectionX") != nullptr) {
        if (argc < 3)
            return -1;
        const double L = crdTransf->getUndeformedLength();
        double xi[maxBeamSections + 8];
        beamInt->getLocations(numSections, L, xi);
        const double x = atof(argv[1]);
        int best = 0;
        for (int i = 1; i < numSections; i++)
            if (std::abs(xi[i] * L - x) < std::abs(xi[best] * L - x))
                best = i;
        return sections[best]->setParameter(&argv[2], argc - 2, param);
    }
    if (strstr(argv[0], "section") != nullptr) {
        // sections addressed by their tag
        if (argc < 3)
            return -1;
        const int tag = atoi(argv[1]);
        // Several sections may carry the same tag, and each match receives the parameter. The
        // return value is the sum of their codes, and 0 when no tag matches.
        int ok = 0;
        for (int i = 0; i < numSections; i++)
            if (sections[i]->getTag() == tag)
                ok += sections[i]->setParameter(&argv[2], argc - 2, param);
        return ok;
    }
    if (strstr(argv[0], "integration") != nullptr) {
        if (argc < 2)
            return -1;
        return beamInt->setParameter(&argv[1], argc - 1, param);
    }
    return setSectionsAndRuleParameter(sections, numSections, *beamInt, argv, argc, param);
}

int DispBeamColumn3d::updateParameter(int parameterID, Information &info) {
    // Id 1 is the one setParameter registers for the mass density.
    if (parameterID == 1) {
        rho = info.theDouble;
        return 0;
    }
    return -1;
}

// Records which parameter the derivatives refer to. The element itself does not read it; the
// sensitivity class compares it with 1 for the mass derivative.
int DispBeamColumn3d::activateParameter(int parameterID) {
    activeParameter = parameterID;
    return 0;
}

// Records: see DispBeamColumnRecords.
int DispBeamColumn3d::sendSelf(int commitTag, Channel &theChannel) {
    return DispBeamColumnRecords::send(*this, "DispBeamColumn3d", commitTag, theChannel);
}

int DispBeamColumn3d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    return DispBeamColumnRecords::recv(*this, "DispBeamColumn3d", 3, commitTag, theChannel, theBroker);
}

void DispBeamColumn3d::Print(TVL_Stream &s, int) {
    s << "\nDispBeamColumn3d, element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  " << nodeTags;
    s << "\tmass density:  " << rho << "\n";
    if (!ready)
        return;
    computeBasicForce();
    const Vector &q = basicForce;
    const double L = crdTransf->getUndeformedLength();
    // End shears follow from moment equilibrium: q(1) = q(2) = 6 on L = 3 gives 4 at end 1 and -4
    // at end 2. Vz has the opposite sign because of the sense of rotation about the y axis. The
    // reactions of the element loads are added below, with indices 1 and 2 for y at the two ends
    // and 3 and 4 for z.
    const double Vy = (q(1) + q(2)) / L;
    const double Vz = -(q(3) + q(4)) / L;
    s << "\tEnd 1 Forces (P Mz Vy My Vz T): " << fixedEndReactions[0] - q(0) << " " << q(1) << " "
      << Vy + fixedEndReactions[1] << " " << q(3) << " " << Vz + fixedEndReactions[3] << " " << -q(5) << "\n";
    s << "\tEnd 2 Forces (P Mz Vy My Vz T): " << q(0) << " " << q(2) << " " << -Vy + fixedEndReactions[2] << " "
      << q(4) << " " << -Vz + fixedEndReactions[4] << " " << q(5) << "\n";
}

// One line between the displaced (or mode-shape) end points.
int DispBeamColumn3d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 3);
}
