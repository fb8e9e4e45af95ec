/*
 * Drives one section by hand through four Tcl commands whose state lives in file-level variables
 * shared by every call. Selecting a tag copies a section out of the active tester, imposing
 * deformations sets the copy's trial state and commits it at each full interval, and the two
 * readers turn its resultant vector or tangent matrix into a list of numbers. Selection has to
 * come first: without a section the readers fail, while strainSection merely checks its numbers.
 * The tester's constructor sets the interval and registers the commands, and its destructor
 * removes them.
 */
#include "interpreter/material/section/TclSectionTester.h"

#include <string>
#include <vector>

#include "interpreter/KeywordTables.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/ResultFormat.h"

#include <cstdio>
#include <string>

#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"
#include "interpreter/ReasonedCommand.h"

namespace {

// Process-wide tester state: the section under test outlives its tester, so a later tester finds it
// until its first selection replaces it.
TclSectionTester *activeSectionTester = nullptr;
int commitInterval = 1;
// Runs from 1 up to commitInterval. With an interval of 3, two deformations raise it to 2 and then
// 3, and the third one commits and sets it back to 1.
int stepCount = 1;
SectionForceDeformation *sectionUnderTest = nullptr;

// TCL_STATIC makes Tcl keep the pointer instead of copying the text, so message must be a string
// literal or otherwise outlive the result. It replaces whatever Tcl_GetInt or Tcl_GetDouble left
// there.
int fail(Tcl_Interp *interp, const char *message) {
    Tcl_SetResult(interp, const_cast<char *>(message), TCL_STATIC);
    return TCL_ERROR;
}

int sectionTest(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // The count restarts before the arguments are checked, so even a refused sectionTest begins a
    // new commit interval.
    stepCount = 1;
    if (argc < 2)
        return fail(interp, "WARNING bad command - want: sectionTest secID?");
    int tag;
    if (Tcl_GetInt(interp, argv[1], &tag) != TCL_OK)
        return fail(interp, "WARNING could not read secID: sectionTest secID?");
    // The old copy goes before the lookup: an unknown tag leaves no section under test, whereas an
    // unreadable tag returns above and keeps the old one.
    delete sectionUnderTest;
    sectionUnderTest = nullptr;
    SectionForceDeformation *prototype =
        activeSectionTester != nullptr ? activeSectionTester->getSection(tag) : nullptr;
    if (prototype == nullptr)
        return fail(interp, "WARNING no material found with sectionID");
    // The copy belongs to this file, which deletes it at the next selection; deformations and
    // commits act on it and not on the prototype.
    sectionUnderTest = prototype->getCopy();
    SkippedWords::warnRest("sectionTest", tag, argc, argv, 2);
    return TCL_OK;
}

int strainSection(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 2)
        return fail(interp, "WARNING bad command - want: strainSection strain1? strain2? ...");
    // All words are parsed before the section is looked at, so a bad number is an error even when
    // no section is selected.
    int n = argc - 1;
    Vector e(n);
    for (int i = 0; i < n; i++)
        if (Tcl_GetDouble(interp, argv[i + 1], &e(i)) != TCL_OK)
            return fail(interp, "WARNING could not read strain: strainSection strain1? strain2? ...");
    if (sectionUnderTest == nullptr)
        return TCL_OK;
    if (n < sectionUnderTest->getOrder())
        return fail(interp, "WARNING strainSection - fewer deformations than the order of the section under test");
    // the section takes as many deformations as its order
    const int order = sectionUnderTest->getOrder();
    SkippedWords::warnRest("strainSection", "", argc, argv, 1 + order,
                           "beyond the " + std::to_string(order) + " deformations of the section under test");
    // a section that refuses the deformation or the commit says so, instead of a silent success
    if (sectionUnderTest->setTrialSectionDeformation(e) != 0)
        return fail(interp, "WARNING section failed in setTrialSectionDeformation: strainSection");
    if (stepCount == commitInterval) {
        // Reset ahead of the commit, so a failed commit still starts a fresh interval. A refused
        // deformation has returned earlier and is not counted.
        stepCount = 1;
        if (sectionUnderTest->commitState() != 0)
            return fail(interp, "WARNING section failed in commitState: strainSection");
    } else {
        stepCount++;
    }
    return TCL_OK;
}

int stressSection(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("stressSection", "", argc, argv, 1);
    if (sectionUnderTest == nullptr)
        return fail(interp, "stressSection: WARNING no active SectionForceDeformation - use sectionTest command");
    const Vector &s = sectionUnderTest->getStressResultant();
    std::string out;
    for (int i = 0; i < s.Size(); i++)
        appendListNumber(out, s(i));
    // TCL_VOLATILE has Tcl copy the text, which is needed because out is destroyed on return.
    Tcl_SetResult(interp, const_cast<char *>(out.c_str()), TCL_VOLATILE);
    return TCL_OK;
}

int tangSection(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    SkippedWords::warnRest("tangSection", "", argc, argv, 1);
    if (sectionUnderTest == nullptr)
        return fail(interp, "tangSection: WARNING no active SectionForceDeformation - use sectionTest command");
    const Matrix &k = sectionUnderTest->getSectionTangent();
    std::string out;
    // Row by row: a 2 x 2 tangent comes out as k00 k01 k10 k11.
    for (int i = 0; i < k.noRows(); i++)
        for (int j = 0; j < k.noCols(); j++)
            appendListNumber(out, k(i, j));
    Tcl_SetResult(interp, const_cast<char *>(out.c_str()), TCL_VOLATILE);
    return TCL_OK;
}

// One table feeds registration, removal and the list of names, so a command added to it is handled
// in all three.
struct TesterCommand {
    const char *name;
    Tcl_CmdProc *proc;
};
// The commands of `model sectionTest`, which exist while its builder does.
const TesterCommand testerCommands[] = {{"sectionTest", sectionTest},
                                        {"strainSection", strainSection},
                                        {"stressSection", stressSection},
                                        {"tangSection", tangSection}};

}  // namespace

std::vector<std::string> sectionTesterCommandNames() {
    std::vector<std::string> names;
    for (const TesterCommand &c : testerCommands)
        names.push_back(c.name);
    return names;
}

TclSectionTester::TclSectionTester(Domain &theDomain, Tcl_Interp *interp, int interval)
    : TclModelBuilder(theDomain, interp, 1, 1), theInterp(interp) {
    commitInterval = interval;
    for (const TesterCommand &c : testerCommands)
        ReasonedCommand::create(interp, c.name, c.proc);
    activeSectionTester = this;
}

TclSectionTester::~TclSectionTester() {
    activeSectionTester = nullptr;
    for (const TesterCommand &c : testerCommands)
        Tcl_DeleteCommand(theInterp, c.name);
}
