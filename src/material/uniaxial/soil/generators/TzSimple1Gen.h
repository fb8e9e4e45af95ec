#ifndef TzSimple1Gen_h
#define TzSimple1Gen_h

#include <string>

#include "material/uniaxial/soil/generators/PileSoilFiles.h"

// Writes one "uniaxialMaterial TzSimple1" line per t-z spring of a pile model from the same kind
// of files as PySimple1Gen: the layer's tult per length integrated over the pile node's
// tributary length (ten points, times the t-multiplier of "mt" records), shared by the springs
// on the node; the pattern file gets vertical "load" lines and "sp" lines in DOF 2.
//   tz1  adhesion: tult = ca p
//   tz2  friction: tult = tan(delta) sigma 0.4 p
//   tz3  mixed: ts + w (p r sigma - ts)
//   tz4  tult and z50 given; otherwise z50 = p 0.005/3.14159 0.125
// All input is read and checked before a file is opened for writing.
class TzSimple1Gen {
  public:
    bool WriteTzSimple1(const char *soil, const char *nodes, const char *springs, const char *piles,
                        const char *materialFile, const char *patternFile, std::string &error);

  private:
    struct Working {
        std::string type;
        int code = 0;
        double p = 0, ca = 0, delta = 0, r = 0, w = 0, tult4 = 0, z50_4 = 0, c = 0;
        double sigma = 0, depth = 0;
        bool set = false;
    };
    bool take(double z, std::string &error);
    double GetTult(const std::string &type) const;
    double GetZ50(const std::string &type) const;

    PileSoilFiles files;
    Working v;
};

#endif
