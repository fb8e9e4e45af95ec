/*
 * Feeds the accelerations of a set of ground motions to the domain as inertia loads, and does the
 * same with their derivatives in a sensitivity analysis. Motions are added first, which sizes the
 * work vectors; a load call then samples every motion into one vector entry and hands the vector
 * on. Parameter requests go to the first motion, while the audit looks at all of them.
 */
#include "domain/pattern/EarthquakePattern.h"

#include <cstring>

#include "core/SensitivityAudit.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/TimeSeries.h"

EarthquakePattern::EarthquakePattern(int tag, int classTag)
    : LoadPattern(tag, classTag), ownsMotions(true), uDotG(nullptr), uDotDotG(nullptr), currentTime(0.0), parameterID(0) {}

EarthquakePattern::~EarthquakePattern() {
    // With ownsMotions false the motions are left to their other holder, which must outlive this
    // pattern; the two vectors are deleted either way.
    if (ownsMotions)
        for (GroundMotion *m : theMotions) delete m;
    delete uDotG;
    delete uDotDotG;
}

int EarthquakePattern::addMotion(GroundMotion &theMotion) {
    // Keeps the address of the argument, which the destructor may delete, so the motion has to
    // come from new.
    theMotions.push_back(&theMotion);
    // Entry i of both vectors belongs to motion i, so they are replaced whenever the count
    // changes.
    delete uDotG;
    delete uDotDotG;
    int n = static_cast<int>(theMotions.size());
    uDotG = new Vector(n);
    uDotDotG = new Vector(n);
    return 0;
}

void EarthquakePattern::Print(TVL_Stream &, int) {
    errorStream << "EarthquakePattern::Print() - not yet implemented\n";
}

bool EarthquakePattern::addSP_Constraint(SP_Constraint *) {
    errorStream << "EarthquakePattern::addSP_Constraint() - cannot add SP_Constraint to EQ pattern\n";
    return false;
}

bool EarthquakePattern::addNodalLoad(NodalLoad *) {
    errorStream << "EarthquakePattern::addNodalLoad() - cannot add NodalLoad to EQ pattern\n";
    return false;
}

bool EarthquakePattern::addElementalLoad(ElementalLoad *) {
    errorStream << "EarthquakePattern::addElementalLoad() - cannot add ElementalLoad to EQ pattern\n";
    return false;
}

void EarthquakePattern::applyLoad(double time) {
    int n = static_cast<int>(theMotions.size());
    // Without motions the vectors are still null, so this return also keeps the code below from
    // dereferencing them.
    if (n == 0) return;
    // A frozen pattern keeps the last time seen and samples the motions there: frozen after t = 2,
    // a call with t = 5 still uses the accelerations at 2.
    if (isVariable != 0) currentTime = time;
    Domain *theDomain = getOwningDomain();
    if (theDomain == nullptr) return;

    for (int i = 0; i < n; i++) (*uDotDotG)(i) = theMotions[i]->getAccel(currentTime);

    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) theNode->addInertiaLoadToUnbalance(*uDotDotG, 1.0);

    Element *theElement;
    ElementIter &theElements = theDomain->getElements();
    while ((theElement = theElements()) != nullptr) theElement->addInertiaLoadToUnbalance(*uDotDotG);
}

void EarthquakePattern::applyNodalLoadIncrement(double time, double increment) {
    int n = static_cast<int>(theMotions.size());
    Domain *theDomain = getOwningDomain();
    if (n == 0 || isVariable == 0 || theDomain == nullptr) return;
    // A local vector leaves uDotDotG as applyLoad set it. Accelerations of 0.2 at the start and
    // 0.5 at the end give an entry of 0.3.
    Vector change(n);
    for (int i = 0; i < n; i++) change(i) = theMotions[i]->getAccel(time + increment) - theMotions[i]->getAccel(time);
    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) theNode->addInertiaLoadToUnbalance(change, 1.0);
}

void EarthquakePattern::applyLoadSensitivity(double time) {
    int n = static_cast<int>(theMotions.size());
    Domain *theDomain = getOwningDomain();
    if (n == 0 || theDomain == nullptr) return;

    // The parameter is in the motions when the pattern was activated with it or when a motion's
    // own series was (a pulse of a random process registers the series as its target)
    bool randomInMotions = parameterID != 0;
    for (int i = 0; i < n && !randomInMotions; i++)
        randomInMotions = theMotions[i]->isParameterActive();
    // The acceleration entries are derivatives when the parameter lies in the motions and plain
    // accelerations otherwise; nodes and elements receive the flag with the vector so they can
    // tell which they hold.
    for (int i = 0; i < n; i++) {
        (*uDotG)(i) = theMotions[i]->getVel(time);
        (*uDotDotG)(i) = randomInMotions ? theMotions[i]->getAccelSensitivity(time) : theMotions[i]->getAccel(time);
    }

    Node *theNode;
    NodeIter &theNodes = theDomain->getNodes();
    while ((theNode = theNodes()) != nullptr) theNode->addInertiaLoadSensitivity(*uDotDotG, 1.0, randomInMotions);

    Element *theElement;
    ElementIter &theElements = theDomain->getElements();
    while ((theElement = theElements()) != nullptr) theElement->addInertiaLoadGradient(*uDotDotG, randomInMotions);
}

// The parameter operations reach the first motion; a pattern without one recognises nothing.
int EarthquakePattern::setParameter(const char **argv, int argc, Parameter &param) {
    if (argc < 2) return -1;
    if (std::strstr(argv[0], "randomProcessDiscretizer") != nullptr) {
        if (theMotions.empty()) return -1;
        // The leading word is stripped here, so the motion sees only what follows it.
        return theMotions[0]->setParameter(&argv[1], argc - 1, param);
    }
    return 0;
}

int EarthquakePattern::updateParameter(int id, Information &info) {
    if (theMotions.empty()) return 0;
    return theMotions[0]->updateParameter(id, info);
}

int EarthquakePattern::activateParameter(int id) {
    // Stored even without motions; applyLoadSensitivity reads it to choose between accelerations
    // and derivatives.
    parameterID = id;
    if (theMotions.empty()) return 0;
    return theMotions[0]->activateParameter(id);
}

void EarthquakePattern::auditSensitivity(SensitivityAudit &audit) {
    LoadPattern::auditSensitivity(audit);
    for (GroundMotion *m : theMotions)
        if (m != nullptr) m->auditSensitivity(audit);
    auditElementInertia(audit);
}

// A pulse of the motion as the parameter: the inertia loads of the elements' own masses change
// with it, which only an element that differentiates them carries.
void EarthquakePattern::auditElementInertia(SensitivityAudit &audit) {
    bool pulse = false;
    // One registered acceleration series is enough, since all motions share the vector handed to
    // the elements.
    for (GroundMotion *m : theMotions)
        if (m != nullptr && m->getAccelSeries() != nullptr && audit.registered(m->getAccelSeries()))
            pulse = true;
    Domain *theDomain = getDomain();
    if (!pulse || theDomain == nullptr)
        return;
    Element *theEle;
    ElementIter &theElements = theDomain->getElements();
    // An element without mass has no such load, and one that differentiates it needs no refusal.
    while ((theEle = theElements()) != nullptr)
        if (!theEle->differentiatesInertiaLoads() && theEle->hasMass())
            audit.refuse(SensitivityAudit::name(theEle) +
                         " has a mass of its own, whose support-motion inertia load it does not differentiate");
}
