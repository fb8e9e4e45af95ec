/*
 * Gives derived recorders their tag, do-nothing defaults for restart(), domainChanged() and
 * setDomain(), and one wording for first-record warnings. Only record() is left for a derived
 * class to supply.
 */
#include "recorder/Recorder.h"

#include "core/StandardStream.h"

int Recorder::lastRecorderTag = 0;

Recorder::Recorder(int classTag) : MovableObject(classTag), TaggedObject(lastRecorderTag++) {}

Recorder::~Recorder() = default;

int Recorder::restart() { return 0; }

int Recorder::domainChanged() { return 0; }

int Recorder::setDomain(Domain &) { return 0; }

int Recorder::sendSelf(int, Channel &) {
    errorStream << "Recorder::sendSelf() - not yet implemented\n";
    return 0;
}

int Recorder::recvSelf(int, Channel &, FEM_ObjectBroker &) {
    errorStream << "Recorder::recvSelf() - not yet implemented\n";
    return 0;
}

void Recorder::Print(TVL_Stream &, int) {}

// Nothing here remembers that a warning was given; the caller keeps it to the first record, as
// PatternRecorder does with recordedOnce.
void Recorder::warnAtFirstRecord(const char *type, const std::string &what) const {
    errorStream << "WARNING recorder " << getTag() << " (" << type << ") - " << what.c_str() << "\n";
}

void Recorder::warnAbsentAtFirstRecord(const char *type, const char *what, int tag) const {
    warnAtFirstRecord(type, std::string(what) + " " + std::to_string(tag) +
                                " does not exist at its first record: it has no columns");
}
