#ifndef SliderRecord_h
#define SliderRecord_h

class Vector;

// The entries of a sliding bearing's record (plane and spatial) after its geometry, from g on: uy,
// shearDistI, addRayleigh, mass, maxIter, tol.
namespace SliderRecord {

struct Entries {
    double uy;
    double shearDistI;
    int addRayleigh;
    double mass;
    int maxIter;
    double tol;
};

void fill(Vector &data, int g, const Entries &entries);
// Entries 1 to g + 5 (the geometry and these) are finite, uy > 0, addRayleigh is 0 or 1, maxIter an
// integer of at least 1 and tol > 0; the class checks its geometry itself. The first value refused
// is named for the class and the tag.
bool acceptable(const Vector &data, int g, const char *className, int tag);
Entries take(const Vector &data, int g);

}  // namespace SliderRecord

#endif
