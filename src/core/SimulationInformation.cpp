/*
 * Collects facts about one run and writes them to a tagged stream. The setters and adders store
 * copies of the caller's text in optional fields, string lists and a tree of file nodes, and Print
 * later walks all of that in a fixed order. start resets the lists and stamps the start date,
 * while end stamps the end date, so end belongs after the run and before Print. File paths are
 * split into directory nodes owned by their parents, down from one unnamed root.
 */
#include "core/SimulationInformation.h"

#include <cstring>
#include <ctime>

#include "core/StandardStream.h"
#include "core/TVL_Stream.h"

// Its constructor reads the clock and fills its own members only, so it does not depend on the
// construction order of other static objects.
SimulationInformation theSimulationInfo;

int StringList::add(const char *text) {
    if (text == nullptr)
        return 0;
    texts.emplace_back(text);
    return 0;
}

// The pointer refers to the list's own string: a later add may reallocate the vector and clear
// destroys the text, so use or copy it before either.
const char *StringList::get(int i) const {
    if (i < 0 || i >= size())
        return nullptr;
    return texts[static_cast<size_t>(i)].c_str();
}

File::File(const char *theName, const char *theDescription, bool isDir)
    : directory(isDir), parent(nullptr), name(theName ? theName : ""),
      description(theDescription ? theDescription : "") {}

// Deleting a node deletes its whole subtree through the owning pointers in children; parent is a
// plain back pointer and owns nothing.
File::~File() = default;

// Ownership passes to this node only when 0 is returned; after -1 the caller still has to delete
// theFile. The name is looked up before the unique_ptr is made, because an emplace refused for a
// duplicate key could destroy the node that the caller then deletes again.
int File::addFile(File *theFile) {
    if (!directory || theFile == nullptr || children.count(theFile->name) != 0)
        return -1;
    theFile->parent = this;
    children.emplace(theFile->name, std::unique_ptr<File>(theFile));
    return 0;
}

File *File::getFile(const char *childName) {
    // A file node answers null even for "." and "..", and the root answers null for ".." because
    // its parent is null.
    if (!directory || childName == nullptr)
        return nullptr;
    if (strcmp(childName, "..") == 0)
        return parent;
    if (strcmp(childName, ".") == 0)
        return this;
    auto it = children.find(childName);
    return it == children.end() ? nullptr : it->second.get();
}

// Walks (and creates) the directories of the full path below this node, then adds the file.
// The first component names the root of the path and becomes this node's description.
int File::addFile(const char *path, const char *dir, const char *fileDescription) {
    if (path == nullptr)
        return 0;
    std::string full = path;
    if (dir != nullptr && path[0] != '/')
        full = std::string(dir) + "/" + path;

    File *D = this;
    std::string fileName = full;
    size_t first = full.find('/');
    if (first != std::string::npos) {
        size_t last = full.rfind('/');
        if (D->description.empty())
            D->description = full.substr(0, first) + "/";
        size_t pos = first + 1;
        // With dir "/home/u" and path "m.tcl", full is "/home/u/m.tcl", first is 0 and last is 7.
        // The loop visits "home" (pos 1, next 5) and "u" (pos 6, next 7), then stops at pos 8,
        // leaving "m.tcl" as the file name. Since pos <= last, the find for the next slash always
        // succeeds.
        while (pos <= last) {
            size_t next = full.find('/', pos);
            std::string component = full.substr(pos, next - pos);
            File *child = D->getFile(component.c_str());
            if (child == nullptr) {
                // Descriptions accumulate the path so far: "/" at the root gives "/home/" and then
                // "/home/u/".
                std::string childDescription = D->description + component + "/";
                child = new File(component.c_str(), childDescription.c_str(), true);
                if (D->addFile(child) != 0) {  // D is a file node: the path cannot go on
                    delete child;
                    return 0;
                }
            }
            D = child;
            pos = next + 1;
        }
        fileName = full.substr(last + 1);
    }
    File *theFile = new File(fileName.c_str(), fileDescription, false);
    // A name already present in the directory keeps its first node and description; the new node
    // is dropped and the result is still 0.
    if (D->addFile(theFile) != 0)
        delete theFile;
    return 0;
}

// A named directory is an element holding its children; a directory without a name (the root)
// writes only its children; a file is an empty element with its name.
void File::Print(TVL_Stream &s) const {
    if (directory) {
        if (!name.empty()) {
            s.tag("Directory");
            s.attr("name", name.c_str());
        }
        // The map iterates in name order, so the output does not depend on the order in which
        // files were added.
        for (const auto &child : children)
            child.second->Print(s);
        if (!name.empty())
            s.endTag();
    } else {
        s.tag("File");
        s.attr("name", name.c_str());
        s.endTag();
    }
}

SimulationInformation::SimulationInformation()
    : startDate(" "), endDate(" "), fileTree(new File("", "", true)), numInputFiles(0) {
    start();
}

SimulationInformation::~SimulationInformation() = default;

// The standard date text of the current time ("Thu Dec 31 09:34:22 2026\n"); false when the
// clock cannot be read.
static bool currentDateText(std::string &out) {
    time_t now = time(nullptr);
    if (now == static_cast<time_t>(-1))
        return false;
    struct tm local;
    if (localtime_r(&now, &local) == nullptr)
        return false;
    char buf[64];
    if (asctime_r(&local, buf) == nullptr)
        return false;
    out = buf;
    return true;
}

// Title, description, contact, units and the file tree keep their contents here. With the count
// back at zero, the next input file is described as the main one.
int SimulationInformation::start() {
    paramNames.clear();
    paramValues.clear();
    analysisTypes.clear();
    modelTypes.clear();
    loadingTypes.clear();
    elementTypes.clear();
    materialTypes.clear();
    currentDateText(startDate);
    endDate = " ";
    numInputFiles = 0;
    return 0;
}

int SimulationInformation::end() {
    currentDateText(endDate);
    return 0;
}

// Null is refused and the earlier value stays. An empty text counts as set, so Print still writes
// its element.
int SimulationInformation::setText(OptionalText &t, const char *value) {
    if (value == nullptr)
        return -1;
    t.value = value;
    t.set = true;
    return 0;
}

int SimulationInformation::setTitle(const char *t) { return setText(title, t); }
int SimulationInformation::setDescription(const char *t) { return setText(description, t); }
int SimulationInformation::setContact(const char *t) { return setText(contact, t); }
int SimulationInformation::setLengthUnit(const char *t) { return setText(lengthUnit, t); }
int SimulationInformation::setForceUnit(const char *t) { return setText(forceUnit, t); }
int SimulationInformation::setTimeUnit(const char *t) { return setText(timeUnit, t); }

int SimulationInformation::addParameter(const char *name, const char *value) {
    // Both are checked before either is added, which keeps names and values paired by index.
    if (name == nullptr || value == nullptr)
        return -1;
    paramNames.add(name);
    paramValues.add(value);
    return 0;
}

int SimulationInformation::addInputFile(const char *fileName, const char *directory) {
    // The match is anywhere in the name, so "run/history.tcl" is skipped too. A skipped file is
    // not counted, and the next one can still become the main input file.
    if (fileName == nullptr || strstr(fileName, "history.tcl") != nullptr)
        return 0;
    fileTree->addFile(fileName, directory, numInputFiles == 0 ? "Main Input File" : "Input File");
    numInputFiles++;
    return 0;
}

int SimulationInformation::addOutputFile(const char *fileName, const char *directory) {
    if (fileName == nullptr)
        return 0;
    fileTree->addFile(fileName, directory, "Output File");
    return 0;
}

int SimulationInformation::nivraUpload(const char *, const char *, int, int) {
    errorStream << "ERROR: SimulationInformation::nivraUpload() - not available in this build\n";
    return -1;
}

// The date text without its line end.
static std::string dateWithoutNewline(const std::string &date) {
    std::string d = date;
    size_t nl = d.find('\n');
    if (nl != std::string::npos)
        d.erase(nl, 1);
    return d;
}

void SimulationInformation::Print(TVL_Stream &s) const {
    // A tag with a name alone opens an element that needs its own endTag; a tag with a value is
    // complete in itself.
    s.tag("Central");
    s.tag("SimulationRun");
    if (title.set)
        s.tag("title", title.value.c_str());
    if (description.set)
        s.tag("description", description.value.c_str());
    if (contact.set)
        s.tag("contact", contact.value.c_str());
    if (lengthUnit.set)
        s.tag("lengthUnit", lengthUnit.value.c_str());
    if (forceUnit.set)
        s.tag("forceUnit", forceUnit.value.c_str());
    if (timeUnit.set)
        s.tag("timeUnit", timeUnit.value.c_str());
    // The temporary string lives until the call ends, so its pointer is valid throughout tag. A
    // date never stamped prints as a single blank.
    s.tag("startDate", dateWithoutNewline(startDate).c_str());
    s.tag("endDate", dateWithoutNewline(endDate).c_str());

    // The table fixes the order of the groups; each stored text becomes an element of its own, and
    // an empty list writes nothing.
    struct { const char *element; const StringList *list; } lists[] = {
        {"SimulationModelType", &modelTypes},       {"SimulationAnalysisType", &analysisTypes},
        {"SimulationLoadingType", &loadingTypes},   {"SimulationElementType", &elementTypes},
        {"SimulationMaterialType", &materialTypes},
    };
    for (const auto &l : lists)
        for (int i = 0; i < l.list->size(); i++)
            s.tag(l.element, l.list->get(i));

    s.tag("Software");
    s.tag("program", "Tremvale");
    s.endTag();
    s.tag("ComputerResource");
    s.tag("OS", "Linux");
    s.tag("machine", "local");
    s.endTag();
    s.tag("Files");
    fileTree->Print(s);
    // The three closings end Files, SimulationRun and Central, in that order.
    s.endTag();
    s.endTag();
    s.endTag();
}

TVL_Stream &operator<<(TVL_Stream &s, const SimulationInformation &info) {
    info.Print(s);
    return s;
}
