/*
 * Refuses file names that begin with "-" and keeps the latest refusal's text until it is
 * collected.
 */
#include "interpreter/recorder/RecorderFileNames.h"

#include "core/StandardStream.h"

namespace {
std::string lastRefusal;
}

bool refuseOptionAsFileName(const char *type, const char *option, const char *name) {
    if (name == nullptr || name[0] != '-')
        return false;
    lastRefusal = std::string("recorder ") + type + " " + option + (option[0] != '\0' ? " " : "") + name +
                  " - the file name \"" + name + "\" begins with \"-\" (an option word in place of the name?)";
    errorStream << "WARNING " << lastRefusal.c_str() << "\n";
    return true;
}

// The swap empties the stored text, so a second call without a new refusal returns an empty
// string.
std::string takeFileNameRefusal() {
    std::string result;
    result.swap(lastRefusal);
    return result;
}
