#ifndef ScriptVariableSetter_h
#define ScriptVariableSetter_h

// Sets a global variable of the script that drives the analysis, so that the script can test a
// state the engine found (a limit curve's failure flag, for example). The interpreter implements it.
class ScriptVariableSetter {
  public:
    virtual ~ScriptVariableSetter() = default;
    virtual void setInt(const char *name, int value) = 0;
};

#endif
