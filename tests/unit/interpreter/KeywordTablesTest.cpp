// The command reference, docs/commands.md, against the parsers' own keyword tables: every keyword
// of every family has an entry, and every entry names keywords of its family, so the reference
// cannot drift either way. The reference marks a family's part with an HTML comment
// `<!-- family: NAME -->`; in it, a keyword has an entry when it is a code span of a `###` heading or
// of the first cell of a table row.
#include <gtest/gtest.h>

#include <tcl.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "domain/Domain.h"
#include "interpreter/GlobalCommands.h"
#include "interpreter/KeywordTables.h"
#include "interpreter/TclModelBuilder.h"

namespace {

const std::string referencePath = std::string(TREMVALE_TEST_DATA_DIR) + "/../../docs/commands.md";

// The code spans (`...`) of a piece of text.
std::vector<std::string> codeSpans(const std::string &text) {
    std::vector<std::string> spans;
    size_t at = 0;
    while ((at = text.find('`', at)) != std::string::npos) {
        const size_t end = text.find('`', at + 1);
        if (end == std::string::npos)
            break;
        spans.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return spans;
}

// Family name -> the keywords its entries name, with the line of each.
struct Reference {
    std::map<std::string, std::map<std::string, int>> entries;
    std::vector<std::string> problems;  // entries outside a family, families named twice
};

Reference readReference(std::istream &in) {
    Reference ref;
    std::string line, family;
    int number = 0;
    const std::string marker = "<!-- family: ";
    while (std::getline(in, line)) {
        number++;
        if (line.compare(0, marker.size(), marker) == 0) {
            const size_t end = line.find(" -->");
            family = line.substr(marker.size(), end == std::string::npos ? std::string::npos : end - marker.size());
            if (ref.entries.count(family) != 0)
                ref.problems.push_back("line " + std::to_string(number) + ": family " + family + " marked twice");
            ref.entries[family];
            continue;
        }
        std::vector<std::string> spans;
        if (line.compare(0, 4, "### ") == 0) {
            spans = codeSpans(line.substr(4));
        } else if (line.compare(0, 3, "| `") == 0) {
            const size_t cellEnd = line.find(" |", 2);
            spans = codeSpans(line.substr(1, cellEnd == std::string::npos ? std::string::npos : cellEnd - 1));
        } else {
            continue;
        }
        if (family.empty()) {
            if (!spans.empty())
                ref.problems.push_back("line " + std::to_string(number) + ": an entry before any family: " + line);
            continue;
        }
        for (const std::string &k : spans)
            ref.entries[family].emplace(k, number);
    }
    return ref;
}

TEST(KeywordTables, EveryFamilyHandsOutDistinctKeywords) {
    std::set<std::string> names;
    for (const KeywordFamily &f : keywordFamilies()) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(names.insert(f.name).second) << "family named twice";
        EXPECT_EQ(findKeywordFamily(f.name), &f);
        const std::vector<std::string> words = f.keywords();
        EXPECT_FALSE(words.empty());
        std::set<std::string> seen;
        for (const std::string &w : words) {
            EXPECT_FALSE(w.empty());
            // a word listed twice is a row the first one shadows: the parser never reaches it
            EXPECT_TRUE(seen.insert(w).second) << "keyword " << w << " listed twice";
        }
    }
    EXPECT_EQ(findKeywordFamily("no such family"), nullptr);
    // a few words of the tables, so that an enumeration that lost its table shows
    auto has = [](const char *family, const char *word) {
        const std::vector<std::string> w = findKeywordFamily(family)->keywords();
        return std::find(w.begin(), w.end(), word) != w.end();
    };
    EXPECT_TRUE(has("element", "quad") && has("element", "TFPbearing") && has("element", "beamWithHinges2"));
    EXPECT_TRUE(has("uniaxialMaterial", "Steel01") && has("uniaxialMaterial", "PySimple1") &&
                has("uniaxialMaterial", "LimitState") && has("uniaxialMaterial", "CloughDamage"));
    EXPECT_TRUE(has("nDMaterial", "PressureDependMultiYield02") && has("nDMaterial", "ReinforcedConcretePlaneStress"));
    EXPECT_TRUE(has("commands", "source") && has("commands", "sensNodeDisp") && has("commands", "model"));
    EXPECT_TRUE(has("integrator", "Newmark") && has("integrator", "HHTExplicit") && has("integrator", "LoadControl"));
}

// The command-name families are the commands the interpreter really gets: the global commands
// of a fresh shell and the commands a model builder adds.
TEST(KeywordTables, CommandFamiliesAreTheRegisteredCommands) {
    auto commandsOf = [](Tcl_Interp *interp) {
        EXPECT_EQ(Tcl_Eval(interp, "info commands"), TCL_OK);
        std::istringstream in(Tcl_GetStringResult(interp));
        std::set<std::string> names;
        std::string w;
        while (in >> w)
            names.insert(w);
        return names;
    };
    Tcl_Interp *plain = Tcl_CreateInterp();
    const std::set<std::string> tcl = commandsOf(plain);
    Tcl_DeleteInterp(plain);

    Tcl_Interp *interp = Tcl_CreateInterp();
    registerGlobalCommands(interp);
    std::set<std::string> global = commandsOf(interp);
    std::set<std::string> added;
    for (const std::string &name : global)
        if (tcl.count(name) == 0)
            added.insert(name);
    // names that replace Tcl's own commands (source, exit) are there either way
    auto withoutTcl = [&](const std::vector<std::string> &names) {
        std::set<std::string> left;
        for (const std::string &n : names)
            if (tcl.count(n) == 0)
                left.insert(n);
        return left;
    };
    std::vector<std::string> listed = globalCommandNames();
    EXPECT_EQ(added, withoutTcl(listed));
    for (const std::string &n : listed)
        EXPECT_EQ(global.count(n), 1u) << n;

    {
        Domain domain;
        TclModelBuilder builder(domain, interp, 2, 3);
        std::set<std::string> withBuilder = commandsOf(interp);
        std::set<std::string> modelAdded;
        for (const std::string &name : withBuilder)
            if (global.count(name) == 0)
                modelAdded.insert(name);
        listed = modelCommandNames();
        EXPECT_EQ(modelAdded, withoutTcl(listed));
        for (const std::string &n : listed)
            EXPECT_EQ(withBuilder.count(n), 1u) << n;
    }
    Tcl_DeleteInterp(interp);
}

TEST(KeywordTables, TheReferenceHasAnEntryForEveryKeywordAndNoOther) {
    std::ifstream in(referencePath);
    ASSERT_TRUE(in.good()) << "cannot read " << referencePath;
    const Reference ref = readReference(in);
    for (const std::string &p : ref.problems)
        ADD_FAILURE() << "docs/commands.md " << p;
    std::set<std::string> families;
    for (const KeywordFamily &f : keywordFamilies()) {
        families.insert(f.name);
        auto found = ref.entries.find(f.name);
        if (found == ref.entries.end()) {
            ADD_FAILURE() << "docs/commands.md has no part <!-- family: " << f.name << " --> (" << f.what << ")";
            continue;
        }
        const std::map<std::string, int> &documented = found->second;
        const std::vector<std::string> words = f.keywords();
        const std::set<std::string> known(words.begin(), words.end());
        std::string missing, unknown;
        for (const std::string &w : words)
            if (documented.count(w) == 0)
                missing += " " + w;
        for (const auto &entry : documented)
            if (known.count(entry.first) == 0)
                unknown += " " + entry.first + " (line " + std::to_string(entry.second) + ")";
        EXPECT_TRUE(missing.empty()) << "docs/commands.md, family " << f.name << ": no entry for" << missing;
        EXPECT_TRUE(unknown.empty()) << "docs/commands.md, family " << f.name << ": entries for words the parser does "
                                     << "not know:" << unknown;
    }
    for (const auto &entry : ref.entries)
        EXPECT_EQ(families.count(entry.first), 1u) << "docs/commands.md marks a family no table has: " << entry.first;
}

// The reader itself: headings and first cells count, other code spans do not.
TEST(KeywordTables, TheReferenceReaderTakesHeadingsAndFirstCells) {
    std::istringstream text("# Title `notAnEntry`\n"
                            "### `early`\n"
                            "<!-- family: one -->\n"
                            "### `a`, `b` (aliases)\n"
                            "Body text with `c` is no entry.\n"
                            "| `d` / `e` | `f` in the second cell |\n"
                            "<!-- family: two -->\n"
                            "### `g`\n"
                            "<!-- family: one -->\n");
    const Reference ref = readReference(text);
    ASSERT_EQ(ref.problems.size(), 2u);
    EXPECT_NE(ref.problems[0].find("before any family"), std::string::npos);
    EXPECT_NE(ref.problems[1].find("marked twice"), std::string::npos);
    std::set<std::string> one;
    for (const auto &e : ref.entries.at("one"))
        one.insert(e.first);
    EXPECT_EQ(one, (std::set<std::string>{"a", "b", "d", "e"}));
    EXPECT_EQ(ref.entries.at("two").size(), 1u);
    EXPECT_EQ(ref.entries.at("one").at("d"), 6);
}

}  // namespace
