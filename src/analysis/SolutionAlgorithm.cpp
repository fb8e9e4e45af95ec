/*
 * Holds a growing list of recorders and passes each record() call on to them in the order they
 * were added.
 */
#include "analysis/SolutionAlgorithm.h"

#include "core/StandardStream.h"

#include "recorder/Recorder.h"

SolutionAlgorithm::SolutionAlgorithm(int clasTag) : MovableObject(clasTag) {}

SolutionAlgorithm::~SolutionAlgorithm() {
    for (int i = 0; i < numRecorders; i++)
        delete theRecorders[i];
    delete[] theRecorders;
}

int SolutionAlgorithm::domainChanged() { return 0; }

// Takes ownership: the destructor deletes the recorder, so it must come from new and be added only
// once.
int SolutionAlgorithm::addRecorder(Recorder &theRecorder) {
    Recorder **newRecorders = new Recorder *[numRecorders + 1];
    for (int i = 0; i < numRecorders; i++)
        newRecorders[i] = theRecorders[i];
    newRecorders[numRecorders] = &theRecorder;
    delete[] theRecorders;
    theRecorders = newRecorders;
    numRecorders++;
    return 0;
}

int SolutionAlgorithm::record(int cTag) {
    for (int i = 0; i < numRecorders; i++)
        theRecorders[i]->record(cTag, 0.0);
    return 0;
}
