// The reliability commands that tabulate the limit-state function (runGFunVizAnalysis) and
// that work around a design point read from a file: the finite-difference Hessian
// (computeHessian) and the principal-plane visualization (runMultiDimVisualPrinPlane). Every refusal prints its message and returns a
// script error before anything is built, run or written.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/StandardStream.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/reliability/OptionWords.h"
#include "interpreter/reliability/ReliabilityCommandSet.h"
#include "interpreter/reliability/ReliabilityCommands.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "interpreter/sensitivity/SensitivityShell.h"
#include "reliability/responsesurface/GFunVisualizationAnalysis.h"
#include "reliability/responsesurface/Hessian.h"
#include "reliability/responsesurface/MultiDimVisPrincPlane.h"
#include "reliability/responsesurface/ResponseSurfaceError.h"
#include "reliability/responsesurface/SensitivitySwitch.h"

namespace {

// The cast is unchecked, so each command that calls this must be registered with a
// ReliabilityCommandSet pointer as its client data.
ReliabilityCommandSet &commandSet(ClientData cd) { return *static_cast<ReliabilityCommandSet *>(cd); }

// A name copied into a field of `limit` characters.
bool nameFits(const char *name, size_t limit) {
    // The limit counts characters without the terminating null, and a name of exactly that length
    // passes: with a limit of 19, 19 characters are accepted and 20 are refused.
    if (std::strlen(name) > limit) {
        errorStream << "ERROR: file name longer than " << static_cast<int>(limit) << " characters: " << name << "\n";
        return false;
    }
    return true;
}

// The word after option argv[i], or null after the message when there is none.
const char *valueOf(int argc, const char **argv, int i) {
    // The next word is taken whatever it looks like, so in "-file -FDM" the word "-FDM" becomes
    // the file name and is not seen as an option. The caller has to step its index past the value
    // itself.
    if (i + 1 >= argc) {
        errorStream << "ERROR: missing value after option " << argv[i] << "\n";
        return nullptr;
    }
    return argv[i + 1];
}

// The n numbers of the design-point file the script names. A file that cannot be opened, or that
// holds fewer than n numbers, is refused.
bool readDesignPoint(const char *name, int n, Vector &point) {
    std::ifstream in(nativeFileName(name));
    if (!in) {
        errorStream << "ERROR: designpoint can not read from file " << name << "\n";
        return false;
    }
    // From here on the caller's vector is replaced, so its contents mean something only when the
    // function returns true.
    point = Vector(n);
    int count = 0;
    double v;
    // The count is tested before the read, so numbers beyond the first n are left unread and do no
    // harm. Reading also stops at the first word that is not a number: with n = 3, a file holding
    // "1.0 2.0 x" ends with count = 2 and is refused below.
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
        // Tcl leaves its own error text in the interpreter. It is cleared because the message goes
        // to errorStream instead. Nothing has to be freed on this path, since a failed split hands
        // back no array.
        Tcl_ResetResult(interp);
        errorStream << "WARNING problem splitting path list in gridInfo\n";
        return false;
    }
    // An empty list splits into zero elements and returns true with a grid of length 0, which the
    // caller still counts as a given grid.
    grid = Vector(count);
    for (int i = 0; i < count; i++) {
        double v = 0.0;
        if (Tcl_GetDouble(interp, items[i], &v) != TCL_OK) {
            Tcl_ResetResult(interp);
            // The message uses items[i], so it has to be printed before the array is freed.
            errorStream << "WARNING problem reading path data value " << items[i] << "\n";
            Tcl_Free(reinterpret_cast<char *>(items));
            return false;
        }
        grid(i) = v;
    }
    // Tcl_SplitList puts the pointer array and the strings in one block, so a single Tcl_Free
    // releases both. The numbers were already copied into grid.
    Tcl_Free(reinterpret_cast<char *>(items));
    return true;
}

// An n x n Hessian saved by an earlier run, read row by row or column by column. A file that
// cannot be opened leaves `found` false (the run computes and saves the Hessian); a file with
// fewer than n * n numbers is refused.
bool readSavedHessian(const char *name, int n, bool byRows, Matrix &H, bool &found) {
    // The return value and `found` answer different questions: false means the command must stop,
    // while true with `found` false means it goes on without a saved matrix. H is left untouched
    // in that second case.
    found = false;
    std::ifstream in(nativeFileName(name));
    if (!in) {
        errorStream << "warning: no data in hessianfrom file: " << name << "\n";
        return true;
    }
    H = Matrix(n, n);
    int count = 0;
    double v;
    while (count < n * n && in >> v) {
        // The running count is turned into a row and a column by division and remainder. With n =
        // 3, the number at count = 5 goes to H(1, 2) when read by rows and to H(2, 1) when read by
        // columns.
        if (byRows)
            H(count / n, count % n) = v;
        else
            H(count % n, count / n) = v;
        count++;
    }
    // Too few numbers, or a word that is not a number before the last entry, ends up here. `found`
    // is still false then, although H is partly filled.
    if (count < n * n) {
        errorStream << "-saveHessian, size of Hessian in file: " << name << "is wrong\n";
        return false;
    }
    found = true;
    return true;
}

// The numbers of a direction or point file, up to its end or its first word that is not a
// number; false after the message when it cannot be opened or holds none.
bool readNumberFile(const char *name, bool direction, std::vector<double> &numbers) {
    std::ifstream in(nativeFileName(name));
    if (!in) {
        errorStream << "File " << name << " could not be opened. \n";
        return false;
    }
    // Any numbers the caller had in the vector are dropped, so the size afterwards is the count
    // read from this file alone. The callers compare that size with the number of random
    // variables.
    numbers.clear();
    double v;
    while (in >> v)
        numbers.push_back(v);
    // The `direction` flag changes only the wording of this message; both kinds of file are read
    // in the same way.
    if (numbers.empty()) {
        errorStream << (direction ? "ERROR: No entries in the direction file read by visualization analysis!"
                                  : "ERROR: No entries in the file read by visualization analysis!")
                    << "\n";
        return false;
    }
    return true;
}


// The shell's sensitivity algorithm, detached from the analyses while an analysis asks.
struct ShellSensitivitySwitch : SensitivitySwitch {
    // The object has no state of its own; both calls go straight to the shell's functions. It only
    // has to outlive the analysis that is given its address.
    void suspend() override { suspendSensitivityAlgorithm(); }
    void resume() override { resumeSensitivityAlgorithm(); }
};

}  // namespace

// computeHessian [-FDM | -FFD] [-file name] [-designPoint name] [-perturbation p]
int computeHessianCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    // Stays false unless -FDM or -FFD is given; without one of them the names and the design point
    // are still checked, but no Hessian is formed.
    bool compute = false;
    std::string outputFile = "HessianByFDM.out", designPointFile = "theDesignPoint.out";
    double perturbation = 1e-5;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        if (std::strcmp(w, "-FDM") == 0 || std::strcmp(w, "-FFD") == 0) {
            compute = true;
        } else if (std::strcmp(w, "-file") == 0 || std::strcmp(w, "-File") == 0 ||
                   std::strcmp(w, "-designPoint") == 0 || std::strcmp(w, "-designpoint") == 0) {
            // The second character of the option chooses the target below: 'f' or 'F' sets the
            // output file, and the 'd' of both design-point spellings sets the design-point file.
            // A new option added to this branch must keep that distinction.
            const char *v = valueOf(argc, argv, i);
            if (v == nullptr || !nameFits(v, 19))
                return TCL_ERROR;
            (w[1] == 'f' || w[1] == 'F' ? outputFile : designPointFile) = v;
            i++;
        } else if (std::strcmp(w, "-perturbation") == 0 || std::strcmp(w, "-perturbationTolerance") == 0) {
            const char *v = valueOf(argc, argv, i);
            if (v == nullptr)
                return TCL_ERROR;
            // Writing the test as !(perturbation > 0.0) refuses zero and negative steps and would
            // refuse a NaN too, for which every comparison is false. The isfinite test adds
            // infinity, which is greater than zero.
            if (Tcl_GetDouble(interp, v, &perturbation) != TCL_OK || !(perturbation > 0.0) ||
                !std::isfinite(perturbation)) {
                Tcl_ResetResult(interp);
                errorStream << "ERROR: invalid input: perturbationTolerance \n";
                return TCL_ERROR;
            }
            i++;
        } else {
            // An unknown word is reported but does not end the command. If it was meant to have a
            // value, that value is examined next as an option of its own.
            errorStream << "unknown command: " << w << "\n";
        }
    }
    // The three pieces are tested before any file is opened, so a call refused here leaves an
    // existing output file as it was.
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
    // n fixes both how many numbers the design-point file must hold and the size of the matrix
    // written at the end.
    int n = rd->getNumberOfRandomVariables();
    if (n < 1) {
        errorStream << "ERROR: computeHessian - the reliability model has no random variables\n";
        return TCL_ERROR;
    }
    Vector designPoint;
    if (!readDesignPoint(designPointFile.c_str(), n, designPoint))
        return TCL_ERROR;
    const std::string nativeOutput = nativeFileName(outputFile);
    // The output is opened before the computation, so a name that cannot be written is refused
    // without spending any evaluations. Opening also empties an existing file of that name, which
    // is why the design point is read first.
    std::ofstream out(nativeOutput, std::ios::trunc);
    if (!out) {
        errorStream << "File " << outputFile.c_str() << " could not be opened. \n";
        return TCL_ERROR;
    }
    // At this point the output file exists and is empty, and a call without -FDM or -FFD ends
    // successfully with it in that state.
    if (!compute)
        return TCL_OK;
    // `pieces` is declared ahead of `hessian`, so it is destroyed after it, and the raw pointers
    // passed to the constructor stay valid for as long as the Hessian object exists.
    const ReliabilityCommandSet::RunPieces pieces(set);
    Hessian hessian(n, rd, pieces.transformation.get(), pieces.gfun.get(), pieces.gradient.get(), perturbation);
    // Starting at -1 and setting -1 again in the handler sends a thrown ResponseSurfaceError and a
    // negative return value down the same failure path.
    int result = -1;
    try {
        result = hessian.formReducedHessian(designPoint);
    } catch (const ResponseSurfaceError &) {
        result = -1;
    }
    if (result < 0) {
        // The stream is closed before the removal because Windows does not delete a file that is
        // still open. A failed run therefore leaves no empty file that could be mistaken for a
        // result.
        out.close();
        std::remove(nativeOutput.c_str());
        Tcl_SetResult(interp, const_cast<char *>("computeHessian - the Hessian could not be computed"), TCL_STATIC);
        return TCL_ERROR;
    }
    const Matrix &H = hessian.getHessianApproximation();
    // One matrix row per line, with blanks between the numbers. That is a layout readSavedHessian
    // can read when byRows is true.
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
    // funSurf is 1 for the function and 0 for the surface here, unlike runGFunVizAnalysis, where
    // the surface is 2 and 0 means not given.
    int funSurf = 1, numPPlane = 1, timeVariant = 0;
    double littleDt = 0.001;
    std::string designPointFile, outputFile, hessianFile;
    bool hasGrid = false;
    Vector grid;
    for (int i = 1; i < argc; i++) {
        const char *w = argv[i];
        // The one option without a value, so it is handled before the common code below fetches
        // one.
        if (std::strcmp(w, "-timeVariant") == 0) {
            timeVariant = 1;
            continue;
        }
        // The option is recognized before its value is fetched. An unknown word thus uses up only
        // itself: it is reported, and the word after it is examined as an option.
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
        // The index moves past the value once for all the branches below. They work with w and v,
        // which still point at the option and its value.
        i++;
        // A value other than "function" or "surface" leaves funSurf as it was, without a message.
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
            // At least one plane is required, so 0 and negative counts are refused along with
            // words that are not integers.
            if (!OptionWords::readInt(interp, v, numPPlane) || numPPlane < 1) {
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
            // Kept as a separate flag so that the analysis receives a null pointer, and not an
            // empty vector, when no -gridInfo was given.
            hasGrid = true;
        } else if (std::strcmp(w, "-saveHessian") == 0) {
            if (!nameFits(v, 29))
                return TCL_ERROR;
            hessianFile = v;
        } else {
            // Only -littleDt can reach this branch, because `known` has let through no other
            // option that is not tested above. An option added to `known` without a branch of its
            // own would be read as the time step.
            if (Tcl_GetDouble(interp, v, &littleDt) != TCL_OK) {
                Tcl_ResetResult(interp);
                errorStream << "ERROR: invalid input: littleDt \n";
                return TCL_ERROR;
            }
        }
    }
    // The chain stops at the first missing piece, so a script that lacks several is told about
    // them one call at a time, in this order.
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
    // Since the surface is refused, the analysis below is constructed only with funSurf equal to
    // 1.
    if (funSurf == 0) {
        errorStream << "not implemented yet.\n";
        return TCL_ERROR;
    }
    // Unlike computeHessian, this command has no default file names, so both -designPt and -output
    // must be given.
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
    // Three cases reach the analysis. Without -saveHessian, both the matrix and the file name are
    // null. With a file that cannot be opened, the matrix is null but the name is passed. With a
    // complete file, both are passed. A file that is too short ends the command here.
    bool haveSaved = false;
    if (!hessianFile.empty() && !readSavedHessian(hessianFile.c_str(), n, true, saved, haveSaved))
        return TCL_ERROR;

    // Declared before the analysis, which receives its address, so that it is still alive when the
    // analysis is destroyed.
    ShellSensitivitySwitch sensitivities;
    // The converted names are held in named strings because the analysis gets their c_str()
    // pointers; a temporary would be gone before analyze() runs. The Hessian name is converted
    // even when empty, but a null pointer is passed in that case.
    const std::string nativeOutput = nativeFileName(outputFile), nativeHessian = nativeFileName(hessianFile);
    const ReliabilityCommandSet::RunPieces pieces(set);
    MultiDimVisPrincPlane analysis(rd, pieces.gfun.get(), pieces.transformation.get(),
                                   nativeOutput.c_str(), pieces.gradient.get(), &designPoint, numPPlane,
                                   funSurf, hasGrid ? &grid : nullptr, haveSaved ? &saved : nullptr,
                                   hessianFile.empty() ? nullptr : nativeHessian.c_str(), timeVariant, littleDt);
    // The switch has to be set before analyze(), the call during which the analysis can ask to
    // suspend and resume the shell's algorithm.
    analysis.setSensitivitySwitch(&sensitivities);
    int result = -1;
    try {
        result = analysis.analyze();
    } catch (const ResponseSurfaceError &) {
        result = -1;
    }
    // Exceptions and negative results share this exit. The text goes into the interpreter's
    // result, whereas the refusals above write to errorStream.
    if (result < 0) {
        Tcl_SetResult(interp, const_cast<char *>("runMultiDimVisualPrinPlane - the visualization failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    return TCL_OK;
}

namespace {

// The label is inserted into the message as it stands, including the trailing blank that some
// callers put in it. When the function returns false, `out` must not be used.
bool vizInt(Tcl_Interp *interp, const char *word, const char *label, int &out) {
    if (!OptionWords::readInt(interp, word, out)) {
        errorStream << "ERROR: invalid input: " << label << " in theGFunVisualizationAnalysis \n";
        return false;
    }
    return true;
}

bool vizDouble(Tcl_Interp *interp, const char *word, const char *label, double &out) {
    if (Tcl_GetDouble(interp, word, &out) != TCL_OK) {
        // Tcl's own error text is removed, since the labelled message on errorStream takes its
        // place.
        Tcl_ResetResult(interp);
        errorStream << "ERROR: invalid input: " << label << " in theGFunVisualizationAnalysis \n";
        return false;
    }
    return true;
}

bool enoughWords(int argc, const char **argv, int i, int count) {
    // i + count is the index of the last word the option needs. With the option at i = 2 and four
    // values, argc must be at least 7: for argc = 6 the test 6 >= 6 refuses the call.
    if (i + count >= argc) {
        errorStream << "ERROR: missing value after option " << argv[i] << "\n";
        return false;
    }
    return true;
}

}  // namespace

// runGFunVizAnalysis fileName -space X|Y -funSurf function|surface
//   (-coords1 rv from to n | -coords2 rv1 from1 to1 n1 rv2 from2 to2 n2 | -file name n)
//   [-dir rv k | -dir file name] [-convResults name]
int runGFunVizAnalysisCommand(ClientData cd, Tcl_Interp *interp, int argc, const char **argv) {
    ReliabilityCommandSet &set = commandSet(cd);
    // The analysis of an earlier call is dropped first, so after a refusal the command set holds
    // none and not an outdated one.
    set.theGFunVisualizationAnalysis.reset();
    // The script command inputCheck runs before any test. Its return code is not consulted, and
    // the result it leaves is cleared so that it does not show up as the result of this command.
    Tcl_Eval(interp, "inputCheck");
    Tcl_ResetResult(interp);
    if (!set.theGFunEvaluator) {
        errorStream << "Need theGFunEvaluator before a GFunVisualizationAnalysis can be created\n";
        return TCL_ERROR;
    }
    // Called before RunPieces is built from the set. No test for a missing transformation follows,
    // in contrast to the two commands above.
    set.defaultTransformation();
    if (argc < 2) {
        errorStream << "ERROR: Some input is missing to the visualization analysis.\n";
        return TCL_ERROR;
    }
    // The first word is the output file name and takes no option, which is why the loop below
    // starts at 2.
    if (!nameFits(argv[1], 255))
        return TCL_ERROR;
    ReliabilityDomain *rd = set.getReliabilityDomain();
    int nrv = rd->getNumberOfRandomVariables();
    // Zero means "not given" for the codes. space is 1 for X and 2 for Y; funSurf is 1 for the
    // function and 2 for the surface; axes is 1 or 2 for one or two random variables and 3 for
    // points from a file; dir is 1 for a random variable and 2 for a vector from a file. The
    // constructor receives these same codes.
    int space = 0, funSurf = 0, axes = 0, dir = 0, rvDir = 0, numPts = 0, convFlag = 0;
    std::string convFile;
    Vector coords, direction;
    Matrix points;
    for (int i = 2; i < argc; i++) {
        const char *w = argv[i];
        if (std::strcmp(w, "-convResults") == 0) {
            if (i + 1 >= argc) {
                errorStream << "ERROR: No file name found for visualization of convergence results. \n";
                return TCL_ERROR;
            }
            if (!nameFits(argv[i + 1], 255))
                return TCL_ERROR;
            convFile = argv[++i];
            convFlag = 1;
        } else if (std::strcmp(w, "-space") == 0 || std::strcmp(w, "-funSurf") == 0) {
            if (!enoughWords(argc, argv, i, 1))
                return TCL_ERROR;
            const char *v = argv[++i];
            int value = 0;
            // The second character tells -space from -funSurf, both here and in the assignment
            // after the check. An unrecognized value stays 0 and is refused, so a stored code is
            // always 1 or 2.
            if (w[1] == 's')
                value = (std::strcmp(v, "X") == 0 || std::strcmp(v, "x") == 0)   ? 1
                        : (std::strcmp(v, "Y") == 0 || std::strcmp(v, "y") == 0) ? 2
                                                                                 : 0;
            else
                value = std::strcmp(v, "function") == 0 ? 1 : std::strcmp(v, "surface") == 0 ? 2 : 0;
            if (value == 0) {
                errorStream << "ERROR: Invalid input to visualization analysis. \n";
                return TCL_ERROR;
            }
            (w[1] == 's' ? space : funSurf) = value;
        } else if (std::strcmp(w, "-dir") == 0) {
            if (!enoughWords(argc, argv, i, 2))
                return TCL_ERROR;
            if (std::strcmp(argv[i + 1], "rv") == 0) {
                // Only the integer form is checked here. The range 1..nrv is tested after the
                // loop, and only when the surface is asked for, since the function needs no
                // direction.
                if (!vizInt(interp, argv[i + 2], "rvDir ", rvDir))
                    return TCL_ERROR;
                dir = 1;
            } else if (std::strcmp(argv[i + 1], "file") == 0) {
                std::vector<double> numbers;
                if (!nameFits(argv[i + 2], 255) || !readNumberFile(argv[i + 2], true, numbers))
                    return TCL_ERROR;
                // A direction needs exactly one component per random variable, so longer files are
                // refused as well as shorter ones.
                if (static_cast<int>(numbers.size()) != nrv) {
                    errorStream << "ERROR: Wrong number of entries in the the file " << argv[i + 2] << "\n";
                    return TCL_ERROR;
                }
                direction = Vector(nrv);
                for (int k = 0; k < nrv; k++)
                    direction(k) = numbers[k];
                dir = 2;
            } else {
                errorStream << "ERROR: Invalid input to visualization analysis. \n";
                return TCL_ERROR;
            }
            i += 2;
        } else if (std::strcmp(w, "-coords1") == 0 || std::strcmp(w, "-coords2") == 0) {
            // Character 7 is the digit that ends the option: '1' means one group of four values,
            // otherwise there are two groups.
            int count = w[7] == '1' ? 4 : 8;
            if (!enoughWords(argc, argv, i, count))
                return TCL_ERROR;
            coords = Vector(count);
            const char *labels[8] = {"rv1 ", "from1", "to1", "numPts1", "rv2 ", "from2", "to2", "numPts2"};
            for (int k = 0; k < count; k++) {
                // Each group of four holds a random variable number, a start, an end and a number
                // of points, so positions 0 and 3 are integers. For -coords2, k = 5 gives 5 % 4 =
                // 1, the real number from2, and k = 7 gives 3, the integer numPts2.
                bool isInt = k % 4 == 0 || k % 4 == 3;
                int iv = 0;
                double dv = 0.0;
                if (isInt ? !vizInt(interp, argv[i + 1 + k], labels[k], iv)
                          : !vizDouble(interp, argv[i + 1 + k], labels[k], dv))
                    return TCL_ERROR;
                // rv numbers within 1..nrv and at least two points
                if (isInt && ((k % 4 == 0 && (iv < 1 || iv > nrv)) || (k % 4 == 3 && iv < 2))) {
                    errorStream << "ERROR: invalid input: " << labels[k] << " in theGFunVisualizationAnalysis \n";
                    return TCL_ERROR;
                }
                // Integers and reals share one vector in the order of the command line, so the
                // analysis gets the variable numbers and point counts as doubles.
                coords(k) = isInt ? iv : dv;
            }
            // If a script gives more than one of -coords1, -coords2 and -file, the last one
            // decides, because each of them overwrites axes.
            axes = count == 4 ? 1 : 2;
            i += count;
        } else if (std::strcmp(w, "-file") == 0) {
            if (!enoughWords(argc, argv, i, 2))
                return TCL_ERROR;
            std::vector<double> numbers;
            if (!nameFits(argv[i + 1], 255) || !readNumberFile(argv[i + 1], false, numbers))
                return TCL_ERROR;
            // nrv is tested first because a remainder by zero is undefined. The second test
            // requires whole points, that is, nrv numbers for each.
            if (nrv < 1 || numbers.size() % nrv != 0) {
                errorStream << "ERROR: Wrong number of entries in the the file " << argv[i + 1] << "\n";
                return TCL_ERROR;
            }
            if (!vizInt(interp, argv[i + 2], "numPts ", numPts))
                return TCL_ERROR;
            if (numPts < 2) {
                errorStream << "ERROR: invalid input: numPts  in theGFunVisualizationAnalysis \n";
                return TCL_ERROR;
            }
            // The file lists one point after another, and each becomes a column. With nrv = 3 and
            // 12 numbers there are 4 points, and numbers[7] is c = 2, k = 1, so it goes to
            // points(1, 2).
            int count = static_cast<int>(numbers.size()) / nrv;
            points = Matrix(nrv, count);
            for (int c = 0; c < count; c++)
                for (int k = 0; k < nrv; k++)
                    points(k, c) = numbers[c * nrv + k];
            axes = 3;
            i += 2;
        } else if (std::strcmp(w, "-zeroFindingAlgorithm") == 0) {
            if (i + 1 < argc && std::strcmp(argv[i + 1], "safeguardedZeroFinding") == 0) {
                errorStream << "ERROR: the safeguarded zero finder is not available\n";
                return TCL_ERROR;
            }
        } else {
            // An unknown word ends this command, while the two commands above only report it and
            // go on.
            errorStream << "ERROR: invalid input to theGFunVisualizationAnalysis.\n";
            return TCL_ERROR;
        }
    }
    // The tests across options wait until the loop has ended, so the options can come in any
    // order.
    if (space == 0 || funSurf == 0 || axes == 0) {
        errorStream << "ERROR: Some input is missing to the visualization analysis.\n";
        return TCL_ERROR;
    }
    // A direction that was given with -funSurf function is passed on without these checks of its
    // range or length.
    if (funSurf == 2) {
        if (dir == 0) {
            errorStream << "A direction is needed for visualization of the limit-state surface.\n";
            return TCL_ERROR;
        }
        if (dir == 1 && (rvDir < 1 || rvDir > nrv)) {
            errorStream << "ERROR: invalid input: rvDir  in theGFunVisualizationAnalysis \n";
            return TCL_ERROR;
        }
        // A zero vector points nowhere, so it cannot serve as a search direction. The negated
        // comparison also refuses a norm that is NaN.
        if (dir == 2 && !(direction.Norm() > 0.0)) {
            errorStream << "ERROR: the direction of the visualization analysis is zero\n";
            return TCL_ERROR;
        }
    }
    // Only -convResults makes these three pieces necessary. The first one missing is named, in the
    // order gradient, merit function check, convergence check.
    if (convFlag == 1) {
        const char *need = !set.theGradientEvaluator            ? "theGradientEvaluator"
                           : !set.theMeritFunctionCheck          ? "theMeritFunctionCheck"
                           : !set.theReliabilityConvergenceCheck ? "theReliabilityConvergenceCheck"
                                                                 : nullptr;
        if (need != nullptr) {
            errorStream << "Need " << need << " before this GFunVisualizationAnalysis can be created\n";
            return TCL_ERROR;
        }
    }
    if (funSurf == 2 && !set.theRootFindingAlgorithm) {
        errorStream << "Need theRootFindingAlgorithm before this GFunVisualizationAnalysis can be created\n";
        return TCL_ERROR;
    }
    // The name for convergence results is converted even when none was given; convFlag tells the
    // analysis whether to use it.
    const std::string nativeOutput = nativeFileName(argv[1]), nativeConv = nativeFileName(convFile);
    const ReliabilityCommandSet::RunPieces pieces(set);
    auto analysis = std::make_shared<GFunVisualizationAnalysis>(
        rd, pieces.gfun.get(), pieces.transformation.get(), nativeOutput.c_str(),
        nativeConv.c_str(), convFlag, space, funSurf, axes, dir);
    if (dir == 1)
        analysis->setDirectionRV(rvDir);
    else if (dir == 2)
        analysis->setDirectionVector(direction);
    // Points from a file need their own setter together with numPts, whereas for axes 1 and 2 the
    // point counts are already inside coords.
    if (axes == 3) {
        analysis->setGridPoints(points);
        analysis->setNumPoints(numPts);
    } else {
        analysis->setGridAxes(coords);
    }
    // The optional pieces are handed over under the same conditions that were tested above, and
    // before analyze() runs.
    if (convFlag == 1) {
        analysis->setGradientEvaluator(pieces.gradient.get());
        analysis->setMeritFunctionCheck(pieces.meritCheck.get());
        analysis->setReliabilityConvergenceCheck(pieces.convergenceCheck.get());
    }
    if (funSurf == 2)
        analysis->setRootFindingAlgorithm(pieces.rootFinding.get());
    // Stored before the run, so the command set keeps the analysis even when analyze() reports a
    // failure.
    set.theGFunVisualizationAnalysis = analysis;
    if (analysis->analyze() < 0) {
        Tcl_SetResult(interp, const_cast<char *>("runGFunVizAnalysis - the visualization failed"), TCL_STATIC);
        return TCL_ERROR;
    }
    return TCL_OK;
}
