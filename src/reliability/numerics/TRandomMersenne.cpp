#include "reliability/numerics/TRandomMersenne.h"

TRandomMersenne::TRandomMersenne(std::uint32_t seed) { initialize(seed); }

void TRandomMersenne::initialize(std::uint32_t seed) {
    state[0] = seed;
    for (int i = 1; i < N; i++)
        state[i] = 1812433253u * (state[i - 1] ^ (state[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    index = N;
}

// The twist: w_k = w_{k+M} xor ((upper(w_k) | lower(w_{k+1})) A), A = 0x9908B0DF.
void TRandomMersenne::regenerate() {
    constexpr std::uint32_t upper = 0x80000000u, lower = 0x7FFFFFFFu, matrixA = 0x9908B0DFu;
    // the three ranges of k where k + 1 and k + M do not wrap, then the last word
    auto twist = [&](int k, int next, int far) {
        std::uint32_t y = (state[k] & upper) | (state[next] & lower);
        state[k] = state[far] ^ (y >> 1) ^ ((y & 1u) ? matrixA : 0u);
    };
    int k = 0;
    for (; k < N - M; k++)
        twist(k, k + 1, k + M);
    for (; k < N - 1; k++)
        twist(k, k + 1, k + M - N);
    twist(N - 1, 0, M - 1);
    index = 0;
}

std::uint32_t TRandomMersenne::nextWord() {
    if (index >= N)
        regenerate();
    std::uint32_t y = state[index++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
}

double TRandomMersenne::random() { return nextWord() * (1.0 / 4294967296.0); }

void TRandomMersenne::fill(double *out, int n) {
    for (int i = 0; i < n; i++)
        out[i] = nextWord() * (1.0 / 4294967296.0);
}
