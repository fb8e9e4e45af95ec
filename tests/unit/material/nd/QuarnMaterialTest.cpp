/*
 * Checks three Quarn laws, the Tcl command that builds them and a wrapper that gets its stress and
 * tangent from a plain routine, against values worked by hand. The material tests share one path:
 * take a layout copy or build the material directly, set a trial strain, read stress or tangent,
 * and commit where history matters. Committed state is what later trial strains start from, so the
 * order of set, read and commit decides the expected numbers. The viscous law also reads the
 * global step time ops_Dt, which its test sets and puts back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "../../core/AllocationCounter.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/StepState.h"
#include "interpreter/material/nd/TclQuarnMaterialCommand.h"
#include "material/nd/QuarnMaterial01.h"
#include "material/nd/QuarnMaterial02.h"
#include "material/nd/QuarnMaterial03.h"
#include "material/nd/WrapperNDMaterial.h"

using ND = std::unique_ptr<NDMaterial>;

TEST(QuarnMaterial, PlaneStrainElasticValues) {
    QuarnMaterial01 proto(1, 200.0, 0.25);
    ND m(proto.getCopy("PlaneStrain"));
    ASSERT_NE(m, nullptr);
    EXPECT_STREQ(m->getType(), "PlaneStrain");
    EXPECT_EQ(m->getOrder(), 3);
    double e[] = {0.001, 0.0, 0.0};
    m->setTrialStrain(Vector(e, 3));
    const Vector &s = m->getStress();
    // With E = 200 and nu = 0.25, lambda = 50 / (1.25 * 0.5) = 80 and G = 200 / 2.5 = 80, so the
    // stresses are (80 + 160) * 0.001 = 0.24 and 80 * 0.001 = 0.08.
    EXPECT_NEAR(s(0), 0.24, 1e-14);
    EXPECT_NEAR(s(1), 0.08, 1e-14);
    EXPECT_NEAR(s(2), 0.0, 1e-14);
    EXPECT_NEAR(m->getTangent()(2, 2), 80.0, 1e-12);
    EXPECT_EQ(proto.getCopy("Plane"), nullptr);
    ND axi(proto.getCopy("AxiSymmetric2D"));
    EXPECT_EQ(axi->getOrder(), 4);
}

TEST(QuarnMaterial, J2StateAndPerInstanceResults) {
    QuarnMaterial03 proto(1, 1000.0, 500.0, 10.0, 0.0);
    ND a(proto.getCopy("ThreeDimensional")), b(proto.getCopy("3D"));
    double elastic[] = {0, 0, 0, 0.001, 0, 0};
    double plastic[] = {0, 0, 0, 0.1, 0, 0};
    a->setTrialStrain(Vector(plastic, 6));
    b->setTrialStrain(Vector(elastic, 6));
    // Held by reference across b's call on purpose: a result buffer shared by the class would then
    // show b's 0.5 here.
    const Vector &sa = a->getStress();
    b->getStress();
    // each material keeps its own result: b's call does not overwrite a's
    EXPECT_NEAR(sa(3), 10.0 / std::sqrt(3.0), 1e-10);
    // 500 * 0.001 = 0.5 lies below the shear yield stress 10 / sqrt(3) = 5.77, while a's trial
    // value 500 * 0.1 = 50 lies far above it.
    EXPECT_NEAR(b->getStress()(3), 0.5, 1e-12);
    EXPECT_NEAR(a->getTangent()(3, 3), 0.0, 1e-9);  // perfectly plastic in shear

    // the initial tangent is the virgin one, not the current plastic tangent
    EXPECT_NEAR(a->getInitialTangent()(3, 3), 500.0, 1e-12);
    EXPECT_NEAR(a->getInitialTangent()(0, 0), 1000.0 + 4.0 / 3.0 * 500.0, 1e-9);

    // trial strains do not move the committed history; a commit does
    a->setTrialStrain(Vector(elastic, 6));
    EXPECT_NEAR(a->getStress()(3), 0.5, 1e-12);
    a->setTrialStrain(Vector(plastic, 6));
    a->commitState();
    a->setTrialStrain(Vector(elastic, 6));
    double unloaded = a->getStress()(3);
    // At yield the elastic shear strain is 5.77 / 500 = 0.0115, so about 0.0885 was committed as
    // plastic; going back to 0.001 therefore loads the material in reverse.
    EXPECT_LT(unloaded, 0.0);  // the plastic shear strain is committed
    ND copy(a->getCopy());
    copy->setTrialStrain(Vector(elastic, 6));
    EXPECT_NEAR(copy->getStress()(3), unloaded, 1e-12);
    a->revertToStart();
    a->setTrialStrain(Vector(elastic, 6));
    EXPECT_NEAR(a->getStress()(3), 0.5, 1e-12);

    // Starting from the virgin state, the loop crosses yield between i = 11 (5.5) and i = 12
    // (6.0), so both elastic and plastic steps are counted, as are the Vector objects built in
    // each pass.
    long before = allocationCount();
    for (int i = 0; i < 100; i++) {
        plastic[3] = 0.001 * i;
        a->setTrialStrain(Vector(plastic, 6));
        a->getStress();
        a->getTangent();
        a->commitState();
    }
    EXPECT_EQ(allocationCount() - before, 0);
}

// Held shear strain, dt = 0.05, lamG = 0.1, theta = 0.5: h = 1.25, the internal strain goes
// 0.008, then (0.75 * 0.008) / 1.25 = 0.0048; tau = G ((1 - muG) gamma + muG q).
TEST(QuarnMaterial, ViscousRelaxesWithTheStepTime) {
    // ops_Dt is global, so it is restored at the end; the checks in between are EXPECT, which do
    // not leave the test early and skip that.
    const double savedDt = ops_Dt;
    ops_Dt = 0.05;
    QuarnMaterial02 m(1, 1000.0, 300.0, 0.0, 0.5, 1.0, 0.1, 0.5);
    double shear[] = {0, 0, 0, 0.01, 0, 0};
    m.setTrialStrain(Vector(shear, 6));
    EXPECT_NEAR(m.getStress()(3), 300.0 * (0.005 + 0.5 * 0.008), 1e-12);
    // The commit makes 0.008 the internal strain the next step starts from, so the same held
    // strain gives 300 * 0.0074 = 2.22 after 300 * 0.009 = 2.70.
    m.commitState();
    m.setTrialStrain(Vector(shear, 6));
    EXPECT_NEAR(m.getStress()(3), 300.0 * (0.005 + 0.5 * 0.0048), 1e-12);
    ops_Dt = savedDt;
}

namespace {

// The pointers refer to the strings in words, which must stay alive and unchanged while argv is
// used.
void argvOf(std::vector<std::string> &words, std::vector<const char *> &argv) {
    argv.clear();
    for (auto &w : words)
        argv.push_back(w.c_str());
}

}  // namespace

TEST(QuarnMaterialBadInput, ParserRefusesMeaninglessValues) {
    Tcl_Interp *interp = Tcl_CreateInterp();
    // Besides a missing argument and words that are not numbers, the rows hold values outside the
    // usable range, such as nu = 0.5, where the factor 1 - 2 nu in lambda becomes zero.
    std::vector<std::vector<std::string>> bad = {
        {"nDMaterial", "ElasticQuarn", "1", "200"},
        {"nDMaterial", "ElasticQuarn", "x", "200", "0.3"},
        {"nDMaterial", "ElasticQuarn", "1", "200", "0.5"},
        {"nDMaterial", "ElasticQuarn", "1", "-200", "0.3"},
        {"nDMaterial", "J2Quarn", "1", "1000", "0", "10", "0"},
        {"nDMaterial", "J2Quarn", "1", "1000", "500", "ten", "0"},
        {"nDMaterial", "ViscousQuarn", "1", "1000", "300", "0.5", "0.5", "0", "0.1", "0.5"},
    };
    std::vector<const char *> argv;
    for (auto &words : bad) {
        argvOf(words, argv);
        EXPECT_EQ(TclQuarnMaterialCommand(nullptr, interp, static_cast<int>(argv.size()), argv.data()), nullptr)
            << words[1] << " " << words.back();
    }
    std::vector<std::string> notOurs = {"nDMaterial", "ElasticIsotropic", "x"};
    argvOf(notOurs, argv);
    EXPECT_EQ(TclQuarnMaterialCommand(nullptr, interp, 3, argv.data()), nullptr);
    // A well-formed command must still give a material, otherwise a parser that returned null for
    // everything would pass the checks above.
    std::vector<std::string> good = {"nDMaterial", "QuarnJ2", "4", "1000", "500", "10", "0"};
    argvOf(good, argv);
    ND m(TclQuarnMaterialCommand(nullptr, interp, 7, argv.data()));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getTag(), 4);
    EXPECT_EQ(m->getClassTag(), 1003);
    Tcl_DeleteInterp(interp);
}

namespace {

// Isotropic elastic routine in the layout of the kind (E, nu in params).
void elasticRoutine(MaterialRoutineRecord *rec, ModelStateRecord *, double *strain, double *tangent, double *stress,
                    int *request, int *flag) {
    if (*request != ROUTINE_TRIAL)
        return;
    const double E = rec->params[0], nu = rec->params[1];
    const double G = E / (2 * (1 + nu)), lambda = E * nu / ((1 + nu) * (1 - 2 * nu));
    // The kind is stored as a double, hence the threshold between 5 and 6: kind 6 has six
    // components with three normal ones, kind 5 has three with two.
    const int n = rec->params[2] > 5.5 ? 6 : 3;
    const int normals = n == 6 ? 3 : 2;
    for (int i = 0; i < n * n; i++)
        tangent[i] = 0.0;
    // Entry (i, j) is at i + n * j, column by column.
    for (int i = 0; i < normals; i++)
        for (int j = 0; j < normals; j++)
            tangent[i + n * j] = lambda + (i == j ? 2 * G : 0.0);
    for (int i = normals; i < n; i++)
        tangent[i + n * i] = G;
    for (int i = 0; i < n; i++) {
        stress[i] = 0.0;
        for (int j = 0; j < n; j++)
            stress[i] += tangent[i + n * j] * strain[j];
    }
}

// paramCount is set before the arrays are allocated, and params is filled only afterwards because
// it has no storage until then.
MaterialRoutineRecord *elasticRecord(int kind) {
    auto *rec = new MaterialRoutineRecord();
    rec->tag = 9;
    rec->paramCount = 3;
    allocateRoutineArrays(*rec);
    rec->params[0] = 200.0;
    rec->params[1] = 0.25;
    rec->params[2] = kind;
    rec->routine = elasticRoutine;
    return rec;
}

}  // namespace

TEST(WrapperND, RoutineDrivesTheMaterialAndCopiesByType) {
    // The kind is given twice and must agree: the wrapper takes its layout from its own argument,
    // while the routine decides from params[2] how many entries to write.
    WrapperNDMaterial m3("elastic", elasticRecord(6), 6);
    EXPECT_STREQ(m3.getType(), "ThreeDimensional");
    EXPECT_NEAR(m3.getInitialTangent()(0, 0), 240.0, 1e-12);  // lambda + 2G = 80 + 160
    EXPECT_NEAR(m3.getTangent()(3, 3), 80.0, 1e-12);
    double e[] = {0.001, 0, 0, 0, 0, 0};
    m3.setTrialStrain(Vector(e, 6));
    EXPECT_NEAR(m3.getStress()(0), 0.24, 1e-14);
    ND copy(m3.getCopy("ThreeDimensional"));
    ASSERT_NE(copy, nullptr);
    // The wrapper copies only to the layout its routine was written for; it does not reduce a
    // three-dimensional routine to plane strain.
    EXPECT_EQ(m3.getCopy("PlaneStrain"), nullptr);

    WrapperNDMaterial m2("elastic", elasticRecord(5), 5);
    ND planeCopy(m2.getCopy("PlaneStrain"));
    ASSERT_NE(planeCopy, nullptr);
    EXPECT_EQ(m2.getCopy("ThreeDimensional"), nullptr);
    double p[] = {0.001, 0, 0};
    planeCopy->setTrialStrain(Vector(p, 3));
    EXPECT_NEAR(planeCopy->getStress()(0), 0.24, 1e-14);
}
