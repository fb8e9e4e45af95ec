/*
 * Maps a uniform draw onto an integer range, counting in 64 bits because max - min + 1 can
 * overflow int.
 */
#include "reliability/numerics/UniformGenerator.h"

#include <climits>
#include <cstdint>

int UniformGenerator::randomInteger(int min, int max) {
    std::int64_t m = static_cast<std::int64_t>(max) - min + 1;
    if (m <= 0)
        return INT_MIN;
    std::int64_t k = static_cast<std::int64_t>(random() * static_cast<double>(m));
    if (k >= m)
        k = m - 1;
    return static_cast<int>(min + k);
}
