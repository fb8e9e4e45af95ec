#include "core/InputRefusal.h"

#include "core/InputPosition.h"
#include "core/StandardStream.h"

namespace InputRefusal {

namespace {
unsigned long lines = 0;

// Within a command the front end runs, the rest of its refusal is held back; a refusal outside
// any (an object set up by the engine alone) has nothing after it to hold back.
void holdBackRest() {
    lines++;
    if (!inputCommand().empty())
        StandardStream::holdBack();
}
}  // namespace

unsigned long count() { return lines; }

void missing(const std::string &who, const char *what, int tag) {
    errorStream << "WARNING " << who.c_str() << ": no " << what << " with tag " << tag << " exists"
                << inputPosition().c_str() << "\n";
    holdBackRest();
}

void givenTwice(const std::string &who, const char *what, int tag) {
    errorStream << "WARNING " << who.c_str() << ": " << what << " with tag " << tag << " already exists"
                << inputPosition().c_str() << "\n";
    holdBackRest();
}

void missing(const char *type, int objectTag, const char *what, int tag) {
    missing(who(std::string(type) + " " + std::to_string(objectTag)), what, tag);
}

std::string who(const std::string &fallback) {
    std::string running = inputCommand();
    return running.empty() ? fallback : running;
}

}  // namespace InputRefusal
