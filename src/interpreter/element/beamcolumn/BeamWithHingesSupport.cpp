/*
 * Holds the two steps shared by the beamWithHinges element forms: finding and checking the parts,
 * and choosing the integration rule with its section order. The check comes first, since the
 * layout uses the hinge lengths and section pointers without testing them. Both steps depend on
 * the exact type word, which decides the length limit in one and the rule in the other, so the two
 * have to agree on the words they know.
 */
#include "interpreter/element/beamcolumn/BeamWithHingesSupport.h"

#include <cstring>
#include <initializer_list>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/beamintegration/HingeEndpointBeamIntegration.h"
#include "material/section/SectionForceDeformation.h"
#include "element/beamintegration/HingeMidpointBeamIntegration.h"
#include "element/beamintegration/HingeRadauBeamIntegration.h"
#include "element/beamintegration/HingeRadauTwoBeamIntegration.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/ModelTags.h"
#include "interpreter/TclModelBuilder.h"

// The plain word without a number means the same as beamWithHinges3, in the length check as well
// as in the layout.
static bool isRadauHinge(const char *type) {
    return strcmp(type, "beamWithHinges3") == 0 || strcmp(type, "beamWithHinges") == 0;
}

// Returns false after a message at the first problem. The output pointers are set one by one, so
// after a failure some may be filled and others not; use them only when the result is true.
bool findBeamWithHingesParts(TclModelBuilder *theBuilder, Domain *theDomain, const char *type, int tag, int ndI,
                             int ndJ, int secTagI, double lenI, int secTagJ, double lenJ, int transfTag,
                             SectionForceDeformation *&secI, SectionForceDeformation *&secJ,
                             CrdTransf *&theTransf) {
    const std::string who = std::string("element ") + type + " " + std::to_string(tag);
    secI = theBuilder->getSection(secTagI);
    if (secI == nullptr) {
        ModelTags::reportMissing(who + ", section I", "section", secTagI);
        return false;
    }
    secJ = theBuilder->getSection(secTagJ);
    if (secJ == nullptr) {
        ModelTags::reportMissing(who + ", section J", "section", secTagJ);
        return false;
    }
    theTransf = findCrdTransf(transfTag);
    if (theTransf == nullptr) {
        ModelTags::reportMissing(who, "coordinate transformation", transfTag);
        return false;
    }
    // A length of zero is accepted at either end.
    if (lenI < 0.0 || lenJ < 0.0) {
        errorStream << "WARNING hinge lengths must not be negative\n";
        errorStream << "BeamWithHinges: " << tag << "\n";
        return false;
    }
    Node *nI = theDomain->getNode(ndI);
    Node *nJ = theDomain->getNode(ndJ);
    // If a node is missing, the length check is skipped and this function can still return true.
    if (nI != nullptr && nJ != nullptr) {
        const Vector &x = nI->getCoordinates();
        const Vector &y = nJ->getCoordinates();
        double L2 = 0.0;
        for (int k = 0; k < x.Size() && k < y.Size(); k++)
            L2 += (y(k) - x(k)) * (y(k) - x(k));
        // With lenI and lenJ both 1.0, the Radau form gives 8 and the others give 2. An element of
        // length 7 is then refused for the Radau form, as 64 > 49, while one of length 8 passes,
        // because equality is allowed.
        const double extent = isRadauHinge(type) ? 4.0 * (lenI + lenJ) : lenI + lenJ;
        // Comparing squares avoids a square root. It is valid because negative lengths were
        // refused above, so extent can't be negative.
        if (extent * extent > L2) {
            errorStream << "WARNING beamWithHinges hinge lengths " << lenI << " and " << lenJ
                        << " are longer than the element\n";
            errorStream << "BeamWithHinges: " << tag << "\n";
            return false;
        }
    }
    return true;
}

int layOutBeamWithHinges(const char *type, double lenI, double lenJ, SectionForceDeformation *secI,
                         SectionForceDeformation *secE, SectionForceDeformation *secJ,
                         SectionForceDeformation *sections[maxBeamWithHingesSections],
                         std::unique_ptr<BeamIntegration> &rule) {
    int numSections = 0;
    // Appends without a bounds check: the longest lists below have 6 entries, so
    // maxBeamWithHingesSections must be at least that.
    auto use = [&](std::initializer_list<SectionForceDeformation *> list) {
        for (SectionForceDeformation *s : list)
            sections[numSections++] = s;
    };
    if (strcmp(type, "beamWithHinges1") == 0) {
        rule.reset(new HingeMidpointBeamIntegration(lenI, lenJ));
        use({secI, secE, secE, secJ});
    } else if (strcmp(type, "beamWithHinges2") == 0) {
        rule.reset(new HingeRadauTwoBeamIntegration(lenI, lenJ));
        use({secI, secI, secE, secE, secJ, secJ});
    } else if (isRadauHinge(type)) {
        rule.reset(new HingeRadauBeamIntegration(lenI, lenJ));
        use({secI, secE, secE, secE, secE, secJ});
    } else if (strcmp(type, "beamWithHinges4") == 0) {
        rule.reset(new HingeEndpointBeamIntegration(lenI, lenJ));
        use({secI, secE, secE, secJ});
    } else {
        errorStream << "Unknown element type: " << type << "\n";
        return 0;
    }
    return numSections;
}
