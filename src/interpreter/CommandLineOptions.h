#ifndef CommandLineOptions_h
#define CommandLineOptions_h

#include <string>
#include <vector>

// Command-line state of a run: the script file, the parameter sweep given with -par, the file
// that receives the run record (-info) and the upload account (-upload ...). Built once by
// parseCommandLineOptions and only read afterwards.

// One -par NAME SOURCE option: the Tcl variable and the values it takes in the sweep.
struct ParameterSweepEntry {
    std::string name;
    std::vector<std::string> values;
};

extern std::string theScriptFile;                       // empty: interactive run
extern std::vector<ParameterSweepEntry> theSweepParameters;  // in command-line order
extern std::vector<std::string> theSweepCurrentNames;   // one slot per sweep parameter
extern std::vector<std::string> theSweepCurrentValues;
extern std::string theInfoFileName;                     // empty: no run record is written
extern std::string theUploadUser;
extern std::string theUploadPassword;                   // never echoed, never stored in the record
extern int theUploadPasswordWord;                       // its index in argv (-1: none), masked in $argv
extern std::string theUploadProjectNumber;              // empty: no upload at exit
extern std::string theUploadExperimentNumber;

// Scans argv[1..argc-1] for the program's own options; returns the number of sweep parameters.
int parseCommandLineOptions(int argc, char **argv);

// Forgets everything parseCommandLineOptions recorded (used by the tests of the parser).
void clearCommandLineOptions();

#endif
