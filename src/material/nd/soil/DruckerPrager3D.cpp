/*
 * Feeds six-component trial strains into the shared return mapping and makes full copies of the
 * material.
 */
#include "material/nd/soil/DruckerPrager3D.h"

#include "core/StandardStream.h"
#include "material/nd/soil/SoilFormSupport.h"

DruckerPrager3D::DruckerPrager3D(int tag, double K, double G, double sigma_y, double rho, double rho_bar, double Kinf,
                                 double Ko, double delta1, double delta2, double H, double theta, double massDensity,
                                 double atm)
    : DruckerPrager(tag, 14003, K, G, sigma_y, rho, rho_bar, Kinf, Ko, delta1, delta2, H, theta, massDensity, atm) {}

DruckerPrager3D::DruckerPrager3D() : DruckerPrager() {}

// Reports the call, then ignores the rate and integrates the strain alone.
int DruckerPrager3D::setTrialStrain(const Vector &v, const Vector &) {
    errorStream << "YOU SHOULD NOT SEE THIS: DruckerPrager::setTrialStrain (const Vector &v, const Vector &r)\n";
    return setTrialStrain(v);
}

// A strain that takeFullStrain refuses returns -1 before any integration runs.
int DruckerPrager3D::setTrialStrain(const Vector &v) {
    if (!SoilFormSupport::takeFullStrain(v, strain, "DruckerPrager3D"))
        return -1;
    return returnMapping();
}

// Copies every member, so the committed state goes along, unlike getCopy(type).
NDMaterial *DruckerPrager3D::getCopy() { return new DruckerPrager3D(*this); }
