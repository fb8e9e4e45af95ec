/*
 * Holds the nodal loads, elemental loads and single point constraints that share one time series,
 * and applies them at a given pseudo time. applyLoad turns the time into loadFactor and hands it
 * to every load and constraint; after makeLoadsConstant the last factor stays in force. The add
 * and remove methods raise contentStamp, which sendSelf and recvSelf use to tell whether the lists
 * of contents must be exchanged again. On receipt a pattern is either refreshed in place or
 * emptied and rebuilt through the add methods.
 */
#include "domain/pattern/LoadPattern.h"

#include <cstdlib>
#include <cstring>

#include "channel/Channel.h"
#include "channel/broker/FEM_ObjectBroker.h"
#include "core/ID.h"
#include "core/MapOfTaggedObjects.h"
#include "core/SensitivityAudit.h"
#include "core/TaggedObjectIter.h"
#include "core/RecordChecks.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/ElementalLoad.h"
#include "domain/ElementalLoadIter.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "domain/SP_Constraint.h"
#include "domain/SingleDomSP_Iter.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/TimeSeries.h"

LoadPattern::LoadPattern(int tag) : LoadPattern(tag, 1) {}

// Tag 0 is a placeholder for a pattern about to be filled by recvSelf, which sets the tag from the
// record.
LoadPattern::LoadPattern() : LoadPattern(0, 1) {}

// A new pattern is variable with a factor of 0. lastSentStamp starts at -1 while contentStamp
// starts at 0 and counts upwards, so the first sendSelf finds them different and sends the lists.
LoadPattern::LoadPattern(int tag, int classTag)
    : DomainComponent(tag, classTag), isVariable(1), loadFactor(0.0), theSeries(nullptr), contentStamp(0),
      lastSentStamp(-1), dbSPs(0), dbNodalLoads(0), dbElementalLoads(0), theNodalLoads(nullptr),
      theElementalLoads(nullptr), theSPs(nullptr), theNodIter(nullptr), theEleIter(nullptr), theSpIter(nullptr),
      parameterList(nullptr), lastChannel(0) {
    createStores();
}

// The stores come first because each iterator is bound to its store when it is built. The
// iterators then live as long as the pattern and are reset, not recreated, for each walk.
void LoadPattern::createStores() {
    theNodalLoads = new MapOfTaggedObjects();
    theElementalLoads = new MapOfTaggedObjects();
    theSPs = new MapOfTaggedObjects();
    theNodIter = new NodalLoadIter(*theNodalLoads);
    theEleIter = new ElementalLoadIter(*theElementalLoads);
    theSpIter = new SingleDomSP_Iter(*theSPs);
}

// The pattern owns its series, loads and constraints. The stores must be emptied while they still
// exist, so clearAll comes before their deletion.
LoadPattern::~LoadPattern() {
    delete theSeries;
    if (theNodalLoads != nullptr) theNodalLoads->clearAll(true);
    if (theElementalLoads != nullptr) theElementalLoads->clearAll(true);
    if (theSPs != nullptr) theSPs->clearAll(true);
    delete theNodalLoads;
    delete theElementalLoads;
    delete theSPs;
    delete theNodIter;
    delete theEleIter;
    delete theSpIter;
    delete parameterList;
}

void LoadPattern::setTimeSeries(TimeSeries *series) {
    // Without this test, setting the series already held would delete it and then keep the
    // dangling pointer. A null series is accepted and leaves the pattern without one.
    if (series == theSeries) return;
    delete theSeries;
    theSeries = series;
}

// Passes the domain on to everything the pattern holds and then records it for the pattern itself,
// so that items added before the pattern joined a domain learn of it here. Items added later get
// it from the add methods.
void LoadPattern::setDomain(Domain *theDomain) {
    NodalLoad *nodLoad;
    NodalLoadIter &nodLoads = getNodalLoads();
    while ((nodLoad = nodLoads()) != nullptr) nodLoad->setDomain(theDomain);
    ElementalLoad *eleLoad;
    ElementalLoadIter &eleLoads = getElementalLoads();
    while ((eleLoad = eleLoads()) != nullptr) eleLoad->setDomain(theDomain);
    SP_Constraint *sp;
    SP_ConstraintIter &sps = getSPs();
    while ((sp = sps()) != nullptr) sp->setDomain(theDomain);
    DomainComponent::setDomain(theDomain);
}

// On success the pattern takes over the constraint; on false the caller still owns it, which is
// why recvSelf deletes an object that was refused. The other two add methods follow the same rule.
bool LoadPattern::addSP_Constraint(SP_Constraint *theSp) {
    if (theSp == nullptr || !theSPs->addComponent(theSp)) {
        errorStream << "WARNING: LoadPattern::addSP_Constraint() - load could not be added\n";
        return false;
    }
    Domain *theDomain = getOwningDomain();
    // A pattern that is not yet in a domain leaves this to its own setDomain.
    if (theDomain != nullptr) theSp->setDomain(theDomain);
    theSp->setLoadPatternTag(getTag());
    // Any change of contents must raise the stamp, or a later sendSelf to the same datastore would
    // leave out the lists and the store would describe the old contents.
    contentStamp++;
    return true;
}

bool LoadPattern::addNodalLoad(NodalLoad *theLoad) {
    if (theLoad == nullptr || !theNodalLoads->addComponent(theLoad)) {
        errorStream << "WARNING: LoadPattern::addNodalLoad() - load could not be added\n";
        return false;
    }
    Domain *theDomain = getOwningDomain();
    if (theDomain != nullptr) theLoad->setDomain(theDomain);
    theLoad->setLoadPatternTag(getTag());
    contentStamp++;
    return true;
}

bool LoadPattern::addElementalLoad(ElementalLoad *theLoad) {
    if (theLoad == nullptr || !theElementalLoads->addComponent(theLoad)) {
        errorStream << "WARNING: LoadPattern::addElementalLoad() - load could not be added\n";
        return false;
    }
    Domain *theDomain = getOwningDomain();
    if (theDomain != nullptr) theLoad->setDomain(theDomain);
    theLoad->setLoadPatternTag(getTag());
    contentStamp++;
    return true;
}

bool LoadPattern::hasNodalLoad(int tag) { return theNodalLoads->getComponentPtr(tag) != nullptr; }

// The pattern has one iterator for each kind, and every call rewinds and returns that same object.
// A walk must therefore not call a method that starts another walk over the same kind, as the
// outer loop would lose its place. The elemental load and constraint getters work alike.
NodalLoadIter &LoadPattern::getNodalLoads() {
    theNodIter->reset();
    return *theNodIter;
}

ElementalLoadIter &LoadPattern::getElementalLoads() {
    theEleIter->reset();
    return *theEleIter;
}

SP_ConstraintIter &LoadPattern::getSPs() {
    theSpIter->reset();
    return *theSpIter;
}

// Empties all three stores but keeps the series and the load factor. Resetting lastChannel, along
// with raising the stamp, drops the link to the channel the contents were last exchanged with.
void LoadPattern::clearAll() {
    theElementalLoads->clearAll(true);
    theNodalLoads->clearAll(true);
    theSPs->clearAll(true);
    contentStamp++;
    lastChannel = 0;
}

// Hands the load back to the caller, who now owns it, and detaches it from the domain. An unknown
// tag gives null and leaves the stamp alone, since nothing changed. The other remove methods
// behave the same way.
NodalLoad *LoadPattern::removeNodalLoad(int tag) {
    TaggedObject *obj = theNodalLoads->removeComponent(tag);
    if (obj == nullptr) return nullptr;
    NodalLoad *result = static_cast<NodalLoad *>(obj);
    result->setDomain(nullptr);
    contentStamp++;
    return result;
}

ElementalLoad *LoadPattern::removeElementalLoad(int tag) {
    TaggedObject *obj = theElementalLoads->removeComponent(tag);
    if (obj == nullptr) return nullptr;
    ElementalLoad *result = static_cast<ElementalLoad *>(obj);
    result->setDomain(nullptr);
    contentStamp++;
    return result;
}

SP_Constraint *LoadPattern::removeSP_Constraint(int tag) {
    TaggedObject *obj = theSPs->removeComponent(tag);
    if (obj == nullptr) return nullptr;
    SP_Constraint *result = static_cast<SP_Constraint *>(obj);
    result->setDomain(nullptr);
    contentStamp++;
    return result;
}

void LoadPattern::applyLoad(double pseudoTime) {
    // A constant pattern skips this line, so the loads below still act, with the factor last
    // computed or received. A pattern without a series likewise keeps the factor it has, 0 from
    // construction.
    if (theSeries != nullptr && isVariable != 0) loadFactor = theSeries->getFactor(pseudoTime);

    NodalLoad *nodLoad;
    NodalLoadIter &nodLoads = getNodalLoads();
    while ((nodLoad = nodLoads()) != nullptr) nodLoad->applyLoad(loadFactor);

    ElementalLoad *eleLoad;
    ElementalLoadIter &eleLoads = getElementalLoads();
    while ((eleLoad = eleLoads()) != nullptr) eleLoad->applyLoad(loadFactor);

    SP_Constraint *sp;
    SP_ConstraintIter &sps = getSPs();
    while ((sp = sps()) != nullptr) sp->applyConstraint(loadFactor);
}

// Adds only the change of the factor over the increment, and only to nodal loads that are not
// constant; loadFactor itself is not updated. With a linear series of slope 2 and an increment of
// 0.5, each such load is applied with 1.
void LoadPattern::applyNodalLoadIncrement(double pseudoTime, double increment) {
    if (theSeries == nullptr || isVariable == 0) return;
    double factorIncrement = theSeries->getFactorIncrement(pseudoTime, increment);
    // A zero change would add nothing, so the walk is skipped.
    if (factorIncrement == 0.0) return;
    NodalLoad *nodLoad;
    NodalLoadIter &nodLoads = getNodalLoads();
    while ((nodLoad = nodLoads()) != nullptr)
        if (!nodLoad->isConstant()) nodLoad->applyLoad(factorIncrement);
}

// Freezes loadFactor at its present value, because applyLoad no longer asks the series. To hold
// the loads of a given time, call applyLoad for that time first.
void LoadPattern::makeLoadsConstant() { isVariable = 0; }

void LoadPattern::makeLoadsVariable() { isVariable = 1; }

// Without a series the answer is 0, whatever loadFactor holds.
double LoadPattern::getLoadFactor() { return theSeries != nullptr ? loadFactor : 0.0; }

LoadPattern *LoadPattern::getCopy() {
    // The copy takes its own copy of the series, so that each pattern deletes only its own.
    LoadPattern *copy = new LoadPattern(getTag());
    copy->loadFactor = loadFactor;
    copy->isVariable = isVariable;
    if (theSeries != nullptr) copy->theSeries = theSeries->getCopy();
    return copy;
}

// A plain pattern holds no ground motions: adding one fails with -1 and getMotion answers null.
// Ownership of the refused motion stays with the caller.
int LoadPattern::addMotion(GroundMotion *, int) {
    errorStream << "LoadPattern::addMotion() - cannot add GroundMotion - use MultiSupport Pattern instead\n";
    return -1;
}

GroundMotion *LoadPattern::getMotion(int) { return nullptr; }

void LoadPattern::Print(TVL_Stream &s, int flag) {
    s << "Load Pattern: " << getTag() << "\n";
    if (theSeries != nullptr) theSeries->Print(s, flag);
    s << "  Nodal Loads: \n";
    theNodalLoads->Print(s, flag);
    s << "\n  Elemental Loads: \n";
    theElementalLoads->Print(s, flag);
    s << "\n  Single Point Constraints: \n";
    theSPs->Print(s, flag);
}

// Adds d(lambda)/d(theta) P of every nodal load; the pattern's own factor is left as applied (a
// constant pattern, or a series that does not depend on theta, adds nothing).
void LoadPattern::applyLoadSensitivity(double pseudoTime) {
    double factorSensitivity = 0.0;
    if (theSeries != nullptr && isVariable != 0) factorSensitivity = theSeries->getFactorSensitivity(pseudoTime);
    if (factorSensitivity == 0.0) return;
    NodalLoad *nodLoad;
    NodalLoadIter &nodLoads = getNodalLoads();
    while ((nodLoad = nodLoads()) != nullptr)
        if (!nodLoad->isConstant()) nodLoad->applyLoad(factorSensitivity);
}

// Collects the pairs (node tag, parameter number) of the nodal loads that have a parameter, in the
// order of the walk. Loads at nodes 4 and 7 with parameters 1 and 2 give [4, 1, 7, 2]. The vector
// belongs to the pattern and is deleted by the next call, so the caller must not keep the
// reference. When no load has a parameter it has one entry, not zero.
const Vector &LoadPattern::getLoadParameterList(int gradientNumber) {
    delete parameterList;
    parameterList = new Vector(1);
    int pairs = 0;
    NodalLoad *nodLoad;
    NodalLoadIter &nodLoads = getNodalLoads();
    while ((nodLoad = nodLoads()) != nullptr) {
        const Vector &ids = nodLoad->getParameterIdVector();
        if (ids.Size() < 1 || ids(0) == 0.0) continue;
        // The vector grows by one pair for each match: the old entries are copied over and the new
        // pair goes to the last two places, so with one pair stored the next fills places 2 and 3.
        Vector grown(2 * (pairs + 1));
        for (int i = 0; i < 2 * pairs; i++) grown(i) = (*parameterList)(i);
        grown(2 * pairs) = nodLoad->getNodeTag();
        grown(2 * pairs + 1) = static_cast<int>(ids(0));
        *parameterList = grown;
        pairs++;
    }
    return *parameterList;
}

// Picks the receiver by the first word and passes on the words that follow the ones used here. For
// "loadAtNode", "5", "1" the load at node 5 gets the single word "1". The word may stand anywhere
// within argv[0], as strstr looks for a substring. The result is the receiver's own, or -1 when
// nothing matches.
int LoadPattern::setParameter(const char **argv, int argc, Parameter &param) {
    if (theSeries == nullptr) {
        errorStream << "set/update/activate parameter is illegaly called in LoadPattern " << "\n";
        return 0;
    }
    if (argc < 1) return -1;
    if (std::strstr(argv[0], "loadAtNode") != nullptr) {
        // Three words are the least: the kind, the tag and at least one word for the load itself.
        if (argc < 3) return -1;
        int nodeTag = std::atoi(argv[1]);
        NodalLoad *answering = nullptr;
        NodalLoad *nodLoad;
        NodalLoadIter &nodLoads = getNodalLoads();
        while ((nodLoad = nodLoads()) != nullptr)
            if (nodLoad->getNodeTag() == nodeTag) answering = nodLoad;  // the last in tag order
        if (answering == nullptr) return -1;
        return answering->setParameter(&argv[2], argc - 2, param);
    }
    if (std::strstr(argv[0], "elementPointLoad") != nullptr || std::strstr(argv[0], "elementLoad") != nullptr) {
        if (argc < 3) return -1;
        int eleTag = std::atoi(argv[1]);
        ElementalLoad *eleLoad;
        ElementalLoadIter &eleLoads = getElementalLoads();
        // Here the first load found on the element answers, unlike the nodal case above, where the
        // last one does.
        while ((eleLoad = eleLoads()) != nullptr)
            if (eleLoad->getElementTag() == eleTag) return eleLoad->setParameter(&argv[2], argc - 2, param);
        return -1;
    }
    // The series takes only one leading word off, since no tag is needed to find it.
    if (std::strstr(argv[0], "randomProcessDiscretizer") != nullptr && argc > 1)
        return theSeries->setParameter(&argv[1], argc - 1, param);
    return -1;
}

int LoadPattern::updateParameter(int, Information &) {
    if (theSeries == nullptr) errorStream << "set/update/activate parameter is illegaly called in LoadPattern " << "\n";
    errorStream << "LoadPattern::updateParameter -- no parameters defined, this method should not be called" << "\n";
    return 0;
}

int LoadPattern::activateParameter(int) {
    if (theSeries == nullptr) errorStream << "set/update/activate parameter is illegaly called in LoadPattern " << "\n";
    errorStream << "LoadPattern::activateParameter -- no parameters defined, this method should not be called"
                << "\n";
    return 0;
}

// Channels arrive with a later issue.
// Record: an ID of 11 (content stamp, counts, list tags, variable flag, series class and
// database tag, pattern tag), the frozen factor, the series, the class-tag lists when the
// contents changed since the last send to this channel, then every load and constraint.
int LoadPattern::sendSelf(int commitTag, Channel &theChannel) {
    int dbTag = getDbTag();
    // The three tags are drawn together, so testing one is enough. They are the keys of the
    // class-tag lists and stay the same for later sends, until a rebuild in recvSelf sets them to
    // 0.
    if (dbNodalLoads == 0) {
        dbNodalLoads = theChannel.getDbTag();
        dbElementalLoads = theChannel.getDbTag();
        dbSPs = theChannel.getDbTag();
    }
    ID data(11);
    // The order of these entries is a contract with recvSelf, which reads them by position. The
    // counts tell it how long each list is, and whether to expect one at all.
    data(0) = contentStamp;
    data(1) = theNodalLoads->getNumComponents();
    data(2) = theElementalLoads->getNumComponents();
    data(3) = theSPs->getNumComponents();
    data(4) = dbNodalLoads;
    data(5) = dbElementalLoads;
    data(6) = dbSPs;
    data(7) = isVariable;
    // A class tag of -1 tells the receiver that no series follows.
    data(8) = -1;
    data(9) = 0;
    if (theSeries != nullptr) {
        data(8) = theSeries->getClassTag();
        if (theSeries->getDbTag() == 0) theSeries->setDbTag(theChannel.getDbTag());
        data(9) = theSeries->getDbTag();
    }
    data(10) = getTag();
    if (theChannel.sendID(dbTag, commitTag, data) < 0) {
        errorStream << "LoadPattern::sendSelf - channel failed to send the initial ID\n";
        return -1;
    }
    // A variable pattern does not send its factor, since applyLoad computes it again from the
    // series. A frozen factor cannot be recovered that way and has to travel.
    if (isVariable == 0) {
        Vector factor(1);
        factor(0) = loadFactor;
        if (theChannel.sendVector(dbTag, commitTag, factor) < 0) {
            errorStream << "LoadPattern::sendSelf - channel failed to send the Vector\n";
            return -2;
        }
    }
    if (theSeries != nullptr && theSeries->sendSelf(commitTag, theChannel) < 0) {
        errorStream << "LoadPattern::sendSelf - the TimeSeries failed to send\n";
        return -3;
    }

    // Each kind goes as its list (when the contents changed since this channel last had them, or
    // always on a channel that is read in order) followed by its components, the order in which
    // recvSelf reads them.
    const bool sendLists =
        lastChannel != theChannel.getSerialNumber() || contentStamp != lastSentStamp || !theChannel.isDatastore();
    struct Kind {
        TaggedObjectStorage *store;
        int listTag;
        const char *failure;
        int code;
    };
    const Kind kinds[3] = {
        {theNodalLoads, dbNodalLoads, "LoadPattern::sendSelf - channel failed to send the NodalLoads ID\n", -4},
        {theElementalLoads, dbElementalLoads, "Domain::send - channel failed to send the element ID\n", -5},
        {theSPs, dbSPs, "LoadPAttern::sendSelf - channel failed sending SP_Constraint ID\n", -6}};
    for (int k = 0; k < 3; k++) {
        const Kind &kind = kinds[k];
        int n = kind.store->getNumComponents();
        // An empty kind sends no list. The receiver sees the count of 0 in the header and does not
        // wait for one.
        if (sendLists && n != 0) {
            ID list(2 * n);
            TaggedObjectIter &it = kind.store->getComponents();
            int i = 0;
            for (TaggedObject *component = it(); component != nullptr; component = it(), i++) {
                // The store returns TaggedObject pointers, while the class and database tags are
                // reached through MovableObject, hence the cast.
                auto *object = dynamic_cast<MovableObject *>(component);
                // Each component must have its database tag before the list is filled, because the
                // receiver uses the listed tag to fetch that component. Tags already assigned are
                // kept.
                if (object->getDbTag() == 0 && dbTag != 0) object->setDbTag(theChannel.getDbTag());
                list(2 * i) = object->getClassTag();
                list(2 * i + 1) = object->getDbTag();
            }
            // The list is sent under the content stamp, not the commit tag, so several commits
            // with unchanged contents can share one stored list. recvSelf asks for it with the
            // stamp from the header.
            if (theChannel.sendID(kind.listTag, contentStamp, list) < 0) {
                errorStream << kind.failure;
                return kind.code;
            }
        }
        if (k == 0) {
            NodalLoad *nodalLoad;
            // The list above and this walk run over the same store, so the n-th entry of the list
            // describes the n-th component sent.
            NodalLoadIter &nodalLoads = getNodalLoads();
            while ((nodalLoad = nodalLoads()) != nullptr)
                if (nodalLoad->sendSelf(commitTag, theChannel) < 0) {
                    errorStream << "LoadPattern::sendSelf - node with tag " << nodalLoad->getTag()
                                << " failed in sendSelf\n";
                    return -7;
                }
        } else if (k == 1) {
            ElementalLoad *eleLoad;
            ElementalLoadIter &eleLoads = getElementalLoads();
            while ((eleLoad = eleLoads()) != nullptr)
                if (eleLoad->sendSelf(commitTag, theChannel) < 0) {
                    errorStream << "LoadPattern::sendSelf - element with tag " << eleLoad->getTag()
                                << " failed in sendSelf\n";
                    return -8;
                }
        } else {
            SP_Constraint *sp;
            SP_ConstraintIter &sps = getSPs();
            while ((sp = sps()) != nullptr)
                if (sp->sendSelf(commitTag, theChannel) < 0) {
                    errorStream << "LoadPattern::sendSelf - SP_Constraint: ";
                    sp->Print(errorStream, 0);
                    errorStream << " failed sendSelf\n";
                    return -9;
                }
        }
    }
    // Recorded only after every list and component went through: an earlier return leaves the old
    // values, so the next attempt sends the lists again.
    if (sendLists) {
        lastChannel = theChannel.getSerialNumber();
        lastSentStamp = contentStamp;
        if (theChannel.isDatastore()) {
            ID stamp(1);
            stamp(0) = lastSentStamp;
            if (theChannel.sendID(dbTag, 0, stamp) < 0) {
                errorStream << "LoadPattern::sendSelf - channel failed to send the initial ID\n";
                return -1;
            }
        }
    }
    return 0;
}

// Reads what sendSelf wrote, in the same order: header, frozen factor, series, then the contents.
// The database tag must be set beforehand, as the header is requested under it.
int LoadPattern::recvSelf(int commitTag, Channel &theChannel, FEM_ObjectBroker &theBroker) {
    int dbTag = getDbTag();
    ID data(11);
    if (theChannel.recvID(dbTag, commitTag, data) < 0) {
        errorStream << "LoadPattern::recvSelf - channel failed to recv the initial ID\n";
        return -1;
    }
    // The counts size the lists read below, so they are checked before use. With the upper bound 1
    // << 24 = 16777216, the length 2 * count is at most 33554432 and fits an int.
    for (int i = 1; i <= 3; i++)
        if (data(i) < 0 || data(i) > (1 << 24)) {
            errorStream << "LoadPattern::recvSelf - channel failed to recv the initial ID\n";
            return -1;
        }
    isVariable = data(7);
    setTag(data(10));
    // The flag just read decides whether a factor message exists. Reading one for a variable
    // pattern would put the receiver out of step on a channel read in order.
    if (isVariable == 0) {
        Vector factor(1);
        if (theChannel.recvVector(dbTag, commitTag, factor) < 0) {
            errorStream << "LoadPattern::recvSelf - channel failed to recv the Vector\n";
            return -2;
        }
        if (!RecordChecks::storedDoubles(factor, "LoadPattern", data(10), {{0, &loadFactor, "load factor"}}))
            return -1;
    }
    if (data(8) != -1) {
        // A series of the same class is kept and refilled. Otherwise it is replaced, and the
        // member holds the broker's answer straight away, so a failed creation leaves null and not
        // a deleted pointer.
        if (theSeries == nullptr || theSeries->getClassTag() != data(8)) {
            delete theSeries;
            theSeries = theBroker.getPtrTimeSeries(data(8));
            if (theSeries == nullptr) {
                errorStream << "LoadPattern::recvSelf - failed to create TimeSeries\n";
                return -3;
            }
        }
        // The series looks for its data under this tag, so it is set before recvSelf.
        theSeries->setDbTag(data(9));
        if (theSeries->recvSelf(commitTag, theChannel, theBroker) < 0) {
            errorStream << "LoadPattern::recvSelf - the TimeSeries failed to recv\n";
            return -3;
        }
    }

    // The quick path applies when the pattern already has the contents with this stamp from this
    // datastore. The existing objects then only refresh their own state, and no list is read or
    // object created. A channel read in order never comes here, because sendSelf always puts the
    // lists on it and they must be consumed.
    if (lastChannel == theChannel.getSerialNumber() && data(0) == contentStamp && theChannel.isDatastore()) {
        NodalLoad *nodalLoad;
        NodalLoadIter &nodalLoads = getNodalLoads();
        while ((nodalLoad = nodalLoads()) != nullptr)
            if (nodalLoad->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "LoadPattern::recvSelf - node with tag " << nodalLoad->getTag() << " failed in recvSelf\n";
                return -7;
            }
        ElementalLoad *eleLoad;
        ElementalLoadIter &eleLoads = getElementalLoads();
        while ((eleLoad = eleLoads()) != nullptr)
            if (eleLoad->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "LoadPattern::recvSelf - element with tag " << eleLoad->getTag()
                            << " failed in recvSelf\n";
                return -8;
            }
        SP_Constraint *sp;
        SP_ConstraintIter &sps = getSPs();
        while ((sp = sps()) != nullptr)
            if (sp->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "LoadPattern::recvSelf - SP_Constraint tagged " << sp->getTag() << "  failed recvSelf\n";
                return -9;
            }
        return 0;
    }

    // Clearing must come before the assignments below, since clearAll changes both contentStamp
    // and lastChannel.
    clearAll();
    lastChannel = theChannel.getSerialNumber();
    contentStamp = data(0);
    dbNodalLoads = data(4);
    dbElementalLoads = data(5);
    dbSPs = data(6);
    // The add methods raise contentStamp while the contents are rebuilt, so the stamp of the
    // record is held in a constant that serves as the key for all three lists.
    const int stamp = data(0);
    if (data(1) != 0) {
        ID list(2 * data(1));
        if (theChannel.recvID(dbNodalLoads, stamp, list) < 0) {
            errorStream << "LoadPAttern::recvSelf - channel failed to recv the NodalLoad ID\n";
            return -2;
        }
        // Each entry is a pair: the class tag says which kind of load the broker creates, the
        // database tag where its data lie. The load receives itself before it is added because the
        // store files it by its own tag, which is known only then. Until addNodalLoad succeeds the
        // load belongs to this loop, so the failure paths delete it.
        for (int i = 0; i < data(1); i++) {
            NodalLoad *load = theBroker.getNewNodalLoad(list(2 * i));
            if (load == nullptr) {
                errorStream << "LoadPattern::recv - cannot create NodalLoad with classTag " << list(2 * i) << "\n";
                return -2;
            }
            load->setDbTag(list(2 * i + 1));
            if (load->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "LoadPattern::recvSelf - NodalLoad with dbTag " << list(2 * i + 1)
                            << " failed in recvSelf\n";
                delete load;
                return -2;
            }
            if (!addNodalLoad(load)) {
                errorStream << "LoadPattern::recvSelf - failed adding NodalLoad tagged " << load->getTag()
                            << " into LP!\n";
                delete load;
                return -3;
            }
        }
    }
    if (data(2) != 0) {
        ID list(2 * data(2));
        if (theChannel.recvID(dbElementalLoads, stamp, list) < 0) {
            errorStream << "LoadPattern::recvSelf - channel failed to recv the EleLoad ID\n";
            return -2;
        }
        // Works as the nodal loop does. With two loads the list has four entries: 0 and 1 for the
        // first, 2 and 3 for the second.
        for (int i = 0; i < data(2); i++) {
            ElementalLoad *load = theBroker.getNewElementalLoad(list(2 * i));
            if (load == nullptr) {
                errorStream << "LoadPattern::recv - cannot create ElementalLoad with classTag " << list(2 * i)
                            << "\n";
                return -2;
            }
            load->setDbTag(list(2 * i + 1));
            if (load->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "LoadPattern::recvSelf - Ele with dbTag " << list(2 * i + 1) << " failed in recvSelf\n";
                delete load;
                return -2;
            }
            if (!addElementalLoad(load)) {
                errorStream << "LoadPattern::recvSelf - could not add Ele with tag " << load->getTag()
                            << " into LP!\n";
                delete load;
                return -3;
            }
        }
    }
    if (data(3) != 0) {
        ID list(2 * data(3));
        if (theChannel.recvID(dbSPs, stamp, list) < 0) {
            errorStream << "LoadPattern::recvSelf - channel failed to recv the SP_Constraints ID\n";
            return -2;
        }
        // The constraints come last, as in sendSelf, and follow the same steps of create, tag,
        // receive and add.
        for (int i = 0; i < data(3); i++) {
            SP_Constraint *sp = theBroker.getNewSP(list(2 * i));
            if (sp == nullptr) {
                errorStream << "LoadPattern::recv - cannot create SP_Constraint with classTag " << list(2 * i)
                            << "\n";
                return -2;
            }
            sp->setDbTag(list(2 * i + 1));
            if (sp->recvSelf(commitTag, theChannel, theBroker) < 0) {
                errorStream << "LoadPattern::recvSelf - SP_Constraint with dbTag " << list(2 * i + 1)
                            << " failed in recvSelf\n";
                delete sp;
                return -2;
            }
            if (!addSP_Constraint(sp)) {
                errorStream << "LoadPattern::recvSelf - could not add SP_Constraint with tag " << sp->getTag()
                            << " into LP!\n";
                delete sp;
                return -3;
            }
        }
    }
    // Undoes the counting of the add methods: a record with stamp 5 and three loads has raised
    // contentStamp to 8 by now. Back at 5, it matches the header when the same contents are
    // received again, and the quick path above can be taken.
    contentStamp = stamp;
    // The lists are keyed by content stamps: a rebuilt pattern draws its list tags anew and
    // sends its lists again, so that two runs restarted from one store keep apart.
    dbNodalLoads = dbElementalLoads = dbSPs = 0;
    // No stamp counted up from 0 equals -1, so the next sendSelf sends the lists under the newly
    // drawn tags.
    lastSentStamp = -1;
    return 0;
}

// Reports the pattern itself first and then passes the audit on to its nodal loads, its elemental
// loads and, when there is one, its series.
void LoadPattern::auditSensitivity(SensitivityAudit &audit) {
    audit.reach(this);
    NodalLoad *nodLoad;
    NodalLoadIter &nodLoads = getNodalLoads();
    while ((nodLoad = nodLoads()) != nullptr) nodLoad->auditSensitivity(audit);
    ElementalLoad *eleLoad;
    ElementalLoadIter &eleLoads = getElementalLoads();
    while ((eleLoad = eleLoads()) != nullptr) eleLoad->auditSensitivity(audit);
    if (theSeries != nullptr) theSeries->auditSensitivity(audit);
}
