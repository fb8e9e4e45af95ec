#ifndef ScriptHost_h
#define ScriptHost_h

#include <string>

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
    virtual int setScalar(const char *name, int value) = 0;
    virtual int setScalar(const char *name, const std::string &value) = 0;
    virtual bool exists(const char *name) = 0;

    virtual std::string lastResult() = 0;
};

#endif
