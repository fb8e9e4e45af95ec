/*
 * Gives the shared element class tag 21 and the planar flag, and supplies the exact,
 * case-sensitive words for surface displacements (v, V) and plastic ones (vp, Vp); vP matches
 * neither.
 */
#include "element/bearing/TFP_Bearing2d.h"

#include <cstring>

TFP_Bearing2d::TFP_Bearing2d(int tag, int Nd1, int Nd2, const double R[4], const double dOut[4],
                             const double dIn[4], const double mu[4], const double h[4], double H0, double a,
                             double kv, double K)
    : TFPBearingElement(tag, 21, Nd1, Nd2, R, dOut, dIn, mu, h, H0, a, kv, K, true) {}

bool TFP_Bearing2d::isSurfaceDispWord(const char *w) const {
    return std::strcmp(w, "v") == 0 || std::strcmp(w, "V") == 0;
}

bool TFP_Bearing2d::isPlasticDispWord(const char *w) const {
    return std::strcmp(w, "vp") == 0 || std::strcmp(w, "Vp") == 0;
}
