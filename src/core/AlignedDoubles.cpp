#include "core/AlignedDoubles.h"

double *newAlignedDoubles(std::size_t n) noexcept {
    if (n > static_cast<std::size_t>(-1) / sizeof(double))
        return nullptr;
    if (n == 0)
        n = 1;  // like new double[0]: a pointer of its own, never null
    return static_cast<double *>(
        ::operator new[](n * sizeof(double), std::align_val_t(alignedDoublesBoundary), std::nothrow));
}

void deleteAlignedDoubles(double *p) noexcept {
    if (p != nullptr)
        ::operator delete[](p, std::align_val_t(alignedDoublesBoundary));
}
