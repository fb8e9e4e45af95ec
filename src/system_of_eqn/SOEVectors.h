#ifndef SOEVectors_h
#define SOEVectors_h

#include <cmath>
#include <cstdlib>
#include <new>

#include "core/ID.h"
#include "core/AlignedDoubles.h"
#include "core/StandardStream.h"
#include "core/Vector.h"

// The right-hand-side and solution operations every storage scheme shares: B and X are plain
// arrays of `size` entries indexed by equation number, handed out through Vector views.
namespace SOEVectors {

// B(id(i)) += fact v(i) for the equations 0 <= id(i) < size.
inline void addB(double *B, int size, const Vector &v, const ID &id, double fact)
{
    int idSize = id.Size();
    if (fact == 1.0) {
        if (idSize <= 2) {  // a node or a two-node element of one DOF each: no loop set-up
            const int *ids = idSize > 0 ? &id(0) : nullptr;
            const double *x = idSize > 0 ? &v(0) : nullptr;
            if (idSize > 0 && ids[0] < size && ids[0] >= 0)
                B[ids[0]] += x[0];
            if (idSize > 1 && ids[1] < size && ids[1] >= 0)
                B[ids[1]] += x[1];
            return;
        }
        for (int i = 0; i < idSize; i++) {
            int pos = id(i);
            if (pos < size && pos >= 0)
                B[pos] += v(i);
        }
    } else if (fact == -1.0) {
        for (int i = 0; i < idSize; i++) {
            int pos = id(i);
            if (pos < size && pos >= 0)
                B[pos] -= v(i);
        }
    } else {
        for (int i = 0; i < idSize; i++) {
            int pos = id(i);
            if (pos < size && pos >= 0)
                B[pos] += v(i) * fact;
        }
    }
}

// B = fact v; -1 (with the class's message) when the sizes differ.
inline int setB(double *B, int size, const Vector &v, double fact, const char *className)
{
    if (fact == 0.0)
        return 0;
    if (v.Size() != size) {
        errorStream << "WARNING " << className << "::setB() -" << " incomptable sizes " << size << " and "
                    << v.Size() << "\n";
        return -1;
    }
    if (fact == 1.0)
        for (int i = 0; i < size; i++)
            B[i] = v(i);
    else if (fact == -1.0)
        for (int i = 0; i < size; i++)
            B[i] = -v(i);
    else
        for (int i = 0; i < size; i++)
            B[i] = v(i) * fact;
    return 0;
}

inline double norm(const double *B, int size)
{
    double norm = 0.0;
    for (int i = 0; i < size; i++)
        norm += B[i] * B[i];
    return std::sqrt(norm);
}

inline const Vector &view(Vector *theView, const char *className, const char *what)
{
    if (theView == nullptr) {
        errorStream << "FATAL " << className << what;
        std::exit(-1);
    }
    return *theView;
}

// Grows B and X (on the kernels' boundary, see AlignedDoubles; release them with
// deleteAlignedDoubles) and, when given, an index array of size + 1 entries, to `size` equations and zeroes
// B and X. Out of memory: the message "<where> ran out of memory for vectors (size) (<size>) ", all of
// them released, size = Bsize = 0 and -1.
inline int sizeVectors(double *&B, double *&X, int &Bsize, int &size, const char *where, int **index = nullptr)
{
    int result = 0;
    if (size > Bsize) {
        deleteAlignedDoubles(B);
        deleteAlignedDoubles(X);
        if (index != nullptr)
            delete[] *index;
        B = newAlignedDoubles(size);
        X = newAlignedDoubles(size);
        if (index != nullptr)
            *index = new (std::nothrow) int[size + 1];
        if (B == nullptr || X == nullptr || (index != nullptr && *index == nullptr)) {
            errorStream << where << " ran out of memory for vectors (size) (" << size << ") \n";
            deleteAlignedDoubles(B);
            deleteAlignedDoubles(X);
            B = X = nullptr;
            if (index != nullptr) {
                delete[] *index;
                *index = nullptr;
            }
            size = Bsize = 0;
            result = -1;
        } else
            Bsize = size;
    }
    for (int j = 0; j < size; j++) {
        B[j] = 0.0;
        X[j] = 0.0;
    }
    return result;
}

// Re-creates the two views over X and B when the size changed or they do not exist yet (a
// first set-up with no equations still gets empty views).
inline void remakeViews(Vector *&vectX, Vector *&vectB, double *X, double *B, int size, int oldSize)
{
    if (size != oldSize || vectX == nullptr || vectB == nullptr) {
        delete vectX;
        delete vectB;
        vectX = new Vector(X, size);
        vectB = new Vector(B, size);
    }
}

}  // namespace SOEVectors

#endif
