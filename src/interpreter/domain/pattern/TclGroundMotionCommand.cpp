/*
 * Builds the ground motion that a groundMotion command describes and adds it to a multi-support
 * pattern. TclGroundMotionCommand checks the tag and the pattern, then hands the words to
 * seriesForm or interpolatedForm, which return a new motion, or null once they have reported the
 * problem. An interpolated motion refers to motions already in the same pattern, so those must be
 * added first. The Tcl entry point supplies activeMultiSupportPattern, the shared pointer that the
 * pattern command sets while the block of a multi-support pattern runs.
 */
#include "interpreter/domain/pattern/TclGroundMotionCommand.h"
#include "interpreter/ModelTags.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/InterpolatedGroundMotion.h"
#include "domain/pattern/MultiSupportPattern.h"
#include "domain/pattern/TimeSeries.h"
#include "domain/pattern/TimeSeriesIntegrator.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/domain/pattern/TclTimeSeriesCommand.h"

namespace {

GroundMotion *seriesForm(Tcl_Interp *interp, int argc, const char **argv) {
    TimeSeries *accelSeries = nullptr, *velSeries = nullptr, *dispSeries = nullptr;
    TimeSeriesIntegrator *integrator = nullptr;
    // Used by each refusal below. Options not given leave null pointers, which delete ignores, and
    // an option that failed to parse has already set its own pointer to null.
    auto cleanUp = [&]() {
        delete accelSeries;
        delete velSeries;
        delete dispSeries;
        delete integrator;
    };
    auto is = [](const char *word, const char *a, const char *b) {
        return std::strcmp(word, a) == 0 || std::strcmp(word, b) == 0;
    };
    int i = 3;
    // Options are read in pairs, and the bound guarantees that a value follows. In "groundMotion 1
    // Series -accel 3 -vel" argc is 6 and the scan stops at index 5, so the lone -vel is reported
    // as skipped.
    for (; i < argc - 1; i += 2) {
        const char *option = argv[i];
        const char *value = argv[i + 1];
        if (is(option, "-accel", "-acceleration")) {
            // A repeated option replaces the earlier one, so the series it built is freed first
            // and the last one given counts.
            delete accelSeries;
            accelSeries = TclSeriesCommand(nullptr, interp, value);
            if (accelSeries == nullptr) {
                errorStream << "WARNING invalid accel series: groundMotion tag Series -accel <args>\n";
                cleanUp();
                return nullptr;
            }
        } else if (is(option, "-vel", "-velocity")) {
            delete velSeries;
            velSeries = TclSeriesCommand(nullptr, interp, value);
            if (velSeries == nullptr) {
                errorStream << "WARNING invalid vel series: " << value << " groundMotion tag Series -vel {series}\n";
                cleanUp();
                return nullptr;
            }
        } else if (is(option, "-disp", "-displacement")) {
            delete dispSeries;
            dispSeries = TclSeriesCommand(nullptr, interp, value);
            if (dispSeries == nullptr) {
                errorStream << "WARNING invalid vel series: " << value << " groundMotion tag Series -vel {series}\n";
                cleanUp();
                return nullptr;
            }
        } else if (is(option, "-int", "-integrator")) {
            delete integrator;
            integrator = TclSeriesIntegratorCommand(nullptr, interp, value);
            if (integrator == nullptr) {
                errorStream << "WARNING invalid series integrator: " << value
                            << " - groundMotion tag Series -int {Series Integrator}\n";
                cleanUp();
                return nullptr;
            }
        } else {
            break;
        }
    }
    // the first word that is no option ends the scan: it and every word after it are passed over
    if (i < argc)
        SkippedWords::warnRest(std::string("groundMotion ") + argv[2], argv[1], argc, argv, i);
    // The three series share one pointer type, so a wrong order would still compile: displacement
    // comes first, then velocity, then acceleration.
    return new GroundMotion(dispSeries, velSeries, accelSeries, integrator, 0.01);
}

// Reads two lists parted by one word. In "groundMotion 3 Interpolated 1 2 -fact 0.5 0.5" the tag
// scan stops at i = 5 with n = 2, the factors are taken from indices 6 and 7, and words from index
// 8 on are reported as skipped.
GroundMotion *interpolatedForm(Tcl_Interp *interp, int argc, const char **argv, MultiSupportPattern *thePattern) {
    std::vector<int> motionTags;
    int i = 3;
    for (; i < argc; i++) {
        int motionTag;
        // A word that is no integer is the normal end of the tags, so the error text Tcl left in
        // the interpreter's result is cleared.
        if (Tcl_GetInt(interp, argv[i], &motionTag) != TCL_OK) {
            Tcl_ResetResult(interp);
            break;
        }
        motionTags.push_back(motionTag);
    }
    int n = static_cast<int>(motionTags.size());
    if (n == 0) {
        errorStream << "WARNING no gMotionTags want :" << " pattern MultiSupport gMotion1? gMotion? .. "
                    << "-fact fact1? fact2? .. \n";
        return nullptr;
    }
    // These pointers come from the pattern and are not freed here. One unknown tag refuses the
    // whole command.
    std::vector<GroundMotion *> motions(n);
    for (int j = 0; j < n; j++) {
        motions[j] = thePattern->getMotion(motionTags[j]);
        if (motions[j] == nullptr) {
            ModelTags::reportMissing("ground motion", motionTags[j]);
            return nullptr;
        }
    }
    Vector factors(n);
    for (int j = 0; j < n; j++) {
        // Factor j sits one word past the separator. When the tags run to the end of the command,
        // i equals argc and the first factor's position is already out of range, so the command is
        // refused.
        int pos = i + 1 + j;
        double f;
        if (pos >= argc || Tcl_GetDouble(interp, argv[pos], &f) != TCL_OK) {
            errorStream << "WARNING invalid factor " << (pos < argc ? argv[pos] : "") << " for groundMotion "
                        << motionTags[j] << " - want: groundMotion tag Interpolated gMotion1? gMotion2? .. "
                        << "-fact fact1? fact2? .. \n";
            return nullptr;
        }
        factors(j) = f;
    }
    // Getting here means n factors were read after index i, and n is at least 1, so argv[i] exists
    // and can be compared.
    const std::string command = std::string("groundMotion ") + argv[2];
    // the word that ends the tags is not examined: any word there stands for "-fact"
    if (std::strcmp(argv[i], "-fact") != 0)
        SkippedWords::warn(command, argv[1], argv[i], "stands where -fact belongs (the numbers after it are read as the factors)");
    SkippedWords::warnRest(command, argv[1], argc, argv, i + 1 + n);
    return new InterpolatedGroundMotion(motions.data(), factors, false, 0.01);
}

}  // namespace

// All checks on the tag and the pattern come before any motion is built, so those refusals have
// nothing to free.
int TclGroundMotionCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                           MultiSupportPattern *thePattern) {
    if (argc < 4) {
        errorStream << "WARNING invalid command - want: groundMotion tag type <args>\n"
                    << "           valid types: AccelRecord and Interpolated \n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        errorStream << "WARNING invalid tag: groundMotion tag  type <args>\n";
        return TCL_ERROR;
    }
    // The pointer is null when the command is given outside the block of a multi-support pattern.
    if (thePattern == nullptr) {
        errorStream << "WARNING groundMotion " << tag
                    << " - no multi-support pattern: groundMotion belongs in the block of a "
                    << "pattern MultipleSupport tag {block}\n";
        return TCL_ERROR;
    }
    // A tag already in use is refused rather than replaced, which leaves the first motion in
    // place.
    if (thePattern->getMotion(tag) != nullptr) {
        ModelTags::reportGivenTwice("a ground motion", tag);
        return TCL_ERROR;
    }
    const char *type = argv[2];
    GroundMotion *theMotion = nullptr;
    // Series and Plain are two words for the same form.
    if (std::strcmp(type, "Series") == 0 || std::strcmp(type, "Plain") == 0) {
        theMotion = seriesForm(interp, argc, argv);
    } else if (std::strcmp(type, "Interpolated") == 0) {
        theMotion = interpolatedForm(interp, argc, argv, thePattern);
    } else {
        errorStream << "WARNING unknown pattern type " << type << " - want: pattern patternType " << tag
                    << " \t valid types: Plain, UniformExcitation \n";
        return TCL_ERROR;
    }
    if (theMotion == nullptr) return TCL_ERROR;
    // Until the pattern accepts the motion it belongs to this function, which therefore deletes it
    // on refusal.
    if (thePattern->addMotion(theMotion, tag) < 0) {
        errorStream << "WARNING could not add ground motion with tag " << tag << " to pattern\n ";
        delete theMotion;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// The pattern is read from the shared pointer at each call, so the same command can reach
// different patterns over a run.
int TclModelBuilder_groundMotion(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    return TclGroundMotionCommand(clientData, interp, argc, argv, activeMultiSupportPattern);
}
