// The fiber-section keywords and the patch, layer, fiber and Hfiber subcommands that fill a section's
// representation while its body is evaluated.
#include "interpreter/material/section/geometry/TclFiberSectionCommands.h"
#include "interpreter/NativeFileName.h"
#include "interpreter/KeywordTables.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/ModelTags.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/WordRanges.h"
#include "material/section/FiberSection2d.h"
#include "material/section/FiberSection2dInt.h"
#include "material/section/FiberSection3d.h"
#include "material/section/FiberSectionGJ.h"
#include "material/section/UniaxialFiber2d.h"
#include "material/section/UniaxialFiber3d.h"
#include "material/section/geometry/CircPatch.h"
#include "material/section/geometry/CircReinfLayer.h"
#include "material/section/geometry/FiberSectionRepr.h"
#include "material/section/geometry/QuadCell.h"
#include "material/section/geometry/QuadPatch.h"
#include "material/section/geometry/ReinfBar.h"
#include "material/section/geometry/StraightReinfLayer.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {

// The representation a running body fills; null (and tag 0) outside a body, so stray subcommands
// after a section has been built are refused instead of silently changing nothing.
int currentSectionTag = 0;
FiberSectionRepr *currentRepr = nullptr;

// The two readers report success as a bool so that callers can chain a range check after them with
// && or ||; value holds a usable number only when they return true.
bool readInt(Tcl_Interp *interp, const char *word, int &value) { return Tcl_GetInt(interp, word, &value) == TCL_OK; }
bool readReal(Tcl_Interp *interp, const char *word, double &value) {
    return Tcl_GetDouble(interp, word, &value) == TCL_OK;
}

// The patch, layer and fiber code below uses currentRepr without a null test, so each entry point
// has to pass this check before it goes on.
bool insideSection(const char *name) {
    if (currentSectionTag == 0 || currentRepr == nullptr) {
        errorStream << "WARNING subcommand '" << name << "' is only valid inside a 'section' command\n";
        return false;
    }
    return true;
}

// The tails complete the message begun by invalid(): each starts with a colon right after the name
// of the bad word and ends with the newline. patchQuad uses this one for its two-corner form as
// well.
const char *QUAD_TAIL = ": patch quad matTag numSubdivIJ numSubdivJK yVertI zVertI yVertJ zVertJ yVertK zVertK "
                        "yVertL zVertL\n";
const char *CIRC_TAIL = ": patch circ matTag numSubdivCirc numSubdivRad yCenter zCenter intRad extRad startAng endAng\n";
const char *STRAIGHT_TAIL =
    ": layer straight matTag numReinfBars reinfBarArea  yStartPt zStartPt yEndPt zEndPt\n";
const char *CIRCL_TAIL = ": layer circ matTag numReinfBars reinfBarArea yCenter zCenter radius startAng endAng\n";

// The words of a patch, layer or fiber command after the last one it reads, named with the section
// whose body holds the command.
void warnSubcommandRest(int argc, const char **argv, int words, int from) {
    // The argument words is the length of the command's name and from is the index of the first
    // unread word. A four-corner quad patch passes 2 and 13: argv[0] to argv[12] have been read,
    // and anything from argv[13] on is extra.
    SkippedWords::warnRest(SkippedWords::commandName(argv, words), "in section " + std::to_string(currentSectionTag),
                           argc, argv, from);
}

// Always returns TCL_ERROR, so a caller can report a bad word and leave in one statement.
int invalid(const char *name, const char *tail) {
    errorStream << "WARNING invalid " << name << tail;
    return TCL_ERROR;
}

// A subdivision count must be a positive integer: zero or negative counts give no cells at all.
bool readCount(Tcl_Interp *interp, const char *word, int &n) { return readInt(interp, word, n) && n > 0; }

// A bar count may be 0 (a layer without bars adds nothing); a negative count describes no layer.
bool readBarCount(Tcl_Interp *interp, const char *word, int &n) {
    // The range is tested only after a successful read, and the upper limit is the same one that
    // tooManyCells applies to a patch, as each bar also becomes a fiber.
    return readInt(interp, word, n) && n >= 0 && n <= maxCountWord;
}

// The cells of one patch are counted in an int and each becomes a fiber of its own: a product of
// subdivisions above maxCountWord cannot be meant and would overflow the count.
bool tooManyCells(int n1, int n2, const char *name, const char *tail) {
    // One factor is widened before the multiplication, so the product itself cannot wrap: 100000 x
    // 100000 gives 10000000000 here, which a 32-bit int could not hold. Both counts have already
    // passed readCount and are positive.
    if (static_cast<long long>(n1) * n2 <= maxCountWord)
        return false;
    errorStream << "WARNING invalid " << name << ", " << n1 << " x " << n2 << " cells are more than " << maxCountWord
                << tail;
    return true;
}

int patchQuad(Tcl_Interp *interp, int argc, const char **argv, bool rect) {
    // Five words come before the coordinates (patch, type, material, two counts), then two corners
    // make 9 words and four corners make 13.
    int need = rect ? 9 : 13;
    if (argc < need) {
        errorStream << (rect ? "WARNING invalid number of parameters: patch quad matTag numSubdivIJ numSubdivJK "
                               "yVertI zVertI yVertK zVertK\n"
                             : "WARNING invalid number of parameters: patch quad matTag numSubdivIJ numSubdivJK "
                               "yVertI zVertI yVertJ zVertJ yVertK zVertK yVertL zVertL\n");
        return TCL_ERROR;
    }
    int matTag, nIJ, nJK;
    if (!readInt(interp, argv[2], matTag))
        return invalid("matTag", QUAD_TAIL);
    if (!readCount(interp, argv[3], nIJ))
        return invalid("numSubdivIJ", QUAD_TAIL);
    if (!readCount(interp, argv[4], nJK))
        return invalid("numSubdivJK", QUAD_TAIL);
    // Has to follow both readCount calls, since it relies on two valid counts.
    if (tooManyCells(nIJ, nJK, "numSubdivJK", QUAD_TAIL))
        return TCL_ERROR;
    Matrix v(4, 2);
    int nv = rect ? 2 : 4;
    double c[8];
    // Corner i sits in argv[5 + 2i] and argv[6 + 2i] and goes to c[2i] and c[2i + 1]. For i = 1
    // that is argv[7] and argv[8] into c[2] and c[3].
    for (int i = 0; i < nv; i++) {
        if (!readReal(interp, argv[5 + 2 * i], c[2 * i]))
            return invalid("Coordinate y", QUAD_TAIL);
        if (!readReal(interp, argv[6 + 2 * i], c[2 * i + 1]))
            return invalid("Coordinate z", QUAD_TAIL);
    }
    if (rect) {
        // The corners are copied out first because the loop below overwrites c[2] and c[3], where
        // K was read. I = (0, 0) and K = (4, 2) expand to (0, 0), (4, 0), (4, 2), (0, 2), which is
        // counterclockwise. I = (4, 0) and K = (0, 2) expand to (4, 0), (0, 0), (0, 2), (4, 2),
        // which is clockwise, and such a patch is later counted as a void.
        double yI = c[0], zI = c[1], yK = c[2], zK = c[3];
        double vv[8] = {yI, zI, yK, zI, yK, zK, yI, zK};
        for (int i = 0; i < 8; i++)
            c[i] = vv[i];
    }
    for (int i = 0; i < 4; i++) {
        v(i, 0) = c[2 * i];
        v(i, 1) = c[2 * i + 1];
    }
    QuadPatch patch(matTag, nIJ, nJK, v);
    // Checked before the patch reaches the representation, so a refused patch leaves the section's
    // contents as they were.
    if (patch.isDegenerate()) {
        errorStream << "WARNING invalid patch vertices: the sides cross or the patch has no area" << QUAD_TAIL;
        return TCL_ERROR;
    }
    if (currentRepr->addPatch(patch) != 0) {
        errorStream << "WARNING cannot add patch to section\n";
        return TCL_ERROR;
    }
    warnSubcommandRest(argc, argv, 2, need);
    return TCL_OK;
}

// Reads a ring sector: a fixed list of 11 words, with the circumferential count before the radial
// one. As for the quad patch, the material is not looked up until the build.
int patchCirc(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 11) {
        errorStream << "WARNING invalid number of parameters: patch circ matTag numSubdivCirc numSubdivRad yCenter "
                       "zCenter intRad extRad startAng endAng\n";
        return TCL_ERROR;
    }
    int matTag, nC, nR;
    double yc, zc, ri, ro, a0, a1;
    if (!readInt(interp, argv[2], matTag))
        return invalid("matTag", CIRC_TAIL);
    if (!readCount(interp, argv[3], nC))
        return invalid("numSubdivCirc", CIRC_TAIL);
    if (!readCount(interp, argv[4], nR))
        return invalid("numSubdivRad", CIRC_TAIL);
    if (tooManyCells(nC, nR, "numSubdivRad", CIRC_TAIL))
        return TCL_ERROR;
    if (!readReal(interp, argv[5], yc))
        return invalid("yCenter", CIRC_TAIL);
    if (!readReal(interp, argv[6], zc))
        return invalid("zCenter", CIRC_TAIL);
    // An inner radius of 0 is accepted and gives a sector without a hole. The comparison runs only
    // when the read succeeded, so an unset value is never tested.
    if (!readReal(interp, argv[7], ri) || ri < 0.0)
        return invalid("intRad", CIRC_TAIL);
    // Depends on ri having been read: equal radii would leave a ring of no thickness.
    if (!readReal(interp, argv[8], ro) || ro <= ri)
        return invalid("extRad", CIRC_TAIL);
    if (!readReal(interp, argv[9], a0))
        return invalid("startAng", CIRC_TAIL);
    // Only equal angles are refused. An end angle below the start angle is let through, and
    // generateFibers then reports the patch as running clockwise, with its cells cut out as a
    // void.
    if (!readReal(interp, argv[10], a1) || a1 == a0)
        return invalid("endAng", CIRC_TAIL);
    Vector centre(2);
    centre(0) = yc;
    centre(1) = zc;
    CircPatch patch(matTag, nC, nR, centre, ri, ro, a0, a1);
    if (currentRepr->addPatch(patch) != 0) {
        errorStream << "WARNING cannot add patch to section\n";
        return TCL_ERROR;
    }
    warnSubcommandRest(argc, argv, 2, 11);
    return TCL_OK;
}

// Reads a row of bars between two points. All 9 words are required even when the bar count is 0, a
// case that is stored here and passed over in generateFibers.
int layerStraight(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 9) {
        errorStream << "WARNING invalid number of parameters: layer straight matTag numReinfBars reinfBarArea "
                       "yStartPt zStartPt yEndPt zEndPt\n";
        return TCL_ERROR;
    }
    int matTag, n;
    double a, y0, z0, y1, z1;
    if (!readInt(interp, argv[2], matTag))
        return invalid("matTag", STRAIGHT_TAIL);
    if (!readBarCount(interp, argv[3], n))
        return invalid("numReinfBars", STRAIGHT_TAIL);
    if (!readReal(interp, argv[4], a))
        return invalid("reinfBarArea", STRAIGHT_TAIL);
    if (!readReal(interp, argv[5], y0))
        return invalid("yStartPt", STRAIGHT_TAIL);
    if (!readReal(interp, argv[6], z0))
        return invalid("zStartPt", STRAIGHT_TAIL);
    if (!readReal(interp, argv[7], y1))
        return invalid("yEndPt", STRAIGHT_TAIL);
    if (!readReal(interp, argv[8], z1))
        return invalid("zEndPt", STRAIGHT_TAIL);
    Vector p0(2), p1(2);
    p0(0) = y0;
    p0(1) = z0;
    p1(0) = y1;
    p1(1) = z1;
    StraightReinfLayer layer(matTag, n, a, p0, p1);
    if (currentRepr->addReinfLayer(layer) != 0) {
        errorStream << "WARNING cannot add reinforcing layer to section\n";
        return TCL_ERROR;
    }
    warnSubcommandRest(argc, argv, 2, 9);
    return TCL_OK;
}

// The arc angles are optional, so there are two accepted lengths: 8 words without them and 10 with
// them. Which CircReinfLayer constructor runs depends on that choice, so the default spread of
// bars without angles is decided by that class and not here.
int layerCirc(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 8) {
        errorStream << "WARNING invalid number of parameters: layer circ matTag numReinfBars reinfBarArea yCenter "
                       "zCenter arcRadius <startAng endAng>\n";
        return TCL_ERROR;
    }
    int matTag, n;
    double a, yc, zc, r, a0 = 0.0, a1 = 0.0;
    if (!readInt(interp, argv[2], matTag))
        return invalid("matTag", CIRCL_TAIL);
    if (!readBarCount(interp, argv[3], n))
        return invalid("numReinfBars", CIRCL_TAIL);
    if (!readReal(interp, argv[4], a))
        return invalid("reinfBarArea", CIRCL_TAIL);
    if (!readReal(interp, argv[5], yc))
        return invalid("yCenter", CIRCL_TAIL);
    if (!readReal(interp, argv[6], zc))
        return invalid("zCenter", CIRCL_TAIL);
    if (!readReal(interp, argv[7], r))
        return invalid("radius", CIRCL_TAIL);
    // With 9 words the single trailing angle does not count: angles stays false, argv[8] is not
    // parsed, and the call at the end reports it as an extra word.
    bool angles = argc >= 10;
    if (angles) {
        if (!readReal(interp, argv[8], a0))
            return invalid("startAng", CIRCL_TAIL);
        if (!readReal(interp, argv[9], a1))
            return invalid("endAng", CIRCL_TAIL);
    }
    Vector centre(2);
    centre(0) = yc;
    centre(1) = zc;
    int res;
    if (angles)
        res = currentRepr->addReinfLayer(CircReinfLayer(matTag, n, a, centre, r, a0, a1));
    else
        res = currentRepr->addReinfLayer(CircReinfLayer(matTag, n, a, centre, r));
    // One check serves both constructor forms, which is why the result is kept in res.
    if (res != 0) {
        errorStream << "WARNING cannot add reinforcing layer to section\n";
        return TCL_ERROR;
    }
    // the two angles come together: a single word after the radius is passed over
    warnSubcommandRest(argc, argv, 2, angles ? 10 : 8);
    return TCL_OK;
}

// Serves fiber and Hfiber, which take the same words and differ in the list they add to. Unlike a
// patch or layer, a single fiber needs its material at once, because the fiber object is built
// here; the material therefore has to be defined before this line of the body runs.
int fiberCommand(Tcl_Interp *interp, int argc, const char **argv, bool horizontal) {
    const char *name = horizontal ? "Hfiber" : "fiber";
    if (!insideSection(name))
        return TCL_ERROR;
    const char *tail = horizontal ? ": Hfiber yLoc zLoc area matTag\n" : ": fiber yLoc zLoc area matTag\n";
    if (argc < 5) {
        errorStream << "WARNING invalid num args" << tail;
        return TCL_ERROR;
    }
    double y, z, area;
    int matTag;
    if (!readReal(interp, argv[1], y))
        return invalid("yLoc", tail);
    if (!readReal(interp, argv[2], z))
        return invalid("zLoc", tail);
    if (!readReal(interp, argv[3], area))
        return invalid("area", tail);
    if (!readInt(interp, argv[4], matTag))
        return invalid("matTag", tail);
    // The dimension decides the kind of fiber, so it is settled before anything is allocated.
    int ndm = activeModelBuilder->getNDM();
    if (ndm != 2 && ndm != 3) {
        errorStream << "WARNING " << name << " command for FiberSection only fo 2 or 3d \n";
        return TCL_ERROR;
    }
    UniaxialMaterial *material = findUniaxialMaterial(matTag);
    if (material == nullptr) {
        ModelTags::reportMissing("section " + std::to_string(currentSectionTag) + " " + ModelTags::head(argc, argv, argc),
                                 "uniaxial material", matTag);
        return TCL_ERROR;
    }
    // The tag is the current length of the list the fiber will join: the first fiber gets 0, the
    // next 1, and horizontal fibers are numbered separately from 0.
    int tag = horizontal ? currentRepr->getNumHFibers() : currentRepr->getNumFibers();
    Fiber *fiber;
    if (ndm == 2) {
        // A plane fiber is placed by y alone; zLoc must still be a readable number but has no
        // effect here.
        fiber = new UniaxialFiber2d(tag, *material, area, y);
    } else {
        Vector pos(2);
        pos(0) = y;
        pos(1) = z;
        fiber = new UniaxialFiber3d(tag, *material, area, pos);
    }
    int res = horizontal ? currentRepr->addHFiber(fiber) : currentRepr->addFiber(fiber);
    if (res != 0) {
        // The fiber is still this function's to free only when the representation refused it;
        // after a successful add it must not be deleted here.
        delete fiber;
        errorStream << "WARNING cannot add patch to section\n";
        return TCL_ERROR;
    }
    warnSubcommandRest(argc, argv, 1, 5);
    return TCL_OK;
}

// A cell or bar reduced to what a fiber needs. The material is still a tag, so generateFibers can
// serve both section builders, which look it up and create their own fiber objects.
struct GeneratedFiber {
    int matTag;
    double area, y, z;
};

// Every cell of every patch and every bar of every layer, in the order they were given. A cell keeps
// the sign of its area: the cells of a patch whose corners run clockwise have negative areas and cut
// a void from the section, which is how a hole is given. Such a patch is reported once, by its
// number in the section, so that a corner order given by mistake is seen.
bool generateFibers(const FiberSectionRepr &repr, std::vector<GeneratedFiber> &out) {
    for (int p = 0; p < repr.getNumPatches(); p++) {
        const Patch *patch = repr.getPatches()[p];
        // The array and the cells in it both pass to this function: each cell is deleted in the
        // loop and the array after it.
        Cell **cells = patch->getCells();
        if (cells == nullptr) {
            errorStream << "WARNING out of run to create fibers\n";
            return false;
        }
        int n = patch->getNumCells();
        int negativeCells = 0;
        double negativeArea = 0.0;
        for (int c = 0; c < n; c++) {
            // The centroid is held by reference, so its values have to be stored in out before the
            // cell is deleted at the end of this pass.
            const Vector &cg = cells[c]->getCentroidPosition();
            const double area = cells[c]->getArea();
            if (area < 0.0) {
                // Gathered over the whole patch so that one message covers it. A clockwise patch
                // of 2 x 3 cells, each of size 1, gives a count of 6 and a total of -6; its cells
                // are still added to out with their negative areas.
                negativeCells++;
                negativeArea += area;
            }
            out.push_back({patch->getMaterialID(), area, cg(0), cg(1)});
            delete cells[c];
        }
        delete[] cells;
        if (negativeCells > 0)
            errorStream << "WARNING section " << repr.getTag() << " - patch " << p + 1 << " (material "
                        << patch->getMaterialID() << ") runs clockwise: its " << negativeCells
                        << (negativeCells == 1 ? " cell has" : " cells have") << " a negative area, " << negativeArea
                        << " in all, which is cut from the section as a void; give its corners counterclockwise"
                        << " (a circ patch: endAng above startAng) for a solid region\n";
    }
    for (int l = 0; l < repr.getNumReinfLayers(); l++) {
        const ReinfLayer *layer = repr.getReinfLayers()[l];
        int n = layer->getNumReinfBars();
        // Skipped before the bars are requested, so that a layer without bars is not mistaken for
        // the failure that a null array stands for below.
        if (n <= 0)
            continue;
        ReinfBar *bars = layer->getReinfBars();
        if (bars == nullptr) {
            errorStream << "WARNING out of run to create fibers\n";
            return false;
        }
        // The bars are values in one array, not separate objects as the cells are, so a single
        // delete[] after the loop frees them. Here too the position is a reference that must be
        // read before that.
        for (int b = 0; b < n; b++) {
            const Vector &pos = bars[b].getPosition();
            out.push_back({layer->getMaterialID(), bars[b].getArea(), pos(0), pos(1)});
        }
        delete[] bars;
    }
    return true;
}

// Builds the section from the representation; null after a message when a part is missing.
SectionForceDeformation *buildFiberSection(const FiberSectionRepr &repr, TclModelBuilder *builder, int secTag,
                                           bool isTorsion, double GJ, const std::string &who) {
    // Checked first, because below every dimension other than 2 is treated as a space section.
    int ndm = builder->getNDM();
    if (ndm != 2 && ndm != 3) {
        errorStream << "WARNING NDM = " << ndm << " is imcompatible with available frame elements\n";
        return nullptr;
    }
    std::vector<GeneratedFiber> generated;
    // On failure out may already hold some fibers; the partial list is simply dropped along with
    // this call.
    if (!generateFibers(repr, generated))
        return nullptr;
    // Two lists with different owners: fibers holds everything the section is built from,
    // beginning with those the representation owns, while owned holds only the ones created here.
    // Deleting through fibers instead would free the representation's own objects.
    std::vector<Fiber *> fibers(repr.getFibers(), repr.getFibers() + repr.getNumFibers());
    std::vector<Fiber *> owned;
    bool ok = true;
    // Tags restart at 0 for the generated fibers, independently of the tags given by the fiber
    // commands. With two fibers from the body and three cells, fibers has 5 entries whose tags are
    // 0, 1, 0, 1, 2.
    for (size_t m = 0; m < generated.size(); m++) {
        const GeneratedFiber &g = generated[m];
        UniaxialMaterial *material = findUniaxialMaterial(g.matTag);
        if (material == nullptr) {
            ModelTags::reportMissing(who + ", a patch or layer", "uniaxial material", g.matTag);
            // Leaves the loop rather than the function, so that the fibers made so far are still
            // deleted below.
            ok = false;
            break;
        }
        Fiber *f;
        if (ndm == 2) {
            f = new UniaxialFiber2d(static_cast<int>(m), *material, g.area, g.y);
        } else {
            Vector pos(2);
            pos(0) = g.y;
            pos(1) = g.z;
            f = new UniaxialFiber3d(static_cast<int>(m), *material, g.area, pos);
        }
        owned.push_back(f);
        fibers.push_back(f);
    }
    SectionForceDeformation *section = nullptr;
    if (ok) {
        // The total covers body fibers and generated ones. A plane section takes no notice of GJ;
        // in space the torsion flag chooses between the section with GJ and the one without.
        int total = static_cast<int>(fibers.size());
        if (ndm == 2)
            section = new FiberSection2d(secTag, total, fibers.data());
        else if (isTorsion)
            section = new FiberSectionGJ(secTag, total, fibers.data(), GJ);
        else
            section = new FiberSection3d(secTag, total, fibers.data());
    }
    // Runs after success and failure alike. Since these fibers vanish right after the section is
    // constructed, a section class used here must not hold on to the pointers it was given.
    for (Fiber *f : owned)
        delete f;
    return section;
}

// The interaction section from the representation's fibers (the fiber commands first, then cells and
// bars, as the plain section) and its horizontal fibers; null after a message when refused.
SectionForceDeformation *buildFiberSectionInt(const FiberSectionRepr &repr, int secTag, const int nStrip[3],
                                              const double thick[3], const std::string &who) {
    // There is no dimension check here: the fibers are always the plane kind, placed by y alone,
    // so the caller may choose this builder only when the model has two dimensions.
    std::vector<GeneratedFiber> generated;
    if (!generateFibers(repr, generated))
        return nullptr;
    std::vector<Fiber *> fibers(repr.getFibers(), repr.getFibers() + repr.getNumFibers());
    // Again only the fibers created here are recorded for deletion; those of the representation,
    // horizontal ones included, stay with it.
    std::vector<Fiber *> owned;
    bool ok = true;
    for (size_t m = 0; m < generated.size(); m++) {
        const GeneratedFiber &g = generated[m];
        UniaxialMaterial *material = findUniaxialMaterial(g.matTag);
        if (material == nullptr) {
            ModelTags::reportMissing(who + ", a patch or layer", "uniaxial material", g.matTag);
            ok = false;
            break;
        }
        Fiber *f = new UniaxialFiber2d(static_cast<int>(m), *material, g.area, g.y);
        owned.push_back(f);
        fibers.push_back(f);
    }
    SectionForceDeformation *section = nullptr;
    if (ok) {
        // The horizontal fibers come straight from the representation, since Hfiber is the one
        // command that fills that list and patches and layers add nothing to it.
        std::vector<Fiber *> hFibers(repr.getHFibers(), repr.getHFibers() + repr.getNumHFibers());
        auto *s = new FiberSection2dInt(secTag, static_cast<int>(fibers.size()), fibers.data(),
                                        static_cast<int>(hFibers.size()), hFibers.data(), nStrip[0], thick[0],
                                        nStrip[1], thick[1], nStrip[2], thick[2]);
        // A constructor has no return value to signal bad input, so the finished object is asked
        // instead. A refused one is deleted and section stays null, which the caller takes as
        // failure.
        if (s->isValid())
            section = s;
        else
            delete s;
    }
    for (Fiber *f : owned)
        delete f;
    return section;
}

// Called by Tcl when the traced command is deleted. clientData points to a local variable of
// runFiberSection, so the trace must be removed before that function returns.
void markBuilderGone(ClientData clientData, Tcl_Interp *, const char *, const char *, int) {
    *static_cast<bool *>(clientData) = true;
}

// Runs a fiber-section command: checks, body, build, and registration of section and representation.
int runFiberSection(Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *builder, bool intForm) {
    // The shortest form is four words: section, type, tag and body. Passing this check also makes
    // argv[3] available to the option tests below.
    if (argc < 4) {
        errorStream << "WARNING insufficient arguments\n"
                    << "Want: section " << argv[1] << " secTag? <-GJ GJ?> { fiber section body }\n";
        return TCL_ERROR;
    }
    int secTag;
    if (Tcl_GetInt(interp, argv[2], &secTag) != TCL_OK) {
        errorStream << "WARNING bad command - want: \nsection fiberSec secTag { \n\tpatch <patch arguments> \n\tlayer "
                       "<layer arguments> \n}\n";
        return TCL_ERROR;
    }
    // Tested before the body is evaluated, so a repeated tag has no side effects from running it.
    // Both the representation and the section are looked up, since a section may exist without a
    // representation.
    if (builder->getSectionRepres(secTag) != nullptr || builder->getSection(secTag) != nullptr) {
        ModelTags::reportGivenTwice("a section", secTag);
        return TCL_ERROR;
    }
    double GJ = 1.0;
    bool torsion = false;
    // Index of the word holding the body: 3 without options, 5 after -GJ and its value, 10 after
    // -NStrip and its six values.
    int bodyIndex = 3;
    if (strcmp(argv[3], "-GJ") == 0) {
        // With -GJ the words are section, type, tag, -GJ, value and body, so six are needed for
        // argv[5] to exist.
        if (argc < 6) {
            errorStream << "WARNING insufficient arguments\n"
                        << "Want: section " << argv[1] << " secTag? -GJ GJ? { fiber section body }\n";
            return TCL_ERROR;
        }
        if (Tcl_GetDouble(interp, argv[4], &GJ) != TCL_OK) {
            Tcl_SetResult(interp, const_cast<char *>("WARNING invalid GJ"), TCL_STATIC);
            errorStream << "WARNING invalid GJ\n";
            return TCL_ERROR;
        }
        // the section's torsion is elastic of stiffness GJ, which a force-based beam inverts
        if (!(GJ > 0.0)) {
            // The negated comparison also brings a GJ that is not a number here, as well as zero
            // and negative values.
            errorStream << "WARNING invalid GJ - the torsional stiffness must be positive\n"
                        << "section: " << secTag << "\n";
            return TCL_ERROR;
        }
        torsion = true;
        bodyIndex = 5;
    }
    // strip groups of the interaction section: -NStrip NStrip1 t1 NStrip2 t2 NStrip3 t3 {body}
    int nStrip[3] = {0, 0, 0};
    double thick[3] = {0.0, 0.0, 0.0};
    bool strips = false;
    // Considered only for the interaction form and only when -GJ was not given, so the two options
    // cannot be combined.
    if (intForm && !torsion && strcmp(argv[3], "-NStrip") == 0) {
        if (argc < 11) {
            errorStream << "WARNING insufficient arguments\n"
                        << "Want: section FiberInt secTag? -NStrip NStrip1? t1? NStrip2? t2? NStrip3? t3? "
                           "{ fiber section body }\n";
            return TCL_ERROR;
        }
        static const char *const stripWords[6] = {"WARNING invalid NStrip1", "WARNING invalid t1",
                                                  "WARNING invalid NStrip2", "WARNING invalid t2",
                                                  "WARNING invalid NStrip3", "WARNING invalid t3"};
        // Group k takes its count from argv[4 + 2k] and its thickness from argv[5 + 2k]. For k = 2
        // these are argv[8] and argv[9], which leaves argv[10] for the body and explains the
        // minimum of 11 words. The messages are paired in the same way, at 2k and 2k + 1.
        for (int k = 0; k < 3; k++) {
            if (Tcl_GetInt(interp, argv[4 + 2 * k], &nStrip[k]) != TCL_OK) {
                Tcl_SetResult(interp, const_cast<char *>(stripWords[2 * k]), TCL_STATIC);
                errorStream << stripWords[2 * k] << "\n";
                return TCL_ERROR;
            }
            if (Tcl_GetDouble(interp, argv[5 + 2 * k], &thick[k]) != TCL_OK) {
                Tcl_SetResult(interp, const_cast<char *>(stripWords[2 * k + 1]), TCL_STATIC);
                errorStream << stripWords[2 * k + 1] << "\n";
                return TCL_ERROR;
            }
        }
        strips = true;
        bodyIndex = 10;
    }
    // Only the plane case requires strips. In space the interaction form may leave them out, and
    // it is built as an ordinary fiber section there even when they were given.
    if (intForm && builder->getNDM() == 2 && !strips) {
        errorStream << "WARNING section FiberInt - a plane interaction section needs its strips: "
                       "-NStrip NStrip1? t1? NStrip2? t2? NStrip3? t3?\n";
        return TCL_ERROR;
    }

    // On the heap because it is handed to the builder at the end; until then each error exit has
    // to delete it.
    FiberSectionRepr *repr = new FiberSectionRepr(secTag, 30, 30);
    // The previous values are kept rather than reset to nothing, so a section command inside
    // another section's body gives the outer body its own representation back when it ends.
    int savedTag = currentSectionTag;
    FiberSectionRepr *savedRepr = currentRepr;
    currentSectionTag = secTag;
    currentRepr = repr;
    // the model commands die with their builder: a delete trace on this command tells whether the body
    // replaced or removed the model builder (model, wipe)
    bool builderGone = false;
    Tcl_TraceCommand(interp, argv[0], TCL_TRACE_DELETE, markBuilderGone, &builderGone);
    // a body command that failed has said why (its line names it and the script line): the section
    // adds a line of its own only when nothing did
    const unsigned long writesBefore = StandardStream::writeCount();
    // The patch, layer and fiber commands of the body run inside this call and find their target
    // through the two globals set above.
    int bodyResult = Tcl_Eval(interp, argv[bodyIndex]);
    // Untraced straight after the body, ahead of every return below, because the trace holds the
    // address of the local flag.
    Tcl_UntraceCommand(interp, argv[0], TCL_TRACE_DELETE, markBuilderGone, &builderGone);
    // Restored before the result is examined, so that the error exits do not leave currentRepr
    // pointing at a representation they delete.
    currentSectionTag = savedTag;
    currentRepr = savedRepr;
    if (bodyResult != TCL_OK) {
        if (StandardStream::writeCount() == writesBefore)
            errorStream << "WARNING - error reading information in { } \n";
        delete repr;
        return TCL_ERROR;
    }
    // Must come before builder is used again: if the body ran wipe or model, the pointer received
    // by this call may refer to a destroyed object.
    if (builderGone) {
        errorStream << "WARNING - the model builder changed while the section body ran: section " << secTag
                    << " not built\n";
        delete repr;
        return TCL_ERROR;
    }
    const std::string who = ModelTags::head(argc, argv, 3);
    // Counted afresh, because output written by the body must not hide a build that failed without
    // saying anything.
    const unsigned long writesBeforeBuild = StandardStream::writeCount();
    // The strip builder is chosen only when strips were read and the model is plane; every other
    // combination, including strips in space, goes to the ordinary builder with the GJ settings.
    SectionForceDeformation *section = strips && builder->getNDM() == 2
                                           ? buildFiberSectionInt(*repr, secTag, nStrip, thick, who)
                                           : buildFiberSection(*repr, builder, secTag, torsion, GJ, who);
    if (section == nullptr) {
        if (StandardStream::writeCount() == writesBeforeBuild)
            errorStream << "WARNING - error constructing the section\n";
        delete repr;
        return TCL_ERROR;
    }
    // Neither object has been taken over when this fails, so both are deleted. After a success the
    // section must no longer be deleted here.
    if (builder->addSection(*section) < 0) {
        errorStream << "WARNING - cannot add section\n";
        delete section;
        delete repr;
        return TCL_ERROR;
    }
    // A representation that cannot be stored is dropped, but the section is already registered and
    // the command still succeeds.
    if (builder->addSectionRepres(*repr) < 0)
        delete repr;
    // the body is the word after the options; nothing after it is read
    SkippedWords::warnTypedRest(argc, argv, bodyIndex + 1);
    return TCL_OK;
}

}  // namespace

// Gives 0 when no section body is running; within nested bodies it gives the tag of the innermost
// one.
int getCurrentSectionTag() { return currentSectionTag; }

// The plain form: false keeps -NStrip from being recognised and strips from being demanded.
int TclFiberSectionCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *builder) {
    return runFiberSection(interp, argc, argv, builder, false);
}

// The interaction form differs from the plain one in this flag alone; checks, body evaluation and
// registration are shared.
int TclFiberIntSectionCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                              TclModelBuilder *builder) {
    return runFiberSection(interp, argc, argv, builder, true);
}

// Fiber-list file: words up to "#FIBERS" are skipped, then records "r1 r2 r3 r4 word matTag" with
// area = r3; a space section places its fibers at (y, z) = (r1, r2), a plane section at y = r2
// (r4 and the word are not used). Reading stops at the first incomplete record.
int TclJXFiberSectionCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                             TclModelBuilder *builder) {
    // This form has no body: the fibers come from a file, so currentRepr is not involved and no
    // representation is registered with the builder.
    if (argc < 4) {
        errorStream << "WARNING insufficient arguments\n" << "Want: section JXFiber secTag? fileName?\n";
        return TCL_ERROR;
    }
    int secTag;
    if (Tcl_GetInt(interp, argv[2], &secTag) != TCL_OK) {
        errorStream << "could not read section tag\n";
        return TCL_ERROR;
    }
    int ndm = builder->getNDM();
    if (ndm != 2 && ndm != 3) {
        errorStream << "WARNING NDM = " << ndm << " is imcompatible with available frame elements\n";
        return TCL_ERROR;
    }
    std::ifstream in(nativeFileName(argv[3]));
    if (!in) {
        errorStream << "section JXFiber - could not open file named " << argv[3] << "\n";
        return TCL_ERROR;
    }
    std::string word;
    bool found = false;
    // Words are split at white space, so the marker is recognised only when it stands alone as a
    // word; it may share a line with other words, and the records start right after it.
    while (in >> word)
        if (word == "#FIBERS") {
            found = true;
            break;
        }
    if (!found) {
        errorStream << "section JXFiber - no #FIBERS line in file " << argv[3] << "\n";
        return TCL_ERROR;
    }
    SectionForceDeformation *section;
    // addFiber is called on the concrete class, so the typed pointer is kept beside the general
    // one. Just one of s2 and s3 is set, according to ndm, and section points to the same object.
    FiberSection2d *s2 = nullptr;
    FiberSection3d *s3 = nullptr;
    if (ndm == 2)
        section = s2 = new FiberSection2d();
    else
        section = s3 = new FiberSection3d();
    // The sections are created empty and without a tag argument, so the tag has to be set before
    // the section is registered.
    section->setTag(secTag);
    int count = 0;
    while (true) {
        double r[4];
        std::string name;
        int matTag;
        // A record such as 1.0 2.0 0.5 0 x 3 gives a fiber of area 0.5 and material 3, at y = 2.0
        // in the plane or at (1.0, 2.0) in space. The end of the file and an unreadable word both
        // end the loop without a message, and with no record at all the section is registered
        // without fibers.
        if (!(in >> r[0] >> r[1] >> r[2] >> r[3] >> name >> matTag))
            break;
        UniaxialMaterial *material = findUniaxialMaterial(matTag);
        if (material == nullptr) {
            ModelTags::reportMissing(ModelTags::head(argc, argv, 3) + ", a fiber of its file", "uniaxial material",
                                     matTag);
            // A missing material gives up the whole section, including the fibers already added,
            // instead of registering part of the file.
            delete section;
            return TCL_ERROR;
        }
        if (ndm == 2) {
            // The fiber is a local object that is gone at the end of this pass, so addFiber must
            // not keep a pointer to it.
            UniaxialFiber2d f(count, *material, r[2], r[1]);
            s2->addFiber(f);
        } else {
            Vector pos(2);
            pos(0) = r[0];
            pos(1) = r[1];
            UniaxialFiber3d f(count, *material, r[2], pos);
            s3->addFiber(f);
        }
        // Counts only the fibers added, so their tags run from 0 without gaps in file order.
        count++;
    }
    if (builder->addSection(*section) < 0) {
        errorStream << "WARNING could not add section to the domain\n";
        delete section;
        return TCL_ERROR;
    }
    // Words 0 to 3 are the command, type, tag and file name; anything from argv[4] on was not
    // read.
    SkippedWords::warnTypedRest(argc, argv, 4);
    return TCL_OK;
}

// Checks first that a body is running, since the patch functions use currentRepr directly, and
// then chooses by the type word. A spelling added to this chain also belongs in patchKeywords.
int TclModelBuilder_patch(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (!insideSection("patch"))
        return TCL_ERROR;
    if (argc < 2) {
        errorStream << "WARNING need to specify a patch type \n";
        return TCL_ERROR;
    }
    const char *type = argv[1];
    if (strcmp(type, "quad") == 0 || strcmp(type, "quadr") == 0)
        return patchQuad(interp, argc, argv, false);
    // The same function as for quad, told to expect two opposite corners in place of four.
    if (strcmp(type, "rect") == 0 || strcmp(type, "rectangular") == 0)
        return patchQuad(interp, argc, argv, true);
    if (strcmp(type, "circ") == 0)
        return patchCirc(interp, argc, argv);
    errorStream << "WARNING patch type is not available\n";
    return TCL_ERROR;
}

// The words of the patch chain above, in its order.
std::vector<std::string> patchKeywords() { return {"quad", "quadr", "rect", "rectangular", "circ"}; }

// Follows the same order as the patch command: the body check, then the length check that makes
// argv[1] readable, then the choice by type. layerKeywords has to be kept in step with it.
int TclModelBuilder_layer(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    if (!insideSection("layer"))
        return TCL_ERROR;
    if (argc < 2) {
        errorStream << "WARNING need to specify a layer type \n";
        return TCL_ERROR;
    }
    if (strcmp(argv[1], "straight") == 0)
        return layerStraight(interp, argc, argv);
    if (strcmp(argv[1], "circ") == 0)
        return layerCirc(interp, argc, argv);
    errorStream << "WARNING reinforcing layer type is not available\n";
    return TCL_ERROR;
}

// The words of the layer chain above, in its order.
std::vector<std::string> layerKeywords() { return {"straight", "circ"}; }

// No body check is made here, since fiberCommand does it first, using the name that matches its
// flag.
int TclModelBuilder_fiber(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return fiberCommand(interp, argc, argv, false);
}

// Fills the separate horizontal list, which only buildFiberSectionInt reads; an ordinary fiber
// section is built without these fibers.
int TclModelBuilder_Hfiber(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    return fiberCommand(interp, argc, argv, true);
}
