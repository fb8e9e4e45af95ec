// The save-and-restore walk (tests/scripts/walk/*.tcl, cases in tests/scripts/lib/walk/) against
// the parsers' own keyword tables: every type keyword of the model's families has a case, or is
// listed as one whose class cannot travel or that this build does not make, with its reason; no
// case names a word the tables do not know. A keyword whose class cannot travel is refused at
// `save`, and the README's "Saving and restarting" lists exactly those keywords, each with the
// reason the walk gives.
#include <gtest/gtest.h>

#include <tcl.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/KeywordTables.h"

namespace {

const std::string sourceDir = std::string(TREMVALE_TEST_DATA_DIR) + "/../..";
const std::string walkLib = sourceDir + "/tests/scripts/lib";

// The families the walk covers: the type keywords of everything a saved model holds.
const char *const walkedFamilies[] = {
    "element",         "uniaxialMaterial", "nDMaterial",      "section",          "frictionModel",
    "damageModel",     "yieldSurface_BC",  "limitCurve",      "geomTransf",       "beamIntegration",
    "timeSeries",      "pattern",          "ysEvolutionModel", "plasticMaterial", "cyclicModel",
    "hystereticBackbone",
};

struct WalkEntry {
    std::string name, refused, reason;
    std::vector<std::pair<std::string, std::string>> covers;  // family, keyword
};

std::string listElement(Tcl_Interp *interp, Tcl_Obj *list, int i) {
    Tcl_Obj *item = nullptr;
    Tcl_ListObjIndex(interp, list, i, &item);
    return item == nullptr ? std::string() : Tcl_GetString(item);
}

// Every case of every table, read by the walk's own procedures.
std::vector<WalkEntry> readWalk(std::string &problem) {
    std::vector<WalkEntry> entries;
    Tcl_Interp *interp = Tcl_CreateInterp();
    std::string script = "source {" + walkLib + "/walk.tcl}\n"
                         "foreach t [lsort [glob {" + walkLib + "/walk/*.tcl}]] { source $t }\n"
                         "set out {}\n"
                         "foreach n $walkCases { set c $walkCase($n)\n"
                         "  lappend out [list $n [dict get $c refused] [dict get $c reason] [dict get $c covers]] }\n"
                         "set out";
    if (Tcl_Eval(interp, script.c_str()) != TCL_OK) {
        problem = Tcl_GetStringResult(interp);
        Tcl_DeleteInterp(interp);
        return entries;
    }
    Tcl_Obj *all = Tcl_GetObjResult(interp);
    Tcl_IncrRefCount(all);
    int n = 0;
    Tcl_ListObjLength(interp, all, &n);
    for (int i = 0; i < n; i++) {
        Tcl_Obj *one = nullptr;
        Tcl_ListObjIndex(interp, all, i, &one);
        WalkEntry e;
        e.name = listElement(interp, one, 0);
        e.refused = listElement(interp, one, 1);
        e.reason = listElement(interp, one, 2);
        Tcl_Obj *covers = nullptr;
        Tcl_ListObjIndex(interp, one, 3, &covers);
        int m = 0;
        Tcl_ListObjLength(interp, covers, &m);
        for (int j = 0; j < m; j++) {
            Tcl_Obj *pair = nullptr;
            Tcl_ListObjIndex(interp, covers, j, &pair);
            e.covers.emplace_back(listElement(interp, pair, 0), listElement(interp, pair, 1));
        }
        entries.push_back(e);
    }
    Tcl_DecrRefCount(all);
    Tcl_DeleteInterp(interp);
    return entries;
}

std::set<std::string> familyWords(const char *family) {
    const KeywordFamily *f = findKeywordFamily(family);
    std::set<std::string> words;
    if (f != nullptr)
        for (const std::string &w : f->keywords())
            words.insert(w);
    return words;
}

// The README's "Saving and restarting" section: the keywords of its list of classes that cannot
// travel, as "family keyword", each with its reason, from the items "- `family` `keyword` ...: reason."
std::map<std::string, std::string> readmeRefusals(std::string &problem) {
    std::ifstream in(sourceDir + "/README.md");
    std::string line;
    bool inSection = false, inList = false;
    std::map<std::string, std::string> found;
    while (std::getline(in, line)) {
        if (line.compare(0, 3, "## ") == 0) {
            inSection = line == "## Saving and restarting";
            inList = false;
            continue;
        }
        if (!inSection)
            continue;
        if (line.find("<!-- cannot travel -->") != std::string::npos) {
            inList = true;
            continue;
        }
        if (line.find("<!-- end cannot travel -->") != std::string::npos) {
            inList = false;
            continue;
        }
        if (!inList || line.compare(0, 3, "- `") != 0)
            continue;
        // - `family` `kw1`, `kw2` ...: reason
        const size_t colon = line.find(": ");
        std::vector<std::string> spans;
        for (size_t at = 0; at < colon && (at = line.find('`', at)) < colon;) {
            const size_t end = line.find('`', at + 1);
            if (end == std::string::npos || end > colon)
                break;
            spans.push_back(line.substr(at + 1, end - at - 1));
            at = end + 1;
        }
        if (spans.size() < 2) {
            problem += "an item without a family and a keyword: " + line + "\n";
            continue;
        }
        std::string reason = colon == std::string::npos ? std::string() : line.substr(colon + 2);
        if (!reason.empty() && reason.back() == '.')
            reason.pop_back();
        for (size_t k = 1; k < spans.size(); k++)
            if (!found.emplace(spans[0] + " " + spans[k], reason).second)
                problem += spans[0] + " " + spans[k] + " is listed twice\n";
    }
    return found;
}

}  // namespace

TEST(KeywordWalk, EveryKeywordOfTheWalkedFamiliesHasACase) {
    std::string problem;
    const std::vector<WalkEntry> entries = readWalk(problem);
    ASSERT_TRUE(problem.empty()) << problem;
    ASSERT_FALSE(entries.empty());

    std::map<std::string, std::set<std::string>> covered;
    std::set<std::string> walked(std::begin(walkedFamilies), std::end(walkedFamilies));
    for (const WalkEntry &e : entries) {
        SCOPED_TRACE(e.name);
        EXPECT_FALSE(e.covers.empty()) << "a case that covers no keyword";
        if (!e.refused.empty())
            EXPECT_FALSE(e.reason.empty()) << "a keyword listed as " << e.refused << " without its reason";
        for (const auto &fk : e.covers) {
            EXPECT_EQ(walked.count(fk.first), 1u) << "family " << fk.first << " is not walked";
            EXPECT_EQ(familyWords(fk.first.c_str()).count(fk.second), 1u)
                << fk.first << " has no keyword " << fk.second;
            covered[fk.first].insert(fk.second);
        }
    }
    for (const char *family : walkedFamilies) {
        ASSERT_NE(findKeywordFamily(family), nullptr) << family;
        for (const std::string &k : familyWords(family))
            EXPECT_EQ(covered[family].count(k), 1u) << family << " " << k << " has no walk case";
    }
}

TEST(KeywordWalk, ReadmeListsExactlyTheKeywordsThatCannotTravel) {
    std::string problem;
    const std::vector<WalkEntry> entries = readWalk(problem);
    ASSERT_TRUE(problem.empty()) << problem;
    std::map<std::string, std::string> refused;  // family keyword -> the reason
    for (const WalkEntry &e : entries) {
        if (e.refused.empty() || e.refused == "unbuilt")
            continue;
        // a save that cannot be restored is refused: no keyword saves and then stops at restore,
        // or comes back without its class
        EXPECT_EQ(e.refused, "save") << e.name << " is listed as " << e.refused;
        for (const auto &fk : e.covers) {
            auto given = refused.emplace(fk.first + " " + fk.second, e.reason);
            EXPECT_EQ(given.first->second, e.reason) << fk.first << " " << fk.second << " has two reasons";
        }
    }
    ASSERT_FALSE(refused.empty());
    const std::map<std::string, std::string> listed = readmeRefusals(problem);
    EXPECT_TRUE(problem.empty()) << problem;
    for (const auto &k : refused) {
        auto it = listed.find(k.first);
        if (it == listed.end())
            ADD_FAILURE() << k.first << " cannot travel but the README does not list it";
        else
            EXPECT_EQ(it->second, k.second) << k.first << ": the README's reason is not the walk's";
    }
    for (const auto &k : listed)
        EXPECT_EQ(refused.count(k.first), 1u)
            << k.first << " is listed in the README but travels (or is no keyword of the walk)";
}
