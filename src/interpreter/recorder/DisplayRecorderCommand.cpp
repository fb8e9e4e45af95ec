/*
 * Turns the words of a display recorder into a viewer window on the domain. Position and size are
 * checked first, then the viewer is built and tested for a drawing surface, and only a valid one
 * gets the viewer commands registered and is returned.
 */
#include "interpreter/recorder/DisplayRecorderCommand.h"

#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/visualization/ViewerCommands.h"
#include "renderer/FeViewer.h"

#include <tcl.h>

#include <cstring>

Recorder *parseDisplayRecorder(Tcl_Interp *interp, int argc, const char **argv, Domain &theDomain) {
    int xLoc, yLoc, width, height;
    // The count is tested first, so argv[3] to argv[6] are read only when they exist.
    if (argc < 7 || Tcl_GetInt(interp, argv[3], &xLoc) != TCL_OK || Tcl_GetInt(interp, argv[4], &yLoc) != TCL_OK ||
        Tcl_GetInt(interp, argv[5], &width) != TCL_OK || Tcl_GetInt(interp, argv[6], &height) != TCL_OK) {
        errorStream << "WARNING recorder display title xLoc yLoc pixelsX pixelsY <-file fileName?>\n";
        return nullptr;
    }
    if (argc > 9) {
        errorStream << "WARNING ran out of memory - recorder " << argv[1] << "\n";
        return nullptr;
    }
    // Saved before the new viewer is built, so that a failed one can be deleted and the earlier
    // viewer made current again.
    FeViewer *previous = FeViewer::current();
    FeViewer *viewer;
    // Nine words mean a file name in argv[8], and the wipe flag is then 1.
    if (argc == 9)
        viewer = new FeViewer(argv[2], xLoc, yLoc, width, height, theDomain, 1, argv[8]);
    else
        viewer = new FeViewer(argv[2], xLoc, yLoc, width, height, theDomain,
                              argc == 8 && std::strcmp(argv[7], "-wipe") == 0 ? 1 : 0);
    if (!viewer->isValid()) {
        errorStream << "WARNING recorder display - could not open a drawing surface for " << argv[2] << "\n";
        delete viewer;
        FeViewer::makeCurrent(previous);
        return nullptr;
    }
    registerViewerCommands(interp);
    // eight words: the last sets the wipe flag when it is "-wipe"; nine: word 8 stands for "-file"
    if (argc == 8 && std::strcmp(argv[7], "-wipe") != 0)
        SkippedWords::warn("recorder display", argv[2], argv[7]);
    else if (argc == 9 && std::strcmp(argv[7], "-file") != 0)
        SkippedWords::warn("recorder display", argv[2], argv[7], "stands where -file belongs and is not read");
    return viewer;
}
