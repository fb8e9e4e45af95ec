#ifndef HugePageAllocator_h
#define HugePageAllocator_h

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>

// Allocator for the large arrays of a sparse factor: blocks of 4 MB and more are aligned to 2 MB
// and offered to the kernel for transparent huge pages, which cuts the page faults of the first
// touch and the TLB misses of the scattered block updates. Smaller blocks come from malloc.
template <class T> struct HugePageAllocator {
    using value_type = T;
    HugePageAllocator() = default;
    template <class U> HugePageAllocator(const HugePageAllocator<U> &) {}

    T *allocate(std::size_t count)
    {
        std::size_t bytes = count * sizeof(T);
        const std::size_t huge = std::size_t(2) << 20;
        void *p;
        if (bytes >= 2 * huge) {
            p = std::aligned_alloc(huge, (bytes + huge - 1) / huge * huge);
            if (p != nullptr)
                madvise(p, bytes, MADV_HUGEPAGE);
        } else
            p = std::malloc(bytes);
        if (p == nullptr)
            throw std::bad_alloc();
        return static_cast<T *>(p);
    }
    void deallocate(T *p, std::size_t) { std::free(p); }
};

template <class T, class U> bool operator==(const HugePageAllocator<T> &, const HugePageAllocator<U> &) { return true; }
template <class T, class U> bool operator!=(const HugePageAllocator<T> &, const HugePageAllocator<U> &) { return false; }

#endif
