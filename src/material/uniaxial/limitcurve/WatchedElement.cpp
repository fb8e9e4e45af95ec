/*
 * Fetches the deformation and the two end forces of one element for a limit curve. read finds the
 * element by tag, drops cached responses when the element or the model has changed, then takes the
 * deformation from the element or from two nodes, and the forces from the element. Responses are
 * created on first need and refreshed at each read.
 */
#include "material/uniaxial/limitcurve/WatchedElement.h"

#include <cmath>

#include "core/DummyStream.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/Information.h"
#include "domain/Node.h"
#include "recorder/Response.h"

namespace {

// The header output of setResponse is not wanted: one discarding stream serves every check.
DummyStream &discard() {
    // Created at the first request and never destroyed, so the reference stays valid until the
    // program ends.
    static DummyStream *stream = new DummyStream();
    return *stream;
}

Response *askResponse(Element *element, const char *name) {
    const char *argv[1] = {name};
    return element->setResponse(argv, 1, discard());
}

// The refreshed vector of a response, or null when it has fewer than `entries` values.
const Vector *refreshed(Response *response, int entries) {
    // The refresh comes before the vector is looked at, since the cached response would otherwise
    // still show the values of an earlier check.
    if (response == nullptr || response->getResponse() < 0)
        return nullptr;
    const Vector *v = response->getInformation().theVector;
    return v != nullptr && v->Size() >= entries ? v : nullptr;
}

void report(int curveTag, const char *what, int number, const char *rest) {
    errorStream << "WARNING limitCurve " << curveTag << " - " << what << number << rest << "\n";
}

}  // namespace

WatchedElement::WatchedElement(Domain *domain, int tag, int deformationType, int nodeI, int nodeJ, int dofIndex,
                               int direction)
    : theDomain(domain), eleTag(tag), defType(deformationType), ndI(nodeI), ndJ(nodeJ), dof(dofIndex),
      perpDirn(direction) {}

// Delegating with the parameters leaves the response pointers null. Copying them would make two
// objects delete the same responses.
WatchedElement::WatchedElement(const WatchedElement &other)
    : WatchedElement(other.theDomain, other.eleTag, other.defType, other.ndI, other.ndJ, other.dof, other.perpDirn) {}

WatchedElement::~WatchedElement() { releaseResponses(); }

void WatchedElement::releaseResponses() {
    delete forceResponse;
    delete deformationResponse;
    // Null is what makes read and readDeformation ask the element again, and it lets this be
    // called repeatedly.
    forceResponse = deformationResponse = nullptr;
}

int WatchedElement::read(int curveTag, double &deformation, double &axialForce, double &shearForce) {
    Element *element = theDomain != nullptr ? theDomain->getElement(eleTag) : nullptr;
    if (element == nullptr) {
        releaseResponses();
        theElement = nullptr;
        report(curveTag, "element ", eleTag, " not found");
        return -1;
    }
    // The responses belong to the element they were made on: once the model changed, the element
    // under the tag may be another one at the same address (removed, then added again).
    const int stamp = theDomain->updateChangeStamp();
    if (element != theElement || stamp != stampSeen) {
        releaseResponses();
        theElement = element;
        stampSeen = stamp;
    }
    // The deformation may already be written when a later step fails, so the outputs count only
    // when read returns 0.
    if (readDeformation(curveTag, deformation) < 0)
        return -1;
    if (forceResponse == nullptr)
        forceResponse = askResponse(element, "localForce");
    const Vector *f = refreshed(forceResponse, 2);
    if (f == nullptr) {
        errorStream << "WARNING limitCurve " << curveTag << " - no localForce response\n";
        return -1;
    }
    axialForce = (*f)(0);
    shearForce = (*f)(1);
    return 0;
}

int WatchedElement::readDeformation(int curveTag, double &deformation) {
    if (defType == 1) {
        // beam-columns answer the singular name, trusses, links and bearings the plural one
        if (deformationResponse == nullptr)
            deformationResponse = askResponse(theElement, "basicDeformation");
        if (deformationResponse == nullptr)
            deformationResponse = askResponse(theElement, "basicDeformations");
        // Entries 1 and 2 are used, hence at least three values. For (0.001, -0.02, 0.015) the
        // deformation is 0.02; entry 0 plays no part.
        const Vector *v = refreshed(deformationResponse, 3);
        if (v == nullptr) {
            errorStream << "WARNING limitCurve " << curveTag << " - no basicDeformation response\n";
            return -1;
        }
        deformation = std::fmax(std::fabs((*v)(1)), std::fabs((*v)(2)));
        return 0;
    }
    Node *nodeI = theDomain->getNode(ndI);
    if (nodeI == nullptr) {
        report(curveTag, "node ", ndI, " not found");
        return -1;
    }
    Node *nodeJ = theDomain->getNode(ndJ);
    if (nodeJ == nullptr) {
        report(curveTag, "node ", ndJ, " not found");
        return -1;
    }
    const Vector &dI = nodeI->getTrialDisp(), &dJ = nodeJ->getTrialDisp();
    // dof and perpDirn count from 0, while the warnings print them counted from 1. The test covers
    // both nodes because their displacement vectors may differ in size.
    if (dof < 0 || dof >= dI.Size() || dof >= dJ.Size()) {
        report(curveTag, "no degree of freedom ", dof + 1, " for the drift");
        return -1;
    }
    if (!lengthKnown) {
        const Vector &cI = nodeI->getCoordinates(), &cJ = nodeJ->getCoordinates();
        if (perpDirn < 0 || perpDirn >= cI.Size() || perpDirn >= cJ.Size()) {
            report(curveTag, "no direction ", perpDirn + 1, " for the column length");
            return -1;
        }
        const double a = cI(perpDirn), b = cJ(perpDirn);
        // Measured from the nodal coordinates at the first drift read and then kept. Ends that
        // coincide along perpDirn give 0 instead of a division by zero, so the drift then reads 0.
        // Ends at 0 and 120 with a relative displacement of 2.4 give a drift of 0.02.
        oneOverL = a == b ? 0.0 : 1.0 / std::fabs(b - a);
        lengthKnown = true;
    }
    deformation = std::fabs(dJ(dof) - dI(dof)) * oneOverL;
    return 0;
}

void WatchedElement::print(TVL_Stream &s, int forType) const {
    s << "eleTag: " << eleTag << "\n";
    s << "nodeI: " << ndI << "\n";
    s << "nodeJ: " << ndJ << "\n";
    s << "deform: " << defType << "\n";
    s << "force: " << forType << "\n";
}
