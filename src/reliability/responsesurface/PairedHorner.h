#ifndef PairedHorner_h
#define PairedHorner_h

#if defined(__SSE2__)
#include <emmintrin.h>

// Horner's rule at two points at once, one an SSE2 lane, on coefficients stored twice each,
// (c0, c0, c1, c1, ...), highest power first: in each lane
//   c0 t^(k-1) + ... + c(k-1),
// the same additions and products in the same order as the rule on one point, so each lane
// holds the value the plain rule gives.
class PairedHorner {
  public:
    // K > 0 fixes the count at compile time so the sum is unrolled.
    template <int K>
    static __m128d of(const double *c, int countRuntime, __m128d t) {
        const int count = K > 0 ? K : countRuntime;
        __m128d value = _mm_load_pd(c);
        for (int k = 1; k < count; k++)
            value = _mm_add_pd(_mm_mul_pd(value, t), _mm_load_pd(c + 2 * k));
        return value;
    }

    static __m128d ofAnyCount(const double *c, int count, __m128d t) {
        switch (count) {
        case 5: return of<5>(c, count, t);
        case 11: return of<11>(c, count, t);
        case 3: return of<3>(c, count, t);
        case 7: return of<7>(c, count, t);
        case 9: return of<9>(c, count, t);
        default: return count > 0 ? of<0>(c, count, t) : _mm_setzero_pd();
        }
    }

    // sum_p x^(na-1-p) sum_q C(p, q) y^(nb-1-q) on a plane's coefficients row by row (each
    // twice), both sums by the rule from their leading coefficient; NB > 0 fixes the row length.
    template <int NB>
    static __m128d ofPlane(const double *C, int na, int nbRuntime, __m128d x, __m128d y) {
        const int nb = NB > 0 ? NB : nbRuntime;
        __m128d value = _mm_setzero_pd();
        for (int p = 0; p < na; p++, C += 2 * nb) {
            __m128d row = of<NB>(C, nb, y);
            value = p == 0 ? row : _mm_add_pd(_mm_mul_pd(value, x), row);
        }
        return value;
    }

    static __m128d ofAnyPlane(const double *C, int na, int nb, __m128d x, __m128d y) {
        switch (nb) {
        case 2: return ofPlane<2>(C, na, nb, x, y);
        case 3: return ofPlane<3>(C, na, nb, x, y);
        case 4: return ofPlane<4>(C, na, nb, x, y);
        case 5: return ofPlane<5>(C, na, nb, x, y);
        case 6: return ofPlane<6>(C, na, nb, x, y);
        case 7: return ofPlane<7>(C, na, nb, x, y);
        case 8: return ofPlane<8>(C, na, nb, x, y);
        case 9: return ofPlane<9>(C, na, nb, x, y);
        case 10: return ofPlane<10>(C, na, nb, x, y);
        case 11: return ofPlane<11>(C, na, nb, x, y);
        default: return na > 0 && nb > 0 ? ofPlane<0>(C, na, nb, x, y) : _mm_setzero_pd();
        }
    }
};

#endif

#endif
