/*
 * Sets up a reliability problem whose limit state is a plain function, so that tests can compare
 * results with closed forms and count the analyses made. build() fills the shared Model, creates
 * the domains and hands both stubs a reference to that model. The point is not passed to the
 * stubs: the random variables hold it, and Model::u() reads them back whenever g or its gradient
 * is wanted. The owning pointers stay null until build() has run, which belongs after SetUp().
 */
#ifndef LimitStateFixture_h
#define LimitStateFixture_h

// A reliability model of independent normal variables whose limit state is a C++ function of
// u = (x - mean) / stdv, with its exact gradient. The parameters are added in reverse order of
// the variables, so a gradient read by position instead of through the parameter index is
// caught. Each test runs in a scratch directory (the Hessian writes fixed-name files).

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/Vector.h"
#include "domain/Domain.h"
#include "reliability/analysis/FunctionEvaluator.h"
#include "reliability/analysis/GradientEvaluator.h"
#include "reliability/distribution/NormalRV.h"
#include "reliability/domain/LimitStateFunction.h"
#include "reliability/domain/RVParameter.h"
#include "reliability/domain/ReliabilityDomain.h"
#include "reliability/transformation/AllIndependentTransformation.h"

namespace limitstatefixture {

using Function = std::function<double(const Vector &u)>;
using Gradient = std::function<Vector(const Vector &u)>;

struct Model {
    std::vector<double> mean, stdv;
    ReliabilityDomain *rd;
    // Read afresh from the random variables on each call, so it follows whatever value was set
    // last. A variable with mean 10, stdv 2 and current value 13 gives 1.5. rd has to be set and
    // stdv nonzero.
    Vector u() const {
        int n = static_cast<int>(mean.size());
        Vector out(n);
        for (int i = 0; i < n; i++)
            out(i) = (rd->getRandomVariablePtrFromIndex(i)->getCurrentValue() - mean[i]) / stdv[i];
        return out;
    }
};

class StubEvaluator : public FunctionEvaluator {
  public:
    StubEvaluator(Model &m, Function f) : model(m), g(std::move(f)) {}
    int setVariables() override { return 0; }
    int setExpression(const char *) override {
        expressionSet = true;
        return 0;
    }
    // Until setExpression() has been called the result is -1.0 with lastFailed set, and the call
    // is not counted.
    double evaluateExpression() override {
        lastFailed = !expressionSet;
        if (lastFailed)
            return -1.0;
        numberOfEvaluations++;
        return g(model.u());
    }
    // A failing analysis is counted too. failAt is tested before it is called, since calling an
    // empty std::function throws.
    int runAnalysis() override {
        analyses++;
        return failAt && failAt(model.u()) ? -1 : 0;
    }
    int analyses = 0;
    std::function<bool(const Vector &u)> failAt;  // the analysis fails where this holds

  private:
    Model &model;
    Function g;
    bool expressionSet = false;
};

// dg/dx_i = dg/du_i / stdv_i, entry p of the result for the parameter at index p.
class StubGradient : public GradientEvaluator {
  public:
    StubGradient(Model &m, Gradient f) : GradientEvaluator(m.rd, nullptr), model(m), grad(std::move(f)) {}
    int computeGradient(double) override {
        Vector gu = grad(model.u());
        int n = gu.Size();
        result = Vector(n);
        // build() adds the parameters last variable first: of three variables, variable 0 belongs
        // in entry 2 and variable 2 in entry 0.
        for (int i = 0; i < n; i++)
            result(n - 1 - i) = gu(i) / model.stdv[i];
        return 0;
    }
    Vector getGradient() override { return result; }

  private:
    Model &model;
    Gradient grad;
    Vector result;
};

class Fixture : public ::testing::Test {
  protected:
    void SetUp() override {
        old = std::filesystem::current_path();
        dir = std::filesystem::temp_directory_path() /
              ("tremvale_rs_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    void TearDown() override {
        // The test has to leave the directory before it is deleted; the next one then starts from
        // the original path.
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }

    void build(std::vector<double> mean, std::vector<double> stdv, Function g, Gradient grad) {
        domain = std::make_unique<Domain>();
        rd = std::make_unique<ReliabilityDomain>(domain.get());
        model.mean = mean;
        model.stdv = stdv;
        model.rd = rd.get();
        int n = static_cast<int>(mean.size());
        // The variables come first because each RVParameter below is built from the pointer of its
        // variable, looked up by tag i + 1.
        for (int i = 0; i < n; i++)
            rd->addRandomVariable(new NormalRV(i + 1, mean[i], stdv[i]));
        for (int i = n - 1; i >= 0; i--)
            domain->addParameter(new RVParameter(i + 1, rd->getRandomVariablePtr(i + 1), nullptr));
        rd->addLimitStateFunction(new LimitStateFunction(1, "g"));
        transformation = std::make_unique<AllIndependentTransformation>(rd.get(), 0);
        evaluator = std::make_unique<StubEvaluator>(model, g);
        gradient = std::make_unique<StubGradient>(model, grad);
    }
    Vector xOf(const Vector &u) const {
        Vector x(u.Size());
        for (int i = 0; i < u.Size(); i++)
            x(i) = model.mean[i] + model.stdv[i] * u(i);
        return x;
    }

    std::filesystem::path old, dir;
    // Declared before evaluator and gradient, which hold references to it, so it is destroyed
    // after them.
    Model model;
    std::unique_ptr<Domain> domain;
    std::unique_ptr<ReliabilityDomain> rd;
    std::unique_ptr<AllIndependentTransformation> transformation;
    std::unique_ptr<StubEvaluator> evaluator;
    std::unique_ptr<StubGradient> gradient;
};

inline Vector vec(std::initializer_list<double> v) {
    Vector out(static_cast<int>(v.size()));
    int i = 0;
    for (double x : v)
        out(i++) = x;
    return out;
}

}  // namespace limitstatefixture

#endif
