// The `section` command: builds one section from a keyword and its values and adds it to the model
// builder's section table. Nothing is registered unless every value was read and every referenced
// material or section exists.
#include <cstring>
#include "interpreter/ModelTags.h"
#include "interpreter/KeywordTables.h"
#include <string>
#include <vector>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "interpreter/WordRanges.h"
#include "material/nd/NDMaterial.h"
#include "material/section/Bidirectional.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/ElasticShearSection2d.h"
#include "material/section/ElasticShearSection3d.h"
#include "material/section/ElasticTubeSection3d.h"
#include "material/section/FiberSection2d.h"
#include "material/section/GenericSection1d.h"
#include "material/section/Isolator2spring.h"
#include "material/section/RCSectionIntegration.h"
#include "material/section/SectionAggregator.h"
#include "material/section/SoilFootingSection2d.h"
#include "material/section/WideFlangeSectionIntegration.h"
#include "interpreter/material/section/geometry/TclFiberSectionCommands.h"
#include "interpreter/material/section/shell/TclShellSectionCommands.h"
#include "interpreter/material/section/yieldsurface/TclYieldSurfaceSectionCommand.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {
// Bundles what a warning needs, so it is created once the section tag has been read; earlier
// failures go through readTag. `label` is a borrowed pointer and has to outlive the reader; the
// parsers here pass string literals.
struct Reader {
    Tcl_Interp *interp;
    const char *label;
    int tag;

    // A bad value: its warning (with a line end), the keyword's label and the tag.
    bool real(const char *word, double &v, const char *warning) const {
        if (Tcl_GetDouble(interp, word, &v) == TCL_OK)
            return true;
        fail(warning);
        return false;
    }
    // Integer counterpart of `real`, with the same contract: true with the value stored, or false
    // with the warning already printed.
    bool integer(const char *word, int &v, const char *warning) const {
        if (Tcl_GetInt(interp, word, &v) == TCL_OK)
            return true;
        fail(warning);
        return false;
    }
    // Accepts warnings with or without a final line end and adds the missing one. `warning` must
    // not be empty, since its last character is looked at.
    void fail(const char *warning) const {
        errorStream << warning;
        if (warning[strlen(warning) - 1] != '\n')
            errorStream << "\n";
        errorStream << label << tag << "\n";
    }
};

// Used while there is no section tag to report yet, and for referenced tags. It adds the line end
// itself, so `warning` comes without one.
bool readTag(Tcl_Interp *interp, const char *word, int &tag, const char *warning) {
    if (Tcl_GetInt(interp, word, &tag) == TCL_OK)
        return true;
    errorStream << warning << "\n";
    return false;
}

// The parsers below return a section pointer, so they ignore this TCL_ERROR and return null, which
// the dispatcher turns into TCL_ERROR.
int tooFew(const char *usage) {
    errorStream << "WARNING insufficient arguments\n" << usage << "\n";
    return TCL_ERROR;
}

// "Mz" 1, "P" 2, "Vy" 3, "My" 4, "Vz" 5, "T" 6; 0 for any other word.
int responseCode(const char *w) {
    // The position in this table is the code minus one, so reordering it would change the codes
    // given to GenericSection1d and SectionAggregator. The comparison is case-sensitive: "mz"
    // gives 0 and is refused by the callers.
    static const char *const names[] = {"Mz", "P", "Vy", "My", "Vz", "T"};
    for (int i = 0; i < 6; i++)
        if (strcmp(w, names[i]) == 0)
            return i + 1;
    return 0;
}

// The model dimension decides what the words after Iz mean: word 6 is G for ndm = 2 and Iy
// otherwise. Within each dimension the number of words then chooses between the plain section and
// the one with shear.
SectionForceDeformation *parseElastic(Tcl_Interp *interp, int argc, const char **argv, int ndm) {
    if (argc < 6) {
        tooFew("Want: section Elastic tag? E? A? Iz? <Iy? G? J?>");
        return nullptr;
    }
    int tag;
    if (!readTag(interp, argv[2], tag, "WARNING invalid section Elastic tag"))
        return nullptr;
    Reader r{interp, "Elastic section: ", tag};
    double E, A, Iz, Iy, G, J, alpha = 0.0;
    if (!r.real(argv[3], E, "WARNING invalid E") || !r.real(argv[4], A, "WARNING invalid A") ||
        !r.real(argv[5], Iz, "WARNING invalid Iz"))
        return nullptr;
    if (ndm == 2) {
        // Eight words, as in `section Elastic 1 E A Iz G alpha`, give the shear section. With six
        // or seven, the plain section is built and the shear values are not read.
        if (argc >= 8) {
            if (!r.real(argv[6], G, "WARNING invalid G") || !r.real(argv[7], alpha, "WARNING invalid alpha"))
                return nullptr;
            // a zero shear rigidity G alpha A would make the shear flexibility infinite
            if (!(G > 0.0)) {
                r.fail("WARNING invalid G");
                return nullptr;
            }
            // The test is negated on purpose of effect: a NaN compares false and is refused along
            // with zero and negative values, which `alpha <= 0.0` would let through.
            if (!(alpha > 0.0)) {
                r.fail("WARNING invalid alpha");
                return nullptr;
            }
            return SkippedWords::built(new ElasticShearSection2d(tag, E, A, Iz, G, alpha), argc, argv, 8);
        }
        // G and alpha come together: a single word after Iz is passed over
        return SkippedWords::built(new ElasticSection2d(tag, E, A, Iz), argc, argv, 6);
    }
    // The check at the top asks for six words because the planar form needs no more; here Iy, G
    // and J are mandatory, which makes nine.
    if (argc < 9) {
        tooFew("Want: section Elastic tag? E? A? Iz? Iy? G? J?");
        return nullptr;
    }
    if (!r.real(argv[6], Iy, "WARNING invalid Iy") || !r.real(argv[7], G, "WARNING invalid G") ||
        !r.real(argv[8], J, "WARNING invalid J"))
        return nullptr;
    // A tenth word is the shear factor and switches to the shear section. It must be positive, as
    // in the planar case.
    if (argc >= 10) {
        if (!r.real(argv[9], alpha, "WARNING invalid alpha"))
            return nullptr;
        if (!(alpha > 0.0)) {
            r.fail("WARNING invalid alpha");
            return nullptr;
        }
        return SkippedWords::built(new ElasticShearSection3d(tag, E, A, Iz, Iy, G, J, alpha), argc, argv, 10);
    }
    // Exactly nine words remain possible at this point and all of them were read, so there is no
    // surplus for SkippedWords to look at.
    return new ElasticSection3d(tag, E, A, Iz, Iy, G, J);
}

// Seven words are needed: the command, the keyword, the tag and E, d, tw and G, so G is mandatory
// here. The wall test follows the reads because it compares two of them.
SectionForceDeformation *parseTube(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 7) {
        tooFew("Want: section ElasticTube tag? E? d? tw? G?");
        return nullptr;
    }
    int tag;
    if (!readTag(interp, argv[2], tag, "WARNING invalid section Elastic tag"))
        return nullptr;
    Reader r{interp, "ElasticTube section: ", tag};
    double E, d, tw, G;
    if (!r.real(argv[3], E, "WARNING invalid E") || !r.real(argv[4], d, "WARNING invalid d") ||
        !r.real(argv[5], tw, "WARNING invalid tw") || !r.real(argv[6], G, "WARNING invalid G"))
        return nullptr;
    // the wall cannot be thicker than the radius (a solid bar at tw = d/2)
    if (d > 0.0 && tw > 0.5 * d) {
        // With d = 10 a wall of 5 passes as the solid bar, while 5.1 is refused.
        r.fail("WARNING invalid tw");
        return nullptr;
    }
    return SkippedWords::built(new ElasticTubeSection3d(tag, E, d, tw, G), argc, argv, 7);
}

// Looks up a uniaxial material and reports a missing one under the name of the section that wanted
// it, for example "section Aggregator 7". The caller has to stop on null without a message of its
// own. The parsers here treat the result as borrowed and do not delete it.
UniaxialMaterial *findMaterial(int matTag, const char *type, int tag) {
    UniaxialMaterial *m = findUniaxialMaterial(matTag);
    if (m == nullptr)
        ModelTags::reportMissing(std::string("section ") + type + " " + std::to_string(tag), "uniaxial material", matTag);
    return m;
}

// The response code is checked before the material is looked up, so a command with both wrong
// reports the code.
SectionForceDeformation *parseUniaxial(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 5) {
        tooFew("Want: section Uniaxial tag? 1DTag? code?");
        return nullptr;
    }
    int tag, matTag;
    if (!readTag(interp, argv[2], tag, "WARNING invalid section Uniaxial tag"))
        return nullptr;
    Reader r{interp, "Uniaxial section: ", tag};
    if (!r.integer(argv[3], matTag, "WARNING invalid 1DTag"))
        return nullptr;
    int code = responseCode(argv[4]);
    if (code == 0) {
        r.fail("WARNING invalid code");
        return nullptr;
    }
    UniaxialMaterial *m = findMaterial(matTag, "Uniaxial", tag);
    if (m == nullptr)
        return nullptr;
    // Word 4 is the last one read, hence 5 as the start of any surplus.
    return SkippedWords::built(new GenericSection1d(tag, *m, code), argc, argv, 5);
}

// Serves two keywords with the same first ten words. With `build` true matTag names a uniaxial
// material and a fiber section is made; with `build` false it names an nD material and the result
// is null on all paths, so the command ends in TCL_ERROR even when its words are good.
SectionForceDeformation *parseWF(Tcl_Interp *interp, int argc, const char **argv, bool build,
                                 TclModelBuilder *builder) {
    if (argc < 10) {
        tooFew(build ? "Want: section WFSection2d tag? matTag? d? tw? bf? tf? nfdw? nftf?"
                     : "Want: section WSection2d tag? matTag? d? tw? bf? tf? nfdw? nftf? <shape?>");
        return nullptr;
    }
    int tag, matTag, nfdw, nftf;
    double d, tw, bf, tf;
    if (!readTag(interp, argv[2], tag, "WARNING invalid section WSection2d tag"))
        return nullptr;
    if (!readTag(interp, argv[3], matTag, "WARNING invalid section WSection2d matTag"))
        return nullptr;
    Reader r{interp, "WSection2d section: ", tag};
    if (!r.real(argv[4], d, "WARNING invalid d") || !r.real(argv[5], tw, "WARNING invalid tw") ||
        !r.real(argv[6], bf, "WARNING invalid bf") || !r.real(argv[7], tf, "WARNING invalid tf") ||
        !r.integer(argv[8], nfdw, "WARNING invalid nfdw") || !r.integer(argv[9], nftf, "WARNING invalid nftf"))
        return nullptr;
    if (!build) {
        // the shape factor and its integer companion are read, then the nD material of the web and
        // flanges is looked up; the section itself is not built
        double shapeFactor;
        int shapeWord;
        // Words 10 and 11 are optional: each is checked only when present, and its value goes no
        // further than this block.
        if (argc > 10 && !r.real(argv[10], shapeFactor, "WARNING invalid shapeFactor"))
            return nullptr;
        if (argc > 11 && !r.integer(argv[11], shapeWord, "WARNING invalid shapeFactor"))
            return nullptr;
        // The tag is looked up in the builder's nD materials here, not among the uniaxial ones as
        // in the building branch, so the same number can refer to different materials under the
        // two keywords.
        if (builder->getNDMaterial(matTag) == nullptr) {
            ModelTags::reportMissing("nDMaterial", matTag);
            return nullptr;
        }
        errorStream << "WARNING section WSection2d - the wide-flange nD section is not available yet in this build\n";
        return nullptr;
    }
    // Fiber counts beyond 10^6 would overflow the fiber total or exhaust memory.
    if (nfdw < 1 || nfdw > 1000000) {
        r.fail("WARNING invalid nfdw");
        return nullptr;
    }
    // At least one is required for either count, unlike the RC section below, which accepts zero.
    if (nftf < 1 || nftf > 1000000) {
        r.fail("WARNING invalid nftf");
        return nullptr;
    }
    UniaxialMaterial *m = findMaterial(matTag, "WFSection2d", tag);
    if (m == nullptr)
        return nullptr;
    // The order matters from here: the rule supplies the fiber count, the count sizes the pointer
    // array, the array is filled from the single material, and then the section receives the array
    // together with the same rule.
    WideFlangeSectionIntegration rule(d, tw, bf, tf, nfdw, nftf);
    int n = rule.getNumFibers(0);
    std::vector<UniaxialMaterial *> mats(n);
    // arrangeFibers gets a bare pointer without a length, so `mats` must already have its n
    // entries.
    rule.arrangeFibers(mats.data(), m);
    return SkippedWords::built(new FiberSection2d(tag, n, mats.data(), rule), argc, argv, 10);
}

// Fifteen words are the command, the keyword, the section tag, three material tags, six real
// numbers and three fiber counts. Values are read first, then the counts are limited, and the
// materials are looked up last, just before the fibers are arranged.
SectionForceDeformation *parseRC(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 15) {
        tooFew("Want: section RCSection2d tag? coreTag? coverTag? steelTag? d? b? cover? Atop? Abottom? Aside? "
               "nfcore? nfcover? nfs?");
        return nullptr;
    }
    int tag, core, cover, steel, nfcore, nfcover, nfs;
    double d, b, cov, Atop, Abot, Aside;
    if (!readTag(interp, argv[2], tag, "WARNING invalid section RCSection2d tag") ||
        !readTag(interp, argv[3], core, "WARNING invalid section RCSection2d coreTag") ||
        !readTag(interp, argv[4], cover, "WARNING invalid section RCSection2d coverTag") ||
        !readTag(interp, argv[5], steel, "WARNING invalid section RCSection2d steelTag"))
        return nullptr;
    Reader r{interp, "RCSection2d section: ", tag};
    if (!r.real(argv[6], d, "WARNING invalid d") || !r.real(argv[7], b, "WARNING invalid b") ||
        !r.real(argv[8], cov, "WARNING invalid cover") || !r.real(argv[9], Atop, "WARNING invalid Atop") ||
        !r.real(argv[10], Abot, "WARNING invalid Abottom") || !r.real(argv[11], Aside, "WARNING invalid Aside") ||
        !r.integer(argv[12], nfcore, "WARNING invalid nfcore") ||
        !r.integer(argv[13], nfcover, "WARNING invalid nfcover") || !r.integer(argv[14], nfs, "WARNING invalid nfs"))
        return nullptr;
    // Fiber counts beyond 10^6 would overflow the fiber total 2 nfcore + 2 nfcover + nfs or exhaust memory.
    const int counts[3] = {nfcore, nfcover, nfs};
    // Runs parallel to `counts`, so that a failing index picks its own warning.
    const char *const countWarnings[3] = {"WARNING invalid nfcore", "WARNING invalid nfcover", "WARNING invalid nfs"};
    // Zero is allowed, so a part can be left without fibers. At the upper limit the total is 2
    // million + 2 million + 1 million = 5 million, which fits an int.
    for (int i = 0; i < 3; i++)
        if (counts[i] < 0 || counts[i] > 1000000) {
            r.fail(countWarnings[i]);
            return nullptr;
        }
    UniaxialMaterial *mats[3] = {nullptr, nullptr, nullptr};
    // The order core, cover, steel carries over to `mats` and to the arguments of arrangeFibers.
    // The same tag may appear more than once; it is simply looked up again.
    int tags[3] = {core, cover, steel};
    for (int i = 0; i < 3; i++) {
        mats[i] = findMaterial(tags[i], "RCSection2d", tag);
        if (mats[i] == nullptr)
            return nullptr;
    }
    // The constructor takes the cover thickness after the three steel areas, whereas the command
    // gives it before them, so the arguments must not be passed in reading order.
    RCSectionIntegration rule(d, b, Atop, Abot, Aside, cov, nfcore, nfcover, nfs);
    int n = rule.getNumFibers(0);
    std::vector<UniaxialMaterial *> fiberMats(n);
    // As with the wide-flange section, the array must have been sized by the rule's own count
    // before it is filled.
    rule.arrangeFibers(fiberMats.data(), mats[0], mats[1], mats[2]);
    return SkippedWords::built(new FiberSection2d(tag, n, fiberMats.data(), rule), argc, argv, 15);
}

// Splits the words into material and code pairs and an optional base section. The pairs are
// collected first and interpreted afterwards, so `-section secTag` may stand between pairs or at
// the end.
SectionForceDeformation *parseAggregator(Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *builder) {
    if (argc < 5) {
        tooFew("Want: section Aggregator tag? uniTag1? code1? ... <-section secTag?>");
        return nullptr;
    }
    int tag;
    if (!readTag(interp, argv[2], tag, "WARNING invalid Aggregator tag"))
        return nullptr;
    // The leading line end puts an empty line between the warning and the label, because
    // Reader::fail has already ended the warning's line.
    const char *label = "\nsection Aggregator: ";
    Reader r{interp, label, tag};
    std::vector<const char *> pairs;
    // Whether a base section was asked for is kept in `withSection`, not in the tag, so the
    // initial -1 has no meaning as a marker.
    int secTag = -1;
    bool withSection = false;
    for (int i = 3; i < argc; i++) {
        // The option is recognised from word 5 on, after room for one pair, and only with a word
        // behind it. In `section Aggregator 1 2 Mz -section` the last word is therefore kept as a
        // pair word, and the odd count of three is refused below. If the option is repeated, the
        // last tag counts.
        if (i >= 5 && strcmp(argv[i], "-section") == 0 && i + 1 < argc) {
            if (!readTag(interp, argv[i + 1], secTag, "WARNING invalid Aggregator tag"))
                return nullptr;
            withSection = true;
            // Steps over the section tag, which would otherwise be collected as a material tag.
            i++;
        } else
            pairs.push_back(argv[i]);
    }
    if (pairs.size() % 2 != 0) {
        errorStream << "WARNING improper number of arguments for Aggregator" << "\n";
        return nullptr;
    }
    // For `2 Mz 3 P` there are four words, so n = 2: pair j has its material tag at 2j and its
    // code at 2j + 1.
    int n = static_cast<int>(pairs.size() / 2);
    std::vector<UniaxialMaterial *> mats(n);
    ID codes(n);
    for (int j = 0; j < n; j++) {
        int matTag;
        if (!readTag(interp, pairs[2 * j], matTag, "WARNING invalid Aggregator matTag"))
            return nullptr;
        mats[j] = findMaterial(matTag, "Aggregator", tag);
        if (mats[j] == nullptr)
            return nullptr;
        codes(j) = responseCode(pairs[2 * j + 1]);
        // Since valid codes start at 1, zero can stand for an unknown word.
        if (codes(j) == 0) {
            r.fail("WARNING invalid code");
            return nullptr;
        }
    }
    // The base section is looked up after the pairs, so an error in a pair is reported first. It
    // must have been added to the builder by an earlier command.
    if (withSection) {
        SectionForceDeformation *base = builder->getSection(secTag);
        if (base == nullptr) {
            ModelTags::reportMissing("section Aggregator " + std::to_string(tag), "section", secTag);
            return nullptr;
        }
        return new SectionAggregator(tag, *base, n, mats.data(), codes);
    }
    // The loop over the words has either used or refused all of them, so both returns here go
    // without the surplus check.
    return new SectionAggregator(tag, n, mats.data(), codes);
}

// All four values are mandatory, which with the command, the keyword and the tag makes seven
// words. The sign test comes after the reads, so a word that is no number is reported before a
// negative yield force.
SectionForceDeformation *parseBidirectional(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 7) {
        tooFew("Want: section Bidirectional tag? E? sigY? Hiso? Hkin?");
        return nullptr;
    }
    int tag;
    if (!readTag(interp, argv[2], tag, "WARNING invalid Bidirectional tag"))
        return nullptr;
    Reader r{interp, "section Bidirectional: ", tag};
    double E, sigY, Hiso, Hkin;
    if (!r.real(argv[3], E, "WARNING invalid E\n") || !r.real(argv[4], sigY, "WARNING invalid sigY\n") ||
        !r.real(argv[5], Hiso, "WARNING invalid Hiso\n") || !r.real(argv[6], Hkin, "WARNING invalid Hkin\n"))
        return nullptr;
    // the yield circle of radius sigY + Hiso alpha in the plane of the two forces
    if (!(sigY >= 0.0)) {
        // A yield force of exactly zero passes; negative values and NaN end here.
        r.fail("WARNING invalid sigY - the yield force must not be negative\n");
        return nullptr;
    }
    return SkippedWords::built(new Bidirectional(tag, E, sigY, Hiso, Hkin, 3, 2), argc, argv, 7);
}

// Reads seven mandatory values and the optional Po, then tests the stiffnesses in an order that
// matters: the k2 < k1 test has to precede the one that divides by k1 - k2.
SectionForceDeformation *parseIso2spring(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 10) {
        tooFew("Want: section Iso2spring tag? tol? k1? Fy? k2? kv? hb? Pe? <Po?>");
        return nullptr;
    }
    int tag;
    if (!readTag(interp, argv[2], tag, "WARNING invalid Iso2spring tag"))
        return nullptr;
    Reader r{interp, "section Iso2spring: ", tag};
    double tol, k1, Fy, k2, kv, hb, Pe, Po = 0.0;
    if (!r.real(argv[3], tol, "WARNING invalid tol\n") || !r.real(argv[4], k1, "WARNING invalid k1\n") ||
        !r.real(argv[5], Fy, "WARNING invalid Fy\n") || !r.real(argv[6], k2, "WARNING invalid k2\n") ||
        !r.real(argv[7], kv, "WARNING invalid kv\n") || !r.real(argv[8], hb, "WARNING invalid hb\n") ||
        !r.real(argv[9], Pe, "WARNING invalid Pe\n"))
        return nullptr;
    // Po keeps its 0.0 when word 10 is absent. The argument count is tested first, so argv[10] is
    // not read in that case.
    if (argc >= 11 && !r.real(argv[10], Po, "WARNING invalid Po\n"))
        return nullptr;
    // the kinematic hardening k1 k2 / (k1 - k2) needs a post-yield stiffness below the elastic one
    if (!(k2 < k1)) {
        // Equal stiffnesses are refused as well, which keeps k1 - k2 above zero for the remaining
        // tests.
        r.fail("WARNING invalid k2\n");
        return nullptr;
    }
    // Only zero and its sign variant are excluded in size; a negative kv passes. Being a test
    // against zero, it gives no protection beyond that division.
    if (!(kv != 0.0)) {
        r.fail("WARNING invalid kv\n");
        return nullptr;
    }
    // the return mapping divides by k1 + k1 k2 / (k1 - k2); the equilibrium of the tilted bearing
    // needs its height and Euler load
    if (!(k1 + k1 * k2 / (k1 - k2) != 0.0)) {
        // The sum equals k1^2 / (k1 - k2): k1 = 10 and k2 = 2 give 10 + 20 / 8 = 12.5. It is zero
        // for k1 = 0, and can round to zero when k2 is negative and very large in size.
        r.fail("WARNING invalid k2 - the softening k2 is so steep that k1 + k1 k2/(k1 - k2) rounds to 0\n");
        return nullptr;
    }
    if (!(hb > 0.0)) {
        r.fail("WARNING invalid hb - the bearing height must be positive\n");
        return nullptr;
    }
    if (!(Pe > 0.0)) {
        r.fail("WARNING invalid Pe - the Euler buckling load must be positive\n");
        return nullptr;
    }
    // The position of the first surplus word depends on whether Po was given: 11 with it, 10
    // without.
    return SkippedWords::built(new Isolator2spring(tag, tol, k1, Fy, k2, kv, hb, Pe, Po), argc, argv, argc >= 11 ? 11 : 10);
}

// Reads seven values in one loop, then applies two range tests: positivity, and the limit on the
// number of intervals. The second divides by deltaL and so relies on the first.
SectionForceDeformation *parseSoilFooting(Tcl_Interp *interp, int argc, const char **argv) {
    if (argc < 10) {
        tooFew("Want: section soilFootingSection2d tag? FS? Vult? L? Kv? Kh? Rv? deltaL?");
        return nullptr;
    }
    int tag;
    if (!readTag(interp, argv[2], tag, "WARNING invalid soilFootingSection2d tag"))
        return nullptr;
    Reader r{interp, "soilFootingSection2d: ", tag};
    // The same texts serve for a word that is no number and for a value out of range, so both
    // failures name the value in the same way.
    static const char *const names[] = {"WARNING invalid FS", "WARNING invalid Vult", "WARNING invalid L",
                                        "WARNING invalid Kv", "WARNING invalid Kh",   "WARNING invalid Rv",
                                        "WARNING invalid deltaL"};
    // v[0] is FS, v[1] Vult, v[2] L, v[3] Kv, v[4] Kh, v[5] Rv and v[6] deltaL. Index 5 is left
    // out of the positivity loop below, so Rv may be zero or negative.
    double v[7];
    for (int i = 0; i < 7; i++)
        if (!r.real(argv[3 + i], v[i], names[i]))
            return nullptr;
    // the factor of safety, capacities, length, stiffnesses and spacing must be positive: each
    // divides somewhere (the static load Vult / FS, the contact pressure 1 / FS)
    for (int i : {0, 1, 2, 3, 4, 6})
        if (!(v[i] > 0.0)) {
            r.fail(names[i]);
            return nullptr;
        }
    // the footing is cut into ceil(L / deltaL) + 1 intervals, each with a state of its own: the count
    // is an int and far more intervals than any footing needs cannot be meant
    if (!(v[2] / v[6] <= maxCountWord)) {
        // The ratio is compared as a double, before anything is converted to an int. L = 10 with
        // deltaL = 0.5 gives a ratio of 20 and thus 21 intervals. The text is held in a local
        // string so that its c_str() stays valid while it is printed.
        const std::string warning =
            "WARNING invalid deltaL - L / deltaL gives more than " + std::to_string(maxCountWord) + " intervals";
        r.fail(warning.c_str());
        return nullptr;
    }
    return SkippedWords::built(new SoilFootingSection2d(tag, v[0], v[1], v[2], v[3], v[4], v[5], v[6]), argc, argv, 10);
}

}  // namespace

// Picks a parser by the keyword, then handles its result in one place: null becomes TCL_ERROR, and
// a section is offered to the builder. Until the builder accepts it, the new section belongs to
// this function.
int TclModelBuilder_section(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    TclModelBuilder *builder = activeModelBuilder;
    if (argc < 2) {
        errorStream << "WARNING insufficient arguments\n";
        return TCL_ERROR;
    }
    int ndm = builder->getNDM();
    const char *key = argv[1];
    SectionForceDeformation *section = nullptr;
    // a parser that refused has said why: the dispatcher's own line comes only when none did
    const unsigned long writesBefore = StandardStream::writeCount();
    // Keywords are matched exactly, so alternative spellings are listed one by one. The Fiber,
    // FiberInt and JXFiber branches return the result of their own command function directly, and
    // so pass by the null test and the addSection call below.
    if (strcmp(key, "Elastic") == 0)
        section = parseElastic(interp, argc, argv, ndm);
    else if (strcmp(key, "ElasticTube") == 0)
        section = parseTube(interp, argc, argv);
    else if (strcmp(key, "Generic1D") == 0 || strcmp(key, "Generic1d") == 0 || strcmp(key, "Uniaxial") == 0)
        section = parseUniaxial(interp, argc, argv);
    else if (strcmp(key, "GenericND") == 0 || strcmp(key, "GenericNd") == 0) {
        // Returns at once, with its own message, so the general "could not create" line is not
        // added.
        errorStream << "section GenericND is no longer available" << "\n";
        return TCL_ERROR;
    } else if (strcmp(key, "WSection2d") == 0)
        section = parseWF(interp, argc, argv, false, builder);
    else if (strcmp(key, "WFSection2d") == 0)
        section = parseWF(interp, argc, argv, true, builder);
    else if (strcmp(key, "RCSection2d") == 0)
        section = parseRC(interp, argc, argv);
    else if (strcmp(key, "AddDeformation") == 0 || strcmp(key, "Aggregator") == 0)
        section = parseAggregator(interp, argc, argv, builder);
    else if (strcmp(key, "Fiber") == 0 || strcmp(key, "fiberSec") == 0)
        return TclFiberSectionCommand(clientData, interp, argc, argv, builder);
    else if (strcmp(key, "FiberInt") == 0)
        return TclFiberIntSectionCommand(clientData, interp, argc, argv, builder);
    else if (strcmp(key, "JXFiber") == 0)
        return TclJXFiberSectionCommand(clientData, interp, argc, argv, builder);
    else if (strcmp(key, "ElasticPlateSection") == 0)
        section = TclElasticPlateSection(interp, argc, argv, false);
    else if (strcmp(key, "ElasticMembranePlateSection") == 0)
        section = TclElasticPlateSection(interp, argc, argv, true);
    else if (strcmp(key, "PlateFiber") == 0)
        section = TclPlateFiberSection(interp, argc, argv, builder);
    else if (strcmp(key, "LayeredShell") == 0)
        section = TclLayeredShellSection(interp, argc, argv, builder);
    else if (strcmp(key, "Bidirectional") == 0)
        section = parseBidirectional(interp, argc, argv);
    else if (strcmp(key, "Iso2spring") == 0)
        section = parseIso2spring(interp, argc, argv);
    else if (strcmp(key, "soilFootingSection2d") == 0 || strcmp(key, "SoilFootingSection2d") == 0)
        section = parseSoilFooting(interp, argc, argv);
    else if (strcmp(key, "YS_Section2D01") == 0 || strcmp(key, "YS_Section2d01") == 0 ||
             strcmp(key, "YS_Section2D02") == 0 || strcmp(key, "YS_Section2d02") == 0)
        section = TclYieldSurfaceSectionCommand(interp, argc, argv, builder);
    else {
        // An unknown keyword ends here; it needs no look at the write count, because no parser has
        // run.
        errorStream << "WARNING could not create section " << key << "\n";
        return TCL_ERROR;
    }

    // Null means a refusal. If the stream's write count has not changed since before the parser
    // ran, the parser was silent and the general line is printed, so the user sees at least one
    // message.
    if (section == nullptr) {
        if (StandardStream::writeCount() == writesBefore)
            errorStream << "WARNING could not create section " << key << "\n";
        return TCL_ERROR;
    }
    // A negative result means the builder did not take the section, so it is still owned here and
    // must be deleted.
    if (builder->addSection(*section) < 0) {
        errorStream << "WARNING could not add section to the domain\n";
        // The section is printed before the delete that follows, as it must still exist for that.
        errorStream << *section << "\n";
        delete section;
        return TCL_ERROR;
    }
    // On this path the section is left to the builder and must not be deleted here.
    return TCL_OK;
}

// The words of the section chain above, in its order ("GenericND" only says that it is gone).
std::vector<std::string> sectionKeywords() {
    // Kept by hand alongside the strcmp chain: a keyword added to or removed from the chain has to
    // be changed here too. Each accepted spelling has its own entry, so "Generic1D", "Generic1d"
    // and "Uniaxial" all appear although they lead to the same parser.
    return {"Elastic",        "ElasticTube",    "Generic1D",           "Generic1d",
            "Uniaxial",       "GenericND",      "GenericNd",           "WSection2d",
            "WFSection2d",    "RCSection2d",    "AddDeformation",      "Aggregator",
            "Fiber",          "fiberSec",       "FiberInt",            "JXFiber",
            "ElasticPlateSection", "ElasticMembranePlateSection", "PlateFiber", "LayeredShell",
            "Bidirectional",  "Iso2spring",     "soilFootingSection2d", "SoilFootingSection2d",
            "YS_Section2D01", "YS_Section2d01", "YS_Section2D02",      "YS_Section2d02"};
}
