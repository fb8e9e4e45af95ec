/*
 * Takes elements out of the Domain once their criteria are met, then secondary elements and nodes
 * that depended on them. create() checks the setup and obtains the response handles; record()
 * evaluates them through checkRemoval(), shifts mass and weight in updateMassAndLoads(), and
 * removes through elimElem() and removeNode(). Removed objects are not deleted but parked in a
 * store shared by all these recorders, so one recorder sees what another removed. The last
 * recorder destroyed empties that store and closes the common log.
 */
#include "recorder/RemoveRecorder.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "domain/ElementIter.h"
#include "domain/LoadPatternIter.h"
#include "domain/MP_Constraint.h"
#include "domain/MP_ConstraintIter.h"
#include "domain/NodalLoad.h"
#include "domain/NodalLoadIter.h"
#include "core/LostOutput.h"
#include "domain/Node.h"
#include "domain/SP_Constraint.h"
#include "domain/SP_ConstraintIter.h"
#include "domain/pattern/LoadPattern.h"
#include "recorder/Response.h"

namespace {
// Everything the removal recorders of the process share: the removed objects (out of the Domain,
// still alive), the log and the count of live recorders.
struct RemovedStore {
    // Raised in the constructor and lowered in the destructor; reaching 0 is the signal to delete
    // the parked objects.
    int liveRecorders = 0;
    // Each tag list runs parallel to its object list below: tag and pointer are pushed together in
    // elimElem() and removeNode(). Membership here is what counts as "removed" for every recorder.
    std::vector<int> elementTags, nodeTags;
    std::vector<Element *> elements;
    std::vector<Node *> nodes;
    // Stays set after a write failure closes the log, so create() does not open and truncate it
    // again while recorders are still alive.
    std::string logFileName;
    std::ofstream log;
};
RemovedStore &store() {
    static RemovedStore theStore;
    return theStore;
}
// A write to the removal log that failed is reported once, and the log ends.
void checkLog(RemovedStore &st) {
    if (!st.log.fail())
        return;
    // errno is read before anything is printed, since the output itself may change it. Callers set
    // it to 0 before their flush or close, so an older error is not reported as the cause.
    const int error = errno;
    errorStream << "WARNING RemoveRecorder - could not write to the removal log " << st.logFileName.c_str() << ": "
                << LostOutput::writeFailure(error) << "; the removals from here on are not logged\n";
    LostOutput::add(st.logFileName);
    st.log.close();
    st.log.clear();
}
bool contains(const std::vector<int> &v, int tag) { return std::find(v.begin(), v.end(), tag) != v.end(); }
}  // namespace

std::vector<int> RemoveRecorder::removedElementTags() { return store().elementTags; }
std::vector<int> RemoveRecorder::removedNodeTags() { return store().nodeTags; }

// The per-section handle lists are flat: element i and section position k share slot i * nSections
// + k, so with 2 sections the second element uses slots 2 and 3. A secondary list that is empty or
// holds the single tag 0 means there are no secondary elements.
RemoveRecorder::RemoveRecorder(const Setup &setup, Domain &theDomain, TVL_Stream *stream)
    : Recorder(15), s(setup), domain(&theDomain), outputStream(stream),
      responses(setup.elementTags.Size(), nullptr), watched(setup.elementTags.Size(), nullptr),
      strainResponses(setup.elementTags.Size() * setup.sectionTags.Size(), nullptr),
      limitResponses(setup.elementTags.Size() * setup.sectionTags.Size(), nullptr),
      damageResponses(setup.elementTags.Size() * setup.sectionTags.Size(), nullptr),
      slavesPending(!(setup.slaveElementTags.Size() == 0 ||
                      (setup.slaveElementTags.Size() == 1 && setup.slaveElementTags(0) == 0))),
      nextSampleTime(0.0) {
    store().liveRecorders++;
}

// Returns null when the setup cannot be used. The half-built recorder is then deleted, and its
// destructor frees the handles made so far and also the stream, so the caller must not use or
// delete the stream after a null return.
RemoveRecorder *RemoveRecorder::create(const Setup &setup, Domain &theDomain, TVL_Stream *stream) {
    RemoveRecorder *r = new RemoveRecorder(setup, theDomain, stream);
    const bool infill = !setup.infillFileName.empty();
    const char *word = infill ? "getRemCriteria2" : "getRemCriteria1";
    // strain criteria read the sections' fiber strains; any other criterion (or none) the element's own handle
    bool strains = false, limits = false, damages = false, others = setup.criteria.Size() < 2;
    // Criteria come as pairs of code and threshold, and a trailing unpaired entry is ignored. For
    // {1, -0.005, 4, 1.0} the loop runs twice and sets strains and damages; others stays false, so
    // the element's own handle is not requested.
    for (int k = 0; 2 * k + 1 < setup.criteria.Size(); k++) {
        const int code = static_cast<int>(setup.criteria(2 * k));
        (code == 1 || code == 2   ? strains
         : code == 3 || code == 4 ? damages
         : code == 5 || code == 6 ? limits
                                  : others) = true;
    }
    const int nSections = setup.sectionTags.Size();
    for (int i = 0; i < setup.elementTags.Size(); i++) {
        Element *theElement = theDomain.getElement(setup.elementTags(i));
        // A listed element that is missing is no reason to refuse the setup: its watched entry
        // stays null, and record() does not evaluate it.
        if (theElement == nullptr) {
            errorStream << "WARNING RemoveRecorder::RemoveRecorder() - no element with tag: " << setup.elementTags(i)
                        << " exists in Domain\n";
            continue;
        }
        r->watched[i] = theElement;
        for (int k = 0; strains && k < nSections; k++) {
            // sections count from 1 (0 would address every section at once)
            const std::string number = std::to_string(setup.sectionTags(k));
            const char *words[3] = {"section", number.c_str(), "fiberStrainRange"};
            Response *h = setup.sectionTags(k) >= 1 ? theElement->setResponse(words, 3, *stream) : nullptr;
            if (h == nullptr) {
                errorStream << "WARNING RemoveRecorder::RemoveRecorder() - section " << setup.sectionTags(k)
                            << " of element " << setup.elementTags(i) << " reports no fiber strains\n";
                delete r;
                return nullptr;
            }
            r->strainResponses[i * nSections + k] = h;
        }
        for (int k = 0; damages && k < nSections; k++) {
            const std::string number = std::to_string(setup.sectionTags(k));
            const char *words[3] = {"section", number.c_str(), "damageIndex"};
            Response *h = setup.sectionTags(k) >= 1 ? theElement->setResponse(words, 3, *stream) : nullptr;
            if (h == nullptr && setup.sectionTags(k) == 1) {
                // an element with a single section (zero-length section) names it without a number
                const char *single[2] = {"section", "damageIndex"};
                h = theElement->setResponse(single, 2, *stream);
            }
            if (h == nullptr) {
                errorStream << "WARNING RemoveRecorder::RemoveRecorder() - section " << setup.sectionTags(k)
                            << " of element " << setup.elementTags(i) << " reports no damage index\n";
                delete r;
                return nullptr;
            }
            r->damageResponses[i * nSections + k] = h;
        }
        for (int k = 0; limits && k < nSections; k++) {
            const std::string number = std::to_string(setup.sectionTags(k));
            // For limit states the entries of sectionTags are used as material numbers, not
            // section numbers.
            const char *words[3] = {"material", number.c_str(), "limitState"};
            Response *h = theElement->setResponse(words, 3, *stream);
            if (h == nullptr) {
                errorStream << "WARNING RemoveRecorder::RemoveRecorder() - material " << setup.sectionTags(k)
                            << " of element " << setup.elementTags(i) << " reports no limit state\n";
                delete r;
                return nullptr;
            }
            r->limitResponses[i * nSections + k] = h;
        }
        if (!others)
            continue;
        const char *argv[1] = {word};
        Response *h = theElement->setResponse(argv, 1, *stream);
        // Unlike the section handles, a missing handle here only gives a warning; checkRemoval()
        // then counts criterion 7 as not met for this element.
        if (h == nullptr)
            errorStream << "WARNING :: getRemCriteria - not a response quantity of element\n";
        else if (infill)
            h->getInformation().setString(setup.infillFileName.c_str());
        r->responses[i] = h;
    }
    if (r->slavesPending)
        for (int i = 0; i < setup.slaveElementTags.Size(); i++)
            if (theDomain.getElement(setup.slaveElementTags(i)) == nullptr) {
                errorStream << "WARNING RemoveRecorder::RemoveRecorder() - no element with tag: "
                            << setup.slaveElementTags(i) << " exists in Domain\n";
                delete r;
                return nullptr;
            }
    if (setup.nodeTag != 0 && theDomain.getNode(setup.nodeTag) == nullptr) {
        errorStream << "WARNING RemoveRecorder::RemoveRecorder() - no node with tag: " << setup.nodeTag
                    << " exists in Domain\n";
        delete r;
        return nullptr;
    }
    RemovedStore &st = store();
    // The process has one log: the first recorder that names a file opens it, and names given by
    // later recorders have no effect while it is set.
    if (!setup.logFileName.empty() && st.logFileName.empty()) {
        st.log.open(setup.logFileName, std::ios::out | std::ios::trunc);
        if (!st.log.is_open()) {
            errorStream << "WARNING RemoveRecorder - could not open the removal log " << setup.logFileName.c_str()
                        << "\n";
            delete r;
            return nullptr;
        }
        st.logFileName = setup.logFileName;
    }
    return r;
}

// A listed element no longer in the Domain under its tag takes its handles with it.
int RemoveRecorder::domainChanged() {
    const int nSections = s.sectionTags.Size();
    for (int i = 0; i < s.elementTags.Size(); i++) {
        // Pointers are compared, not just tags, because a different element may now stand under
        // the same tag and the old handles do not belong to it. Cleared entries are not filled
        // again.
        if (watched[i] == nullptr || domain->getElement(s.elementTags(i)) == watched[i])
            continue;
        delete responses[i];
        responses[i] = nullptr;
        for (int k = 0; k < nSections; k++)
            for (std::vector<Response *> *list : {&strainResponses, &limitResponses, &damageResponses}) {
                delete (*list)[i * nSections + k];
                (*list)[i * nSections + k] = nullptr;
            }
        watched[i] = nullptr;
    }
    return 0;
}

// The recorder's handles go first; the last recorder then deletes the removed objects, which no
// recorder refers to any more.
RemoveRecorder::~RemoveRecorder() {
    for (Response *h : responses)
        delete h;
    for (Response *h : strainResponses)
        delete h;
    for (Response *h : limitResponses)
        delete h;
    for (Response *h : damageResponses)
        delete h;
    delete outputStream;
    RemovedStore &st = store();
    if (--st.liveRecorders == 0) {
        for (Element *e : st.elements)
            delete e;
        for (Node *n : st.nodes)
            delete n;
        st.elements.clear();
        st.nodes.clear();
        st.elementTags.clear();
        st.nodeTags.clear();
        if (st.log.is_open()) {
            // Closing writes out what is still buffered, so it can fail like any write and is
            // checked the same way. The name is cleared afterwards so that a later recorder can
            // open a log again.
            errno = 0;
            st.log.close();
            checkLog(st);
        }
        st.logFileName.clear();
    }
}

int RemoveRecorder::record(int, double timeStamp) {
    if (s.sampleInterval != 0.0) {
        // Criteria are not evaluated between samples: an element that meets one at a skipped step
        // is removed only if it still does at the next sampled step.
        if (timeStamp < nextSampleTime)
            return 0;
        nextSampleTime = timeStamp + s.sampleInterval;
    }
    RemovedStore &st = store();
    // A non-zero nodeTag turns the recorder into one that removes just this node, once all its
    // listed elements are in the shared store, whichever recorder put them there. If removeNode()
    // refuses, the next accepted record tries again.
    if (s.nodeTag != 0) {
        if (!contains(st.nodeTags, s.nodeTag)) {
            int remaining = 0;
            for (int i = 0; i < s.elementTags.Size(); i++)
                if (!contains(st.elementTags, s.elementTags(i)))
                    remaining++;
            if (remaining == 0 && domain->getNode(s.nodeTag) != nullptr)
                removeNode(s.nodeTag, timeStamp);
        }
    } else {
        // Counts elements already removed as well as those removed in this pass; the secondary
        // elements wait until it equals the length of the list.
        int removed = 0;
        for (int i = 0; i < s.elementTags.Size(); i++) {
            const int tag = s.elementTags(i);
            if (contains(st.elementTags, tag)) {
                removed++;
                continue;
            }
            // an element replaced under the same tag is not the one the handles were made on
            Element *theElement = domain->getElement(tag);
            if (theElement != nullptr && theElement == watched[i] && s.sectionTags.Size() > 0) {
                // One criterion met in one section is enough to remove the element. An unknown
                // code ends the whole record with -1, before later elements are looked at.
                int met = 0;
                for (int k = 0; k < s.sectionTags.Size(); k++) {
                    const int c = checkRemoval(i, k);
                    if (c < 0)
                        return -1;
                    met += c;
                }
                // An element the Domain reports as in use stays and is tested again at later
                // records. The second call, which is given the error stream, is made only once per
                // tag, so the message is not repeated at every step.
                if (met > 0 && domain->elementInUse(tag, nullptr)) {
                    if (!contains(keptElements, tag)) {
                        domain->elementInUse(tag, &errorStream);
                        keptElements.push_back(tag);
                    }
                } else if (met > 0) {
                    // Done while the element is still in the Domain, before elimElem() reverts it.
                    // An element beyond the end of elementMasses counts as mass 0, which leaves
                    // masses and loads unchanged.
                    updateMassAndLoads(*theElement, i < s.elementMasses.Size() ? s.elementMasses(i) : 0.0);
                    elimElem(tag, timeStamp);
                    removed++;
                }
            }
        }
        if (removed == s.elementTags.Size() && slavesPending) {
            // secondary elements, each before its nodes
            for (int i = 0; i < s.slaveElementTags.Size(); i++) {
                const int tag = s.slaveElementTags(i);
                if (contains(st.elementTags, tag))
                    continue;
                Element *e = domain->getElement(tag);
                if (e == nullptr)
                    continue;
                // The node tags are copied before the element goes. With secondary elements 10
                // (nodes 1, 2) and 11 (nodes 2, 3), node 2 is refused after 10 because 11 still
                // uses it, and goes after 11 if nothing else holds it.
                const ID nodes = e->getNodeTags();
                elimElem(tag, timeStamp);
                for (int k = 0; k < nodes.Size(); k++)
                    if (!contains(st.nodeTags, nodes(k)))
                        removeNode(nodes(k), timeStamp);
            }
            slavesPending = false;
        }
    }
    if (st.log.is_open()) {
        errno = 0;
        st.log.flush();
        checkLog(st);
    }
    return 0;
}

// Number of criteria met by one section (a failing response meets none), or -1 for an unknown code.
int RemoveRecorder::checkRemoval(int i, int section) {
    const int sectionTag = s.sectionTags(section);
    Response *h = responses[i];
    int met = 0;
    for (int k = 0; 2 * k + 1 < s.criteria.Size(); k++) {
        const int code = static_cast<int>(s.criteria(2 * k));
        const double threshold = s.criteria(2 * k + 1);
        if (code == 0)
            continue;
        if (code == 1 || code == 2) {
            Response *range = strainResponses[i * s.sectionTags.Size() + section];
            if (range == nullptr || range->getResponse() < 0)
                continue;
            const Vector *v = range->getInformation().theVector;
            if (v == nullptr || v->Size() < 2)
                continue;
            // Code 1 is a lower bound on the first entry, code 2 an upper bound on the second. A
            // range of (-0.006, 0.002) meets code 1 at -0.005, since -0.006 <= -0.005, but not
            // code 2 at 0.01.
            if (code == 1 ? (*v)(0) <= threshold : (*v)(1) >= threshold)
                met++;
            continue;
        }
        if (code == 3 || code == 4) {
            // (axial, flexural) damage index of the section
            Response *index = damageResponses[i * s.sectionTags.Size() + section];
            if (index == nullptr || index->getResponse() < 0)
                continue;
            const Vector *v = index->getInformation().theVector;
            if (v == nullptr || v->Size() < 2)
                continue;
            if ((*v)(code == 3 ? 0 : 1) >= threshold)
                met++;
            continue;
        }
        if (code == 5 || code == 6) {
            // reached curve of the criterion's type: 1, anything else 0
            Response *state = limitResponses[i * s.sectionTags.Size() + section];
            if (state == nullptr || state->getResponse() < 0)
                continue;
            const Vector *v = state->getInformation().theVector;
            if (v == nullptr || v->Size() < 2)
                continue;
            // The first entry tells which type of curve was reached, the second its state. For (2,
            // 1) and threshold 1, code 6 measures 1 and is met, while code 5 measures 0 and is
            // not.
            const double measured = (*v)(0) == (code == 5 ? 1.0 : 2.0) ? (*v)(1) : 0.0;
            if (measured >= threshold)
                met++;
            continue;
        }
        if (code != 7) {
            errorStream << "RemoveRecorder::checkRemoval() - Failed to identify removal criterion " << code << "\n";
            return -1;
        }
        if (h == nullptr)
            continue;
        // For code 7 the element decides: the pair's threshold is not used, and the first returned
        // value is compared with the second. The request must be stored before getResponse(), and
        // is rebuilt each time because all sections of the element share this one handle.
        ID request(6);
        request(0) = sectionTag;
        request(1) = 7;
        request(2) = s.checkNodeBottom;
        request(3) = s.checkNodeMiddle;
        request(4) = s.checkNodeTop;
        request(5) = s.gravityAxis;
        Information &info = h->getInformation();
        info.setID(request);
        if (h->getResponse() < 0 || info.theVector == nullptr || info.theVector->Size() < 2)
            continue;
        if ((*info.theVector)(0) >= (*info.theVector)(1))
            met++;
    }
    return met;
}

// Takes half of the element's mass off each of its nodes and, when gravity is set, adds a nodal
// load of half its weight to the gravity pattern.
void RemoveRecorder::updateMassAndLoads(Element &theElement, double mass) {
    if (mass == 0.0)
        return;
    const ID &nodes = theElement.getNodeTags();
    for (int k = 0; k < nodes.Size(); k++) {
        Node *theNode = domain->getNode(nodes(k));
        if (theNode == nullptr)
            continue;
        // Works on a copy, which is handed back through setMass(). Zero diagonal entries are left
        // alone, so a dof without mass stays without. With mass 4, an entry of 3 becomes 1 and an
        // entry of 1.5 becomes 0 instead of -0.5.
        Matrix m = theNode->getMass();
        for (int j = 0; j < m.noRows(); j++)
            if (m(j, j) != 0.0) {
                m(j, j) -= 0.5 * mass;
                if (m(j, j) < 0.0)
                    m(j, j) = 0.0;  // a mass entry never goes below 0
            }
        if (domain->setMass(m, nodes(k)) != 0)
            errorStream << "Remove Recorder::WARNING failed to set mass at node " << nodes(k) << "\n";
        if (s.gravity == 0.0)
            continue;
        const int ndf = theNode->getDofCount();
        // gravityDir counts from 1 while the load vector counts from 0. A node lacking that dof
        // gets no load, but its mass has already been reduced.
        if (s.gravityDir < 1 || s.gravityDir > ndf) {
            errorStream << "RemoveRecorder::WARNING gravity dof " << s.gravityDir << " is not a dof of node "
                        << nodes(k) << ", no weight load\n";
            continue;
        }
        // The tag is computed in 64 bits so that a large element tag cannot overflow before the
        // range test. Element 100 at its second node gives 987654 + 3000 + 1 = 990655; the step of
        // 30 keeps tags of different elements apart for up to 30 nodes each.
        const long long loadTag = 987654LL + 30LL * theElement.getTag() + k;
        if (loadTag > 2147483647LL) {
            errorStream << "RemoveRecorder::WARNING the weight load tag of element " << theElement.getTag()
                        << " does not fit, no weight load\n";
            continue;
        }
        Vector load(ndf);
        load(s.gravityDir - 1) = s.gravity * mass * 0.5;
        errorStream << "eleWeight " << s.gravity * mass << " NodalForces " << load(0) << " " << load.Size() << "\n";
        NodalLoad *theLoad = new NodalLoad(static_cast<int>(loadTag), nodes(k), load, true);
        // Only a refused load is deleted here; an accepted one belongs to the Domain's pattern.
        if (!domain->addNodalLoad(theLoad, s.gravityPattern)) {
            errorStream << "RemoveRecorder::WARNING could not add updated nodal load to domain\n";
            delete theLoad;
        }
    }
}

// Moves the element from the Domain to the store without deleting it, because response handles of
// this or other recorders may still refer to it. A tag no longer in the Domain is passed over.
void RemoveRecorder::elimElem(int tag, double time) {
    Element *theElement = domain->removeElement(tag);
    if (theElement == nullptr)
        return;
    // the element's loads go with it, one line for each
    for (int n = domain->removeElementalLoadsOf(tag, nullptr); n > 0; n--)
        errorStream << "RemoveRecorder::elimElem() -3 removing  eleLoad\n";
    theElement->revertToStart();
    RemovedStore &st = store();
    st.elementTags.push_back(tag);
    st.elements.push_back(theElement);
    if (st.log.is_open())
        st.log << time << " Elem " << tag << "\n";
}

// Only elements and multi-point constraints count as use, the constraints with either of their
// nodes. Loads and single-point constraints do not, since removeNode() deletes them along with the
// node.
bool RemoveRecorder::nodeUsed(int tag) {
    ElementIter &elements = domain->getElements();
    Element *e;
    while ((e = elements()) != nullptr) {
        const ID &nodes = e->getNodeTags();
        for (int i = 0; i < nodes.Size(); i++)
            if (nodes(i) == tag)
                return true;
    }
    MP_ConstraintIter &mps = domain->getMPs();
    MP_Constraint *mp;
    while ((mp = mps()) != nullptr)
        if (mp->getRetainedNode() == tag || mp->getConstrainedNode() == tag)
            return true;
    return false;
}

// Loads and single-point constraints go first, then the node; a node still used by an element or
// a multi-point constraint stays (reported once) and is tried again later.
bool RemoveRecorder::removeNode(int tag, double time) {
    if (domain->getNode(tag) == nullptr)
        return true;
    if (nodeUsed(tag)) {
        if (!contains(reportedNodes, tag)) {
            errorStream << "WARNING RemoveRecorder - node " << tag << " is still in use, not removed yet\n";
            reportedNodes.push_back(tag);
        }
        return false;
    }
    // Tags are gathered first and the removals made afterwards, so no container changes while its
    // iterator is walking it. The pairs hold the pattern tag first, whereas the removal calls take
    // it second.
    std::vector<std::pair<int, int>> nodalLoads, patternSPs;
    LoadPattern *pattern;
    LoadPatternIter &patterns = domain->getLoadPatterns();
    while ((pattern = patterns()) != nullptr) {
        NodalLoadIter &loads = pattern->getNodalLoads();
        NodalLoad *load;
        while ((load = loads()) != nullptr)
            if (load->getNodeTag() == tag)
                nodalLoads.push_back({pattern->getTag(), load->getTag()});
        SP_ConstraintIter &sps = pattern->getSPs();
        SP_Constraint *sp;
        while ((sp = sps()) != nullptr)
            if (sp->getNodeTag() == tag)
                patternSPs.push_back({pattern->getTag(), sp->getTag()});
    }
    for (const auto &pl : nodalLoads)
        delete domain->removeNodalLoad(pl.second, pl.first);
    for (const auto &ps : patternSPs)
        delete domain->removePatternSP_Constraint(ps.second, ps.first);
    // Single-point constraints held by the Domain itself are collected separately from those
    // inside load patterns, as they are removed by a different call that needs no pattern tag.
    std::vector<int> sps;
    SP_ConstraintIter &domainSPs = domain->getSPs();
    SP_Constraint *sp;
    while ((sp = domainSPs()) != nullptr)
        if (sp->getNodeTag() == tag)
            sps.push_back(sp->getTag());
    for (int spTag : sps)
        delete domain->removeSP_Constraint(spTag);
    Node *theNode = domain->removeNode(tag);
    if (theNode == nullptr)
        return false;
    // Like an element, the node is reverted and parked rather than deleted; the last recorder's
    // destructor deletes it, after the elements.
    theNode->revertToStart();
    RemovedStore &st = store();
    st.nodeTags.push_back(tag);
    st.nodes.push_back(theNode);
    if (st.log.is_open())
        st.log << time << " Node " << tag << "\n";
    if (s.withTime)
        errorStream << "Node " << tag << " removed, Time/Load Factor = " << time << "\n";
    return true;
}
