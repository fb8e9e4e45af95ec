#include "domain/pattern/LoadPattern.h"

#include <cstdlib>
#include <cstring>

#include "core/MapOfTaggedObjects.h"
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

LoadPattern::LoadPattern() : LoadPattern(0, 1) {}

LoadPattern::LoadPattern(int tag, int classTag)
    : DomainComponent(tag, classTag), isVariable(1), loadFactor(0.0), theSeries(nullptr), contentStamp(0),
      lastSentStamp(-1), dbSPs(0), dbNodalLoads(0), dbElementalLoads(0), theNodalLoads(nullptr),
      theElementalLoads(nullptr), theSPs(nullptr), theNodIter(nullptr), theEleIter(nullptr), theSpIter(nullptr),
      parameterList(nullptr), lastChannel(0) {
    createStores();
}

void LoadPattern::createStores() {
    theNodalLoads = new MapOfTaggedObjects();
    theElementalLoads = new MapOfTaggedObjects();
    theSPs = new MapOfTaggedObjects();
    theNodIter = new NodalLoadIter(*theNodalLoads);
    theEleIter = new ElementalLoadIter(*theElementalLoads);
    theSpIter = new SingleDomSP_Iter(*theSPs);
}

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
    if (series == theSeries) return;
    delete theSeries;
    theSeries = series;
}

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

bool LoadPattern::addSP_Constraint(SP_Constraint *theSp) {
    if (theSp == nullptr || !theSPs->addComponent(theSp)) {
        errorStream << "WARNING: LoadPattern::addSP_Constraint() - load could not be added\n";
        return false;
    }
    Domain *theDomain = getOwningDomain();
    if (theDomain != nullptr) theSp->setDomain(theDomain);
    theSp->setLoadPatternTag(getTag());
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

void LoadPattern::clearAll() {
    theElementalLoads->clearAll(true);
    theNodalLoads->clearAll(true);
    theSPs->clearAll(true);
    contentStamp++;
    lastChannel = 0;
}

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

void LoadPattern::makeLoadsConstant() { isVariable = 0; }

void LoadPattern::makeLoadsVariable() { isVariable = 1; }

double LoadPattern::getLoadFactor() { return theSeries != nullptr ? loadFactor : 0.0; }

LoadPattern *LoadPattern::getCopy() {
    // The copy takes its own copy of the series, so that each pattern deletes only its own.
    LoadPattern *copy = new LoadPattern(getTag());
    copy->loadFactor = loadFactor;
    copy->isVariable = isVariable;
    if (theSeries != nullptr) copy->theSeries = theSeries->getCopy();
    return copy;
}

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

const Vector &LoadPattern::getLoadParameterList(int gradientNumber) {
    delete parameterList;
    parameterList = new Vector(1);
    int pairs = 0;
    NodalLoad *nodLoad;
    NodalLoadIter &nodLoads = getNodalLoads();
    while ((nodLoad = nodLoads()) != nullptr) {
        const Vector &ids = nodLoad->getParameterIdVector();
        if (ids.Size() < 1 || ids(0) == 0.0) continue;
        Vector grown(2 * (pairs + 1));
        for (int i = 0; i < 2 * pairs; i++) grown(i) = (*parameterList)(i);
        grown(2 * pairs) = nodLoad->getNodeTag();
        grown(2 * pairs + 1) = static_cast<int>(ids(0));
        *parameterList = grown;
        pairs++;
    }
    return *parameterList;
}

int LoadPattern::setParameter(const char **argv, int argc, Parameter &param) {
    if (theSeries == nullptr) {
        errorStream << "set/update/activate parameter is illegaly called in LoadPattern " << "\n";
        return 0;
    }
    if (argc < 1) return -1;
    if (std::strstr(argv[0], "loadAtNode") != nullptr) {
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
        while ((eleLoad = eleLoads()) != nullptr)
            if (eleLoad->getElementTag() == eleTag) return eleLoad->setParameter(&argv[2], argc - 2, param);
        return -1;
    }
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
int LoadPattern::sendSelf(int, Channel &) { return -1; }
int LoadPattern::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }
