/*
 * Lets a script drive a single uniaxial material by hand through four Tcl commands that share the
 * process-wide state below. The constructor sets the commit interval and registers the commands,
 * and the destructor removes them again. uniaxialTest has to come first: it puts a copy of a
 * library material under test, which strainUniaxialTest then loads and periodically commits. The
 * stress and tangent commands both go through reportValue and read whatever state the last strain
 * left behind.
 */
#include "interpreter/material/uniaxial/TclUniaxialMaterialTester.h"

#include <string>
#include <vector>

#include "interpreter/KeywordTables.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/ResultFormat.h"

#include <cstdio>

#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"
#include "interpreter/ReasonedCommand.h"

namespace {

// Process-wide tester state: the material under test outlives its tester, so a later tester finds
// it until its first selection replaces it.
TclUniaxialMaterialTester *activeUniaxialTester = nullptr;
// Strains per commit; each new tester overwrites it for the whole process.
int commitInterval = 1;
// Position of the next strain within the current interval, counted from 1 and not from 0.
int stepCount = 1;
// Owned here: uniaxialTest deletes the previous copy before it stores another. Null means that
// nothing is selected.
UniaxialMaterial *materialUnderTest = nullptr;

// Selects the material with the given tag for the strain, stress and tangent commands. The count
// restarts before the words are checked, so even a failed call begins a new commit interval.
int uniaxialTest(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    stepCount = 1;
    if (argc < 2) {
        Tcl_SetResult(interp, const_cast<char *>("WARNING bad command - want: uniaxialTest matID?"), TCL_STATIC);
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK) {
        Tcl_SetResult(interp, const_cast<char *>("WARNING could not read matID: uniaxialTest matID?"), TCL_STATIC);
        return TCL_ERROR;
    }
    // The old copy goes only once the tag has been read: a word that is no integer keeps the
    // previous material, while an integer tag that is not found leaves nothing selected.
    delete materialUnderTest;
    materialUnderTest = nullptr;
    UniaxialMaterial *prototype = findUniaxialMaterial(tag);
    if (prototype == nullptr) {
        Tcl_SetResult(interp, const_cast<char *>("WARNING no material found with matID"), TCL_STATIC);
        return TCL_ERROR;
    }
    // Working on a copy keeps the imposed strains and commits out of the library's own material,
    // so selecting the same tag again starts from that one's state.
    materialUnderTest = prototype->getCopy();
    SkippedWords::warnRest("uniaxialTest", tag, argc, argv, 2);
    return TCL_OK;
}

// Imposes one strain and commits when the interval is full. Without a selected material it still
// succeeds and does nothing, whereas the stress and tangent commands report an error in that case.
int strainUniaxialTest(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2) {
        Tcl_SetResult(interp, const_cast<char *>("WARNING bad command - want: strainUniaxialTest strain?"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    double strain;
    if (Tcl_GetDouble(interp, argv[1], &strain) != TCL_OK) {
        Tcl_SetResult(interp, const_cast<char *>("WARNING could not read strain: strainUniaxialTest strain?"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    SkippedWords::warnRest("strainUniaxialTest", "", argc, argv, 2);
    if (materialUnderTest == nullptr)
        return TCL_OK;
    // a material that refuses the strain or the commit says so, instead of a silent success
    if (materialUnderTest->setTrialStrain(strain, 0.0) != 0) {
        Tcl_SetResult(interp, const_cast<char *>("WARNING material failed in setTrialStrain: strainUniaxialTest"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    // With an interval of 3, the first two strains raise the count to 2 and 3, and the third finds
    // 3 equal to 3, commits and starts again at 1. A strain the material refuses has returned
    // above and is not counted.
    if (stepCount == commitInterval) {
        // Reset ahead of the commit, so that a failed commit also begins a new interval.
        stepCount = 1;
        if (materialUnderTest->commitState() != 0) {
            Tcl_SetResult(interp, const_cast<char *>("WARNING material failed in commitState: strainUniaxialTest"),
                          TCL_STATIC);
            return TCL_ERROR;
        }
    } else {
        stepCount++;
    }
    return TCL_OK;
}

// Shared body of the two reading commands: the flag picks stress or tangent, and with it the
// command name in the error message. It changes nothing in the material, so it can be repeated
// between strains.
int reportValue(Tcl_Interp *interp, bool stress) {
    if (materialUnderTest == nullptr) {
        Tcl_SetResult(interp,
                      const_cast<char *>(stress ? "stressUniaxialTest: WARNING no active UniaxialMaterial - use "
                                                  "uniaxialTest command"
                                                : "tangUniaxialTest: WARNING no active UniaxialMaterial - use "
                                                  "uniaxialTest command"),
                      TCL_STATIC);
        return TCL_ERROR;
    }
    setNumberResult(interp, stress ? materialUnderTest->getStress() : materialUnderTest->getTangent());
    return TCL_OK;
}

int stressUniaxialTest(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("stressUniaxialTest", "", argc, argv, 1);
    return reportValue(interp, true);
}
int tangUniaxialTest(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("tangUniaxialTest", "", argc, argv, 1);
    return reportValue(interp, false);
}

// One row per command. Registration, removal and the name list all loop over the table, so a new
// row is enough to keep the three in step.
struct TesterCommand {
    const char *name;
    Tcl_CmdProc *proc;
};
// The commands of `model testUniaxial`, which exist while its builder does.
const TesterCommand testerCommands[] = {{"uniaxialTest", uniaxialTest},
                                        {"strainUniaxialTest", strainUniaxialTest},
                                        {"stressUniaxialTest", stressUniaxialTest},
                                        {"tangUniaxialTest", tangUniaxialTest}};

}  // namespace

std::vector<std::string> uniaxialTesterCommandNames() {
    std::vector<std::string> names;
    for (const TesterCommand &c : testerCommands)
        names.push_back(c.name);
    return names;
}

// Keeps the interpreter because the destructor needs it to remove the commands, so it must still
// exist when the tester is destroyed.
TclUniaxialMaterialTester::TclUniaxialMaterialTester(Domain &theDomain, Tcl_Interp *interp, int interval)
    : TclModelBuilder(theDomain, interp, 1, 1), theInterp(interp) {
    commitInterval = interval;
    for (const TesterCommand &c : testerCommands)
        ReasonedCommand::create(interp, c.name, c.proc);
    activeUniaxialTester = this;
}

// Removes the commands but leaves the material under test alone.
TclUniaxialMaterialTester::~TclUniaxialMaterialTester() {
    activeUniaxialTester = nullptr;
    for (const TesterCommand &c : testerCommands)
        Tcl_DeleteCommand(theInterp, c.name);
}
