/*
 * Implements the Tcl commands that set the view, draw the model and save images through the
 * current FeViewer. The handlers look the viewer up on every call and hold no state of their own;
 * without a viewer they return success and do nothing to the view. Shared helpers check the word
 * count, convert the numbers and pass them to a FeViewer setter given as a member pointer. One
 * table pairs names with handlers and feeds both the registration and the list of command names.
 */
#include "interpreter/visualization/ViewerCommands.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/SkippedWords.h"

#include "core/StandardStream.h"
#include "renderer/FeViewer.h"
#include "interpreter/ReasonedCommand.h"

#include <tcl.h>

#include <cfloat>
#include <cmath>
#include <cstring>

namespace {

// Reads `count` doubles from argv[1..]; on a bad word prints "WARNING invalid <name> - <usage>\n"
// with the name of that position (names[k]) and fails. The viewer keeps its settings as floats, so
// a value beyond the largest float (which would be infinite there) is a bad word too.
bool readNumbers(Tcl_Interp *interp, const char **argv, int count, const char *const *names, const char *usage,
                 double *out) {
    // The caller must have checked argc, since argv[1] to argv[count] are read unchecked here. The
    // range test is a negated `<=`, so a NaN would fail it as well as a value such as 1e39, which
    // is a valid double but above the float limit of about 3.4e38. On failure the earlier entries
    // of `out` are already written, so callers must not use them.
    for (int k = 0; k < count; k++)
        if (Tcl_GetDouble(interp, argv[1 + k], &out[k]) != TCL_OK || !(std::fabs(out[k]) <= FLT_MAX)) {
            errorStream << "WARNING invalid " << names[k] << " - " << usage << "\n";
            return false;
        }
    return true;
}

// Commands taking three numbers (vrp, vpn, vup, prp).
int threeNumbers(Tcl_Interp *interp, int argc, const char **argv, const char *argsUsage, const char *const *names,
                 const char *usage, int (FeViewer::*set)(float, float, float)) {
    // The viewer is tested before the arguments, so without one even a malformed command succeeds
    // silently.
    FeViewer *v = FeViewer::current();
    if (v == nullptr) return TCL_OK;
    // argc counts the command word too: three numbers need argc of at least 4.
    if (argc < 4) {
        errorStream << "WARNING args incorrect - " << argsUsage << " \n";
        return TCL_ERROR;
    }
    double x[3];
    if (!readNumbers(interp, argv, 3, names, usage, x)) return TCL_ERROR;
    (v->*set)(static_cast<float>(x[0]), static_cast<float>(x[1]), static_cast<float>(x[2]));
    // Words after the third number only bring a warning; the setter has already run by then.
    SkippedWords::warnRest(argv[0], "", argc, argv, 4);
    return TCL_OK;
}

// readNumbers indexes these by argument position, so a table needs at least as many entries as the
// count it is passed with, in the order the command takes them.
const char *const locNames[] = {"x_loc", "y_loc", "z_loc"};
const char *const dirnNames[] = {"x_dirn", "y_dirn", "z_dirn"};
// A bad vMax is reported as vMin.
const char *const windowNames[] = {"uMin", "uMax", "vMin", "vMin"};

int vrpCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return threeNumbers(interp, argc, argv, "vrp xloc yloc zloc", locNames, "vrp x_loc y_loc z_loc", &FeViewer::setVRP);
}

int vpnCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return threeNumbers(interp, argc, argv, "vpn xdirn ydirn zdirn", dirnNames, "vpn x_dirn y_dirn z_dirn",
                        &FeViewer::setVPN);
}

int vupCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return threeNumbers(interp, argc, argv, "vup xdirn ydirn zdirn", dirnNames, "vup x_dirn y_dirn z_dirn",
                        &FeViewer::setVUP);
}

int prpCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return threeNumbers(interp, argc, argv, "cop xloc yloc zloc", locNames, "cop x_loc y_loc z_loc", &FeViewer::setPRP);
}

// viewWindow and port: four numbers; a refusal by the renderer fails the command after its message.
int fourNumbers(Tcl_Interp *interp, int argc, const char **argv, int (FeViewer::*set)(float, float, float, float)) {
    FeViewer *v = FeViewer::current();
    if (v == nullptr) return TCL_OK;
    if (argc < 5) {
        errorStream << "WARNING args incorrect - prp uMin uMax vMin vMax \n";
        return TCL_ERROR;
    }
    double x[4];
    if (!readNumbers(interp, argv, 4, windowNames, "vup uMin uMax vMin vMax", x)) return TCL_ERROR;
    // All four numbers are converted before the setter is called, so a bad word leaves the viewer
    // untouched. A refusal returns at once, and extra words are then not reported.
    if ((v->*set)(static_cast<float>(x[0]), static_cast<float>(x[1]), static_cast<float>(x[2]),
                  static_cast<float>(x[3])) != 0)
        return TCL_ERROR;
    SkippedWords::warnRest(argv[0], "", argc, argv, 5);
    return TCL_OK;
}

int viewWindowCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return fourNumbers(interp, argc, argv, &FeViewer::setViewWindow);
}

int portCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return fourNumbers(interp, argc, argv, &FeViewer::setPortWindow);
}

int planeCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    FeViewer *v = FeViewer::current();
    if (v == nullptr) return TCL_OK;
    if (argc < 3) {
        errorStream << "WARNING args incorrect - dist near far \n";
        return TCL_ERROR;
    }
    static const char *const names[] = {"near", "far"};
    double x[2];
    if (!readNumbers(interp, argv, 2, names, "vup near far", x)) return TCL_ERROR;
    // Extra words are reported before the setter runs, so this warning appears even when the
    // viewer refuses the distances.
    SkippedWords::warnRest("plane", "", argc, argv, 3);
    return v->setPlaneDist(static_cast<float>(x[0]), static_cast<float>(x[1])) == 0 ? TCL_OK : TCL_ERROR;
}

// A mode word none of `modes` (null-ended) changes nothing; the words after it are not read.
void warnModeWords(int argc, const char **argv, const char *const *modes, const char *reason) {
    // argv[1] must exist, which both callers check first. The match is exact and case-sensitive:
    // `Wire` is known, `WIRE` is warned about. The result only decides the warning; the command
    // still succeeds.
    bool known = false;
    for (const char *const *m = modes; *m != nullptr; m++)
        known = known || std::strcmp(argv[1], *m) == 0;
    if (!known)
        SkippedWords::warn(argv[0], "", argv[1], reason);
    SkippedWords::warnRest(argv[0], "", argc, argv, 2);
}

int projectionCommand(ClientData, Tcl_Interp *, int argc, const char **argv) {
    FeViewer *v = FeViewer::current();
    if (v == nullptr) return TCL_OK;
    if (argc < 2) {
        errorStream << "WARNING args incorrect - projection modeID \n";
        return TCL_ERROR;
    }
    // The viewer gets the word before it is compared with the list below. That list serves only
    // the warning, so a mode added to the viewer must be added here too, or it will be reported as
    // unknown.
    v->setProjectionMode(argv[1]);
    static const char *const modes[] = {"parallel", "Parallel", "perspective", "Perspective", nullptr};
    warnModeWords(argc, argv, modes, "is not a projection mode (parallel, perspective)");
    return TCL_OK;
}

int fillCommand(ClientData, Tcl_Interp *, int argc, const char **argv) {
    FeViewer *v = FeViewer::current();
    if (v == nullptr) return TCL_OK;
    if (argc < 2) {
        errorStream << "WARNING args incorrect - fill modeID \n";
        return TCL_ERROR;
    }
    v->setFillMode(argv[1]);
    static const char *const modes[] = {"wire", "Wire", "fill", "Fill", nullptr};
    warnModeWords(argc, argv, modes, "is not a fill mode (wire, fill)");
    return TCL_OK;
}

int displayCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    FeViewer *v = FeViewer::current();
    if (v == nullptr) return TCL_OK;
    // The two forms differ by word count. `display 1 5` gives eleMode 1 and fact 5 and leaves
    // nodeMode at -1, while `display 1 2 5` gives eleMode 1, nodeMode 2 and fact 5.
    int eleMode = 0, nodeMode = -1;
    double fact = 1.0;
    if (argc == 3) {
        if (Tcl_GetInt(interp, argv[1], &eleMode) != TCL_OK) {
            errorStream << "WARNING invalid displayMode - display displayMode displayFact\n";
            return TCL_ERROR;
        }
        if (Tcl_GetDouble(interp, argv[2], &fact) != TCL_OK) {
            errorStream << "WARNING invalid displayFact - display displayMode displayFact\n";
            return TCL_ERROR;
        }
    } else if (argc == 4) {
        if (Tcl_GetInt(interp, argv[1], &eleMode) != TCL_OK) {
            errorStream << "WARNING invalid displayMode - display eleFlag nodeFlag displayFact\n";
            return TCL_ERROR;
        }
        if (Tcl_GetInt(interp, argv[2], &nodeMode) != TCL_OK || Tcl_GetDouble(interp, argv[3], &fact) != TCL_OK) {
            errorStream << "WARNING invalid displayMode - display eleFlag nodeFlahg displayFact\n";
            return TCL_ERROR;
        }
    } else {
        errorStream << "WARNING args incorrect - display eleMode <nodeMode> fact\n";
        return TCL_ERROR;
    }
    return v->displayModel(eleMode, nodeMode, static_cast<float>(fact)) == 0 ? TCL_OK : TCL_ERROR;
}

int clearImageCommand(ClientData, Tcl_Interp *, int argc, const char **argv) {
    // Here the warning comes before the viewer lookup, so extra words are reported even when there
    // is no viewer.
    SkippedWords::warnRest("clearImage", "", argc, argv, 1);
    FeViewer *v = FeViewer::current();
    if (v != nullptr) v->clearImage();
    return TCL_OK;
}

int saveImageCommand(ClientData, Tcl_Interp *, int argc, const char **argv) {
    FeViewer *v = FeViewer::current();
    if (v == nullptr) return TCL_OK;
    const char *usage = " - saveImage -image imageName? -file fileName?\n";
    // One or two option pairs after the command word give argc 3 or 5, so every option reached in
    // the loop has a value.
    if (argc != 3 && argc != 5) {
        errorStream << "WARNING args incorrect" << usage;
        return TCL_ERROR;
    }
    const char *imageName = nullptr, *fileName = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "-image") == 0)
            imageName = argv[i + 1];
        else if (std::strcmp(argv[i], "-file") == 0)
            fileName = argv[i + 1];
        else {
            errorStream << "WARNING invalid option: " << argv[i] << usage;
            return TCL_ERROR;
        }
    }
    // `saveImage -image a` passes the word count but names no file, and is stopped here.
    if (fileName == nullptr) {
        errorStream << "WARNING saveImage - need a fileName\n";
        return TCL_ERROR;
    }
    const std::string nativeName = nativeFileName(fileName);
    // With `-image` the static overload saves the image of that name; otherwise the current viewer
    // saves its own. Both paths need a current viewer, because of the early return above.
    int result = imageName != nullptr ? FeViewer::saveImage(imageName, nativeName.c_str()) : v->saveImage(nativeName.c_str());
    return result == 0 ? TCL_OK : TCL_ERROR;
}

}  // namespace

namespace {
// The commands the first model viewer (`recorder display`) adds.
const struct {
    // The row order is also the order of registration and of the names drawingCommandNames
    // returns. A command added as a row reaches both.
    const char *name;
    Tcl_CmdProc *proc;
} viewerCommands[] = {
    {"vrp", vrpCommand}, {"vpn", vpnCommand}, {"vup", vupCommand}, {"viewWindow", viewWindowCommand},
    {"plane", planeCommand}, {"projection", projectionCommand}, {"fill", fillCommand}, {"prp", prpCommand},
    {"port", portCommand}, {"display", displayCommand}, {"clearImage", clearImageCommand},
    {"saveImage", saveImageCommand}};
}  // namespace

void registerViewerCommands(Tcl_Interp *interp) {
    for (const auto &c : viewerCommands) ReasonedCommand::create(interp, c.name, c.proc);
}

// The viewer's commands, then `play`, which the first `video` adds (visualization/VideoCommands.cpp).
std::vector<std::string> drawingCommandNames() {
    std::vector<std::string> names;
    for (const auto &c : viewerCommands) names.push_back(c.name);
    // `play` has no row in the table because its handler is private to the video code, so its name
    // is repeated by hand and must match the one registered there.
    names.push_back("play");
    return names;
}
