/*
 * Turns the words of a damage recorder command into the arguments of DamageRecorder::create. The
 * words are read from left to right in a fixed order: one optional -time, -load or -dT, an
 * optional -file, the section tags, an optional dof and last the damage tag. The index pos moves
 * past each part as it is read, and a part that does not fit ends the parse with a message and
 * null. The damage model and the element are looked up before the stream is made, so a command
 * refused for either one creates no output file.
 */
#include "interpreter/recorder/TclDamageRecorderCommand.h"
#include "interpreter/NativeFileName.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/DataFileStream.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/ModelTags.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/recorder/RecorderFileNames.h"
#include "material/damage/DamageModelLibrary.h"
#include "recorder/DamageRecorder.h"

namespace {
// The match is exact and case-sensitive, so callers list every spelling they accept.
bool isOneOf(const char *w, std::initializer_list<const char *> words) {
    for (const char *x : words)
        if (std::strcmp(w, x) == 0)
            return true;
    return false;
}
}  // namespace

Recorder *parseDamageRecorder(Tcl_Interp *interp, int argc, const char **argv, Domain &theDomain) {
    const char *prefix = "WARNING recorder ElementDamage: ";
    // The shortest complete command has seven words, as in `recorder Damage 4 -section 1 -damage
    // 2`. The check also guarantees that argv[3] and argv[4] exist for the reads below.
    if (argc < 7) {
        errorStream << "WARNING recorder ElementDamage eleID? <-time> "
                    << "<-file fileName?> <-section secID1? secID2? ...> <-dof dofID?> <-damage dmgID?>" << "\n";
        return nullptr;
    }
    int eleTag;
    if (Tcl_GetInt(interp, argv[2], &eleTag) != TCL_OK) {
        errorStream << prefix << "No element tag specified " << "\n";
        return nullptr;
    }
    int pos = 3;
    bool echo = false;
    double interval = 0.0;
    if (isOneOf(argv[3], {"-time", "-load"})) {
        echo = true;
        pos = 4;
    } else if (std::strcmp(argv[3], "-dT") == 0) {
        if (Tcl_GetDouble(interp, argv[4], &interval) != TCL_OK) {
            errorStream << prefix << "invalid -dT " << argv[4] << "\n";
            return nullptr;
        }
        pos = 5;
    }
    std::string fileName;
    bool haveFile = false;
    // When no word follows -file, pos stays on it and the section check below refuses the command.
    if (pos + 1 < argc && std::strcmp(argv[pos], "-file") == 0) {
        if (refuseOptionAsFileName(argv[1], "-file", argv[pos + 1]))
            return nullptr;
        fileName = argv[pos + 1];
        haveFile = true;
        pos += 2;
    }
    if (pos >= argc || !isOneOf(argv[pos], {"-section", "section"})) {
        errorStream << prefix << "Section keyword not specified " << "\n";
        return nullptr;
    }
    pos++;
    std::vector<int> sections;
    int value;
    // The null interpreter keeps the failed conversion that ends the list out of the Tcl result.
    // With `-section 1 2 -dof 3` the loop collects 1 and 2 and leaves pos on -dof.
    while (pos < argc && Tcl_GetInt(nullptr, argv[pos], &value) == TCL_OK) {
        sections.push_back(value);
        pos++;
    }
    if (sections.empty()) {
        errorStream << prefix << "Section keyword not specified " << "\n";
        return nullptr;
    }
    // The dof is passed on as typed, without a shift to a zero-based index; 0 means that no dof
    // was given.
    int dof = 0;
    if (pos < argc && isOneOf(argv[pos], {"-dof", "dof", "-DOF", "DOF"})) {
        if (pos + 1 >= argc || Tcl_GetInt(nullptr, argv[pos + 1], &dof) != TCL_OK) {
            errorStream << prefix << "No dof tag specified " << "\n";
            return nullptr;
        }
        pos += 2;
    }
    int damageTag;
    if (pos + 1 >= argc || !isOneOf(argv[pos], {"-damage", "damage"}) ||
        Tcl_GetInt(nullptr, argv[pos + 1], &damageTag) != TCL_OK) {
        errorStream << prefix << "No damege tag specified " << "\n";
        return nullptr;
    }
    // what the recorder reads must exist: one line, cause first, with the script's line
    DamageModel *model = findDamageModel(damageTag);
    if (model == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "damage model", damageTag);
        return nullptr;
    }
    if (theDomain.getElement(eleTag) == nullptr) {
        ModelTags::reportMissing(ModelTags::head(argc, argv, 3), "element", eleTag);
        return nullptr;
    }
    TVL_Stream *stream;
    if (haveFile) {
        DataFileStream *file = new DataFileStream(nativeFileName(fileName).c_str(), 0, 2, 0);
        // The stream belongs to this function until create receives it, so a failed open has to
        // delete it here, after its failure text has been printed.
        if (file->open() != 0) {
            errorStream << prefix << "could not open file " << fileName.c_str() << ": " << file->openFailure().c_str()
                        << "\n";
            delete file;
            return nullptr;
        }
        stream = file;
    } else {
        stream = new StandardStream(2);
    }
    // the words after the damage model's tag are ignored
    SkippedWords::warnRest(std::string("recorder ") + argv[1], eleTag, argc, argv, pos + 2);
    ID sectionTags(static_cast<int>(sections.size()));
    for (size_t i = 0; i < sections.size(); i++)
        sectionTags(static_cast<int>(i)) = sections[i];
    return DamageRecorder::create(eleTag, sectionTags, dof, *model, theDomain, echo, interval, stream);
}
