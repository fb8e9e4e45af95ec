#ifndef ShallowFoundationGen_h
#define ShallowFoundationGen_h

#include <string>

// Writes "Foundation_<id>.tcl", a two-dimensional strip footing on a bed of springs: elastic
// beam elements (finer at both ends) on zero-length vertical springs, with the capacities and
// stiffnesses either given ("CapSoil") or computed from the soil ("SoilProp"):
//   Qult = (Nq q sq dq ic + Nc c sc dc ic + 0.5 gamma B Ngamma sq dq ig) L B   (Meyerhof)
//   Pp = (2 c sqrt(Kp) Df + 0.5 Kp gamma Df^2) L,  Tult = (tan(0.667 phi) s + c) L B
//   Kx = G L/(2 - nu) (2 + 2.5 (B/L)^0.85),  Kv = G L/(1 - nu) (0.73 + 1.54 (B/L)^0.75)
// distributed over the nodes with the end stiffness ratio Rk. The material type T: 1-3 elastic
// springs (3 with a horizontal spring), 4 QzSimple2 springs, 5 QzSimple2 with PySimple2 and
// TzSimple2 horizontal springs. The input is read and checked before the file is written.
class ShallowFoundationGen {
  public:
    // The most beam elements a footing mesh may have: a thousand times the finest mesh an
    // engineer would draw, and a script file of a few hundred megabytes at most.
    static constexpr int maxElements = 1000000;

    bool WriteFoundation(const char *foundationId, int connectingNode, const char *inputFile, int matType,
                         std::string &error);
};

#endif
