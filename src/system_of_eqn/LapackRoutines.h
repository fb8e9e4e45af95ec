/*
 * Declares the Fortran routines the solvers call and maps their INFO codes to the
 * negative-on-failure convention. Nothing checks these prototypes against the library, so argument
 * order and types must match exactly.
 */
#ifndef LapackRoutines_h
#define LapackRoutines_h

#include <cstddef>

// Fortran LAPACK and ARPACK entry points (gfortran calling convention: every argument by
// reference, hidden lengths of character arguments appended at the end).
extern "C" {
// Replaces a by its LU factors and b by the solution; dgetrs_ needs that a together with the same
// ipiv.
void dgesv_(int *n, int *nrhs, double *a, int *lda, int *ipiv, double *b, int *ldb, int *info);
void dgetrs_(const char *trans, int *n, int *nrhs, double *a, int *lda, int *ipiv, double *b, int *ldb,
             int *info, std::size_t transLen);
// The band array needs kl extra rows for the fill-in from pivoting, so ldab is at least 2 kl + ku
// + 1.
void dgbsv_(int *n, int *kl, int *ku, int *nrhs, double *ab, int *ldab, int *ipiv, double *b, int *ldb,
            int *info);
void dgbtrs_(const char *trans, int *n, int *kl, int *ku, int *nrhs, double *ab, int *ldab, int *ipiv,
             double *b, int *ldb, int *info, std::size_t transLen);
// Without pivoting there is no fill-in outside the band, and ldab of kd + 1 is enough.
void dpbsv_(const char *uplo, int *n, int *kd, int *nrhs, double *ab, int *ldab, double *b, int *ldb,
            int *info, std::size_t uploLen);
void dpbtrs_(const char *uplo, int *n, int *kd, int *nrhs, double *ab, int *ldab, double *b, int *ldb,
             int *info, std::size_t uploLen);
void dggev_(const char *jobvl, const char *jobvr, int *n, double *a, int *lda, double *b, int *ldb,
            double *alphar, double *alphai, double *beta, double *vl, int *ldvl, double *vr, int *ldvr,
            double *work, int *lwork, int *info, std::size_t jobvlLen, std::size_t jobvrLen);
void dsbevx_(const char *jobz, const char *range, const char *uplo, int *n, int *kd, double *ab, int *ldab,
             double *q, int *ldq, double *vl, double *vu, int *il, int *iu, double *abstol, int *m, double *w,
             double *z, int *ldz, double *work, int *iwork, int *ifail, int *info, std::size_t jobzLen,
             std::size_t rangeLen, std::size_t uploLen);
// Works by reverse communication: the caller applies the operator requested through ido and calls
// again until ido is 99.
void dsaupd_(int *ido, const char *bmat, int *n, const char *which, int *nev, double *tol, double *resid,
             int *ncv, double *v, int *ldv, int *iparam, int *ipntr, double *workd, double *workl, int *lworkl,
             int *info, std::size_t bmatLen, std::size_t whichLen);
// Called after dsaupd_ has finished, with its arrays unchanged. The LOGICAL arguments rvec and
// select are passed as int.
void dseupd_(int *rvec, const char *howmny, int *select, double *d, double *z, int *ldz, double *sigma,
             const char *bmat, int *n, const char *which, int *nev, double *tol, double *resid, int *ncv,
             double *v, int *ldv, int *iparam, int *ipntr, double *workd, double *workl, int *lworkl,
             int *info, std::size_t howmnyLen, std::size_t bmatLen, std::size_t whichLen);
}

// LAPACK reports an illegal argument as INFO < 0 and a numerical failure as INFO > 0: both are
// failures, so both become negative results.
inline int lapackFailure(int info) { return info > 0 ? -info : info; }

#endif
