/*
 * Models a two-node plane beam-column by displacement interpolation: update turns the
 * transformation's three basic deformations into section strains, and the section forces and
 * tangents are summed with the integration weights into basic forces and stiffness, which the
 * transformation carries to the six nodal DOFs. Nothing is computed until setDomain has succeeded
 * and set ready. Member loads collect in the fixed-end arrays and nodal inertia loads in
 * appliedLoad, and both enter when forces are formed. Matrices and vectors returned by reference
 * mostly live in work storage shared by the elements of this class, so a caller must use or copy
 * one result before asking for the next.
 */
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "core/InputRefusal.h"
#include "element/LineElementDrawing.h"
#include "element/beamcolumn/PrismaticFixedEndForces.h"
#include "element/beamcolumn/BeamParameters.h"
#include "element/beamcolumn/BeamInertiaForces.h"
#include "element/beamcolumn/BeamSectionResponses.h"
#include "element/beamcolumn/DispBeamColumnRecords.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/ElementalLoad.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "domain/ParameterIter.h"
#include "element/beamintegration/BeamIntegration.h"
#include "element/beamcolumn/BeamSectionLimits.h"
#include "element/crdtransf/CrdTransf.h"
#include "element/crdtransf/FrameGeometryCheck.h"
#include "material/section/SectionForceDeformation.h"
#include "recorder/ElementResponse.h"

namespace {
// Scratch storage shared by the elements of this class. elementMatrix serves tangent, initial
// stiffness, mass and mass gradient alike, and elementVector serves the forces, so each new result
// overwrites the one before.
struct DB2dWork {
    Matrix elementMatrix{6, 6};
    Vector elementVector{6};
    Matrix kb{3, 3};
    Matrix kb0{3, 3};
    Vector p0{3};
    Vector vp{3};
    // The index is the section order, so orders 0 to 33 need 34 entries; raising
    // maxBeamSectionOrder needs a longer array here.
    Vector deformation[34];  // views sized per section (no allocation once sized)
};
DB2dWork &work() {
    static DB2dWork w;
    return w;
}
const int maxSectionOrder = maxBeamSectionOrder;
}  // namespace

DispBeamColumn2d::DispBeamColumn2d(int tag, int nodeI, int nodeJ, int numSec, SectionForceDeformation **secPtrs,
                                   BeamIntegration &bi, CrdTransf &coordTransf, double r)
    : DispBeamColumn2d(tag, 9870, nodeI, nodeJ, numSec, secPtrs, bi, coordTransf, r) {}

// The element owns copies of the sections, the rule and the transformation; the arguments stay the
// caller's. A part that cannot be copied does not stop construction with an exception: it writes a
// message and clears valid, and setDomain later refuses the element.
DispBeamColumn2d::DispBeamColumn2d(int tag, int classTag, int nodeI, int nodeJ, int numSec,
                                   SectionForceDeformation **secPtrs, BeamIntegration &bi, CrdTransf &coordTransf,
                                   double r)
    : Element(tag, classTag), numSections(0), sections(nullptr), crdTransf(nullptr), beamInt(nullptr), nodeTags(2),
      appliedLoad(6), basicForce(3), rho(r), activeParameter(0), valid(true), ready(false) {
    nodeTags(0) = nodeI;
    nodeTags(1) = nodeJ;
    theNodes[0] = theNodes[1] = nullptr;
    for (int k = 0; k < 3; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
    // The early return leaves numSections at 0 and the pointers null, a state the destructor can
    // handle.
    if (numSec < 1 || numSec > maxBeamSections || secPtrs == nullptr) {
        errorStream << "DispBeamColumn2d::DispBeamColumn2d - failed to allocate section model pointer\n";
        valid = false;
        return;
    }
    numSections = numSec;
    sections = new SectionForceDeformation *[numSections];
    for (int i = 0; i < numSections; i++) {
        // The loop goes on after a failed copy, so that each slot holds either a section or null
        // by the time the destructor deletes them.
        sections[i] = secPtrs[i] != nullptr ? secPtrs[i]->getCopy() : nullptr;
        if (sections[i] == nullptr) {
            errorStream << "DispBeamColumn2d::DispBeamColumn2d -- failed to get a copy of section model\n";
            valid = false;
        } else if (sections[i]->getOrder() > maxSectionOrder) {
            // The bound matters because the order indexes W.deformation in update and the rows of
            // B in formBasicStiffness.
            errorStream << "DispBeamColumn2d::DispBeamColumn2d -- section " << i << " has more than "
                        << maxSectionOrder << " resultants\n";
            valid = false;
        }
    }
    beamInt = bi.getCopy();
    if (beamInt == nullptr) {
        errorStream << "DispBeamColumn2d::DispBeamColumn2d - failed to copy beam integration\n";
        valid = false;
    }
    crdTransf = coordTransf.getCopy2d();
    if (crdTransf == nullptr) {
        errorStream << "DispBeamColumn2d::DispBeamColumn2d - failed to copy coordinate transformation\n";
        valid = false;
    }
}

// The empty element that a broker makes: tag 0, no parts, and valid false.
DispBeamColumn2d::DispBeamColumn2d() : DispBeamColumn2d(9870) {}

DispBeamColumn2d::DispBeamColumn2d(int classTag)
    : Element(0, classTag), numSections(0), sections(nullptr), crdTransf(nullptr), beamInt(nullptr), nodeTags(2),
      appliedLoad(6), basicForce(3), rho(0.0), activeParameter(0), valid(false), ready(false) {
    theNodes[0] = theNodes[1] = nullptr;
    for (int k = 0; k < 3; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
}

DispBeamColumn2d::~DispBeamColumn2d() {
    // Slots may be null after a failed copy or receipt, and deleting null does nothing.
    if (sections != nullptr)
        for (int i = 0; i < numSections; i++)
            delete sections[i];
    delete[] sections;
    delete crdTransf;
    delete beamInt;
}

int DispBeamColumn2d::checkSetDomain(Domain *theDomain) {
    return frameElementFits(theDomain, nodeTags, 3, crdTransf, false, "DispBeamColumn2d", getTag());
}

void DispBeamColumn2d::setDomain(Domain *theDomain) {
    // Cleared first and set again only at the end, so an element that fails a check stays inert:
    // its matrices and forces are zero and update gives -1.
    ready = false;
    if (theDomain == nullptr) {
        theNodes[0] = theNodes[1] = nullptr;
        return;
    }
    if (!valid) {
        errorStream << "DispBeamColumn2d::setDomain -- element " << getTag()
                    << " was not constructed completely and cannot be used\n";
        return;
    }
    theNodes[0] = theDomain->getNode(nodeTags(0));
    theNodes[1] = theDomain->getNode(nodeTags(1));
    if (theNodes[0] == nullptr || theNodes[1] == nullptr) {
        InputRefusal::missing("DispBeamColumn2d", getTag(), "node", theNodes[0] == nullptr ? nodeTags(0) : nodeTags(1));
        return;
    }
    if (theNodes[0]->getDofCount() != 3 || theNodes[1]->getDofCount() != 3) {
        errorStream << "WARNING DispBeamColumn2d (tag: " << getTag() << "), nodes do not have 3 DOFs\n";
        return;
    }
    // Zero length is refused because update and the stiffness divide by L.
    if (crdTransf->initialize(theNodes[0], theNodes[1]) != 0 || crdTransf->getUndeformedLength() == 0.0) {
        errorStream << "WARNING DispBeamColumn2d (tag: " << getTag()
                    << "), the coordinate transformation could not be initialized\n";
        return;
    }
    DomainComponent::setDomain(theDomain);
    // ready must be set before update, which otherwise returns -1 at once. This first update gives
    // the sections strains that match the nodes' present trial displacements.
    ready = true;
    update();
}

int DispBeamColumn2d::commitState() {
    int retVal = 0;
    if (Element::commitState() != 0)
        errorStream << "DispBeamColumn2d::commitState () - failed in base class";
    if (!ready)
        return 0;
    // The sections' and the transformation's codes are added, so a nonzero sum says that some part
    // failed but not which one.
    for (int i = 0; i < numSections; i++)
        retVal += sections[i]->commitState();
    retVal += crdTransf->commitState();
    return retVal;
}

int DispBeamColumn2d::revertToLastCommit() {
    if (!ready)
        return 0;
    // The basic force needs no restoring, as the methods here that use it first rebuild it from
    // the section forces.
    int retVal = 0;
    for (int i = 0; i < numSections; i++)
        retVal += sections[i]->revertToLastCommit();
    retVal += crdTransf->revertToLastCommit();
    return retVal;
}

int DispBeamColumn2d::revertToStart() {
    if (!ready)
        return 0;
    // Loads are not touched here; clearLoads resets them.
    int retVal = 0;
    for (int i = 0; i < numSections; i++)
        retVal += sections[i]->revertToStart();
    retVal += crdTransf->revertToStart();
    return retVal;
}

int DispBeamColumn2d::update() {
    if (!ready)
        return -1;
    // The transformation must be updated before its basic displacements are read, or the sections
    // would be strained with the previous trial state.
    int err = crdTransf->update() < 0 ? -1 : 0;
    const Vector &v = crdTransf->getBasicTrialDisp();
    const double L = crdTransf->getUndeformedLength();
    const double oneOverL = 1.0 / L;
    // Holds 28 values, above the 20 sections that the constructor allows.
    double xi[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    DB2dWork &W = work();
    for (int i = 0; i < numSections; i++) {
        const int order = sections[i]->getOrder();
        const ID &code = sections[i]->getType();
        // Sections of equal order use the same vector in turn, so each entry has to be written for
        // each section. That is why resultants other than P and MZ get an explicit 0.
        Vector &e = W.deformation[order];
        if (e.Size() != order)
            e = Vector(order);
        const double a = 6.0 * xi[i] - 4.0, b = 6.0 * xi[i] - 2.0;
        for (int j = 0; j < order; j++) {
            switch (code(j)) {
            case SECTION_RESPONSE_MZ:
                e(j) = oneOverL * (a * v(1) + b * v(2));
                break;
            case SECTION_RESPONSE_P:
                e(j) = oneOverL * v(0);
                break;
            default:
                e(j) = 0.0;
                break;
            }
        }
        // A failing section does not end the loop, so the later sections still get their new
        // strains.
        err += sections[i]->setTrialSectionDeformation(e);
    }
    if (err != 0)
        errorStream << "DispBeamColumn2d::update() - failed setTrialSectionDeformations()\n";
    return err;
}

// Sums B^T ks B over the sections, where B maps the three basic deformations to section strains.
// The current or the initial section tangents are used, as initial says.
void DispBeamColumn2d::formBasicStiffness(Matrix &kb, bool initial) {
    kb.Zero();
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    beamInt->getWeights(numSections, L, wt);
    for (int i = 0; i < numSections; i++) {
        const int order = sections[i]->getOrder();
        const ID &code = sections[i]->getType();
        const Matrix &ks = initial ? sections[i]->getInitialTangent() : sections[i]->getSectionTangent();
        const double a = 6.0 * xi[i] - 4.0, b = 6.0 * xi[i] - 2.0;
        // The weights are fractions of L. Each of the two strain matrices carries 1/L and the
        // integration length carries L, which leaves wt / L. With constant EI and a rule exact for
        // quadratics, the weighted sums of a*a, a*b and b*b are 4, 2 and 4, giving the usual 4EI/L
        // and 2EI/L.
        const double w = wt[i] / L;
        double B[maxSectionOrder][3];
        for (int j = 0; j < order; j++) {
            // Rows of other resultants stay zero, so those resultants add no stiffness to the
            // element.
            B[j][0] = B[j][1] = B[j][2] = 0.0;
            if (code(j) == SECTION_RESPONSE_MZ) {
                B[j][1] = a;
                B[j][2] = b;
            } else if (code(j) == SECTION_RESPONSE_P) {
                B[j][0] = 1.0;
            }
        }
        for (int j = 0; j < order; j++)
            for (int k = 0; k < order; k++) {
                const double kjk = ks(j, k) * w;
                // Only zero entries are skipped; coupling terms between P and MZ still contribute.
                if (kjk == 0.0)
                    continue;
                for (int r = 0; r < 3; r++)
                    for (int c = 0; c < 3; c++)
                        kb(r, c) += B[j][r] * kjk * B[k][c];
            }
    }
}

// Integrates the section forces into basicForce and then adds the fixed-end forces. It reads the
// sections' present state, so update must have run for the current displacements.
void DispBeamColumn2d::computeBasicForce() {
    basicForce.Zero();
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    beamInt->getWeights(numSections, L, wt);
    for (int i = 0; i < numSections; i++) {
        const int order = sections[i]->getOrder();
        const ID &code = sections[i]->getType();
        const Vector &s = sections[i]->getStressResultant();
        const double a = 6.0 * xi[i] - 4.0, b = 6.0 * xi[i] - 2.0;
        for (int j = 0; j < order; j++) {
            // No division by L here: the 1/L of the strain matrix cancels the L of the weight. For
            // a constant moment M and a rule exact for linear functions the weighted sums of a and
            // b are -1 and 1, so the end moments are -M and M.
            const double sw = s(j) * wt[i];
            if (code(j) == SECTION_RESPONSE_MZ) {
                basicForce(1) += a * sw;
                basicForce(2) += b * sw;
            } else if (code(j) == SECTION_RESPONSE_P) {
                basicForce(0) += sw;
            }
        }
    }
    // The section strains come from nodal displacements alone, so loads along the member enter the
    // basic force only through these terms.
    for (int k = 0; k < 3; k++)
        basicForce(k) += fixedEndForces[k];
}

const Matrix &DispBeamColumn2d::getTangentStiff() {
    DB2dWork &W = work();
    if (!ready) {
        W.elementMatrix.Zero();
        return W.elementMatrix;
    }
    formBasicStiffness(W.kb, false);
    // Must precede the next call, which takes the basic force so that the transformation can
    // account for it in the global stiffness.
    computeBasicForce();
    W.elementMatrix = crdTransf->getGlobalStiffMatrix(W.kb, basicForce);
    return W.elementMatrix;
}

const Matrix &DispBeamColumn2d::getInitialStiff() {
    DB2dWork &W = work();
    if (!ready) {
        W.elementMatrix.Zero();
        return W.elementMatrix;
    }
    // Uses the initial section tangents and needs no basic force, so the result does not depend on
    // the load on the element.
    formBasicStiffness(W.kb0, true);
    W.elementMatrix = crdTransf->getInitialGlobalStiffMatrix(W.kb0);
    return W.elementMatrix;
}

const Matrix &DispBeamColumn2d::getMass() {
    Matrix &M = work().elementMatrix;
    // Half the element's mass goes to each node: rho = 2 and L = 3 put 3 on both translations of
    // each node and nothing on the rotations. A zero density, or an element not ready, gives a
    // zero matrix. The matrix replaces any stiffness still held in the same storage.
    formBeamLumpedMass(M, ready && rho != 0.0 ? 0.5 * rho * crdTransf->getUndeformedLength() : 0.0, 2);
    return M;
}

// Resets both the nodal inertia loads and the fixed-end terms of member loads, so that loads can
// be applied afresh.
void DispBeamColumn2d::clearLoads() {
    appliedLoad.Zero();
    for (int k = 0; k < 3; k++)
        fixedEndForces[k] = fixedEndReactions[k] = 0.0;
}

int DispBeamColumn2d::addLoad(ElementalLoad *theLoad, double loadFactor) {
    int type;
    // getData also sets type, so it has to be called before type is used.
    const Vector &data = theLoad->getData(type);
    const double L = crdTransf != nullptr ? crdTransf->getUndeformedLength() : 0.0;
    // The helper receives both fixed-end arrays, the forces for computeBasicForce and the
    // reactions for getResistingForce. A result of false is taken as an unknown load type.
    if (addPrismaticFixedEndForces2d(type, data, loadFactor, L, fixedEndForces, fixedEndReactions))
        return 0;
    errorStream << "DispBeamColumn2d::addLoad() -- load type unknown for element with tag: " << getTag() << "\n";
    return -1;
}

int DispBeamColumn2d::addInertiaLoadToUnbalance(const Vector &accel) {
    if (rho == 0.0 || !ready)
        return 0;
    // The load is stored with a minus sign and getResistingForce subtracts appliedLoad, so inertia
    // ends up positive there: m = 2 with a nodal acceleration of 3 stores -6 and adds 6 to the
    // resisting force.
    return addBeamInertiaLoad(appliedLoad, theNodes, accel, 0.5 * rho * crdTransf->getUndeformedLength(), 2,
                              "DispBeamColumn2d");
}

const Vector &DispBeamColumn2d::getResistingForce() {
    DB2dWork &W = work();
    if (!ready) {
        W.elementVector.Zero();
        return W.elementVector;
    }
    computeBasicForce();
    // The reactions of member loads go to the transformation apart from the basic force, because
    // basic forces alone cannot represent the load's own end shears.
    for (int k = 0; k < 3; k++)
        W.p0(k) = fixedEndReactions[k];
    W.elementVector = crdTransf->getGlobalResistingForce(basicForce, W.p0);
    // External nodal loads count against the resisting force, hence the factor -1.
    W.elementVector.addVector(1.0, appliedLoad, -1.0);
    return W.elementVector;
}

const Vector &DispBeamColumn2d::getResistingForceIncInertia() {
    // P refers to the same vector that getResistingForce fills, so its return value need not be
    // copied before inertia and damping are added.
    Vector &P = work().elementVector;
    getResistingForce();
    if (!ready)
        return P;
    addBeamInertiaAndDamping(*this, P, theNodes, rho, crdTransf->getUndeformedLength(), 2);
    return P;
}

// Gives a zero-based index. The strict comparison keeps the lower one on a tie: with xi = 0, 0.5,
// 1, L = 4 and x = 3, sections 1 and 2 are both 0.25 away and 1 is returned.
int DispBeamColumn2d::sectionIndexNear(double x) {
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    // Here only x / L and the best distance so far are rounded to single precision, while the
    // differences are taken in double. nearestSectionSingle rounds the differences too, so
    // replacing one by the other can change the choice near a tie.
    const float xL = static_cast<float>(static_cast<float>(x) / L);
    int best = 0;
    float dist = static_cast<float>(std::fabs(xi[0] - xL));
    for (int i = 1; i < numSections; i++) {
        const double d = std::fabs(xi[i] - xL);
        if (d < dist) {
            dist = static_cast<float>(d);
            best = i;
        }
    }
    return best;
}

// Matches the request words to a response and describes it in the output. The number given to
// ElementResponse must agree with a case in getResponse, or be 100 plus a section number for
// getResponseGradient, and the Vector sets the length of the result. An unknown request gives
// null, and each return closes the ElementOutput tag.
Response *DispBeamColumn2d::setResponse(const char **argv, int argc, TVL_Stream &output) {
    Response *theResponse = nullptr;
    output.tag("ElementOutput");
    output.attr("eleType", "DispBeamColumn2d");
    output.attr("eleTag", getTag());
    output.attr("node1", nodeTags(0));
    output.attr("node2", nodeTags(1));
    auto is = [&](const char *w) { return argc > 0 && strcmp(argv[0], w) == 0; };
    auto types = [&](std::initializer_list<const char *> names) {
        for (const char *name : names)
            output.tag("ResponseType", name);
    };
    // Must be tested before the general section branch, which would hand the word dsdh to the
    // section itself.
    if (argc == 3 && strstr(argv[0], "section") != nullptr && strcmp(argv[2], "dsdh") == 0) {
        const int k = SectionForceGradients::dsdhSection(argv, argc, numSections);
        output.endTag();
        if (!ready || k == 0)
            return nullptr;
        // The offset keeps these ids apart from the element's own, which are below 100: k = 2
        // gives 102.
        return new ElementResponse(this, 100 + k, Vector(sections[k - 1]->getOrder()));
    }
    // An empty request or an element not ready falls through to the closing tag and returns null;
    // the branches below may therefore read argv[0] and use the transformation.
    if (argc < 1 || !ready) {
    } else if (is("forces") || is("force") || is("globalForce") || is("globalForces")) {
        types({"Px_1", "Py_1", "Mz_1", "Px_2", "Py_2", "Mz_2"});
        theResponse = new ElementResponse(this, 1, Vector(6));
    } else if (is("localForce") || is("localForces")) {
        types({"N1", "V1", "M1", "N2", "V2", "M2"});
        theResponse = new ElementResponse(this, 2, Vector(6));
    } else if (is("basicForce") || is("basicForces")) {
        types({"N", "M1", "M2"});
        theResponse = new ElementResponse(this, 9, Vector(3));
    } else if (is("chordRotation") || is("chordDeformation") || is("basicDeformation")) {
        types({"eps", "theta1", "theta2"});
        theResponse = new ElementResponse(this, 3, Vector(3));
    } else if (is("plasticRotation") || is("plasticDeformation")) {
        types({"epsP", "theta1P", "theta2P"});
        theResponse = new ElementResponse(this, 4, Vector(3));
    } else if (is("RayleighForces") || is("rayleighForces")) {
        theResponse = new ElementResponse(this, 12, Vector(6));
    } else if (is("dcurvdh")) {
        Domain *theDomain = getDomain();
        const int numParams = theDomain != nullptr ? theDomain->getNumParameters() : 0;
        // One value per section and parameter: 3 sections and 2 parameters give 6. The count is
        // the one at the time of the request.
        theResponse = new ElementResponse(this, 5, Vector(numSections * numParams));
    } else if (is("dvdh")) {
        theResponse = new ElementResponse(this, 6, Vector(3));
    } else if (is("integrationPoints")) {
        theResponse = new ElementResponse(this, 7, Vector(numSections));
    } else if (is("integrationWeights")) {
        theResponse = new ElementResponse(this, 8, Vector(numSections));
    } else if (strstr(argv[0], "section") != nullptr) {
        const double L = crdTransf->getUndeformedLength();
        double xi[maxBeamSections + 8];
        beamInt->getLocations(numSections, L, xi);
        // The word sectionX also contains section, so both forms come through this branch and are
        // told apart here.
        const bool byLocation = strstr(argv[0], "sectionX") != nullptr;
        // n is a section number from 1, 0 stands for all sections, and -1 for no usable request.
        int n = -1;
        if (byLocation) {
            // sectionIndexNear counts from 0, hence the added 1. More than two words are needed
            // because the section's own request follows the location.
            if (argc > 2)
                n = sectionIndexNear(atof(argv[1])) + 1;
        } else if (argc > 1) {
            char *end = nullptr;
            const long k = strtol(argv[1], &end, 10);
            // The whole word must be a number. For "section 2 force" n is 2, while for "section
            // force" n is 0 and each section is asked for force.
            n = (end != argv[1] && *end == '\0') ? static_cast<int>(k) : 0;
        }
        if (n >= 1 && n <= numSections && argc > 2) {
            theResponse = sectionPointResponse(sections[n - 1], n, xi[n - 1] * L, &argv[2], argc - 2, output);
        } else if (n == 0 && !byLocation) {
            // No word was used up as a section number, so the sections' request begins at argv[1].
            theResponse = allSectionsResponse(sections, numSections, xi, L, &argv[1], argc - 1, output);
        }
    }
    output.endTag();
    return theResponse;
}

// Computes the value for an id handed out by setResponse, from the present trial state; ids it
// does not know give -1.
int DispBeamColumn2d::getResponse(int responseID, Information &info) {
    if (!ready)
        return -1;
    DB2dWork &W = work();
    const double L = crdTransf->getUndeformedLength();
    switch (responseID) {
    case 1:
        return info.setVector(getResistingForce());
    case 2: {
        computeBasicForce();
        const Vector &q = basicForce;
        // The shear follows from moment equilibrium: q(1) = 6, q(2) = 2 and L = 4 give V = 2, so
        // without member loads the end shears are 2 and -2.
        const double V = (q(1) + q(2)) / L;
        Vector &r = W.elementVector;
        r(0) = fixedEndReactions[0] - q(0);
        r(1) = V + fixedEndReactions[1];
        r(2) = q(1);
        r(3) = q(0);
        r(4) = fixedEndReactions[2] - V;
        r(5) = q(2);
        return info.setVector(r);
    }
    case 9:
        computeBasicForce();
        return info.setVector(basicForce);
    case 3:
        return info.setVector(crdTransf->getBasicTrialDisp());
    case 4: {
        // v - kb0^-1 q: the deformations the initial stiffness does not account for
        formBasicStiffness(W.kb0, true);
        computeBasicForce();
        Vector &vp = W.vp;
        // If the initial stiffness cannot be solved, the elastic part is taken as zero and the
        // whole deformation is reported as plastic.
        if (W.kb0.Solve(basicForce, vp) < 0)
            vp.Zero();
        Vector r(crdTransf->getBasicTrialDisp());
        r -= vp;
        return info.setVector(r);
    }
    case 5: {
        // The curvature derivatives of every parameter (in the order of their tags), numSections
        // each, as the gradient commit formed them: 0 for a gradient not yet computed.
        Domain *theDomain = getDomain();
        const int numParams = theDomain != nullptr ? theDomain->getNumParameters() : 0;
        Vector r(numSections * numParams);
        if (numParams > 0) {
            ParameterIter &params = theDomain->getParameters();
            Parameter *theParam;
            for (int p = 0; (theParam = params()) != nullptr && p < numParams; p++) {
                // Values are stored by gradient index but reported in iteration order. With 3
                // sections, a parameter of gradient index 1 reads entries 3 to 5, wherever it
                // stands in the iteration.
                const std::size_t start = static_cast<std::size_t>(theParam->getGradIndex()) * numSections;
                // The test for a negative index comes first, so the start value converted from it
                // is never used. Skipped parameters keep their zeros.
                if (theParam->getGradIndex() < 0 || start + numSections > curvatureGradients.size())
                    continue;
                for (int i = 0; i < numSections; i++)
                    r(p * numSections + i) = curvatureGradients[start + i];
            }
        }
        return info.setVector(r);
    }
    case 6:
        return info.setVector(crdTransf->getBasicDisplGradient(1));
    case 7:
    case 8: {
        double pts[maxBeamSections + 8];
        if (responseID == 7)
            beamInt->getLocations(numSections, L, pts);
        else
            beamInt->getWeights(numSections, L, pts);
        Vector r(numSections);
        // The rule gives fractions of the length, so both locations and weights are reported as
        // lengths: 0.5 with L = 4 becomes 2.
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

// dP/dh at fixed nodal displacements: the sections' stress-resultant sensitivities integrated like the
// forces; with a coordinate parameter also the length and geometry terms of the transformation.
const Vector &DispBeamColumn2d::getResistingForceSensitivity(int gradNumber) {
    DB2dWork &W = work();
    Vector &P = W.elementVector;
    P.Zero();
    if (!ready)
        return P;
    const double L = crdTransf->getUndeformedLength();
    double xi[maxBeamSections + 8], wt[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    beamInt->getWeights(numSections, L, wt);
    Vector dq(3);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        // The section derivative is taken with the strains held fixed; the part due to a changing
        // length is added further down.
        const Vector &ds = sections[i]->getStressResultantSensitivity(gradNumber, true);
        const double a = 6.0 * xi[i] - 4.0, b = 6.0 * xi[i] - 2.0;
        for (int j = 0; j < code.Size(); j++) {
            const double d = ds(j) * wt[i];
            if (code(j) == SECTION_RESPONSE_MZ) {
                dq(1) += a * d;
                dq(2) += b * d;
            } else if (code(j) == SECTION_RESPONSE_P) {
                dq(0) += d;
            }
        }
    }
    Vector dp0(3);
    if (crdTransf->hasShapeSensitivity()) {
        Matrix ks0(3, 3);
        formBasicStiffness(ks0, false);
        ks0 *= L;  // the weights alone, without 1/L
        computeBasicForce();
        // computeBasicForce has added the fixed-end forces, so they are taken off again to leave
        // the section forces alone for the geometry term. basicForce keeps this reduced value
        // until it is next recomputed.
        for (int k = 0; k < 3; k++)
            basicForce(k) -= fixedEndForces[k];
        const double dL = crdTransf->getLengthGradient();
        // Strains are B v / L, so a change dL alters them by -B v dL / L^2; the section tangents
        // turn that into force. The next line adds the change of v itself, divided by L.
        dq.addMatrixVector(1.0, ks0, crdTransf->getBasicTrialDisp(), -dL / (L * L));
        dq.addMatrixVector(1.0, ks0, crdTransf->getBasicTrialDispShapeSensitivity(), 1.0 / L);
        // This assigns P and does not add to it, so it must come before the transformed dq is
        // added below.
        P = crdTransf->getGlobalResistingForceShapeGradient(basicForce, dp0, gradNumber);
    }
    P.addVector(1.0, crdTransf->getGlobalResistingForce(dq, dp0), 1.0);
    return P;
}

// dM/drho of the lumped mass: half the length on each translation
const Matrix &DispBeamColumn2d::getMassGradient(int) {
    Matrix &M = work().elementMatrix;
    M.Zero();
    // Id 1 is the density, as registered in setParameter. For another active parameter the
    // derivative is zero.
    if (ready && activeParameter == 1)
        formBeamLumpedMass(M, 0.5 * crdTransf->getUndeformedLength(), 2);
    return M;
}

// Forms the total strain derivative of each section once the step's displacement gradient is known
// and passes it on to the section's history. It also stores the curvature and section force
// derivatives that getResponse and getResponseGradient report later.
int DispBeamColumn2d::commitGradient(int gradNumber, int numGrads) {
    if (!ready)
        return -1;
    const Vector &v = crdTransf->getBasicTrialDisp();
    // Copied before the displacement gradient is requested, so the values hold even if the
    // transformation reuses its storage.
    const Vector vCopy(v);
    const Vector dv(crdTransf->getBasicDisplGradient(gradNumber));
    const double L = crdTransf->getUndeformedLength();
    // Serves as the derivative of 1 / L. A strain x / L then has the derivative dx / L + x d, the
    // form used for curvature and axial strain below.
    const double d = crdTransf->getInverseLengthGradient();
    double xi[maxBeamSections + 8];
    beamInt->getLocations(numSections, L, xi);
    // The section orders are recorded once, on the first gradient commit, and getResponseGradient
    // refuses to answer before that.
    if (!sectionGradients.hasOrders()) {
        int orders[maxBeamSections];
        for (int i = 0; i < numSections && i < maxBeamSections; i++)
            orders[i] = sections[i]->getOrder();
        sectionGradients.setOrders(orders, numSections < maxBeamSections ? numSections : maxBeamSections);
    }
    // The store grows on demand and never shrinks here: gradient 2 with 5 sections needs 15
    // entries. New entries are 0, and those of other gradients are kept.
    if (gradNumber >= 0 && curvatureGradients.size() < static_cast<std::size_t>(gradNumber + 1) * numSections)
        curvatureGradients.resize(static_cast<std::size_t>(gradNumber + 1) * numSections, 0.0);
    for (int i = 0; i < numSections; i++) {
        const ID &code = sections[i]->getType();
        const int order = code.Size();
        Vector e(order);
        const double a = 6.0 * xi[i] - 4.0, b = 6.0 * xi[i] - 2.0;
        // the curvature of the element's cubic field, kappa_i = (a v1 + b v2) / L, differentiated
        if (gradNumber >= 0)
            curvatureGradients[static_cast<std::size_t>(gradNumber) * numSections + i] =
                (a * dv(1) + b * dv(2)) / L + d * (a * vCopy(1) + b * vCopy(2));
        for (int j = 0; j < order; j++) {
            if (code(j) == SECTION_RESPONSE_MZ)
                e(j) = (a * dv(1) + b * dv(2)) / L + d * (a * vCopy(1) + b * vCopy(2));
            else if (code(j) == SECTION_RESPONSE_P)
                e(j) = dv(0) / L + d * vCopy(0);
        }
        // the section force derivative while the section's state and history are those the
        // step converged on
        sectionGradients.setConditional(gradNumber, i, sections[i]->getStressResultantSensitivity(gradNumber, true));
        // Takes the section tangent and the total strain derivative, and must follow
        // setConditional, which supplies the part at fixed strain.
        sectionGradients.commitTotal(gradNumber, i, sections[i]->getSectionTangent(), &e(0));
        // Comes last, since committing changes the history derivatives that the fixed-strain
        // derivative above was read from.
        sections[i]->commitSensitivity(e, gradNumber, numGrads);
    }
    return 0;
}

int DispBeamColumn2d::getResponseGradient(int responseID, int gradNumber, Information &info) {
    // Undoes the offset from setResponse, so id 102 means section 2.
    const int k = responseID - 100;
    if (!ready || k < 1 || k > numSections || !sectionGradients.hasOrders())
        return -1;
    double ds[16];
    const int order = sections[k - 1]->getOrder();
    // ds holds 16 values, so a section of higher order is refused here although the element
    // accepts orders up to 33.
    if (order > 16)
        return -1;
    return sectionGradients.setGradient(gradNumber, k, order, ds, info);
}

// Routes a parameter by its first word and strips the words used for routing: "section 2 E" gives
// section 2 the word E, and "integration" passes on what follows it. Other names are offered
// unchanged to the sections and the rule.
int DispBeamColumn2d::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1)
        return -1;
    if (strcmp(argv[0], "rho") == 0)
        return param.addTarget(1, this);
    if (strstr(argv[0], "section") != nullptr) {
        if (argc < 3)
            return -1;
        const int n = atoi(argv[1]);
        // A word that is not a number becomes 0 in atoi and is refused here too.
        if (n < 1 || n > numSections)
            return -1;
        return sections[n - 1]->setParameter(&argv[2], argc - 2, param);
    }
    if (strstr(argv[0], "integration") != nullptr) {
        if (argc < 2)
            return -1;
        return beamInt->setParameter(&argv[1], argc - 1, param);
    }
    return setSectionsAndRuleParameter(sections, numSections, *beamInt, argv, argc, param);
}

int DispBeamColumn2d::updateParameter(int parameterID, Information &info) {
    if (parameterID == 1) {
        // Mass and inertia are formed from rho at each call, so nothing else has to be refreshed.
        rho = info.theDouble;
        return 0;
    }
    return -1;
}

int DispBeamColumn2d::activateParameter(int parameterID) {
    // Only remembered here; getMassGradient reads it to decide whether the density is the active
    // parameter.
    activeParameter = parameterID;
    return 0;
}

// Records: see DispBeamColumnRecords.
int DispBeamColumn2d::sendSelf(int commitTag, Channel &theChannel) {
    return DispBeamColumnRecords::send(*this, "DispBeamColumn2d", commitTag, theChannel);
}

int DispBeamColumn2d::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    // The 2 is the dimension of the element.
    return DispBeamColumnRecords::recv(*this, "DispBeamColumn2d", 2, commitTag, theChannel, theBroker);
}

void DispBeamColumn2d::Print(TVL_Stream &s, int flag) {
    s << "\nDispBeamColumn2d, element id:  " << getTag() << "\n";
    s << "\tConnected external nodes:  " << nodeTags;
    s << "\tCoordTransf: " << (crdTransf != nullptr ? crdTransf->getTag() : 0) << "\n";
    s << "\tmass density:  " << rho << "\n";
    // End forces need the length and the section forces, so they are left out for an element not
    // ready. They are formed as for the localForce response.
    if (ready) {
        computeBasicForce();
        const double L = crdTransf->getUndeformedLength();
        const double V = (basicForce(1) + basicForce(2)) / L;
        s << "\tEnd 1 Forces (P V M): " << fixedEndReactions[0] - basicForce(0) << " " << V + fixedEndReactions[1]
          << " " << basicForce(1) << "\n";
        s << "\tEnd 2 Forces (P V M): " << basicForce(0) << " " << fixedEndReactions[2] - V << " " << basicForce(2)
          << "\n";
    }
    if (beamInt != nullptr)
        beamInt->Print(s, flag);
    for (int i = 0; i < numSections; i++)
        if (sections != nullptr && sections[i] != nullptr)
            sections[i]->Print(s, flag);
}

// One line between the displaced (or mode-shape) end points.
int DispBeamColumn2d::drawSelf(Renderer &theRenderer, int displayMode, float fact) {
    return LineElementDrawing::draw(theRenderer, theNodes[0], theNodes[1], displayMode, fact, 2);
}

void DispBeamColumn2d::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    // The array itself may be absent in an element made by the default constructor.
    for (int i = 0; sections != nullptr && i < numSections; i++)
        if (sections[i] != nullptr) sections[i]->auditSensitivity(audit);
}

bool DispBeamColumn2d::differentiatesNodeCoordinates() {
    // With a density the lumped mass depends on the length, and getMassGradient gives a derivative
    // for rho only. Coordinate parameters are therefore claimed only for an element without mass.
    return crdTransf != nullptr && crdTransf->differentiatesNodeCoordinates() && rho == 0.0;
}
