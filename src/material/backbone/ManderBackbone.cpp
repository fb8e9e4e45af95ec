#include "material/backbone/ManderBackbone.h"

#include <cmath>

#include "core/TVL_Stream.h"

ManderBackbone::ManderBackbone(int tag, double fpc_, double epsc_, double Ec_)
    : HystereticBackbone(tag, 7), fpc(std::fabs(fpc_)), epsc(std::fabs(epsc_)), Ec(std::fabs(Ec_)) {}

// The curve needs epsc != 0 and Ec above the secant modulus fpc / epsc (else r is not positive
// and finite).
const char *ManderBackbone::invalidInput(double fpc, double epsc, double Ec) {
    if (!std::isfinite(fpc) || !std::isfinite(epsc) || !std::isfinite(Ec)) return "the values must be finite";
    if (epsc == 0.0) return "epsc must not be zero";
    if (std::fabs(Ec) <= std::fabs(fpc) / std::fabs(epsc)) return "Ec must exceed fpc / epsc";
    return nullptr;
}

double ManderBackbone::getStress(double strain) {
    if (strain > 0.0) return 0.0;
    const double Esec = fpc / epsc;
    const double r = Ec / (Ec - Esec);
    const double eta = -strain / epsc;
    return -fpc * r * eta / (r - 1.0 + std::pow(eta, r));
}

double ManderBackbone::getTangent(double strain) {
    if (strain > 0.0) return 0.0;
    const double Esec = fpc / epsc;
    const double r = Ec / (Ec - Esec);
    const double etaR = std::pow(-strain / epsc, r);
    const double d = r - 1.0 + etaR;
    return Esec * r * (r - 1.0) * (1.0 - etaR) / (d * d);
}

double ManderBackbone::getEnergy(double) { return 0.0; }

double ManderBackbone::getYieldStrain() { return epsc; }

HystereticBackbone *ManderBackbone::getCopy() { return new ManderBackbone(getTag(), fpc, epsc, Ec); }

void ManderBackbone::Print(TVL_Stream &s, int) {
    s << "ManderBackbone, tag: " << getTag() << "\n";
    s << "\tfpc: " << fpc << "\n";
    s << "\tepsc: " << epsc << "\n";
    s << "\tEc: " << Ec << "\n";
}
