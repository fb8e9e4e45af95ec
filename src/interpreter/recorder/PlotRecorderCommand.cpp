/*
 * Serves both plot and plotDifferent, which differ by one extra file name that shifts every later
 * word by one. The fixed words are read first, then the options, and the plotter is built only
 * when at least one column pair was given.
 */
#include "interpreter/recorder/PlotRecorderCommand.h"
#include "interpreter/NativeFileName.h"

#include "core/ID.h"
#include "core/StandardStream.h"
#include "interpreter/SkippedWords.h"
#include "recorder/FilePlotter.h"

#include <tcl.h>

#include <cstring>
#include <string>
#include <memory>
#include <vector>

Recorder *parsePlotRecorder(Tcl_Interp *interp, int argc, const char **argv) {
    const char *usage =
        "WARNING recorder display fileName? windowTitle? xLoc yLoc pixelsX pixelsY -columns colX1 colY1 -columns "
        "colX2 ...\n";
    const bool two = std::strcmp(argv[1], "plotDifferent") == 0;
    const int first = two ? 4 : 3;  // word of the window title
    // The smallest count covers the fixed words plus one option word: for plot, words 0 to 7 and
    // then argv[8].
    if (argc < (two ? 10 : 9)) {
        errorStream << usage;
        return nullptr;
    }
    int loc[4];
    for (int k = 0; k < 4; k++)
        if (Tcl_GetInt(interp, argv[first + 1 + k], &loc[k]) != TCL_OK) {
            errorStream << usage;
            return nullptr;
        }
    std::vector<int> cols;
    double dT = 0.0;
    // Options start after the title and its four integers, at word 8 for plot and word 9 for
    // plotDifferent.
    for (int i = first + 5; i < argc; i++) {
        const char *w = argv[i];
        if (std::strcmp(w, "-columns") == 0 || std::strcmp(w, "-cols") == 0 || std::strcmp(w, "-col") == 0) {
            int cx, cy;
            // Both column numbers must exist before they are converted, hence the bound of i + 2.
            if (i + 2 >= argc || Tcl_GetInt(interp, argv[i + 1], &cx) != TCL_OK ||
                Tcl_GetInt(interp, argv[i + 2], &cy) != TCL_OK) {
                errorStream << usage;
                return nullptr;
            }
            // Pairs are stored flat: "-columns 1 2 -columns 1 3" gives 1, 2, 1, 3, so the size is
            // always even.
            cols.push_back(cx);
            cols.push_back(cy);
            i += 2;
        } else if (std::strcmp(w, "-dT") == 0) {
            if (i + 1 >= argc || Tcl_GetDouble(interp, argv[i + 1], &dT) != TCL_OK) {
                errorStream << usage;
                return nullptr;
            }
            i += 1;
        } else {
            i = SkippedWords::warnOption(std::string("recorder ") + argv[1], argv[first], argc, argv, i);
        }
    }
    if (cols.empty()) {
        errorStream << usage;
        return nullptr;
    }
    ID colID(static_cast<int>(cols.size()));
    for (size_t k = 0; k < cols.size(); k++) colID(static_cast<int>(k)) = cols[k];
    std::unique_ptr<FilePlotter> plotter(
        two ? new FilePlotter(nativeFileName(argv[2]).c_str(), nativeFileName(argv[3]).c_str(), argv[4], loc[0], loc[1],
                              loc[2], loc[3], dT)
            : new FilePlotter(nativeFileName(argv[2]).c_str(), argv[3], loc[0], loc[1], loc[2], loc[3], dT));
    if (!plotter->isValid()) {
        errorStream << "WARNING recorder " << argv[1] << " - could not open a drawing surface for " << argv[first] << "\n";
        return nullptr;
    }
    // A nonzero result means the columns were refused; the unique_ptr then frees the plotter.
    if (plotter->setCol(colID) != 0) {
        errorStream << usage;
        return nullptr;
    }
    return plotter.release();
}
