// The reliability commands that work around a design point read from a file: the
// finite-difference Hessian (computeHessian) and the principal-plane visualization
// (runMultiDimVisualPrinPlane). Every refusal prints its message and returns a
// script error before anything is built, run or written.

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "reliability/responsesurface/Hessian.h"
#include "reliability/responsesurface/MultiDimVisPrincPlane.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/SensitivitySwitch.h"

namespace {

ReliabilityCommandSet &commandSet(ClientData cd) { return *static_cast<ReliabilityCommandSet *>(cd); }

// A name copied into a field of `limit` characters.
bool nameFits(const char *name, size_t limit) {
    if (std::strlen(name) > limit) {
        errorStream << "ERROR: file name longer than " << static_cast<int>(limit) << " characters: " << name << "\n";
        return false;
    }
    return true;
}

// The word after option argv[i], or null after the message when there is none.
const char *valueOf(int argc, const char **argv, int i) {
    if (i + 1 >= argc) {
        errorStream << "ERROR: missing value after option " << argv[i] << "\n";
        return nullptr;
    }
    return argv[i + 1];
}

// The n numbers of a design-point file. A file that cannot be opened, or that holds fewer
// than n numbers, is refused.
bool readDesignPoint(const char *name, int n, Vector &point) {
    std::ifstream in(name);
    if (!in) {
        errorStream << "ERROR: designpoint can not read from file " << name << "\n";
        return false;
    }
    point = Vector(n);
    int count = 0;
    double v;
    while (count < n && in >> v)
        point(count++) = v;
    if (count < n) {
        errorStream << "ERROR: designpoint can not read from file " << name << ": it holds " << count << " of the "
                    << n << " numbers of the random variables\n";
        return false;
    }
    return true;
}

// The numbers of a -gridInfo list; false after the message when the list cannot be split or
// an element is not a number.
bool readGridInfo(Tcl_Interp *interp, const char *list, Vector &grid) {
    int count = 0;
    const char **items = nullptr;
    if (Tcl_SplitList(interp, list, &count, &items) != TCL_OK) {
        Tcl_ResetResult(interp);
        errorStream << "WARNING problem splitting path list in gridInfo\n";
        return false;
    }
    grid = Vector(count);
    for (int i = 0; i < count; i++) {
        double v = 0.0;
        if (Tcl_GetDouble(interp, items[i], &v) != TCL_OK) {
            Tcl_ResetResult(interp);
            errorStream << "WARNING problem reading path data value " << items[i] << "\n";
            Tcl_Free(reinterpret_cast<char *>(items));
            return false;
        }
        grid(i) = v;
    }
    Tcl_Free(reinterpret_cast<char *>(items));
    return true;
}

// An n x n Hessian saved by an earlier run, read row by row or column by column. A file that
// cannot be opened leaves `found` false (the run computes and saves the Hessian); a file with
// fewer than n * n numbers is refused.
bool readSavedHessian(const char *name, int n, bool byRows, Matrix &H, bool &found) {
    found = false;
    std::ifstream in(name);
    if (!in) {
        errorStream << "warning: no data in hessianfrom file: " << name << "\n";
        return true;
    }
    H = Matrix(n, n);
    int count = 0;
    double v;
    while (count < n * n && in >> v) {
        if (byRows)
            H(count / n, count % n) = v;
        else
            H(count % n, count / n) = v;
        count++;
    }
    if (count < n * n) {
        errorStream << "-saveHessian, size of Hessian in file: " << name << "is wrong\n";
        return false;
    }
    found = true;
    return true;
}

bool readIntValue(Tcl_Interp *interp, const char *word, int &out) {
    if (Tcl_GetInt(interp, word, &out) != TCL_OK) {
        Tcl_ResetResult(interp);
        return false;
    }
    return true;
}

// The shell's sensitivity algorithm, detached from the analyses while an analysis asks.
struct ShellSensitivitySwitch : SensitivitySwitch {
    void suspend() override { suspendSensitivityAlgorithm(); }
    void resume() override { resumeSensitivityAlgorithm(); }
};

}  // namespace

// computeHessian [-FDM | -FFD] [-file name] [-designPoint name] [-perturbation p]
int computeHessianCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    bool compute = false;
    std::string outputFile = "HessianByFDM.out", designPointFile = "theDesignPoint.out";
    double perturbation = 1e-5;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        if (std::strcmp(w, "-FDM") == 0 || std::strcmp(w, "-FFD") == 0) {
            compute = true;
        } else if (std::strcmp(w, "-file") == 0 || std::strcmp(w, "-File") == 0 ||
                   std::strcmp(w, "-designPoint") == 0 || std::strcmp(w, "-designpoint") == 0) {
            const char *v = valueOf(argc, argv, i);
            if (v == nullptr || !nameFits(v, 19))
                return TCL_ERROR;
            (w[1] == 'f' || w[1] == 'F' ? outputFile : designPointFile) = v;
            i++;
        } else if (std::strcmp(w, "-perturbation") == 0 || std::strcmp(w, "-perturbationTolerance") == 0) {
            const char *v = valueOf(argc, argv, i);
            if (v == nullptr)
                return TCL_ERROR;
            if (Tcl_GetDouble(interp, v, &perturbation) != TCL_OK || !(perturbation > 0.0) ||
                !std::isfinite(perturbation)) {
                Tcl_ResetResult(interp);
                errorStream << "ERROR: invalid input: perturbationTolerance \n";
                return TCL_ERROR;
            }
            i++;
        } else {
            errorStream << "unknown command: " << w << "\n";
        }
    }
    if (!set.theGFunEvaluator) {
        errorStream << "Need theGFunEvaluator before a Hessian can be computed\n";
        return TCL_ERROR;
    }
    if (!set.theGradientEvaluator) {
        errorStream << "Need theGradientEvaluator before a Hessian can be computed\n";
        return TCL_ERROR;
    }
    if (!set.theProbabilityTransformation) {
        errorStream << "Need theProbabilityTransformation before a Hessian can be computed\n";
        return TCL_ERROR;
    }
    ReliabilityDomain *rd = set.getReliabilityDomain();
    int n = rd->getNumberOfRandomVariables();
    if (n < 1) {
        errorStream << "ERROR: computeHessian - the reliability model has no random variables\n";
        return TCL_ERROR;
    }
    Vector designPoint;
    if (!readDesignPoint(designPointFile.c_str(), n, designPoint))
        return TCL_ERROR;
    std::ofstream out(outputFile, std::ios::trunc);
    if (!out) {
        errorStream << "File " << outputFile.c_str() << " could not be opened. \n";
        return TCL_ERROR;
    }
    if (!compute)
        return TCL_OK;
    Hessian hessian(n, rd, set.theProbabilityTransformation.get(), set.theGFunEvaluator.get(),
                    set.theGradientEvaluator.get(), perturbation);
    int result = -1;
    try {
        result = hessian.formReducedHessian(designPoint);
    } catch (const ResponseSurfaceError &) {
        result = -1;
    }
    if (result < 0) {
        Tcl_SetResult(interp, const_cast<char *>("computeHessian - the Hessian could not be computed"), TCL_STATIC);
        return TCL_ERROR;
    }
    const Matrix &H = hessian.getHessianApproximation();
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++)
            out << H(i, j) << "   ";
        out << "\n";
    }
    return TCL_OK;
}

// runMultiDimVisualPrinPlane -designPt file -output name [-ndir m] [-funSurf function]
//   [-gridInfo {plane lower upper points ...}] [-saveHessian file] [-timeVariant] [-littleDt dt]
int runMultiDimVisualPrinPlaneCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    int funSurf = 1, numPPlane = 1, timeVariant = 0;
    double littleDt = 0.001;
    std::string designPointFile, outputFile, hessianFile;
    bool hasGrid = false;
    Vector grid;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        if (std::strcmp(w, "-timeVariant") == 0) {
            timeVariant = 1;
            continue;
        }
        bool known = std::strcmp(w, "-funSurf") == 0 || std::strcmp(w, "-FunSurf") == 0 ||
                     std::strcmp(w, "-designPt") == 0 || std::strcmp(w, "-designPoint") == 0 ||
                     std::strcmp(w, "-ndir") == 0 || std::strcmp(w, "-output") == 0 ||
                     std::strcmp(w, "-gridInfo") == 0 || std::strcmp(w, "-saveHessian") == 0 ||
                     std::strcmp(w, "-littleDt") == 0;
        if (!known) {
            errorStream << "unknown command: " << w << "\n";
            continue;
        }
        const char *v = valueOf(argc, argv, i);
        if (v == nullptr)
            return TCL_ERROR;
        i++;
        if (std::strcmp(w, "-funSurf") == 0 || std::strcmp(w, "-FunSurf") == 0) {
            if (std::strcmp(v, "function") == 0)
                funSurf = 1;
            else if (std::strcmp(v, "surface") == 0)
                funSurf = 0;
        } else if (std::strcmp(w, "-designPt") == 0 || std::strcmp(w, "-designPoint") == 0) {
            if (!nameFits(v, 19))
                return TCL_ERROR;
            designPointFile = v;
        } else if (std::strcmp(w, "-ndir") == 0) {
            if (!readIntValue(interp, v, numPPlane) || numPPlane < 1) {
                errorStream << "ERROR: invalid input: numPPlane \n";
                return TCL_ERROR;
            }
        } else if (std::strcmp(w, "-output") == 0) {
            if (!nameFits(v, 23))
                return TCL_ERROR;
            outputFile = v;
        } else if (std::strcmp(w, "-gridInfo") == 0) {
            if (!readGridInfo(interp, v, grid))
                return TCL_ERROR;
            hasGrid = true;
        } else if (std::strcmp(w, "-saveHessian") == 0) {
            if (!nameFits(v, 29))
                return TCL_ERROR;
            hessianFile = v;
        } else {
            if (Tcl_GetDouble(interp, v, &littleDt) != TCL_OK) {
                Tcl_ResetResult(interp);
                errorStream << "ERROR: invalid input: littleDt \n";
                return TCL_ERROR;
            }
        }
    }
    const char *need = nullptr;
    if (!set.theGFunEvaluator)
        need = "theGFunEvaluator";
    else if (!set.theGradientEvaluator)
        need = "theGradientEvaluator";
    else if (!set.theProbabilityTransformation)
        need = "theProbabilityTransformation";
    if (need != nullptr) {
        errorStream << "Need " << need << " before a MultiDimVisPrincPlane can be created\n";
        return TCL_ERROR;
    }
    if (funSurf == 0) {
        errorStream << "not implemented yet.\n";
        return TCL_ERROR;
    }
    if (designPointFile.empty()) {
        errorStream << "no designpt.\n";
        return TCL_ERROR;
    }
    if (outputFile.empty()) {
        errorStream << "ERROR: runMultiDimVisualPrinPlane needs -output with the name of the plane files\n";
        return TCL_ERROR;
    }
    ReliabilityDomain *rd = set.getReliabilityDomain();
    int n = rd->getNumberOfRandomVariables();
    if (n < 2) {
        errorStream << "ERROR: runMultiDimVisualPrinPlane - a principal plane needs at least 2 random variables\n";
        return TCL_ERROR;
    }
    Vector designPoint;
    if (!readDesignPoint(designPointFile.c_str(), n, designPoint))
        return TCL_ERROR;
    Matrix saved;
    bool haveSaved = false;
    if (!hessianFile.empty() && !readSavedHessian(hessianFile.c_str(), n, true, saved, haveSaved))
        return TCL_ERROR;

    ShellSensitivitySwitch sensitivities;
    MultiDimVisPrincPlane analysis(rd, set.theGFunEvaluator.get(), set.theProbabilityTransformation.get(),
                                   outputFile.c_str(), set.theGradientEvaluator.get(), &designPoint, numPPlane,
                                   funSurf, hasGrid ? &grid : nullptr, haveSaved ? &saved : nullptr,
                                   hessianFile.empty() ? nullptr : hessianFile.c_str(), timeVariant, littleDt);
    analysis.setSensitivitySwitch(&sensitivities);
    int result = -1;
    try {
        result = analysis.analyze();
    } catch (const ResponseSurfaceError &) {
        result = -1;
    }
    if (result < 0) {
        Tcl_SetResult(interp, const_cast<char *>("runMultiDimVisualPrinPlane - the visualization failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    return TCL_OK;
}
