// Round-trip cases of the sections.
#include "channel/RoundTrip.h"

#include <memory>

#include "core/ID.h"
#include "material/section/Bidirectional.h"
#include "material/section/ElasticSection2d.h"
#include "material/section/ElasticSection3d.h"
#include "material/section/ElasticShearSection2d.h"
#include "material/section/ElasticShearSection3d.h"
#include "material/section/ElasticTubeSection3d.h"
#include "material/section/GenericSection1d.h"
#include "material/section/SectionAggregator.h"
#include "material/uniaxial/HardeningMaterial.h"
#include "material/uniaxial/Steel03.h"

namespace {

// a deformation path of n resultants, out and back past yield of the plastic sections
std::vector<std::vector<double>> path(int n) {
    const double shape[6] = {1.0, -0.6, 0.8, 0.3, -0.5, 0.2};
    std::vector<std::vector<double>> out;
    for (double a : {0.001, 0.006, 0.002, -0.004, -0.008, 0.0015}) {
        std::vector<double> e(n);
        for (int i = 0; i < n; i++)
            e[i] = a * shape[i];
        out.push_back(e);
    }
    return out;
}
std::vector<double> next(int n) {
    std::vector<double> e = path(n)[4];
    for (double &x : e)
        x *= 1.5;
    return e;
}

// an elastic frame section with a hardening shear spring added along y
SectionForceDeformation *aggregate() {
    ElasticSection2d frame(20, 29000.0, 10.0, 200.0);
    HardeningMaterial shear(21, 800.0, 4.0, 30.0, 60.0);
    UniaxialMaterial *mats[1] = {&shear};
    ID codes(1);
    codes(0) = 3;
    return new SectionAggregator(8, frame, 1, mats, codes);
}

RoundTripEntry entries[] = {
    RoundTripEntry(sectionCase(3, "ElasticSection2d", [] { return new ElasticSection2d(1, 29000.0, 10.0, 200.0); },
                               path(2), next(2))),
    RoundTripEntry(sectionCase(4, "ElasticSection3d",
                               [] { return new ElasticSection3d(2, 29000.0, 10.0, 200.0, 80.0, 11000.0, 5.0); },
                               path(4), next(4))),
    RoundTripEntry(sectionCase(5, "GenericSection1d",
                               [] {
                                   Steel03 steel(30, 60.0, 29000.0, 0.02, 20.0, 0.925, 0.15);
                                   return new GenericSection1d(3, steel, 2);
                               },
                               path(1), next(1))),
    RoundTripEntry(sectionCase(7, "SectionAggregator", aggregate, path(3), next(3))),
    RoundTripEntry(sectionCase(16, "Bidirectional", [] { return new Bidirectional(4, 1000.0, 5.0, 50.0, 80.0, 3, 2); },
                               path(2), next(2))),
    RoundTripEntry(sectionCase(33, "ElasticShearSection2d",
                               [] { return new ElasticShearSection2d(5, 29000.0, 10.0, 200.0, 11000.0, 0.833); },
                               path(3), next(3))),
    RoundTripEntry(sectionCase(34, "ElasticShearSection3d",
                               [] {
                                   return new ElasticShearSection3d(6, 29000.0, 10.0, 200.0, 80.0, 11000.0, 5.0, 0.833);
                               },
                               path(6), next(6))),
    RoundTripEntry(sectionCase(1976, "ElasticTubeSection3d",
                               [] { return new ElasticTubeSection3d(7, 29000.0, 8.0, 0.5, 11000.0); }, path(4),
                               next(4))),
};

}  // namespace
