/* Preloaded by the kernel-input test: every BLAS and LAPACK call the program itself makes (with
 * TREMVALE_KERNEL_PROBE_ALL set, also the BLAS calls the sparse libraries make inside, on the
 * arrays they allocate themselves) is written to the file named by TREMVALE_KERNEL_PROBE_LOG as one
 * line: the routine, its sizes, and for each array its address
 * modulo 64 and a hash of the values the routine reads. The kernels' results depend on nothing
 * else, so two runs whose lines agree get the same bits from the kernels on every processor. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <link.h>
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/auxv.h>

/* The integer type behind the size, stride and pivot arguments. The wrappers pass these pointers
   straight on, so it must have the width the BLAS and LAPACK libraries were built with. */
typedef int I;
/* Type of the hidden string lengths that Fortran compilers append after the declared arguments,
   one for each character argument. The wrappers with character arguments take them and hand them
   on in the same order, as dtrsm_ does with l1 to l4 for its four flags. */
typedef size_t L;

/* Set once by openLog and shared by the wrappers. It stays NULL if the file cannot be opened; LOG
   then writes nothing, while the calls still reach the real routines. */
static FILE *out;
/* Load address of the main executable, looked up at the first call that needs it and kept for
   later ones. */
static void *programBase;
static int allCallers;

/* Tells whether a return address lies in the main executable, by comparing the load address of the
   object holding it with that of the program. A call made from inside a shared library gives
   another base and is left out, unless allCallers is set. */
static int fromProgram(void *caller) {
    Dl_info info;
    if (allCallers) return 1;
    if (programBase == NULL) {
        Dl_info self;
        /* The kernel passes the address of the executable's own program headers in AT_PHDR, so
           looking that address up yields the program's base whatever object this code sits in. If
           the lookup fails, the caller counts as foreign and nothing is logged. */
        if (dladdr((void *)getauxval(AT_PHDR), &self) == 0) return 0;
        programBase = self.dli_fbase;
    }
    return dladdr(caller, &info) != 0 && info.dli_fbase == programBase;
}

/* the log is made when the program starts, so that a run without calls leaves an empty one */
__attribute__((constructor)) static void openLog(void) {
    const char *name = getenv("TREMVALE_KERNEL_PROBE_LOG");
    /* Opening with "w" empties a log left by an earlier run. Without a name the lines go to
       /dev/null, so the wrappers need no separate case for it. */
    out = fopen(name != NULL ? name : "/dev/null", "w");
    /* Only the presence of the variable counts; even an empty value or "0" turns this on. */
    allCallers = getenv("TREMVALE_KERNEL_PROBE_ALL") != NULL;
    /* A full buffer of 64 KB (1 << 16) keeps the many short lines cheap. Lines reach the file when
       the buffer fills or at normal exit. setvbuf has to come before the first write to the
       stream. */
    if (out != NULL) setvbuf(out, NULL, _IOFBF, 1 << 16);
}

static FILE *logFile(void) { return out; }

/* FNV-1a over the rows x cols entries of a column-major array with leading dimension ld */
static uint64_t hashDoubles(const double *a, long rows, long cols, long ld) {
    /* The entries are visited column by column and the padding between rows and ld is skipped:
       with rows 2, cols 2 and ld 4 the offsets read are 0, 1, 4 and 5. A null array hashes to 0,
       and an empty one to the start value. */
    uint64_t h = 1469598103934665603ULL;
    if (a == NULL) return 0;
    for (long j = 0; j < cols; j++)
        for (long i = 0; i < rows; i++) {
            uint64_t w;
            /* Copying the bytes hashes the exact bit pattern without breaking the aliasing rules,
               so 0.0 and -0.0 give different hashes although they compare equal. */
            memcpy(&w, a + j * ld + i, sizeof w);
            h = (h ^ w) * 1099511628211ULL;
        }
    return h;
}

/* the same over the triangle a triangular solve reads (the other one may hold anything) */
static uint64_t hashTriangle(const double *a, long n, long ld, int upper) {
    uint64_t h = 1469598103934665603ULL;
    if (a == NULL) return 0;
    /* For n = 3, column 1 contributes rows 0 and 1 when upper is set, and rows 1 and 2 otherwise.
       The diagonal is included in both cases. */
    for (long j = 0; j < n; j++)
        for (long i = upper ? 0 : j; i < (upper ? j + 1 : n); i++) {
            uint64_t w;
            memcpy(&w, a + j * ld + i, sizeof w);
            h = (h ^ w) * 1099511628211ULL;
        }
    return h;
}

/* Hashes pivot indices, one per step. Going through uint32_t stops sign extension, so -1 enters as
   0xffffffff and not as 64 set bits. */
static uint64_t hashInts(const I *a, long n) {
    uint64_t h = 1469598103934665603ULL;
    if (a == NULL) return 0;
    for (long i = 0; i < n; i++) h = (h ^ (uint64_t)(uint32_t)a[i]) * 1099511628211ULL;
    return h;
}

/* Offset of an address within a 64-byte block: 0x1048 gives 8. The address itself would differ
   between runs, while this offset can be compared. */
#define AT(p) ((unsigned)((uintptr_t)(p) & 63u))
/* Declares the wrapper's own static pointer and fills it at the first call. RTLD_NEXT finds the
   next definition after this library in the search order; a plain lookup by name could return the
   wrapper itself and recurse without end. It expands to a declaration and an if, so it has to
   stand at block level. */
#define REAL(name, type)                                   \
    static type real;                                      \
    if (real == NULL) real = (type)dlsym(RTLD_NEXT, #name);
/* This has to stay a macro used directly in the wrapper: __builtin_return_address(0) must yield
   the address the wrapper returns to, that is, its caller. The arguments are evaluated only once
   the test has passed, so no hashing is spent on calls that are not logged. */
#define LOG(...)                                                              \
    do {                                                                      \
        if (fromProgram(__builtin_return_address(0)) && logFile() != NULL)    \
            fprintf(out, __VA_ARGS__);                                        \
    } while (0)
#define H "%016llx"
/* uint64_t is unsigned long on 64-bit Linux, so the cast is what makes the value agree with the
   %llx in H. */
#define HX(v) (unsigned long long)(v)

typedef void (*gbsv_t)(I *, I *, I *, I *, double *, I *, I *, double *, I *, I *);
/* The pattern the other wrappers follow: resolve the real routine, log, then call it with
   unchanged arguments. The log must come first, because dgbsv overwrites ab with the factors and b
   with the solution. ipiv is only an output here, so it is not logged. */
void dgbsv_(I *n, I *kl, I *ku, I *nrhs, double *ab, I *ldab, I *ipiv, double *b, I *ldb, I *info) {
    REAL(dgbsv_, gbsv_t)
    LOG("dgbsv n %d kl %d ku %d nrhs %d ldab %d ab %u " H " b %u " H "\n", *n, *kl, *ku, *nrhs, *ldab, AT(ab),
        HX(hashDoubles(ab, *ldab, *n, *ldab)), AT(b), HX(hashDoubles(b, *n, *nrhs, *ldb)));
    real(n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info);
}

typedef void (*gbtrs_t)(char *, I *, I *, I *, I *, double *, I *, I *, double *, I *, I *, L);
/* The pivots are hashed here because this solve reads them from an earlier factorisation, along
   with the factors in ab. */
void dgbtrs_(char *t, I *n, I *kl, I *ku, I *nrhs, double *ab, I *ldab, I *ipiv, double *b, I *ldb, I *info,
             L lt) {
    REAL(dgbtrs_, gbtrs_t)
    LOG("dgbtrs %c n %d kl %d ku %d nrhs %d ldab %d ab %u " H " piv " H " b %u " H "\n", *t, *n, *kl, *ku, *nrhs,
        *ldab, AT(ab), HX(hashDoubles(ab, *ldab, *n, *ldab)), HX(hashInts(ipiv, *n)), AT(b),
        HX(hashDoubles(b, *n, *nrhs, *ldb)));
    real(t, n, kl, ku, nrhs, ab, ldab, ipiv, b, ldb, info, lt);
}

typedef void (*gesv_t)(I *, I *, double *, I *, I *, double *, I *, I *);
void dgesv_(I *n, I *nrhs, double *a, I *lda, I *ipiv, double *b, I *ldb, I *info) {
    REAL(dgesv_, gesv_t)
    LOG("dgesv n %d nrhs %d lda %d a %u " H " b %u " H "\n", *n, *nrhs, *lda, AT(a),
        HX(hashDoubles(a, *n, *n, *lda)), AT(b), HX(hashDoubles(b, *n, *nrhs, *ldb)));
    real(n, nrhs, a, lda, ipiv, b, ldb, info);
}

typedef void (*getrf_t)(I *, I *, double *, I *, I *, I *);
void dgetrf_(I *m, I *n, double *a, I *lda, I *ipiv, I *info) {
    REAL(dgetrf_, getrf_t)
    LOG("dgetrf m %d n %d lda %d a %u " H "\n", *m, *n, *lda, AT(a), HX(hashDoubles(a, *m, *n, *lda)));
    real(m, n, a, lda, ipiv, info);
}

typedef void (*getri_t)(I *, double *, I *, I *, double *, I *, I *);
/* A call with lwork -1 only asks for the best workspace size and computes nothing, so it is passed
   on without a line. */
void dgetri_(I *n, double *a, I *lda, I *ipiv, double *work, I *lwork, I *info) {
    REAL(dgetri_, getri_t)
    if (*lwork != -1)
        LOG("dgetri n %d lda %d a %u " H " work %u lwork %d\n", *n, *lda, AT(a), HX(hashDoubles(a, *n, *n, *lda)),
            AT(work), *lwork);
    real(n, a, lda, ipiv, work, lwork, info);
}

typedef void (*getrs_t)(char *, I *, I *, double *, I *, I *, double *, I *, I *, L);
void dgetrs_(char *t, I *n, I *nrhs, double *a, I *lda, I *ipiv, double *b, I *ldb, I *info, L lt) {
    REAL(dgetrs_, getrs_t)
    LOG("dgetrs %c n %d nrhs %d lda %d a %u " H " piv " H " b %u " H "\n", *t, *n, *nrhs, *lda, AT(a),
        HX(hashDoubles(a, *n, *n, *lda)), HX(hashInts(ipiv, *n)), AT(b), HX(hashDoubles(b, *n, *nrhs, *ldb)));
    real(t, n, nrhs, a, lda, ipiv, b, ldb, info, lt);
}

typedef void (*pbsv_t)(char *, I *, I *, I *, double *, I *, double *, I *, I *, L);
void dpbsv_(char *u, I *n, I *kd, I *nrhs, double *ab, I *ldab, double *b, I *ldb, I *info, L lu) {
    REAL(dpbsv_, pbsv_t)
    LOG("dpbsv %c n %d kd %d nrhs %d ldab %d ab %u " H " b %u " H "\n", *u, *n, *kd, *nrhs, *ldab, AT(ab),
        HX(hashDoubles(ab, *ldab, *n, *ldab)), AT(b), HX(hashDoubles(b, *n, *nrhs, *ldb)));
    real(u, n, kd, nrhs, ab, ldab, b, ldb, info, lu);
}

void dpbtrs_(char *u, I *n, I *kd, I *nrhs, double *ab, I *ldab, double *b, I *ldb, I *info, L lu) {
    /* dpbtrs takes the same argument list as dpbsv, so the pointer type is shared. */
    REAL(dpbtrs_, pbsv_t)
    LOG("dpbtrs %c n %d kd %d nrhs %d ldab %d ab %u " H " b %u " H "\n", *u, *n, *kd, *nrhs, *ldab, AT(ab),
        HX(hashDoubles(ab, *ldab, *n, *ldab)), AT(b), HX(hashDoubles(b, *n, *nrhs, *ldb)));
    real(u, n, kd, nrhs, ab, ldab, b, ldb, info, lu);
}

typedef void (*potrf_t)(char *, I *, double *, I *, I *, L);
void dpotrf_(char *u, I *n, double *a, I *lda, I *info, L lu) {
    REAL(dpotrf_, potrf_t)
    LOG("dpotrf %c n %d lda %d a %u " H "\n", *u, *n, *lda, AT(a), HX(hashDoubles(a, *n, *n, *lda)));
    real(u, n, a, lda, info, lu);
}

/* Selects the array shapes in dgemm_ and dgemv_; 'T' and 'C' both count as transposed. */
static int notTransposed(const char *t) { return *t == 'N' || *t == 'n'; }

typedef void (*gemm_t)(char *, char *, I *, I *, I *, double *, double *, I *, double *, I *, double *, double *,
                       I *, L, L);
void dgemm_(char *ta, char *tb, I *m, I *n, I *k, double *alpha, double *a, I *lda, double *b, I *ldb, double *beta,
            double *c, I *ldc, L la, L lb) {
    /* The stored shape of a and b depends on their flags. With m 2, n 3 and k 4, a is 2 x 4 when
       not transposed and 4 x 2 otherwise; b is 4 x 3 or 3 x 4. */
    REAL(dgemm_, gemm_t)
    long ar = notTransposed(ta) ? *m : *k, ac = notTransposed(ta) ? *k : *m;
    long br = notTransposed(tb) ? *k : *n, bc = notTransposed(tb) ? *n : *k;
    /* %a prints the scalars in hexadecimal, so no bits are lost to rounding. With beta zero the
       routine does not read c, which may hold anything, so 0 stands in for its hash. */
    LOG("dgemm %c%c m %d n %d k %d lda %d ldb %d ldc %d alpha %a beta %a a %u " H " b %u " H " c %u " H "\n", *ta,
        *tb, *m, *n, *k, *lda, *ldb, *ldc, *alpha, *beta, AT(a), HX(hashDoubles(a, ar, ac, *lda)), AT(b),
        HX(hashDoubles(b, br, bc, *ldb)), AT(c), HX(*beta != 0.0 ? hashDoubles(c, *m, *n, *ldc) : 0));
    real(ta, tb, m, n, k, alpha, a, lda, b, ldb, beta, c, ldc, la, lb);
}

typedef void (*gemv_t)(char *, I *, I *, double *, double *, I *, double *, I *, double *, double *, I *, L);
void dgemv_(char *t, I *m, I *n, double *alpha, double *a, I *lda, double *x, I *incx, double *beta, double *y,
            I *incy, L lt) {
    /* a is stored as m x n in either case; only the lengths of x and y swap when it is transposed. */
    REAL(dgemv_, gemv_t)
    long nx = notTransposed(t) ? *n : *m, ny = notTransposed(t) ? *m : *n;
    /* A vector is hashed as a matrix of one row whose leading dimension is the stride: nx 2 with
       incx 3 reads offsets 0 and 3. As in dgemm_, y is left out when beta is zero. */
    LOG("dgemv %c m %d n %d lda %d incx %d incy %d alpha %a beta %a a %u " H " x %u " H " y %u " H "\n", *t, *m, *n,
        *lda, *incx, *incy, *alpha, *beta, AT(a), HX(hashDoubles(a, *m, *n, *lda)), AT(x),
        HX(hashDoubles(x, 1, nx, *incx)), AT(y), HX(*beta != 0.0 ? hashDoubles(y, 1, ny, *incy) : 0));
    real(t, m, n, alpha, a, lda, x, incx, beta, y, incy, lt);
}

typedef void (*ger_t)(I *, I *, double *, double *, I *, double *, I *, double *, I *);
void dger_(I *m, I *n, double *alpha, double *x, I *incx, double *y, I *incy, double *a, I *lda) {
    /* a is updated in place, so its old values are an input and are hashed with x and y. */
    REAL(dger_, ger_t)
    LOG("dger m %d n %d lda %d incx %d incy %d alpha %a a %u " H " x %u " H " y %u " H "\n", *m, *n, *lda, *incx,
        *incy, *alpha, AT(a), HX(hashDoubles(a, *m, *n, *lda)), AT(x), HX(hashDoubles(x, 1, *m, *incx)), AT(y),
        HX(hashDoubles(y, 1, *n, *incy)));
    real(m, n, alpha, x, incx, y, incy, a, lda);
}

typedef void (*trsv_t)(char *, char *, char *, I *, double *, I *, double *, I *, L, L, L);
void dtrsv_(char *u, char *t, char *d, I *n, double *a, I *lda, double *x, I *incx, L l1, L l2, L l3) {
    REAL(dtrsv_, trsv_t)
    LOG("dtrsv %c%c%c n %d lda %d incx %d a %u " H " x %u " H "\n", *u, *t, *d, *n, *lda, *incx, AT(a),
        HX(hashTriangle(a, *n, *lda, *u == 'U' || *u == 'u')), AT(x), HX(hashDoubles(x, 1, *n, *incx)));
    real(u, t, d, n, a, lda, x, incx, l1, l2, l3);
}

typedef void (*trsm_t)(char *, char *, char *, char *, I *, I *, double *, double *, I *, double *, I *, L, L, L, L);
void dtrsm_(char *s, char *u, char *t, char *d, I *m, I *n, double *alpha, double *a, I *lda, double *b, I *ldb,
            L l1, L l2, L l3, L l4) {
    /* a is square, of the order of the side it multiplies: with m 4 and n 7, side 'L' gives 4 and
       side 'R' gives 7. */
    REAL(dtrsm_, trsm_t)
    long k = (*s == 'L' || *s == 'l') ? *m : *n;
    LOG("dtrsm %c%c%c%c m %d n %d lda %d ldb %d alpha %a a %u " H " b %u " H "\n", *s, *u, *t, *d, *m, *n, *lda, *ldb,
        *alpha, AT(a), HX(hashDoubles(a, k, k, *lda)), AT(b), HX(hashDoubles(b, *m, *n, *ldb)));
    real(s, u, t, d, m, n, alpha, a, lda, b, ldb, l1, l2, l3, l4);
}

typedef void (*trtri_t)(char *, char *, I *, double *, I *, I *, L, L);
void dtrtri_(char *u, char *d, I *n, double *a, I *lda, I *info, L l1, L l2) {
    REAL(dtrtri_, trtri_t)
    LOG("dtrtri %c%c n %d lda %d a %u " H "\n", *u, *d, *n, *lda, AT(a), HX(hashDoubles(a, *n, *n, *lda)));
    real(u, d, n, a, lda, info, l1, l2);
}

typedef void (*trtrs_t)(char *, char *, char *, I *, I *, double *, I *, double *, I *, I *, L, L, L);
void dtrtrs_(char *u, char *t, char *d, I *n, I *nrhs, double *a, I *lda, double *b, I *ldb, I *info, L l1, L l2,
             L l3) {
    REAL(dtrtrs_, trtrs_t)
    LOG("dtrtrs %c%c%c n %d nrhs %d lda %d a %u " H " b %u " H "\n", *u, *t, *d, *n, *nrhs, *lda, AT(a),
        HX(hashDoubles(a, *n, *n, *lda)), AT(b), HX(hashDoubles(b, *n, *nrhs, *ldb)));
    real(u, t, d, n, nrhs, a, lda, b, ldb, info, l1, l2, l3);
}

typedef void (*gels_t)(char *, I *, I *, I *, double *, I *, double *, I *, double *, I *, I *, L);
void dgels_(char *t, I *m, I *n, I *nrhs, double *a, I *lda, double *b, I *ldb, double *work, I *lwork, I *info,
            L lt) {
    REAL(dgels_, gels_t)
    if (*lwork != -1)
        LOG("dgels %c m %d n %d nrhs %d lda %d ldb %d a %u " H " b %u " H " work %u lwork %d\n", *t, *m, *n, *nrhs,
            *lda, *ldb, AT(a), HX(hashDoubles(a, *m, *n, *lda)), AT(b),
            HX(hashDoubles(b, *m > *n ? *m : *n, *nrhs, *ldb)), AT(work), *lwork);
    real(t, m, n, nrhs, a, lda, b, ldb, work, lwork, info, lt);
}

typedef void (*syevr_t)(char *, char *, char *, I *, double *, I *, double *, double *, I *, I *, double *, I *,
                        double *, double *, I *, I *, double *, I *, I *, I *, I *, L, L, L);
void dsyevr_(char *jz, char *rg, char *u, I *n, double *a, I *lda, double *vl, double *vu, I *il, I *iu, double *tol,
             I *m, double *w, double *z, I *ldz, I *isuppz, double *work, I *lwork, I *iwork, I *liwork, I *info,
             L l1, L l2, L l3) {
    /* Either size being -1 makes the call a workspace query, so both are checked. w, z and work
       carry no input, hence only their alignment is written. */
    REAL(dsyevr_, syevr_t)
    if (*lwork != -1 && *liwork != -1)
        LOG("dsyevr %c%c%c n %d lda %d ldz %d a %u " H " w %u z %u work %u lwork %d\n", *jz, *rg, *u, *n, *lda, *ldz,
            AT(a), HX(hashDoubles(a, *n, *n, *lda)), AT(w), AT(z), AT(work), *lwork);
    real(jz, rg, u, n, a, lda, vl, vu, il, iu, tol, m, w, z, ldz, isuppz, work, lwork, iwork, liwork, info, l1, l2, l3);
}

typedef void (*sbevx_t)(char *, char *, char *, I *, I *, double *, I *, double *, I *, double *, double *, I *, I *,
                        double *, I *, double *, double *, I *, double *, I *, I *, I *, L, L, L);
void dsbevx_(char *jz, char *rg, char *u, I *n, I *kd, double *ab, I *ldab, double *q, I *ldq, double *vl, double *vu,
             I *il, I *iu, double *tol, I *m, double *w, double *z, I *ldz, double *work, I *iwork, I *ifail, I *info,
             L l1, L l2, L l3) {
    /* This routine has no workspace size argument and so no query form; each call that passes
       LOG's caller test gives a line. */
    REAL(dsbevx_, sbevx_t)
    LOG("dsbevx %c%c%c n %d kd %d ldab %d ab %u " H " q %u w %u z %u work %u\n", *jz, *rg, *u, *n, *kd, *ldab, AT(ab),
        HX(hashDoubles(ab, *ldab, *n, *ldab)), AT(q), AT(w), AT(z), AT(work));
    real(jz, rg, u, n, kd, ab, ldab, q, ldq, vl, vu, il, iu, tol, m, w, z, ldz, work, iwork, ifail, info, l1, l2, l3);
}

typedef void (*ggev_t)(char *, char *, I *, double *, I *, double *, I *, double *, double *, double *, double *, I *,
                       double *, I *, double *, I *, I *, L, L);
void dggev_(char *jl, char *jr, I *n, double *a, I *lda, double *b, I *ldb, double *ar, double *ai, double *beta,
            double *vl, I *ldvl, double *vr, I *ldvr, double *work, I *lwork, I *info, L l1, L l2) {
    REAL(dggev_, ggev_t)
    if (*lwork != -1)
        LOG("dggev %c%c n %d lda %d ldb %d a %u " H " b %u " H " alphar %u alphai %u beta %u vr %u work %u lwork %d\n",
            *jl, *jr, *n, *lda, *ldb, AT(a), HX(hashDoubles(a, *n, *n, *lda)), AT(b),
            HX(hashDoubles(b, *n, *n, *ldb)), AT(ar), AT(ai), AT(beta), AT(vr), AT(work), *lwork);
    real(jl, jr, n, a, lda, b, ldb, ar, ai, beta, vl, ldvl, vr, ldvr, work, lwork, info, l1, l2);
}

typedef void (*saupd_t)(I *, char *, I *, char *, I *, double *, double *, I *, double *, I *, I *, I *, double *,
                        double *, I *, I *, L, L);
void dsaupd_(I *ido, char *bmat, I *n, char *which, I *nev, double *tol, double *resid, I *ncv, double *v, I *ldv,
             I *iparam, I *ipntr, double *workd, double *workl, I *lworkl, I *info, L l1, L l2) {
    /* ARPACK hands control back to its caller between steps and is called again with ido changed,
       so only the first call, with ido 0, gives a line. A nonzero info then means that resid holds
       a starting vector supplied by the caller; otherwise its contents are not read and 0 is
       logged. */
    REAL(dsaupd_, saupd_t)
    if (*ido == 0)
        LOG("dsaupd n %d nev %d ncv %d ldv %d lworkl %d resid %u " H " v %u workd %u workl %u\n", *n, *nev, *ncv,
            *ldv, *lworkl, AT(resid), HX(*info != 0 ? hashDoubles(resid, *n, 1, *n) : 0), AT(v), AT(workd),
            AT(workl));
    real(ido, bmat, n, which, nev, tol, resid, ncv, v, ldv, iparam, ipntr, workd, workl, lworkl, info, l1, l2);
}

typedef void (*seupd_t)(I *, char *, I *, double *, double *, I *, double *, char *, I *, char *, I *, double *,
                        double *, I *, double *, I *, I *, I *, double *, double *, I *, I *, L, L, L);
void dseupd_(I *rvec, char *howmny, I *select, double *d, double *z, I *ldz, double *sigma, char *bmat, I *n,
             char *which, I *nev, double *tol, double *resid, I *ncv, double *v, I *ldv, I *iparam, I *ipntr,
             double *workd, double *workl, I *lworkl, I *info, L l1, L l2, L l3) {
    /* Writes sizes and alignments only, with no hashes. */
    REAL(dseupd_, seupd_t)
    LOG("dseupd n %d nev %d ncv %d d %u z %u resid %u v %u workd %u workl %u\n", *n, *nev, *ncv, AT(d), AT(z),
        AT(resid), AT(v), AT(workd), AT(workl));
    real(rvec, howmny, select, d, z, ldz, sigma, bmat, n, which, nev, tol, resid, ncv, v, ldv, iparam, ipntr, workd,
         workl, lworkl, info, l1, l2, l3);
}
