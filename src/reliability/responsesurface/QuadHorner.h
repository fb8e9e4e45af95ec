#ifndef QuadHorner_h
#define QuadHorner_h

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define QUAD_HORNER_AVAILABLE 1
#include <immintrin.h>

// Horner's rule at four points at once, one an AVX lane, on coefficients stored four times each,
// highest power first; the products and additions of each lane are those of the rule on one
// point (not fused), so each lane holds the value the plain rule gives. Call only where the
// processor has AVX (BlockSums::hasAvx).
class QuadHorner {
  public:
    template <int K>
    __attribute__((target("avx"))) static __m256d of(const double *c, int countRuntime, __m256d t) {
        const int count = K > 0 ? K : countRuntime;
        __m256d value = _mm256_loadu_pd(c);
        for (int k = 1; k < count; k++)
            value = _mm256_add_pd(_mm256_mul_pd(value, t), _mm256_loadu_pd(c + 4 * k));
        return value;
    }

    __attribute__((target("avx"))) static __m256d ofAnyCount(const double *c, int count, __m256d t) {
        switch (count) {
        case 5: return of<5>(c, count, t);
        case 11: return of<11>(c, count, t);
        case 3: return of<3>(c, count, t);
        case 7: return of<7>(c, count, t);
        case 9: return of<9>(c, count, t);
        default: return count > 0 ? of<0>(c, count, t) : _mm256_setzero_pd();
        }
    }

    // sum_p x^(na-1-p) sum_q C(p, q) y^(nb-1-q), a plane's coefficients row by row
    template <int NB>
    __attribute__((target("avx"))) static __m256d ofPlane(const double *C, int na, int nbRuntime, __m256d x,
                                                         __m256d y) {
        const int nb = NB > 0 ? NB : nbRuntime;
        __m256d value = _mm256_setzero_pd();
        for (int p = 0; p < na; p++, C += 4 * nb) {
            __m256d row = of<NB>(C, nb, y);
            value = p == 0 ? row : _mm256_add_pd(_mm256_mul_pd(value, x), row);
        }
        return value;
    }

    __attribute__((target("avx"))) static __m256d ofAnyPlane(const double *C, int na, int nb, __m256d x, __m256d y) {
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
        default: return na > 0 && nb > 0 ? ofPlane<0>(C, na, nb, x, y) : _mm256_setzero_pd();
        }
    }

    // entry i of the four points' coordinate arrays, one a lane
    __attribute__((target("avx"))) static __m256d lanes(const double *const *t, int i) {
        return _mm256_set_pd(t[3][i], t[2][i], t[1][i], t[0][i]);
    }
};

#endif

#endif
