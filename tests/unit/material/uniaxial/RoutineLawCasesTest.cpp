// The routine-driven laws case by case: the printouts and records of the routine wrappers, the
// Kalvex base's strain test and stub routine, the crack rule and the failed return mapping of the
// plastic-damage concrete, and the Quarn material's refused copy.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/StandardStream.h"
#include "core/TVL_Stream.h"
#include "core/Vector.h"
#include "material/nd/QuarnMaterial01.h"
#include "material/nd/WrapperNDMaterial.h"
#include "material/uniaxial/KalvexMaterial.h"
#include "material/uniaxial/MaterialRoutineRecord.h"
#include "material/uniaxial/PlasticDamageMaterial.h"
#include "material/uniaxial/WrapperUniaxialMaterial.h"

namespace {

bool has(const std::string &text, const std::string &what) { return text.find(what) != std::string::npos; }

// What a call writes on the error stream.
template <class F> std::string written(F &&call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
}

// A linear routine for either wrapper: stress = E strain component by component, E = params[0],
// n = params[1] components.
void linearRoutine(MaterialRoutineRecord *rec, ModelStateRecord *, double *strain, double *tangent, double *stress,
                   int *request, int *) {
    if (*request != ROUTINE_TRIAL)
        return;
    const int n = static_cast<int>(rec->params[1]);
    for (int i = 0; i < n; i++) {
        for (int j = 0; j < n; j++)
            tangent[i + n * j] = i == j ? rec->params[0] : 0.0;
        stress[i] = rec->params[0] * strain[i];
    }
}

MaterialRoutineRecord *linearRecord(int tag, int components) {
    auto *rec = new MaterialRoutineRecord();
    rec->tag = tag;
    rec->paramCount = 2;
    allocateRoutineArrays(*rec);
    rec->params[0] = 250.0;
    rec->params[1] = components;
    rec->routine = linearRoutine;
    return rec;
}

// A library-routine law on the Kalvex base without a routine of its own (the stub), with the
// initial tangent 2 fpc / epsc0 of the concrete form.
class LibraryLaw : public KalvexMaterial {
  public:
    LibraryLaw() : KalvexMaterial(4, 1003, 3, 4) {
        parameters[0] = -30.0;
        parameters[1] = -0.002;
        commitTangent = trialTangent = getInitialTangent();
    }
    double getInitialTangent() override { return 2.0 * parameters[0] / parameters[1]; }
    UniaxialMaterial *getCopy() override { return new LibraryLaw(); }
    void setTangents(double t) { commitTangent = trialTangent = t; }
    void setTrialTangent(double t) { trialTangent = t; }
};

// A routine without parameters or history: a spring of stiffness 7.
void constantRoutine(MaterialRoutineRecord *, ModelStateRecord *, double *strain, double *tangent, double *stress,
                     int *request, int *) {
    if (*request == ROUTINE_TRIAL) {
        *tangent = 7.0;
        *stress = 7.0 * *strain;
    }
}

}  // namespace

// A record of no parameters and no history copies to null arrays, and the copy of a wrapper on it
// works.
TEST(RoutineWrappers, EmptyRecordWrapperCopies) {
    auto *rec = new MaterialRoutineRecord();
    rec->tag = 3;
    rec->spareWord = 77;
    rec->routine = constantRoutine;
    allocateRoutineArrays(*rec);
    ASSERT_EQ(rec->params, nullptr);
    MaterialRoutineRecord *copied = copyRoutineRecord(*rec);
    EXPECT_EQ(copied->params, nullptr);
    EXPECT_EQ(copied->committedState, nullptr);
    EXPECT_EQ(copied->trialState, nullptr);
    EXPECT_EQ(copied->spareWord, 0) << "the spare word is not copied";
    EXPECT_EQ(copied->tag, 3);
    deleteRoutineRecord(copied);

    WrapperUniaxialMaterial m("spring", rec);
    std::unique_ptr<UniaxialMaterial> copy(m.getCopy());
    EXPECT_EQ(copy->getTag(), 3);
    EXPECT_EQ(copy->getInitialTangent(), 7.0);
    EXPECT_EQ(copy->setTrialStrain(0.5), 0);
    EXPECT_EQ(copy->getStress(), 3.5);
}

// Print names the record's tag (not the routine's name) and ignores its flag; neither wrapper
// can be sent or received.
TEST(RoutineWrappers, PrintAndRecords) {
    FEM_ObjectBrokerAllClasses broker;
    WrapperUniaxialMaterial uni("linearLaw", linearRecord(5, 1));
    EXPECT_EQ(uni.getInitialTangent(), 250.0);
    EXPECT_EQ(uni.getTangent(), 250.0);
    for (int flag : {0, 1, 2}) {
        std::string text = written([&] { uni.Print(errorStream, flag); });
        EXPECT_EQ(text, "WrapperUniaxialMaterial - wrapping function  matTag: 5\n") << flag;
    }
    ByteChannel ch;
    EXPECT_EQ(uni.sendSelf(0, ch), -1);
    EXPECT_EQ(uni.recvSelf(0, ch, broker), -1);

    WrapperNDMaterial nd("linearLaw", linearRecord(8, 6), 6);
    EXPECT_EQ(nd.getInitialTangent()(2, 2), 250.0);
    EXPECT_EQ(nd.getTangent()(5, 5), 250.0);
    EXPECT_EQ(written([&] { nd.Print(errorStream, 2); }), "WrapperNDMaterial - wrapping function  matTag: 8\n");
    EXPECT_EQ(nd.sendSelf(0, ch), -1);
    EXPECT_EQ(nd.recvSelf(0, ch, broker), -1);
    NDMaterial *refused = nullptr;
    std::string text = written([&] { refused = nd.getCopy("PlaneStrain"); });
    EXPECT_EQ(refused, nullptr);
    EXPECT_EQ(text, "WrapperNDMaterial::getCopy - unknown code type: PlaneStrain\n");
}

// The base's strain test: a change of at most the machine epsilon calls no routine (a fresh
// law's first strain 0 included); a larger one calls the stub, which writes its notice and leaves
// stress 0 and the tangent. revertToStart puts both tangents back to the initial one.
TEST(KalvexBase, StrainTestStubAndRevertToStart) {
    LibraryLaw law;
    const std::string notice = "KalvexMaterial::invokeSubroutine -- subroutine not yet linked for x64\n";
    int result = -9;
    EXPECT_EQ(written([&] { result = law.setTrialStrain(0.0); }), "");
    EXPECT_EQ(result, 0);
    EXPECT_EQ(written([&] { result = law.setTrialStrain(2.220446049250313e-16); }), "");
    EXPECT_EQ(law.getStrain(), 0.0) << "the strain is not taken either";
    EXPECT_EQ(written([&] { result = law.setTrialStrain(4.5e-16); }), notice);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(law.getStrain(), 4.5e-16);
    EXPECT_EQ(written([&] { law.setTrialStrain(-0.001); }), notice);
    EXPECT_EQ(law.getStress(), 0.0);
    EXPECT_EQ(law.getTangent(), 30000.0);
    EXPECT_EQ(written([&] { law.Print(errorStream, 0); }), "KalvexMaterial, type: Concrete1\n");

    law.setTangents(12.0);
    law.commitState();
    ASSERT_EQ(law.getTangent(), 12.0);
    EXPECT_EQ(law.revertToStart(), 0);
    EXPECT_EQ(law.getTangent(), 30000.0);
    EXPECT_EQ(law.getStrain(), 0.0);
    law.setTrialTangent(12.0);
    law.revertToLastCommit();
    EXPECT_EQ(law.getTangent(), 30000.0) << "the committed tangent too";

    PlasticDamageMaterial concrete(2, 30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, 0.0);
    EXPECT_EQ(written([&] { concrete.Print(errorStream, 0); }), "KalvexMaterial, type: Material identifier = 1011\n");
}

// Past the tensile strength with kappa_t at most ktcr the return mapping adds plastic strain and
// raises kappa_t; with kappa_t above ktcr the crack rule keeps both and the stress is the current
// strength times 1 - D: g(kappa) r(kappa) ft of the tension curve (cT = 1), with the tangent
// (1 - D) Ec.
TEST(PlasticDamage, ReturnMappingUpToKtcrThenTheCrackRule) {
    enum { EPS_P = 1, KAPPA_T = 2, FT_CUR = 4, CRACK = 8 };
    double p[] = {30000.0, 0.1, 10.0, 3.0, -20.0, -30.0, 0.9, 0.0};
    double virgin[11] = {}, h1[11], h2[11];
    double stress, tangent;
    ASSERT_EQ(plasticDamageStep(p, virgin, h1, 0.0, 2.0e-4, &stress, &tangent), 0);
    ASSERT_GT(h1[EPS_P], 0.0);
    const double kt = h1[KAPPA_T];
    ASSERT_GT(kt, 0.0);
    ASSERT_LT(kt, 0.9);

    ASSERT_EQ(plasticDamageStep(p, h1, h2, 2.0e-4, 1.0e-4, &stress, &tangent), 0);
    EXPECT_GT(h2[EPS_P], h1[EPS_P]) << "kappa_t below ktcr: the return mapping";
    EXPECT_GT(h2[KAPPA_T], kt);
    EXPECT_EQ(h2[CRACK], 0.0);

    p[6] = 0.5 * kt;  // ktcr now below the committed kappa_t
    ASSERT_EQ(plasticDamageStep(p, h1, h2, 2.0e-4, 1.0e-4, &stress, &tangent), 0);
    EXPECT_EQ(h2[EPS_P], h1[EPS_P]) << "no plastic strain in the crack rule";
    EXPECT_EQ(h2[KAPPA_T], kt);
    const double Dt = 0.30000001192092896, aT = (Dt - 0.5) / (Dt * Dt - Dt);
    const double r = std::sqrt(1.0 + aT * (aT + 2.0) * kt), g = (aT + 1.0 - r) / aT;
    EXPECT_NEAR(h1[FT_CUR], r * 3.0, 1e-12);
    EXPECT_NEAR(stress, g * r * 3.0, 1e-12);
    EXPECT_NEAR(tangent, g * 30000.0, 1e-8);
    const double sigBar = 30000.0 * (3.0e-4 - h1[EPS_P]);
    EXPECT_NEAR(h2[CRACK], 1.0 - r * 3.0 / sigBar, 1e-14);
}

// A return mapping that does not converge (here a positive fcy, which the command refuses, makes
// every compressive step plastic) writes its figures and the iteration message and fails the
// trial; the program goes on.
TEST(PlasticDamageBadInput, UnconvergedReturnMappingNamedAndRefused) {
    PlasticDamageMaterial m(1, 30000.0, 0.1, 10.0, 3.0, 20.0, 30.0, 0.9, 0.0);
    int result = 0;
    std::string text = written([&] { result = m.setTrialStrain(-1e-4); });
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(has(text, "toler = 0.000000\n error = ")) << text;
    EXPECT_TRUE(has(text, "VEPD_@D: exceed the maximum iteration(iter)!\n")) << text;
}

// A type the Quarn family does not know: the message and no copy.
TEST(QuarnMaterialBadInput, CopyOfAnUnknownTypeNamed) {
    QuarnMaterial01 m(1, 200.0, 0.25);
    NDMaterial *copy = nullptr;
    std::string text = written([&] { copy = m.getCopy("Plane"); });
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(text, "QuarnMaterial::getCopy -- Invalid type (Plane) for QuarnMaterial\n");
}
