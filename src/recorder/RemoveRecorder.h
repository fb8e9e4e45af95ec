#ifndef RemoveRecorder_h
#define RemoveRecorder_h

#include <string>
#include <vector>

#include "core/ID.h"
#include "core/Vector.h"
#include "recorder/Recorder.h"

class Element;
class Node;
class Response;
class TVL_Stream;

// Takes failed elements (or one node) out of a running analysis. After each sampled commit every
// listed element still in the Domain is checked against the removal criteria on its listed
// sections; one that meets a criterion leaves the Domain with its elemental loads (its mass taken
// off its nodes and its weight put back on them as nodal loads when asked). When all listed
// elements are gone the secondary elements go, then their free nodes; in node mode the node goes
// once all listed elements are gone and nothing else uses it. Removed objects stay alive in one
// store shared by every removal recorder and are deleted with the last of them; a log file lists
// every removal with its time.
//
// Criterion codes, per listed section: 1 the least fiber strain <= threshold, 2 the greatest fiber
// strain >= threshold (the section's "fiberStrainRange" through the element's "section k" route);
// 3 axial and 4 flexural damage index >= threshold: the largest damage index of the section's
// components under the axial code, or under the moment codes (its "damageIndex" through the
// element's "section k" route; an element with one section also answers without the number);
// 5 axial and 6 shear limit state: 1 once the limit curve of an axial (curve type 1) or shear (2)
// limit-state material has been reached, else 0, >= threshold (its "limitState" through the
// element's "material k" route, k the listed section number);
// 7 infill wall (the element reports demand and capacity for the panel given by the check nodes).
class RemoveRecorder : public Recorder {
  public:
    struct Setup {
        int nodeTag = 0;
        ID elementTags, sectionTags, slaveElementTags;
        Vector criteria;  // (code, threshold) pairs
        bool withTime = false;
        double sampleInterval = 0.0;
        std::string logFileName;
        Vector elementMasses;
        double gravity = 0.0;
        int gravityDir = 0, gravityPattern = 0;
        int checkNodeBottom = 0, checkNodeMiddle = 0, checkNodeTop = 0, gravityAxis = 0;
        std::string infillFileName;
        Setup() : elementTags(0), sectionTags(0), slaveElementTags(0), criteria(0), elementMasses(0) {}
    };

    // Null after a message when a secondary element or the node is not in the Domain, a listed
    // section of a strain criterion reports no fiber strains, one of a damage criterion no damage
    // index, a listed material of a limit-state
    // criterion no limit state, or the log cannot be opened. The recorder owns the stream (also when it refuses).
    static RemoveRecorder *create(const Setup &setup, Domain &theDomain, TVL_Stream *stream);
    ~RemoveRecorder() override;
    RemoveRecorder(const RemoveRecorder &) = delete;
    RemoveRecorder &operator=(const RemoveRecorder &) = delete;

    int record(int commitTag, double timeStamp) override;
    // A listed element that left the Domain takes its handles with it (they were made on that
    // element: one added later under its tag is another).
    int domainChanged() override;
    // The log and the removed objects are kept.
    int restart() override { return 0; }

    // The shared store (for the tests): removed element and node tags in removal order.
    static std::vector<int> removedElementTags();
    static std::vector<int> removedNodeTags();

  private:
    RemoveRecorder(const Setup &setup, Domain &theDomain, TVL_Stream *stream);
    // criteria met by section number k of listed element i, -1 for an unknown code
    int checkRemoval(int i, int k);
    void updateMassAndLoads(Element &theElement, double mass);
    void elimElem(int tag, double time);
    // true when the node left the Domain (or was not in it)
    bool removeNode(int tag, double time);
    bool nodeUsed(int tag);

    Setup s;
    Domain *domain;
    TVL_Stream *outputStream;
    std::vector<Response *> responses;
    std::vector<Element *> watched;           // the listed elements the handles were made on
    std::vector<Response *> strainResponses;  // element i, section k at i * sections + k
    std::vector<Response *> limitResponses;   // the same for the limit-state criteria
    std::vector<Response *> damageResponses;  // the same for the damage-index criteria
    bool slavesPending;
    double nextSampleTime;
    std::vector<int> reportedNodes;  // nodes kept by the Domain, reported once
    std::vector<int> keptElements;   // elements kept by the Domain (another works through them), reported once
};

#endif
