#ifndef AlignedDoubles_h
#define AlignedDoubles_h

#include <cstddef>
#include <new>
#include <vector>

// Storage for the arrays handed to BLAS and LAPACK. Their kernels split a loop by the address of
// the array (the entries before the first aligned vector load, then blocks of the register's
// width), which sets the order of the partial sums: the same numbers at another address can end
// in other last bits. On a 64-byte boundary (a cache line, the widest vector register) every run
// hands the kernels the same alignment, so a re-created analysis, a restored model or a second
// process repeats the first one bit for bit.
constexpr std::size_t alignedDoublesBoundary = 64;

// n doubles, not initialised, on the boundary; null when the memory is not there.
double *newAlignedDoubles(std::size_t n) noexcept;
// Releases what newAlignedDoubles gave; null is ignored.
void deleteAlignedDoubles(double *p) noexcept;

// A std::vector allocator on the same boundary, for work arrays handed to the kernels.
template <class T> class AlignedAllocator {
  public:
    using value_type = T;
    AlignedAllocator() noexcept = default;
    template <class U> AlignedAllocator(const AlignedAllocator<U> &) noexcept {}
    T *allocate(std::size_t n) {
        return static_cast<T *>(::operator new(n * sizeof(T), std::align_val_t(alignedDoublesBoundary)));
    }
    void deallocate(T *p, std::size_t) noexcept { ::operator delete(p, std::align_val_t(alignedDoublesBoundary)); }
    template <class U> bool operator==(const AlignedAllocator<U> &) const noexcept { return true; }
    template <class U> bool operator!=(const AlignedAllocator<U> &) const noexcept { return false; }
};

using AlignedDoubleVector = std::vector<double, AlignedAllocator<double>>;

#endif
