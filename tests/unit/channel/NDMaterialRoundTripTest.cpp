// Round-trip cases of the multi-dimensional materials.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/Matrix.h"
#include "core/ModelReceive.h"
#include "core/Vector.h"
#include "material/nd/ElasticIsotropicAxiSymm.h"
#include "material/nd/ElasticIsotropicBeamFiber.h"
#include "material/nd/ElasticIsotropicBeamFiber2d.h"
#include "material/nd/ElasticIsotropicPlaneStrain2D.h"
#include "material/nd/ElasticIsotropicPlaneStress2D.h"
#include "material/nd/ElasticIsotropicPlateFiber.h"
#include "material/nd/ElasticIsotropicThreeDimensional.h"
#include "material/nd/J2AxiSymm.h"
#include "material/nd/J2PlaneStrain.h"
#include "material/nd/J2PlaneStress.h"
#include "material/nd/J2PlateFiber.h"
#include "material/nd/J2ThreeDimensional.h"

namespace {

// a loading path of n components past first yield (about 0.001 in these units) and back
std::vector<std::vector<double>> path(int n) {
    const double shape[6] = {1.0, -0.4, 0.7, 0.3, -0.5, 0.2};
    std::vector<std::vector<double>> out;
    for (double a : {0.0008, 0.004, 0.001, -0.003, -0.006, 0.002}) {
        std::vector<double> e(n);
        for (int i = 0; i < n; i++)
            e[i] = a * shape[i];
        out.push_back(e);
    }
    return out;
}
// beyond the largest strain of the path: the next trial flows plastically
std::vector<double> next(int n) {
    std::vector<double> e = path(n)[4];
    for (double &x : e)
        x *= 1.5;
    return e;
}

// steel-like constants: K, G, sigma0, sigmaInf, delta, H, eta, rho
template <class J2> NDMaterial *j2(int tag) {
    return new J2(tag, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9);
}

RoundTripEntry entries[] = {
    RoundTripEntry(ndCase(11, "ElasticIsotropicPlaneStrain2D",
                          [] { return new ElasticIsotropicPlaneStrain2D(1, 30000.0, 0.2, 2.4e-9); }, path(3), next(3))),
    RoundTripEntry(ndCase(12, "ElasticIsotropicPlaneStress2D",
                          [] { return new ElasticIsotropicPlaneStress2D(2, 30000.0, 0.2, 2.4e-9); }, path(3), next(3))),
    RoundTripEntry(ndCase(13, "ElasticIsotropicAxiSymm", [] { return new ElasticIsotropicAxiSymm(3, 30000.0, 0.2, 2.4e-9); },
                          path(4), next(4))),
    RoundTripEntry(ndCase(14, "ElasticIsotropicPlateFiber",
                          [] { return new ElasticIsotropicPlateFiber(4, 30000.0, 0.2, 2.4e-9); }, path(5), next(5))),
    RoundTripEntry(ndCase(15, "ElasticIsotropicBeamFiber",
                          [] { return new ElasticIsotropicBeamFiber(5, 30000.0, 0.2, 2.4e-9); }, path(3), next(3))),
    RoundTripEntry(ndCase(16, "ElasticIsotropicThreeDimensional",
                          [] { return new ElasticIsotropicThreeDimensional(6, 30000.0, 0.2, 2.4e-9); }, path(6),
                          next(6))),
    RoundTripEntry(ndCase(18, "ElasticIsotropicBeamFiber2d",
                          [] { return new ElasticIsotropicBeamFiber2d(7, 30000.0, 0.2, 2.4e-9); }, path(2), next(2))),
    RoundTripEntry(ndCase(3005, "J2PlaneStrain", [] { return j2<J2PlaneStrain>(8); }, path(3), next(3))),
    RoundTripEntry(ndCase(3006, "J2PlaneStress", [] { return j2<J2PlaneStress>(9); }, path(3), next(3))),
    RoundTripEntry(ndCase(3007, "J2AxiSymm", [] { return j2<J2AxiSymm>(10); }, path(4), next(4))),
    RoundTripEntry(ndCase(3009, "J2ThreeDimensional", [] { return j2<J2ThreeDimensional>(11); }, path(6), next(6))),
    RoundTripEntry(ndCase(3010, "J2PlateFiber", [] { return j2<J2PlateFiber>(12); }, path(5), next(5))),
};

}  // namespace

// While its model is received, the model's update sets a received material's strain to the
// strain it was saved at: the material keeps the stress and the consistent tangent its record
// holds, to the bit, instead of integrating again from the committed plastic strain (which moved
// the stress in the last bits and gave the elastic tangent); once the model is received, trials
// integrate as the sender's do.
TEST(NDMaterialRecords, J2FormsKeepTheirReceivedTrialAtTheSavedStrain) {
    struct Form {
        int classTag, n;
        std::function<NDMaterial *()> make;
    };
    const Form forms[] = {{3005, 3, [] { return j2<J2PlaneStrain>(8); }},
                          {3006, 3, [] { return j2<J2PlaneStress>(9); }},
                          {3007, 4, [] { return j2<J2AxiSymm>(10); }},
                          {3009, 6, [] { return j2<J2ThreeDimensional>(11); }},
                          {3010, 5, [] { return j2<J2PlateFiber>(12); }}};
    for (const Form &f : forms) {
        SCOPED_TRACE(f.classTag);
        std::unique_ptr<NDMaterial> sent(f.make());
        for (const std::vector<double> &e : path(f.n)) {
            Vector v(f.n);
            for (int i = 0; i < f.n; i++)
                v(i) = e[i];
            ASSERT_EQ(sent->setTrialStrain(v), 0);
            ASSERT_EQ(sent->commitState(), 0);
        }
        ByteChannel bytes;
        ASSERT_EQ(sent->sendSelf(0, bytes), 0);
        FEM_ObjectBrokerAllClasses broker;
        std::unique_ptr<NDMaterial> received(broker.getNewNDMaterial(f.classTag));
        ASSERT_TRUE(received);
        ASSERT_EQ(received->recvSelf(0, bytes, broker), 0);
        const Vector strain = sent->getStrain();
        ModelReceive::Scope *receiving = new ModelReceive::Scope;
        for (int twice = 0; twice < 2; twice++) {
            ASSERT_EQ(received->setTrialStrain(strain), 0);
            // (a form's stress and tangent may live in storage its objects share: copies)
            const Vector a(sent->getStress());
            const Vector &b = received->getStress();
            for (int i = 0; i < a.Size(); i++)
                EXPECT_EQ(a(i), b(i)) << "stress " << i;
            const Matrix kaCopy(sent->getTangent());
            const Matrix &kb = received->getTangent();
            for (int i = 0; i < kaCopy.noRows(); i++)
                for (int j = 0; j < kaCopy.noCols(); j++)
                    EXPECT_EQ(kaCopy(i, j), kb(i, j)) << "tangent " << i << " " << j;
        }
        delete receiving;
        for (const Vector &e : {strain, strain * 1.5}) {
            ASSERT_EQ(sent->setTrialStrain(e), 0);
            const Vector a(sent->getStress());
            const Matrix ka(sent->getTangent());
            ASSERT_EQ(received->setTrialStrain(e), 0);
            const Vector &b = received->getStress();
            for (int i = 0; i < a.Size(); i++)
                EXPECT_EQ(a(i), b(i)) << "stress of a trial after the receive " << i;
            const Matrix &kb = received->getTangent();
            for (int i = 0; i < ka.noRows(); i++)
                for (int j = 0; j < ka.noCols(); j++)
                    EXPECT_EQ(ka(i, j), kb(i, j)) << "tangent of a trial after the receive " << i << " " << j;
        }
    }
}
