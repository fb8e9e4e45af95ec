// ysEvolutionModel type tag args...: builds a yield-surface evolution model from plastic-hardening
// laws (and, for the back-force models, a limit surface) in the builder's tables and stores it as
// a prototype; every yield surface built with it takes its own copy.

#include <cmath>
#include "interpreter/ModelTags.h"
#include <cstring>
#include <string>
#include "interpreter/KeywordTables.h"

#include "core/StandardStream.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/yieldsurface/YieldSurface_BC.h"
#include "material/yieldsurface/evolution/CombinedIsoKin2D01.h"
#include "material/yieldsurface/evolution/CombinedIsoKin2D02.h"
#include "material/yieldsurface/evolution/Isotropic2D01.h"
#include "material/yieldsurface/evolution/Kinematic2D01.h"
#include "material/yieldsurface/evolution/Kinematic2D02.h"
#include "material/yieldsurface/evolution/NullEvolution.h"
#include "material/yieldsurface/evolution/PeakOriented2D01.h"
#include "material/yieldsurface/evolution/PeakOriented2D02.h"
#include "material/yieldsurface/hardening/PlasticHardeningMaterial.h"

namespace {

// The words of one type, read in the order of its syntax; the first failure ends the command. A
// word that does not convert is named by its place in the type's usage line ("deformable?" is
// word 12 of combinedIsoKin2D01), so the message says which value was wrong and what it was.
struct Words {
    // The readers below index argv at next without checking argc, so a Words may only be used once
    // the word count of its type has been checked, and optional words need a bound of their own,
    // as the null type has.
    Tcl_Interp *interp;
    int argc;
    const char **argv;
    const char *usage;
    // Index of the next unread word. It starts at 2 because words 0 and 1 are the command and the
    // type, and after a successful read it is also the index where surplus words begin.
    int next = 2;
    // Set once the tag has converted. Until then argv[2] may itself be the bad word, so refuse
    // leaves it out of the message as a tag.
    bool tagRead = false;

    // Advances only on success; on failure refuse needs next to still point at the bad word, for
    // both its name and its text, and moves past it afterwards.
    bool integer(int &v) {
        if (Tcl_GetInt(interp, argv[next], &v) == TCL_OK) {
            ++next;
            return true;
        }
        return refuse("an integer");
    }
    bool number(double &v) {
        if (Tcl_GetDouble(interp, argv[next], &v) == TCL_OK) {
            ++next;
            return true;
        }
        return refuse("a number");
    }
    // Returns false so that a reader can report and fail in one statement. The name must be taken
    // before next is advanced, or the message would describe the following word.
    bool refuse(const char *kind) {
        errorStream << "WARNING invalid " << name(next).c_str() << " - ysEvolutionModel " << argv[1];
        if (tagRead) errorStream << " " << argv[2];
        errorStream << ": " << argv[next] << " is not " << kind << "\n";
        ++next;
        return false;
    }
    // The name of word i in the usage line, without its marks ("<isoy?" reads isoy).
    std::string name(int i) const {
        // Skips i spaces to reach word i, which works because the usage lines separate words by
        // exactly one space. For the null type, i = 4 lands on "<isoy?" and gives isoy; running
        // out of spaces gives "word 4" style text instead.
        const char *p = usage;
        for (int k = 0; k < i; ++k) {
            p = std::strchr(p, ' ');
            if (p == nullptr) return "word " + std::to_string(i);
            ++p;
        }
        std::string word(p, std::strcspn(p, " "));
        std::string bare;
        for (char c : word)
            if (c != '<' && c != '>' && c != '?') bare += c;
        return bare;
    }
    // Reads a tag and looks the law up in the builder's table. Null means that a message has
    // already been printed, either for a word that is no integer or for a tag without a law, so
    // callers just return TCL_ERROR. The law stays with the builder and must not be deleted here.
    PlasticHardeningMaterial *law() {
        int t;
        if (Tcl_GetInt(interp, argv[next++], &t) != TCL_OK) {
            errorStream << "WARNING: TclModelYS_EvolutionCommand - Invalid plastic material tag \n";
            return nullptr;
        }
        PlasticHardeningMaterial *m = activeModelBuilder->getPlasticMaterial(t);
        if (m == nullptr)
            ModelTags::reportMissing("plastic material", t);
        return m;
    }
    // Works as law does, but looks in the builder's table of yield surfaces: the surface must have
    // been defined before the model that names it.
    YieldSurface_BC *surface() {
        int t;
        if (Tcl_GetInt(interp, argv[next++], &t) != TCL_OK) {
            errorStream << "WARNING: TclModelYS_EvolutionCommand - Invalid YieldSurface_BC tag \n";
            return nullptr;
        }
        YieldSurface_BC *ys = activeModelBuilder->getYieldSurfaceBC(t);
        if (ys == nullptr)
            ModelTags::reportMissing("yield surface", t);
        return ys;
    }
};

// Adds the model; the words after the last one its type read are passed over.
int addModel(const Words &w, YS_Evolution *model) {
    // Takes over the model: the builder keeps it when the add succeeds, and it is deleted here
    // when the add is refused, so callers never touch the pointer again.
    if (model == nullptr) return TCL_ERROR;
    if (activeModelBuilder->addYS_EvolutionModel(*model) < 0) {
        errorStream << "WARNING could not add hardening model to the domain\n";
        // Printed before the delete, since the message shows the refused model's own data.
        model->Print(errorStream, 0);
        errorStream << "\n";
        delete model;
        return TCL_ERROR;
    }
    // next now stands just past the last word read. For kinematic2D01 given 8 words it is 7, so
    // argv[7] is the one reported; the model has been added all the same.
    SkippedWords::warnTypedRest(w.argc, w.argv, w.next);
    return TCL_OK;
}

// True means refused, with the message already printed. Zero is accepted.
bool refuseMinIso(double minIso) {
    if (minIso >= 0) return false;
    errorStream << "WARNING ysEvolutionModel - minIsoFactor < 0\n";
    return true;
}

struct TypeRow {
    const char *name;
    int words;  // all words the type needs, the command and type words included
    const char *usage;
};

// The single list of accepted types: the command looks up its word count and usage here, and the
// keyword list is built from it. The word count must match the reads in the type's branch, and the
// order of words in the usage line must match the order of those reads, because error messages
// take their names from it.
const TypeRow rows[] = {
    {"null", 4, "ysEvolutionModel null tag? isox? <isoy? <isoz?>>"},
    {"kinematic2D01", 7, "ysEvolutionModel kinematic2D01 tag? minIsoFactor? kpx? kpy? dir?"},
    {"isotropic2D01", 6, "ysEvolutionModel isotropic2D01 tag? minIsoFactor? kpx? kpy?"},
    {"peakOriented2D01", 6, "ysEvolutionModel peakOriented2D01 tag? minIsoFactor? kpx? kpy?"},
    {"combinedIsoKin2D01", 14,
     "ysEvolutionModel combinedIsoKin2D01 tag? isoRatio? kinRatio? shrIso? shrKin? minIsoFactor? kpxPos? kpxNeg? "
     "kpyPos? kpyNeg? deformable? dir?"},
    {"kinematic2D02", 11,
     "ysEvolutionModel kinematic2D02 tag? minIsoFactor? ys? kinX? kinY? resAlgo? resFact? appFact? dir?"},
    {"peakOriented2D02", 10, "ysEvolutionModel peakOriented2D02 tag? minIsoFactor? ys? kinX? kinY? isoX? isoY? resAlgo?"},
    {"combinedIsoKin2D02", 18,
     "ysEvolutionModel combinedIsoKin2D02 tag? minIsoFactor? isoRatio? kinRatio? ys? kinX? kinY? isoXPos? isoXNeg? "
     "isoYPos? isoYNeg? deformable? resAlgo? resFact? appFact? dir?"},
};

// Only warns: a resAlgo of 5 prints the message and the model is still built with 5.
void algoWarning(int algo) {
    if (algo < 1 || algo > 4) errorStream << "WARNING ysEvolutionModel - resAlgo " << algo << " is not 1 to 4\n";
}

}  // namespace

// Finds the type's row, checks the word count, reads the tag, then runs the branch of the type,
// which reads its words in usage order, checks the values and hands a new model to addModel. A
// failure before that point leaves the builder's tables unchanged.
int TclModelBuilder_ysEvolutionModel(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (activeModelBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    if (argc < 2) {
        errorStream << "WARNING insufficient arguments\n" << "Want: ysEvolutionModel type? tag? <args>\n";
        return TCL_ERROR;
    }
    const char *type = argv[1];
    const TypeRow *row = nullptr;
    // Whole names are compared and no two rows share one, so at most one row matches although the
    // loop runs to the end.
    for (const TypeRow &r : rows)
        if (std::strcmp(type, r.name) == 0) row = &r;
    if (row == nullptr) {
        errorStream << "Unkown YS_Evolution type: " << type << "\n";
        return TCL_ERROR;
    }
    // This check is what lets the readers of Words index argv freely: it guarantees every required
    // word of the type, for instance argv[2] to argv[6] for kinematic2D01.
    if (argc < row->words) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: " << row->usage << "\n";
        return TCL_ERROR;
    }
    Words w{interp, argc, argv, row->usage};
    int tag;
    if (!w.integer(tag)) return TCL_ERROR;
    w.tagRead = true;

    if (std::strcmp(type, "null") == 0) {
        double iso[3];
        // One to three factors: the row demands 4 words, so n is at least 1, and the cap keeps the
        // loop inside iso. With 5 words n is 2; with 8 words n is 3 and words 6 and 7 are left for
        // addModel to report.
        const int n = argc - 3 > 3 ? 3 : argc - 3;
        for (int i = 0; i < n; ++i) {
            if (!w.number(iso[i])) return TCL_ERROR;
            // the surface is drawn at iso times its own size along each axis: 0 collapses it
            if (!(iso[i] > 0.0) || !std::isfinite(iso[i])) {
                // number has already moved on, so the rejected word is at next - 1.
                errorStream << "WARNING ysEvolutionModel null " << tag << ": the isotropic factor "
                            << argv[w.next - 1] << " must be a positive number (the surface's scale along its axis;"
                            << " 1 keeps its size)\n";
                return TCL_ERROR;
            }
        }
        // The count of factors given picks the constructor; iso entries beyond n are uninitialised
        // and must not be passed.
        if (n == 1) return addModel(w, new NullEvolution(tag, iso[0]));
        if (n == 2) return addModel(w, new NullEvolution(tag, iso[0], iso[1]));
        return addModel(w, new NullEvolution(tag, iso[0], iso[1], iso[2]));
    }

    // These three share their first words (minIsoFactor, kpx, kpy) and have distinct first
    // letters, so type[0] is enough to tell them apart from here on.
    if (std::strcmp(type, "kinematic2D01") == 0 || std::strcmp(type, "isotropic2D01") == 0 ||
        std::strcmp(type, "peakOriented2D01") == 0) {
        double minIso, dir = 0.0;
        if (!w.number(minIso)) return TCL_ERROR;
        PlasticHardeningMaterial *kpx = w.law();
        if (kpx == nullptr) return TCL_ERROR;
        PlasticHardeningMaterial *kpy = w.law();
        if (kpy == nullptr) return TCL_ERROR;
        // Only the kinematic type has a dir word, which is why its row asks for 7 words and the
        // other two for 6; reading it for them could run past argv.
        if (type[0] == 'k' && !w.number(dir)) return TCL_ERROR;
        // Range checks wait until all words are read, so a word that does not convert is reported
        // ahead of a negative factor.
        if (refuseMinIso(minIso)) return TCL_ERROR;
        if (type[0] == 'k') return addModel(w, new Kinematic2D01(tag, minIso, *kpx, *kpy, dir));
        if (type[0] == 'i') return addModel(w, new Isotropic2D01(tag, minIso, *kpx, *kpy));
        return addModel(w, new PeakOriented2D01(tag, minIso, *kpx, *kpy));
    }

    if (std::strcmp(type, "combinedIsoKin2D01") == 0) {
        // Filled in usage order: isoRatio, kinRatio, shrIso, shrKin, minIsoFactor. The last one,
        // v[4], is the value the minimum check below needs.
        double v[5];
        for (double &x : v)
            if (!w.number(x)) return TCL_ERROR;
        PlasticHardeningMaterial *laws[4];
        for (auto &l : laws)
            if ((l = w.law()) == nullptr) return TCL_ERROR;
        int deformable;
        double dir;
        if (!w.integer(deformable) || !w.number(dir)) return TCL_ERROR;
        if (refuseMinIso(v[4])) return TCL_ERROR;
        // The laws go in as kpxPos, kpxNeg, kpyPos, kpyNeg. Only the integer 1 makes the model
        // deformable; 0, 2 or -1 all give false.
        return addModel(w, new CombinedIsoKin2D01(tag, v[0], v[1], v[2], v[3], v[4], *laws[0], *laws[1], *laws[2],
                                               *laws[3], deformable == 1, dir));
    }

    if (std::strcmp(type, "kinematic2D02") == 0) {
        double minIso, resFact, appFact, dir;
        int algo;
        if (!w.number(minIso)) return TCL_ERROR;
        YieldSurface_BC *ys = w.surface();
        if (ys == nullptr) return TCL_ERROR;
        PlasticHardeningMaterial *kx = w.law();
        if (kx == nullptr) return TCL_ERROR;
        PlasticHardeningMaterial *ky = w.law();
        if (ky == nullptr) return TCL_ERROR;
        // The || chain reads from left to right and stops at the first failure, so the words are
        // taken in usage order and just one message appears.
        if (!w.integer(algo) || !w.number(resFact) || !w.number(appFact) || !w.number(dir)) return TCL_ERROR;
        if (refuseMinIso(minIso)) return TCL_ERROR;
        algoWarning(algo);
        return addModel(w, new Kinematic2D02(tag, minIso, *ys, *kx, *ky, algo, resFact, appFact, dir));
    }

    if (std::strcmp(type, "peakOriented2D02") == 0) {
        double minIso;
        int algo;
        if (!w.number(minIso)) return TCL_ERROR;
        YieldSurface_BC *ys = w.surface();
        if (ys == nullptr) return TCL_ERROR;
        // In usage order: kinX, kinY, isoX, isoY. The same tag may be given more than once, in
        // which case the entries point to the same law.
        PlasticHardeningMaterial *laws[4];
        for (auto &l : laws)
            if ((l = w.law()) == nullptr) return TCL_ERROR;
        if (!w.integer(algo)) return TCL_ERROR;
        if (refuseMinIso(minIso)) return TCL_ERROR;
        algoWarning(algo);
        return addModel(w, new PeakOriented2D02(tag, minIso, *ys, *laws[0], *laws[1], *laws[2], *laws[3], algo));
    }

    // combinedIsoKin2D02
    double minIso, isoRatio, kinRatio, resFact, appFact, dir;
    int deformable, algo;
    // Reached by elimination, since each other row of the table has returned above. A type added
    // to the table needs its own branch before this point, or its words would be read as
    // combinedIsoKin2D02.
    if (!w.number(minIso) || !w.number(isoRatio) || !w.number(kinRatio)) return TCL_ERROR;
    YieldSurface_BC *ys = w.surface();
    if (ys == nullptr) return TCL_ERROR;
    // In usage order: kinX, kinY, then isoXPos, isoXNeg, isoYPos, isoYNeg.
    PlasticHardeningMaterial *laws[6];
    for (auto &l : laws)
        if ((l = w.law()) == nullptr) return TCL_ERROR;
    if (!w.integer(deformable) || !w.integer(algo) || !w.number(resFact) || !w.number(appFact) || !w.number(dir))
        return TCL_ERROR;
    if (refuseMinIso(minIso)) return TCL_ERROR;
    algoWarning(algo);
    return addModel(w, new CombinedIsoKin2D02(tag, minIso, isoRatio, kinRatio, *ys, *laws[0], *laws[1], *laws[2],
                                           *laws[3], *laws[4], *laws[5], deformable == 1, algo, resFact, appFact, dir));
}

// Reads the same table as the command, so a type added there appears here without further work.
std::vector<std::string> ysEvolutionModelKeywords() {
    std::vector<std::string> names;
    for (const TypeRow &r : rows)
        names.push_back(r.name);
    return names;
}
