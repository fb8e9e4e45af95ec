/*
 * Creates a load pattern from a pattern command, adds it to the domain and runs the command's
 * block, which fills it. TclPatternCommand chooses a form by the type word; the forms parse their
 * arguments and return a new pattern, or null after a warning. The new pattern must be in the
 * domain and current in activeLoadPattern before the block is evaluated, because the commands in
 * the block find their target through such shared pointers. If the block fails,
 * discardRefusedPattern takes the pattern out again and restores the previous current one.
 * commandEndMarker links the forms to the end of the command: it tells where their arguments
 * stopped and whether a last word is left to run.
 */
#include "core/InputRefusal.h"
#include "interpreter/domain/pattern/TclPatternCommand.h"
#include "interpreter/KeywordTables.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/SimulationInformation.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/NodeIter.h"
#include "domain/pattern/GroundMotion.h"
#include "domain/pattern/GroundMotionRecord.h"
#include "domain/pattern/LoadPattern.h"
#include "domain/pattern/MultiSupportPattern.h"
#include "domain/pattern/PathFileReader.h"
#include "interpreter/NativeFileName.h"
#include "domain/pattern/TimeSeries.h"
#include "domain/pattern/TimeSeriesIntegrator.h"
#include "domain/pattern/UniformExcitation.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/ShellState.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/domain/pattern/TclDRMLoadPatternCommand.h"
#include "interpreter/domain/pattern/TclTimeSeriesCommand.h"
#include "interpreter/WordRanges.h"

namespace {

// An excitation shakes the nodes that have its direction (0-based) and leaves the others alone (a
// model may mix nodes of 2 and 3 dofs); a direction that no node has, nor the nodes the current
// builder makes, would shake nothing and is refused before anything is built or applied.
bool checkDirection(Domain *theDomain, int dir, int tag, const char *word, const char *form) {
    // Without a builder the value -1 makes the range test below fail for every direction, which
    // leaves the decision to the nodes.
    const int ndf = activeModelBuilder != nullptr ? activeModelBuilder->getNDF() : -1;
    bool valid = dir >= 0 && dir < ndf;
    // The nodes are searched only when the builder's count does not cover the direction, and the
    // search ends at the first node that has it. With a builder of 2 dofs, direction word 3
    // becomes dir = 2 and passes only if some node has 3 dofs or more.
    if (dir >= 0 && !valid && theDomain != nullptr) {
        Node *theNode;
        NodeIter &theNodes = theDomain->getNodes();
        while (!valid && (theNode = theNodes()) != nullptr)
            valid = dir < theNode->getDofCount();
    }
    if (!valid) {
        errorStream << "WARNING invalid direction " << word << " - pattern " << form << " " << tag
                    << ": no node of the model has this degree of freedom (directions count from 1)\n";
        return false;
    }
    return true;
}

// The only word after the tag of a Plain pattern is its block when it names no series: neither a
// series tag nor a list that begins with a series type (a series given without a block reads as
// one of those).
bool isLoadBlock(Tcl_Interp *interp, const char *word) {
    int tag;
    // An integer is a series tag, so it is no block. A failed conversion is expected here, and its
    // message is cleared below so that it does not stay in the interpreter's result.
    if (Tcl_GetInt(interp, word, &tag) == TCL_OK) return false;
    Tcl_ResetResult(interp);
    int count = 0;
    const char **words = nullptr;
    // A word that is not a well-formed Tcl list cannot be matched to a series type and counts as a
    // block. So does a word that splits into no elements.
    if (Tcl_SplitList(interp, word, &count, &words) != TCL_OK) {
        Tcl_ResetResult(interp);
        return true;
    }
    const std::vector<std::string> types = timeSeriesKeywords();
    const bool series = count > 0 && std::find(types.begin(), types.end(), words[0]) != types.end();
    // Tcl_SplitList puts the array and its strings in one allocation, so one free releases both.
    // It has to come after the comparison, which reads words[0].
    Tcl_Free(reinterpret_cast<char *>(words));
    return !series;
}

// UniformExcitation tag dir <-accel s> <-vel s> <-disp s> <-int i> <-vel0 v> {block}
LoadPattern *uniformExcitationForm(Tcl_Interp *interp, int argc, const char **argv, int tag, Domain *theDomain,
                                   int &commandEndMarker) {
    // argv[3] exists because TclPatternCommand refuses commands of fewer than four words.
    int dir;
    if (Tcl_GetInt(interp, argv[3], &dir) != TCL_OK) {
        errorStream << "WARNING invalid direction: pattern UniformExcitation " << argv[3] << "\n";
        return nullptr;
    }
    dir = indexFromOneBased(dir);  // scripts count directions from 1
    // Tested before any series is parsed, so this refusal has nothing to free.
    if (!checkDirection(theDomain, dir, tag, argv[3], "UniformExcitation")) return nullptr;

    TimeSeries *accelSeries = nullptr, *velSeries = nullptr, *dispSeries = nullptr;
    TimeSeriesIntegrator *integrator = nullptr;
    double vel0 = 0.0;
    // Frees whatever was parsed before a refusal. Pointers of options not given, or whose parse
    // failed, are null, and deleting null does nothing.
    auto cleanUp = [&]() {
        delete accelSeries;
        delete velSeries;
        delete dispSeries;
        delete integrator;
    };
    auto is = [](const char *word, const char *a, const char *b) {
        return std::strcmp(word, a) == 0 || std::strcmp(word, b) == 0;
    };

    int i = 4;
    // Reads option and value pairs up to the first word that is no known option. The bound keeps
    // the last word from being taken as an option, since no value could follow it.
    for (; i < argc - 1; i += 2) {
        const char *option = argv[i];
        const char *value = argv[i + 1];
        if (is(option, "-vel0", "-initialVel")) {
            if (Tcl_GetDouble(interp, value, &vel0) != TCL_OK) {
                errorStream << "WARNING invalid vel0: pattern type UniformExciation\n";
                cleanUp();
                return nullptr;
            }
        } else if (is(option, "-accel", "-acceleration")) {
            // When an option is repeated the last one counts; the series from the earlier one is
            // freed before its pointer is overwritten.
            delete accelSeries;
            accelSeries = TclSeriesCommand(nullptr, interp, value);
            if (accelSeries == nullptr) {
                errorStream << "WARNING invalid accel series: pattern UniformExcitation -accel <args>\n";
                cleanUp();
                return nullptr;
            }
        } else if (is(option, "-vel", "-velocity")) {
            delete velSeries;
            velSeries = TclSeriesCommand(nullptr, interp, value);
            if (velSeries == nullptr) {
                errorStream << "WARNING invalid vel series: " << value
                            << " pattern UniformExcitation -vel {series}\n";
                cleanUp();
                return nullptr;
            }
        } else if (is(option, "-disp", "-displacement")) {
            delete dispSeries;
            dispSeries = TclSeriesCommand(nullptr, interp, value);
            if (dispSeries == nullptr) {
                errorStream << "WARNING invalid disp series: " << value
                            << " pattern UniformExcitation -disp {series}\n";
                cleanUp();
                return nullptr;
            }
        } else if (is(option, "-int", "-integrator")) {
            delete integrator;
            integrator = TclSeriesIntegratorCommand(nullptr, interp, value);
            if (integrator == nullptr) {
                errorStream << "WARNING invalid series integrator: " << value
                            << " - pattern UniformExcitation -int {Series Integrator}\n";
                cleanUp();
                return nullptr;
            }
        } else {
            break;
        }
    }
    // Index of the first word the scan did not take. It can equal argc when the last pair ends the
    // command.
    commandEndMarker = i;

    // At least one series is required. An integrator or an initial velocity alone does not
    // suffice, and an integrator already parsed is freed here.
    if (accelSeries == nullptr && velSeries == nullptr && dispSeries == nullptr) {
        errorStream << "WARNING invalid series, want - pattern UniformExcitation"
                    << "-disp {dispSeries} -vel {velSeries} -accel {accelSeries} "
                    << "-int {Series Integrator}\n";
        cleanUp();
        return nullptr;
    }
    // Once the motion is built, this function no longer frees the series or the integrator; it
    // hands them over in the order displacement, velocity, acceleration.
    GroundMotion *theMotion = new GroundMotion(dispSeries, velSeries, accelSeries, integrator, 0.01);
    return new UniformExcitation(*theMotion, dir, tag, vel0);
}

// Uniform tag dir factor -accel file dt {block}: a record read from a file.
LoadPattern *uniformRecordForm(Tcl_Interp *interp, int argc, const char **argv, int tag, Domain *theDomain) {
    // The options after the factor are scanned first, and the direction and factor are read only
    // afterwards. A bad time step is therefore reported before a bad direction.
    const char *accelFileName = nullptr;
    double dt = 0.0;
    // Counts the words left once each -accel group of three is taken off; the command name, type,
    // tag, direction and factor make up the five that must remain.
    int count = argc;
    // Index of the last word used so far, starting at the factor. In "pattern Uniform 1 1 9.81
    // -accel file 0.02" argc is 8 and this ends at 7, the last index, so no block is left and the
    // command is refused. With a block argc is 9 and it passes.
    int lastConsumed = 4;
    for (int i = 5; i < argc; i++) {
        // Both the file name and the time step must exist for the option to be recognised. If
        // -accel is repeated, the last file and step are kept.
        if (std::strcmp(argv[i], "-accel") == 0 && i + 2 < argc) {
            accelFileName = argv[i + 1];
            if (Tcl_GetDouble(interp, argv[i + 2], &dt) != TCL_OK) {
                errorStream << "WARNING problem reading ground motion "
                            << "time interval - pattern UniformExcitation: " << tag << "\n";
                return nullptr;
            }
            // The record's interval index is t / dt: only a positive, finite step of normal size
            // defines it.
            if (!PathFileReader::isTimeStep(dt)) {
                errorStream << "WARNING problem reading ground motion "
                            << "time interval - pattern UniformExcitation: " << tag
                            << " - the time step must be positive" << (dt > 0.0 ? ", finite and of normal size" : "")
                            << "\n";
                return nullptr;
            }
            count -= 3;
            lastConsumed = i + 2;
            // Moves to the time step; the loop's own increment then goes on to the word after it.
            i += 2;
        } else if (i < argc - 1) {  // the last word is the block
            // The index returned replaces the loop's, so the scan goes on from wherever the
            // warning left off.
            i = SkippedWords::warnOption("pattern Uniform", tag, argc - 1, argv, i);
        }
    }
    if (count < 5) {
        errorStream << "WARNING insufficient number of arguments - want: pattern " << "UniformExcitation " << tag
                    << " dir factor\n";
        return nullptr;
    }

    int dir;
    // A number is tried first and may name any direction, so 4 becomes dir = 3. Only a word that
    // is no integer is judged by its first character, so "X" and "x-dir" both give 0.
    if (Tcl_GetInt(interp, argv[3], &dir) == TCL_OK) {
        dir = indexFromOneBased(dir);
    } else {
        // Clears the message of the failed integer conversion, since a letter is a valid
        // direction.
        Tcl_ResetResult(interp);
        switch (argv[3][0]) {
        case '1': case 'X': case 'x': dir = 0; break;
        case '2': case 'Y': case 'y': dir = 1; break;
        case '3': case 'Z': case 'z': dir = 2; break;
        default:
            errorStream << "WARNING cannot read direction for excitation \n"
                        << "UniformExcitation " << tag << " dir factor" << "\n";
            return nullptr;
        }
    }
    if (!checkDirection(theDomain, dir, tag, argv[3], "Uniform")) return nullptr;

    double factor;
    if (Tcl_GetDouble(interp, argv[4], &factor) != TCL_OK) {
        errorStream << "WARNING insufficient number of arguments - want: pattern " << "UniformExcitation " << tag
                    << " dir factor\n";
        return nullptr;
    }
    // The file name is still null when no complete -accel group was found, including one cut short
    // by the end of the command.
    if (accelFileName == nullptr) {
        errorStream << "WARNING -- No ground motion data provided\n" << "UniformExcitation tag: " << tag << "\n";
        return nullptr;
    }
    // The block is the last word; without one the time step would be evaluated as a script.
    if (lastConsumed >= argc - 1) {
        errorStream << "WARNING pattern Uniform " << tag
                    << " - the block of load commands must follow -accel file dt: "
                    << "pattern Uniform tag dir factor -accel file dt {block}\n";
        return nullptr;
    }

    // The converted name is used to open the record, while messages and the list of input files
    // keep the name as the script gave it.
    GroundMotionRecord *theMotion = new GroundMotionRecord(nativeFileName(accelFileName).c_str(), dt, factor, 0.01);
    if (theMotion->hasReadProblem()) {
        errorStream << "WARNING pattern Uniform " << tag << " - the ground motion record " << accelFileName
                    << " could not be read\n";
        delete theMotion;
        return nullptr;
    }
    // The file is listed as an input only after it was read without a problem, so a refused
    // command adds no entry.
    if (theSimulationInfoPtr != nullptr)
        theSimulationInfoPtr->addInputFile(accelFileName, getInterpWorkingDirectory(interp));
    return new UniformExcitation(*theMotion, dir, tag, 0.0);
}

// A pattern whose block failed goes with everything the block gave it (loads, sp constraints, ground
// motions), so that the refused command leaves the model as it was: the same command with a good
// block can follow. The pattern the model commands fed before is current again, when it is still
// in the model.
void discardRefusedPattern(Domain *theDomain, LoadPattern *thePattern, int tag, LoadPattern *previous,
                           int previousTag) {
    // the block may have removed the pattern itself
    LoadPattern *held = theDomain->getLoadPattern(tag) == thePattern ? theDomain->removeLoadPattern(tag) : nullptr;
    // The current pattern is changed only if it is the refused one or none; another pattern made
    // current by the block stays. The earlier pattern is looked up by its saved tag and compared
    // by address, never dereferenced, because the block may have deleted it.
    if (activeLoadPattern == thePattern || activeLoadPattern == nullptr)
        activeLoadPattern =
            previous != nullptr && theDomain->getLoadPattern(previousTag) == previous ? previous : nullptr;
    activeMultiSupportPattern = nullptr;
    // Null when the domain no longer held this pattern under its tag, in which case nothing is
    // deleted here, which avoids freeing it twice. Otherwise the pattern is already out of the
    // domain and no longer current, so neither is left pointing at freed memory.
    if (held != nullptr) {
        held->clearAll();
        delete held;
    }
}

}  // namespace

// Returns TCL_OK only when the pattern is in the domain and its block, if one was run, succeeded.
// Every other outcome is TCL_ERROR.
int TclPatternCommand(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain) {
    // Four words are the least any type needs, which lets the code below read argv[3] without a
    // further test.
    if (argc < 4) {
        errorStream << "WARNING invalid command - want: pattern type "
                    << " <type args> {list of load and sp constraints commands}\n"
                    << "           valid types: Plain, UniformExcitation, MultiSupport\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid patternID: pattern type " << argv[2] << "<type args>\n";
        return TCL_ERROR;
    }
    if (theDomain == nullptr) {
        errorStream << "WARNING pattern " << tag << " - no model has been defined\n";
        return TCL_ERROR;
    }
    // Plain and Uniform leave this at 0, so for them the last word is always evaluated as the
    // block.
    int commandEndMarker = 0;
    const char *type = argv[1];
    LoadPattern *const previousPattern = activeLoadPattern;
    // The tag is saved now because the block may delete the earlier pattern, after which it could
    // no longer be asked for it.
    const int previousTag = previousPattern != nullptr ? previousPattern->getTag() : 0;
    LoadPattern *thePattern = nullptr;
    MultiSupportPattern *theMultiSupport = nullptr;

    if (std::strcmp(type, "Plain") == 0) {
        // Only a command of exactly four words is ambiguous: its last word may be the series or
        // the block. With five or more, argv[3] is read as the series.
        if (argc == 4 && isLoadBlock(interp, argv[3])) {
            errorStream << "WARNING pattern Plain " << tag << " - the time series is missing: want pattern Plain tag "
                        << "seriesTag {load and sp commands}\n";
            return TCL_ERROR;
        }
        TimeSeries *theSeries = TclSeriesCommand(clientData, interp, argv[3]);
        if (theSeries == nullptr) {
            errorStream << "WARNING - problem creating TimeSeries for LoadPattern " << tag << "\n";
            return TCL_ERROR;
        }
        thePattern = new LoadPattern(tag);
        thePattern->setTimeSeries(theSeries);
    } else if (std::strcmp(type, "UniformExcitation") == 0) {
        thePattern = uniformExcitationForm(interp, argc, argv, tag, theDomain, commandEndMarker);
        if (thePattern == nullptr) return TCL_ERROR;
    } else if (std::strcmp(type, "Uniform") == 0) {
        thePattern = uniformRecordForm(interp, argc, argv, tag, theDomain);
        if (thePattern == nullptr) return TCL_ERROR;
    } else if (std::strcmp(type, "MultipleSupportExcitation") == 0 || std::strcmp(type, "MultipleSupport") == 0 ||
               std::strcmp(type, "MultiSupport") == 0) {
        theMultiSupport = new MultiSupportPattern(tag);
        thePattern = theMultiSupport;
        // Set before the block runs so that groundMotion commands inside it find this pattern.
        activeMultiSupportPattern = theMultiSupport;
        // Index of the tag, the last argument of this type. The block may follow directly at index
        // 3.
        commandEndMarker = 2;
    } else if (std::strcmp(type, "DRMLoadPattern") == 0) {
        thePattern = TclDRMLoadPatternForm(interp, argc, argv, tag, theDomain, commandEndMarker);
        if (thePattern == nullptr) return TCL_ERROR;
    } else {
        errorStream << "WARNING unknown pattern type " << type << " - want: pattern patternType " << tag
                    << " \t valid types: Plain, UniformExcitation, MultiSupportExciatation \n";
        return TCL_ERROR;
    }

    // The domain can refuse the pattern. It then still belongs to this function, which prints it
    // and deletes it.
    if (!theDomain->addLoadPattern(thePattern)) {
        errorStream << "WARNING could not add load pattern to the domain ";
        thePattern->Print(errorStream, 0);
        // The refused pattern must not stay current for groundMotion and imposedMotion.
        if (activeMultiSupportPattern == theMultiSupport && theMultiSupport != nullptr)
            activeMultiSupportPattern = nullptr;
        delete thePattern;
        return TCL_ERROR;
    }
    // Set only once the domain holds the pattern. It stays set after a successful command, whereas
    // activeMultiSupportPattern is cleared at the end.
    activeLoadPattern = thePattern;

    // Words between the type's arguments and the block (the last word) are passed over.
    const std::string command = SkippedWords::commandName(argv, 2);
    if (std::strcmp(type, "UniformExcitation") == 0) {
        // True when the option pairs stop right before the last word. In "pattern
        // UniformExcitation 1 1 -accel 3 word" argc is 7 and the marker is 6, so the word is
        // reported here, and the evaluation below, which needs a marker under argc - 1, does not
        // take place.
        if (commandEndMarker == argc - 1)
            SkippedWords::warn(command, tag, argv[argc - 1],
                               "is taken for neither an option nor the block of " + command);
        else
            SkippedWords::warnRest(command, tag, argc - 1, argv, commandEndMarker);
    } else if (std::strcmp(type, "Uniform") != 0) {
        // A Plain pattern uses indices 0 to 3, so reporting starts at 4. A multi-support pattern
        // starts at 3 and a DRM pattern at 5, one past their markers. Uniform is left out because
        // its own form already warned about unknown words.
        int firstUnread = std::strcmp(type, "Plain") == 0 ? 4 : commandEndMarker + 1;
        SkippedWords::warnRest(command, tag, argc - 1, argv, firstUnread);
    }

    // For a DRM pattern the marker is 4, so a command of five words ends with the file name and
    // has no block to run, while a sixth word is evaluated.
    if (commandEndMarker < argc - 1) {
        // a command of the block that named a tag of nothing said all in its one line
        const unsigned long refusalsBefore = InputRefusal::count();
        // The block is an ordinary script run in the same interpreter. Its commands may change the
        // domain and the shared pointers, even remove this pattern, so thePattern is not
        // dereferenced here after this call.
        if (Tcl_Eval(interp, argv[argc - 1]) != TCL_OK) {
            if (InputRefusal::count() == refusalsBefore)
                errorStream << "WARNING - error reading load pattern information in { } - pattern " << tag
                            << " is not added\n";
            discardRefusedPattern(theDomain, thePattern, tag, previousPattern, previousTag);
            return TCL_ERROR;
        }
    }
    // Ends the reach of groundMotion: given after the block, it finds no pattern and is refused.
    activeMultiSupportPattern = nullptr;
    return TCL_OK;
}

// The words of the pattern chain above, in its order.
std::vector<std::string> patternKeywords() {
    // The list is written out by hand, so a type added to the chain in TclPatternCommand has to be
    // added here too.
    return {"Plain", "UniformExcitation", "Uniform", "MultipleSupportExcitation", "MultipleSupport", "MultiSupport",
            "DRMLoadPattern"};
}

int TclModelBuilder_pattern(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    // activeDomain may be null when no model exists; TclPatternCommand tests for that before it
    // uses the domain.
    return TclPatternCommand(clientData, interp, argc, argv, activeDomain);
}
