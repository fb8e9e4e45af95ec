#ifndef SparsePattern_h
#define SparsePattern_h

#include <algorithm>
#include <new>

#include "analysis/Graph.h"
#include "analysis/Vertex.h"
#include "analysis/VertexIter.h"
#include "core/ID.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"

// The compressed storage of a general sparse A whose pattern is that of a symmetric graph: for each
// equation a, the equations coupled to it (itself included) ascending in index[start[a] .. start[a+1]),
// with their values at the same places of A. The same arrays read as compressed columns or as
// compressed rows; only the assembly tells which.
namespace SparsePattern {

// nnz = sum over the vertices of (adjacency + 1)
inline int countEntries(Graph &theGraph)
{
    int count = 0;
    Vertex *vertexPtr;
    VertexIter &theVertices = theGraph.getVertices();
    while ((vertexPtr = theVertices()) != nullptr)
        count += vertexPtr->getAdjacency().Size() + 1;
    return count;
}

// Grows A and index to nnz entries and zeroes A. Out of memory: the message "<where> ran out of memory
// for A and <indexName> with nnz = <nnz> ", both released, size = Asize = nnz = 0 and -1.
inline int sizeEntries(double *&A, int *&index, int &Asize, int &nnz, int &size, const char *where,
                       const char *indexName)
{
    int result = 0;
    if (nnz > Asize) {
        delete[] A;
        delete[] index;
        A = new (std::nothrow) double[nnz];
        index = new (std::nothrow) int[nnz];
        if (A == nullptr || index == nullptr) {
            errorStream << where << " ran out of memory for A and " << indexName << " with nnz = " << nnz << " \n";
            delete[] A;
            delete[] index;
            A = nullptr;
            index = nullptr;
            size = 0;
            Asize = 0;
            nnz = 0;
            result = -1;
        } else
            Asize = nnz;
    }
    for (int i = 0; i < Asize; i++)
        A[i] = 0.0;
    return result;
}

// Fills index and start from the graph; -1 with className's message when a vertex is missing.
inline int fill(Graph &theGraph, int size, int *index, int *start, const char *className)
{
    if (size == 0)
        return 0;
    start[0] = 0;
    int startLoc = 0;
    int lastLoc = 0;
    for (int a = 0; a < size; a++) {
        Vertex *theVertex = theGraph.getVertexPtr(a);
        if (theVertex == nullptr) {
            errorStream << "WARNING:" << className << "::setSize :" << " vertex " << a
                        << " not in graph! - size set to 0\n";
            return -1;
        }
        index[lastLoc++] = theVertex->getTag();
        const ID &theAdjacency = theVertex->getAdjacency();
        for (int i = 0; i < theAdjacency.Size(); i++)
            index[lastLoc++] = theAdjacency(i);
        // ascending within the equation, so that assembly finds an entry by binary search
        std::sort(index + startLoc, index + lastLoc);
        start[a + 1] = lastLoc;
        startLoc = lastLoc;
    }
    return 0;
}

// A += fact m at the equations id (those outside 0..size-1 skipped). With ColumnCompressed the
// equation a = id(i) is a column (entries m(j, i)); otherwise a row (entries m(i, j)).
template <bool ColumnCompressed>
inline void add(double *A, const int *index, const int *start, int size, const Matrix &m, const ID &id,
                double fact)
{
    int idSize = id.Size();
    for (int i = 0; i < idSize; i++) {
        int a = id(i);
        if (a < size && a >= 0) {
            const int *first = index + start[a];
            const int *last = index + start[a + 1];
            for (int j = 0; j < idSize; j++) {
                int b = id(j);
                if (b < size && b >= 0) {
                    const int *pos = std::lower_bound(first, last, b);
                    if (pos != last && *pos == b) {
                        const double v = ColumnCompressed ? m(j, i) : m(i, j);
                        if (fact == 1.0)
                            A[pos - index] += v;
                        else
                            A[pos - index] += fact * v;
                    }
                }
            }
        }
    }
}

}  // namespace SparsePattern

#endif
