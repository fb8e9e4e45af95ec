#ifndef SimulationInformation_h
#define SimulationInformation_h

#include <map>
#include <memory>
#include <string>
#include <vector>

class TVL_Stream;

// Ordered list of owned text copies; a null text is not added.
class StringList {
  public:
    int add(const char *text);
    const char *get(int i) const;  // null when i is out of range
    int size() const { return static_cast<int>(texts.size()); }
    void clear() { texts.clear(); }

  private:
    std::vector<std::string> texts;
};

// Node of the run record's file tree: a directory (children kept in byte-wise name order) or a file.
class File {
  public:
    File(const char *name, const char *description, bool isDirectory);
    ~File();

    // Adds a node as a child; -1 when this is not a directory or a child of that name exists.
    int addFile(File *theFile);
    // Adds the file at path (relative to directory when the path is relative), creating the
    // directory nodes along the way.
    int addFile(const char *path, const char *directory, const char *description);
    // ".." the parent, "." this node, otherwise the child of that name; null when not found.
    File *getFile(const char *name);

    const char *getName() const { return name.empty() ? nullptr : name.c_str(); }
    const char *getDescription() const { return description.empty() ? nullptr : description.c_str(); }
    bool isDirectory() const { return directory; }
    File *getParent() const { return parent; }
    int numChildren() const { return static_cast<int>(children.size()); }

    void Print(TVL_Stream &s) const;

  private:
    bool directory;
    File *parent;
    std::string name;
    std::string description;
    std::map<std::string, std::unique_ptr<File>> children;
};

// The record of one run: title, contact, units, dates, the sweep parameters, the model,
// analysis, loading, element and material types used, and the tree of input and output files.
// Written as XML by exit when -info named a file.
class SimulationInformation {
  public:
    SimulationInformation();
    ~SimulationInformation();

    int start();
    int end();

    int setTitle(const char *text);
    int setDescription(const char *text);
    int setContact(const char *text);
    int setLengthUnit(const char *text);
    int setForceUnit(const char *text);
    int setTimeUnit(const char *text);

    int addParameter(const char *name, const char *value);
    int addModelType(const char *text) { return modelTypes.add(text); }
    int addAnalysisType(const char *text) { return analysisTypes.add(text); }
    int addLoadingType(const char *text) { return loadingTypes.add(text); }
    int addElementType(const char *text) { return elementTypes.add(text); }
    int addMaterialType(const char *text) { return materialTypes.add(text); }

    int addInputFile(const char *fileName, const char *directory);
    int addOutputFile(const char *fileName, const char *directory);

    // The upload service is not part of this program; the password is never kept.
    int nivraUpload(const char *user, const char *password, int projectID, int experimentID);

    void Print(TVL_Stream &s) const;

    // read access, for the commands and their tests
    const char *getTitle() const { return text(title); }
    const char *getDescription() const { return text(description); }
    const char *getContact() const { return text(contact); }
    const char *getLengthUnit() const { return text(lengthUnit); }
    const char *getForceUnit() const { return text(forceUnit); }
    const char *getTimeUnit() const { return text(timeUnit); }
    const char *getStartDate() const { return startDate.c_str(); }
    const char *getEndDate() const { return endDate.c_str(); }
    const StringList &getParameterNames() const { return paramNames; }
    const StringList &getParameterValues() const { return paramValues; }
    const StringList &getModelTypes() const { return modelTypes; }
    const File &getFileTree() const { return *fileTree; }

  private:
    struct OptionalText {
        bool set = false;
        std::string value;
    };
    static const char *text(const OptionalText &t) { return t.set ? t.value.c_str() : nullptr; }
    static int setText(OptionalText &t, const char *value);

    OptionalText title, description, contact;
    OptionalText lengthUnit, forceUnit, timeUnit;
    std::string startDate;
    std::string endDate;
    std::unique_ptr<File> fileTree;
    int numInputFiles;
    StringList paramNames, paramValues;
    StringList analysisTypes, modelTypes, loadingTypes, elementTypes, materialTypes;
};

TVL_Stream &operator<<(TVL_Stream &s, const SimulationInformation &info);

// The one run record of the process.
extern SimulationInformation theSimulationInfo;

#endif
