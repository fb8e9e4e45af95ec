/*
 * Adds one force vector to one node's unbalanced load, scaled by the pattern's load factor or at
 * full size when constant. applyLoad finds the node through the owning domain at first use and
 * keeps the pointer until setDomain brings another domain. The vector is owned here: it is copied
 * at construction, replaced by recvSelf and changed entry by entry through updateParameter.
 */
#include "domain/NodalLoad.h"

#include <cstring>

#include "channel/Channel.h"
#include "core/ID.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"

NodalLoad::NodalLoad(int tag, int nodeTag, const Vector &theLoad, bool isLoadConstant)
    : Load(tag, 1), myNode(nodeTag), myNodePtr(nullptr), load(new Vector(theLoad)), konstant(isLoadConstant),
      parameterID(0) {}

// Makes an empty load for recvSelf to fill; until then load is null and applyLoad adds nothing.
NodalLoad::NodalLoad(int classTag)
    : Load(0, classTag), myNode(0), myNodePtr(nullptr), load(nullptr), konstant(false), parameterID(0) {}

NodalLoad::~NodalLoad() { delete load; }

void NodalLoad::setDomain(Domain *newDomain) {
    // the node is looked up again in the next domain (none for a load taken out of its pattern)
    if (newDomain != getOwningDomain()) myNodePtr = nullptr;
    // The base class comes last, because the test above compares with the domain held so far.
    DomainComponent::setDomain(newDomain);
}

int NodalLoad::getNodeTag() const { return myNode; }

// P_node += lambda * P, lambda = 1 for a constant load. The node is looked up once; the domain
// refuses to remove a node that a nodal load still names, so the pointer stays valid.
void NodalLoad::applyLoad(double loadFactor) {
    if (myNodePtr == nullptr) {
        Domain *theDomain = getOwningDomain();
        // A failed lookup leaves myNodePtr null, so the next call searches again.
        if (theDomain == nullptr || (myNodePtr = theDomain->getNode(myNode)) == nullptr) {
            errorStream << "WARNING NodalLoad::applyLoad() - No associated Node node "
                        << " for NodalLoad ";
            Print(errorStream, 0);
            return;
        }
    }
    if (load == nullptr) return;
    // With an entry of 10 and a load factor of 0.5 the node gets 5, or 10 when the load is
    // constant.
    myNodePtr->addunbalLoad(*load, konstant ? 1.0 : loadFactor);
}

void NodalLoad::Print(TVL_Stream &s, int) {
    s << "Nodal Load: " << myNode;
    if (load != nullptr) s << " load : " << *load;
}

// Record: ID (tag, node, load size, constant flag, pattern tag), then the load Vector.
int NodalLoad::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    ID data(5);
    data(0) = getTag();
    data(1) = myNode;
    data(2) = load != nullptr ? load->Size() : 0;
    data(3) = konstant ? 1 : 0;
    data(4) = getLoadPatternTag();
    int result = theChannel.sendID(dbTag, commitTag, data);
    if (result < 0) {
        errorStream << "NodalLoad::sendSelf - failed to send data\n";
        return result;
    }
    if (load != nullptr && load->Size() != 0) {
        result = theChannel.sendVector(dbTag, commitTag, *load);
        if (result < 0) {
            errorStream << "NodalLoad::sendSelf - failed to Load data\n";
            return result;
        }
    }
    return 0;
}

int NodalLoad::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &) {
    int dbTag = getDbTag();
    ID data(5);
    int result = theChannel.recvID(dbTag, commitTag, data);
    if (result < 0 || data(2) < 0 || data(2) > 1024 || data(3) < 0 || data(3) > 1) {
        errorStream << "NodalLoad::recvSelf() - failed to recv data\n";
        // A channel error is passed on as it came; a record that arrived with a size or flag out
        // of range gives -1.
        return result < 0 ? result : -1;
    }
    setTag(data(0));
    myNode = data(1);
    konstant = data(3) != 0;
    setLoadPatternTag(data(4));
    if (data(2) > 0) {
        Vector *received = new Vector(data(2));
        result = theChannel.recvVector(dbTag, commitTag, *received);
        if (result < 0) {
            errorStream << "NodalLoad::recvSelf() - failed to recv load\n";
            delete received;
            return result;
        }
        // The new vector is checked before the old one is deleted, so a refused record leaves the
        // old load in place.
        if (!RecordChecks::finiteEntries(*received, "NodalLoad", data(0), "load")) {
            delete received;
            return -1;
        }
        delete load;
        load = received;
    }
    return 0;
}

int NodalLoad::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 1) return -1;
    static const char *codes[] = {"1", "2", "3", "4", "5", "6"};
    // The code is the 1-based dof: "3" registers code 3, and updateParameter then writes entry 2.
    for (int i = 0; i < 6; i++)
        if (std::strcmp(argv[0], codes[i]) == 0) return param.addTarget(i + 1, this);
    return -1;
}

int NodalLoad::updateParameter(int code, Information &info) {
    if (code < 1 || code > 6) return -1;
    // A code past the end of the vector is accepted and changes nothing.
    if (load != nullptr && code - 1 < load->Size()) (*load)(code - 1) = info.theDouble;
    return 0;
}

int NodalLoad::activateParameter(int code) {
    parameterID = code;
    return 0;
}

// The vector is static, so the next call on another load overwrites it.
const Vector &NodalLoad::getParameterIdVector() {
    static Vector ids(1);
    ids(0) = static_cast<double>(parameterID);
    return ids;
}
