#include "interpreter/CommandLineOptions.h"

#include <cstring>
#include <fstream>

#include "core/SimulationInformation.h"

std::string theScriptFile;
std::vector<ParameterSweepEntry> theSweepParameters;
std::vector<std::string> theSweepCurrentNames;
std::vector<std::string> theSweepCurrentValues;
std::string theInfoFileName;
std::string theUploadUser;
std::string theUploadPassword;
int theUploadPasswordWord = -1;
std::string theUploadProjectNumber;
std::string theUploadExperimentNumber;

void clearCommandLineOptions() {
    theScriptFile.clear();
    theSweepParameters.clear();
    theSweepCurrentNames.clear();
    theSweepCurrentValues.clear();
    theInfoFileName.clear();
    theUploadUser.clear();
    theUploadPassword.clear();
    theUploadPasswordWord = -1;
    theUploadProjectNumber.clear();
    theUploadExperimentNumber.clear();
}

// The values of a sweep parameter: every whitespace-separated word of the file the source word
// names, or, when no such file can be read, the source word itself. Words are read into growing
// strings, so a value of any length is kept whole.
static std::vector<std::string> sweepValues(const char *source) {
    std::vector<std::string> values;
    std::ifstream in(source);
    if (!in.is_open()) {
        values.emplace_back(source);
        return values;
    }
    std::string word;
    while (in >> word)
        values.push_back(word);
    return values;
}

static bool isUploadSubOption(const char *w) {
    return strcmp(w, "-user") == 0 || strcmp(w, "-pass") == 0 || strcmp(w, "-projID") == 0 ||
           strcmp(w, "-expID") == 0 || strcmp(w, "-title") == 0 || strcmp(w, "-description") == 0;
}

int parseCommandLineOptions(int argc, char **argv) {
    int i = 1;
    while (i < argc && argv[i] != nullptr) {
        const char *w = argv[i];
        if (strcmp(w, "-par") == 0 || strcmp(w, "-Par") == 0) {
            if (i + 2 < argc && argv[i + 1] != nullptr && argv[i + 2] != nullptr) {
                ParameterSweepEntry entry;
                entry.name = argv[i + 1];
                entry.values = sweepValues(argv[i + 2]);
                theSweepParameters.push_back(std::move(entry));
            }
            i += 3;
        } else if (strcmp(w, "-info") == 0 || strcmp(w, "-INFO") == 0) {
            if (i + 1 < argc && argv[i + 1] != nullptr)
                theInfoFileName = argv[i + 1];
            i += 2;
        } else if (strcmp(w, "-upload") == 0 || strcmp(w, "-UPLOAD") == 0) {
            i++;
            while (i < argc && argv[i] != nullptr && isUploadSubOption(argv[i])) {
                const char *sub = argv[i];
                const char *value = (i + 1 < argc) ? argv[i + 1] : nullptr;
                if (value != nullptr) {
                    if (strcmp(sub, "-user") == 0)
                        theUploadUser = value;
                    else if (strcmp(sub, "-pass") == 0) {
                        theUploadPassword = value;
                        theUploadPasswordWord = i + 1;
                    }
                    else if (strcmp(sub, "-projID") == 0)
                        theUploadProjectNumber = value;
                    else if (strcmp(sub, "-expID") == 0)
                        theUploadExperimentNumber = value;
                    else if (strcmp(sub, "-title") == 0)
                        theSimulationInfo.setTitle(value);
                    else
                        theSimulationInfo.setDescription(value);
                }
                i += 2;
            }
        } else {
            i++;
        }
    }
    int count = static_cast<int>(theSweepParameters.size());
    if (count != 0) {
        theSweepCurrentNames.assign(static_cast<size_t>(count), std::string());
        theSweepCurrentValues.assign(static_cast<size_t>(count), std::string());
    }
    return count;
}
