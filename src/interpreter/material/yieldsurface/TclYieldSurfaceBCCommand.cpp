// yieldSurface_BC type tag args...: builds a 2-D force-space yield surface with a copy of an
// evolution model from the builder's table and stores it there as a prototype.

#include <cmath>
#include "interpreter/ModelTags.h"
#include <cstring>
#include "interpreter/KeywordTables.h"
#include <string>

#include "core/StandardStream.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/yieldsurface/Attalla2D.h"
#include "material/yieldsurface/ElTawil2D.h"
#include "material/yieldsurface/ElTawil2DUnSym.h"
#include "material/yieldsurface/Hajjar2D.h"
#include "material/yieldsurface/NullYS2D.h"
#include "material/yieldsurface/Orbison2D.h"
#include "material/yieldsurface/evolution/YS_Evolution.h"

namespace {

// Holds what the messages of one command need. The tag stays 0 until readTag fills it, so it must
// be read before number, model or refuse can report a fault under the right tag.
struct Reader {
    Tcl_Interp *interp;
    const char **argv;
    const char *type;
    int tag = 0;

    // The text in what must end with its own newline, as the type and tag follow it. The caller
    // must have checked that argv[i] exists.
    bool number(int i, double &v, const char *what) {
        if (Tcl_GetDouble(interp, argv[i], &v) == TCL_OK) return true;
        errorStream << what << "yieldSurfaceBC " << type << (std::strcmp(type, "Hajjar2D") == 0 ? "  " : " ")
                    << "tag: " << tag << "\n";
        return false;
    }
    // The evolution model of a 2-D surface: present and two-dimensional.
    YS_Evolution *model(int i, const char *badText) {
        int modelTag;
        if (Tcl_GetInt(interp, argv[i], &modelTag) != TCL_OK) {
            errorStream << badText << argv[i] << "\n";
            return nullptr;
        }
        // The pointer is borrowed from the builder; nothing here deletes it, and the branches pass
        // it to a surface constructor by reference.
        YS_Evolution *m = activeModelBuilder->getYS_EvolutionModel(modelTag);
        if (m == nullptr) {
            ModelTags::reportMissing("yield-surface evolution model", modelTag);
            return nullptr;
        }
        if (m->getDimension() != 2) {
            errorStream << "WARNING yieldSurfaceBC " << type << " - ys_model " << modelTag << " has dimension "
                        << m->getDimension() << ", a 2-D surface needs 2\n";
            return nullptr;
        }
        return m;
    }
    // Returns TCL_ERROR so that a branch can report and leave in one statement.
    int refuse(const char *reason) {
        errorStream << "WARNING invalid yieldSurfaceBC " << type << " " << tag << " - " << reason << "\n";
        return TCL_ERROR;
    }
};

// Takes charge of a surface made with new. If the builder refuses it, the surface is printed and
// then deleted, in that order, so callers must not use the pointer after this call.
int addSurface(YieldSurface_BC *ys) {
    if (activeModelBuilder->addYieldSurfaceBC(*ys) < 0) {
        errorStream << "WARNING could not add YieldSurfaceBC to the domain\n";
        ys->Print(errorStream, 0);
        errorStream << "\n";
        delete ys;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Echoes the command before the usage line and returns TCL_ERROR, so a branch can return the
// result directly.
int countError(int argc, const char **argv, const char *usage) {
    errorStream << "WARNING invalid number of arguments\n";
    printCommand(argc, argv);
    errorStream << usage << "\n";
    return TCL_ERROR;
}

}  // namespace

// The type word selects one branch, and each branch checks the word count first, then reads the
// tag, the values and the evolution model where there is one, and tests ranges. The surface is
// created only after all of these, so an early return has nothing to free.
int TclModelBuilder_yieldSurface_BC(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    // Reader::model and addSurface use the builder without testing it, so this check has to come
    // first.
    if (activeModelBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    // Guarantees the type and tag words alone; each branch checks its own count before reading
    // further.
    if (argc < 3) {
        errorStream << "WARNING insufficient number of uniaxial material arguments\n"
                    << "Want: yieldSurfaceBC type? tag? <specific material args>" << "\n";
        return TCL_ERROR;
    }
    const char *type = argv[1];
    Reader r{interp, argv, type};
    // Captures r by reference, so the tag read here appears in the later messages of number and
    // refuse.
    auto readTag = [&](const char *text) {
        if (Tcl_GetInt(interp, argv[2], &r.tag) == TCL_OK) return true;
        errorStream << text << "\n";
        return false;
    };

    // The one type without an evolution model. Its dimension word is still required and must be 2.
    if (std::strcmp(type, "null") == 0) {
        if (argc < 4) return countError(argc, argv, "Want: yieldSurfaceBC null tag? dimensions?");
        if (!readTag("WARNING invalid yieldSurfaceBC null tag")) return TCL_ERROR;
        int dim;
        if (Tcl_GetInt(interp, argv[3], &dim) != TCL_OK) {
            errorStream << "WARNING invalid yieldSurfaceBC null dimensions" << "\n";
            return TCL_ERROR;
        }
        if (dim != 2) {
            errorStream << "incorrect dimension for null ys\n";
            return TCL_ERROR;
        }
        // The last argument is the position of the first word this branch did not read: 4, after
        // the command, type, tag and dimension.
        return SkippedWords::added(addSurface(new NullYS2D(r.tag)), argc, argv, 4);
    }

    if (std::strcmp(type, "Orbison2D") == 0) {
        if (argc < 6) return countError(argc, argv, "Want: yieldSurfaceBC Orbison2D tag? xCap? yCap? ys_model_tag?");
        if (!readTag("WARNING invalid yieldSurfaceBC Orbison2D tag")) return TCL_ERROR;
        double xCap, yCap;
        if (!r.number(3, xCap, "WARNING invalid xCap\n") || !r.number(4, yCap, "WARNING invalid yCap\n"))
            return TCL_ERROR;
        YS_Evolution *m = r.model(5, "WARNING invalid yieldSurfaceBC Orbison2D matID1");
        if (m == nullptr) return TCL_ERROR;
        // Written as a negated comparison so that NaN is refused too: NaN > 0 is false, whereas a
        // test for xCap <= 0 would let it pass.
        if (!(xCap > 0) || !(yCap > 0)) return r.refuse("xCap and yCap must be positive");
        return SkippedWords::added(addSurface(new Orbison2D(r.tag, xCap, yCap, *m)), argc, argv, 6);
    }

    if (std::strcmp(type, "ElTawil2D") == 0) {
        if (argc < 8)
            return countError(argc, argv, "Want: yieldSurfaceBC ElTawil2D tag? xBal? yBal? yPos? yNeg? ys_model_tag?");
        if (!readTag("WARNING invalid yieldSurfaceBC ElTawil2D tag")) return TCL_ERROR;
        double v[4];
        const char *texts[4] = {"WARNING invalid xBal\n", "WARNING invalid yBal\n", "WARNING invalid yPos\n",
                                "WARNING invalid yNeg\n"};
        // Words 3 to 6 fill v as xBal, yBal, yPos, yNeg; the range checks and the constructor rely
        // on this order.
        for (int i = 0; i < 4; ++i)
            if (!r.number(3 + i, v[i], texts[i])) return TCL_ERROR;
        YS_Evolution *m = r.model(7, "WARNING invalid yieldSurfaceBC ElTawil2D matID1");
        if (m == nullptr) return TCL_ERROR;
        if (!(v[0] > 0)) return r.refuse("xBal must be positive");
        // yBal itself may be negative: yNeg -900, yBal -100, yPos 500 passes. With yPos -50 the
        // order still holds, and the next test refuses it.
        if (!(v[2] > v[1]) || !(v[3] < v[1])) return r.refuse("yNeg < yBal < yPos is required");
        if (!(v[2] > 0)) return r.refuse("yPos must be positive");
        // The last two constructor arguments are fixed here and cannot be set from the command.
        return SkippedWords::added(addSurface(new ElTawil2D(r.tag, v[0], v[1], v[2], v[3], *m, 1.6, 1.9)), argc, argv,
                                   8);
    }

    if (std::strcmp(type, "ElTawil2DUnSym") == 0) {
        if (argc < 10)
            return countError(argc, argv,
                              "Want: yieldSurfaceBC ElTawil2DUnSym tag? xPosBal? yPosBal? xNegBal? yNegBal? yPos? "
                              "yNeg? ys_model_tag?");
        if (!readTag("WARNING invalid yieldSurfaceBC ElTawil2DUnSym tag")) return TCL_ERROR;
        double v[6];
        const char *texts[6] = {"WARNING invalid xPosBal\n", "WARNING invalid yPosBal\n", "WARNING invalid xNegBal\n",
                                "WARNING invalid yNegBal\n", "WARNING invalid yPos\n",    "WARNING invalid yNeg\n"};
        // Words 3 to 8 fill v as xPosBal, yPosBal, xNegBal, yNegBal, yPos, yNeg, so the indices of
        // the checks below follow the command's order.
        for (int i = 0; i < 6; ++i)
            if (!r.number(3 + i, v[i], texts[i])) return TCL_ERROR;
        YS_Evolution *m = r.model(9, "WARNING invalid yieldSurfaceBC ElTawil2DUnSym matID1");
        if (m == nullptr) return TCL_ERROR;
        if (!(v[0] > 0)) return r.refuse("xPosBal must be positive");
        // The sign matters to the ratio test below, which uses -v[2] as the size of the negative
        // side. With xPosBal 200, an xNegBal of -3 passes because 3 > 2, while -1 is refused
        // because 1 > 2 is false.
        if (!(v[2] < 0)) return r.refuse("xNegBal must be negative");
        // The two sides may balance at different heights, so yPos must lie above the higher and
        // yNeg below the lower. With yPosBal -100 and yNegBal -150, a yNeg of -160 fits, but -120
        // is refused although it is below yPosBal.
        const double yHi = v[1] > v[3] ? v[1] : v[3], yLo = v[1] < v[3] ? v[1] : v[3];
        if (!(v[4] > yHi) || !(v[5] < yLo)) return r.refuse("yNeg < yPosBal, yNegBal < yPos is required");
        if (!(v[4] > 0)) return r.refuse("yPos must be positive");
        // the surface is normalised by the larger balance force; the drift search starts on a
        // rhombus inset by 0.01 from the extents, which the smaller side must exceed (at 0.01 the
        // rhombus has an edge of infinite slope, 0/0)
        if (!(std::fmin(v[0], -v[2]) > 0.01 * std::fmax(v[0], -v[2])))
            return r.refuse("xPosBal and xNegBal must lie within a factor of 100 of each other");
        return SkippedWords::added(
            addSurface(new ElTawil2DUnSym(r.tag, v[0], v[1], v[2], v[3], v[4], v[5], *m, 1.6, 1.9, 1.6, 1.9)), argc,
            argv, 10);
    }

    if (std::strcmp(type, "Attalla2D") == 0) {
        const char *usage = "Want: yieldSurfaceBC Attalla2D tag? xCap? yCap? ys_model_tag? <a01? ... a06?>";
        // The six coefficients come as a full set or not at all: 6 words use the defaults, 7 to 11
        // are refused, and from 12 on all six are read.
        if (argc < 6 || (argc > 6 && argc < 12)) return countError(argc, argv, usage);
        if (!readTag("WARNING invalid yieldSurfaceBC Attalla2D tag")) return TCL_ERROR;
        double xCap, yCap;
        if (!r.number(3, xCap, "WARNING invalid xCap\n") || !r.number(4, yCap, "WARNING invalid yCap\n"))
            return TCL_ERROR;
        YS_Evolution *m = r.model(5, "WARNING invalid yieldSurfaceBC Attalla2D modelID");
        if (m == nullptr) return TCL_ERROR;
        // These values stand when the command gives no coefficients; otherwise the loop replaces
        // all six.
        double a[6] = {0.19, 0.54, -1.4, -1.64, 2.21, 2.1};
        if (argc >= 12)
            for (int i = 0; i < 6; ++i) {
                // Messages count from 1, so word 6 is reported as parameter 1 and word 11 as
                // parameter 6. The string is a named local, which keeps its c_str() valid during
                // the call.
                const std::string text = "WARNING invalid parameter " + std::to_string(i + 1) + "\n";
                if (!r.number(6 + i, a[i], text.c_str())) return TCL_ERROR;
            }
        if (!(xCap > 0) || !(yCap > 0)) return r.refuse("xCap and yCap must be positive");
        // The first unread position depends on the form used: 12 with typed coefficients, 6
        // without.
        return SkippedWords::added(
            addSurface(new Attalla2D(r.tag, xCap, yCap, *m, a[0], a[1], a[2], a[3], a[4], a[5])), argc, argv,
            argc >= 12 ? 12 : 6);
    }

    if (std::strcmp(type, "Hajjar2D") == 0) {
        if (argc < 9) return countError(argc, argv, "Want: yieldSurfaceBC Hajjar2D tag? ysModelTag? D? b? t? fc? fy?");
        if (!readTag("WARNING invalid yieldSurfaceBC Hajjar2D  tag")) return TCL_ERROR;
        // Here the model tag stands before the dimensions, not after them as in the other types,
        // so the numbers start at word 4.
        YS_Evolution *m = r.model(3, "WARNING invalid yieldSurfaceBC Hajjar2D  matID1");
        if (m == nullptr) return TCL_ERROR;
        double v[5];
        const char *texts[5] = {"WARNING invalid D \n", "WARNING invalid b \n", "WARNING invalid t \n",
                                "WARNING invalid fc \n", "WARNING invalid fy \n"};
        for (int i = 0; i < 5; ++i)
            if (!r.number(4 + i, v[i], texts[i])) return TCL_ERROR;
        // A null reason means that the surface accepts the five values; otherwise its text goes
        // into the refusal message.
        if (const char *reason = Hajjar2D::invalidInput(v[0], v[1], v[2], v[3], v[4])) return r.refuse(reason);
        return SkippedWords::added(addSurface(new Hajjar2D(r.tag, *m, v[0], v[1], v[2], v[3], v[4])), argc, argv, 9);
    }

    // Reached only when no type word matched, since each branch above returns.
    errorStream << "Warning - unknown yield surface type \n";
    printCommand(argc, argv);
    return TCL_ERROR;
}

// The words of the type chain above, in its order.
std::vector<std::string> yieldSurfaceBCKeywords() {
    // This list is kept by hand: a type added to the chain or renamed there must be changed here
    // as well.
    return {"null", "Orbison2D", "ElTawil2D", "ElTawil2DUnSym", "Attalla2D", "Hajjar2D"};
}
