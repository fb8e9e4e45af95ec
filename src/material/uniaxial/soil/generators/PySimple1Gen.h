#ifndef PySimple1Gen_h
#define PySimple1Gen_h

#include <string>

#include "material/uniaxial/soil/generators/PileSoilFiles.h"

// Writes one "uniaxialMaterial PySimple1" line per p-y spring of a pile model from its node,
// spring, pile and soil files: the capacity is the layer's pult per length integrated over the
// pile node's tributary length (ten points, times the p-multiplier of "mp" records), shared by
// the springs on the node; y50 and the soil type come from the layer at the node. The pattern
// file gets "load" lines (distributed "load" records integrated over the tributary lengths of
// pile nodes) and "sp" lines (the "sp" record at the free ends of the springs).
//   py1  soft clay (Matlock): Np = 3 + sigma/cu + 0.5 z/b <= 9, pult = Np cu b, y50 = 2.5 b e50
//   py2  sand (API): pult = A min(pst, psd), y50 from the friction angle
//   py3  mixed: ps + w (9 r sigma b - ps)
//   py4  pult and y50 given
// All input is read and checked before a file is opened for writing; on failure `error` holds
// the message and no file is written.
class PySimple1Gen {
  public:
    bool WritePySimple1(const char *soil, const char *nodes, const char *springs, const char *piles,
                        const char *materialFile, const char *patternFile, std::string &error);

  private:
    struct Working {
        std::string type;
        int code = 0;
        double b = 0, cu = 0, e50 = 0, phi = 0, r = 0, w = 0, pult4 = 0, y50_4 = 0, Cd = 0, c = 0;
        double sigma = 0, depth = 0;
        bool set = false;
    };
    bool take(double z, std::string &error);
    double GetPult(const std::string &type) const;
    double GetY50(const std::string &type, double P) const;

    PileSoilFiles files;
    Working v;
};

#endif
