#ifndef DamageRecorder_h
#define DamageRecorder_h

#include <vector>

#include "core/ID.h"
#include "core/Vector.h"
#include "recorder/Recorder.h"

class DamageModel;
class Response;
class TVL_Stream;

// Damage index of chosen sections of one element: at every sampled step each section's
// deformation and force in one component go to the section's own copy of a damage model as the
// trial (d, F, 0), the copy is committed and its index recorded. One row per call: the time
// (optional), then one index per section; a call between samples repeats the last row.
class DamageRecorder : public Recorder {
  public:
    // Null after a message when the element does not exist, a section gives no deformation or
    // force response, or the component is outside the section response. The model is copied once
    // per section; the recorder owns the stream (also when it refuses).
    static DamageRecorder *create(int elementTag, const ID &sectionTags, int componentIndex, DamageModel &model,
                                  Domain &theDomain, bool withTime, double sampleInterval, TVL_Stream *stream);
    ~DamageRecorder() override;
    DamageRecorder(const DamageRecorder &) = delete;
    DamageRecorder &operator=(const DamageRecorder &) = delete;

    int record(int commitTag, double timeStamp) override;
    // The model copies start again from zero; the last row is kept for the calls between samples.
    int restart() override;
    // When the element has left the Domain the handles go and the last indices are repeated.
    int domainChanged() override;

  private:
    DamageRecorder(int elementTag, const ID &sectionTags, int componentIndex, Domain &theDomain, bool withTime,
                   double sampleInterval, TVL_Stream *stream);
    void dropHandles();
    double componentOf(Response *r);

    int elementTag;
    int sectionCount;
    int componentIndex;
    ID sectionTags;
    std::vector<Response *> responses;  // deformations, forces, stiffnesses (the last may be null)
    std::vector<DamageModel *> damageModels;
    Domain *domain;
    bool withTime;
    double sampleInterval, nextSampleTime;
    TVL_Stream *outputStream;
    Vector dataRow;
    Vector trialInfo;
};

#endif
