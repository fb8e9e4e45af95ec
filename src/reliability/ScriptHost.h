#ifndef ScriptHost_h
#define ScriptHost_h

#include <map>
#include <string>
#include <utility>
#include <vector>

// The reliability engine's only door to the script interpreter: it runs script texts and
// files, evaluates expressions to numbers, and reads and writes the variables that carry
// parameter values in (`par`) and analysis results out (`betaFORM`, `alphaFORM`, ...).
// Every operation returns 0 on success and a negative number on failure; the interpreter's
// message of the last failure is then in lastResult().
class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    virtual int evaluateScript(const std::string &script) = 0;
    virtual int evaluateFile(const std::string &fileName) = 0;
    // value = the expression's value as a double; the host keeps the expression compiled.
    virtual int evaluateExpression(const std::string &expression, double &value) = 0;

    virtual int setArrayElement(const char *array, const char *element, double value) = 0;
    // -1 when the element does not exist, -2 when it holds no number.
    virtual int getArrayElement(const char *array, const char *element, double &value) = 0;
    // Removes array(element); 0 also when it did not exist.
    virtual int unsetArrayElement(const char *array, const char *element) = 0;
    virtual int setScalar(const char *name, int value) = 0;
    virtual int setScalar(const char *name, const std::string &value) = 0;
    virtual bool exists(const char *name) = 0;

    // Deferred array elements, for values that are replaced far more often than they are read.
    // bindArrayElement names array(element) once and returns its slot (the same slot for the
    // same name); setDeferred(slot, v) makes v what every later read of the element returns.
    // This base writes the variable at once; a host may instead write it only when something
    // reads it (or at flushDeferred), so a value replaced before anyone reads it costs nothing.
    // A write by the script itself after setDeferred wins, as it would over an immediate write.
    virtual int bindArrayElement(const char *array, const char *element) {
        auto key = std::make_pair(std::string(array), std::string(element));
        auto it = boundSlots.find(key);
        if (it != boundSlots.end())
            return it->second;
        boundElements.push_back(key);
        return boundSlots[key] = static_cast<int>(boundElements.size()) - 1;
    }
    virtual int setDeferred(int slot, double value) {
        if (slot < 0 || slot >= static_cast<int>(boundElements.size()))
            return -1;
        return setArrayElement(boundElements[slot].first.c_str(), boundElements[slot].second.c_str(), value);
    }
    // Writes every value still waiting; 0, or -1 when a write failed.
    virtual int flushDeferred() { return 0; }

    virtual std::string lastResult() = 0;

  private:
    std::vector<std::pair<std::string, std::string>> boundElements;
    std::map<std::pair<std::string, std::string>, int> boundSlots;
};

#endif
