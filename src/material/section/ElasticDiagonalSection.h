#ifndef ElasticDiagonalSection_h
#define ElasticDiagonalSection_h

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "material/section/SectionForceDeformation.h"

// An elastic section of N uncoupled resultants: s_i = k_i e_i with the constant stiffnesses k that
// diagonal() gives; tangent diag(k), flexibility diag(1/k). Holds the trial and committed deformations;
// the resultant and the tangent/flexibility are class-scope results shared by every section of order N.
template <int N>
class ElasticDiagonalSection : public SectionForceDeformation {
  public:
    int setTrialSectionDeformation(const Vector &def) override {
        trialDeformation = def;
        return 0;
    }
    const Vector &getSectionDeformation() override { return trialDeformation; }

    const Vector &getStressResultant() override {
        double k[N];
        diagonal(k);
        Vector &s = resultVector();
        for (int i = 0; i < N; i++)
            s(i) = k[i] * trialDeformation(i);
        return s;
    }

    const Matrix &getSectionTangent() override {
        double k[N];
        diagonal(k);
        Matrix &m = resultMatrix();
        for (int i = 0; i < N; i++)
            m(i, i) = k[i];
        return m;
    }
    const Matrix &getInitialTangent() override { return getSectionTangent(); }

    const Matrix &getSectionFlexibility() override {
        double k[N];
        diagonal(k);
        Matrix &m = resultMatrix();
        for (int i = 0; i < N; i++)
            m(i, i) = 1.0 / k[i];
        return m;
    }
    const Matrix &getInitialFlexibility() override { return getSectionFlexibility(); }

    int commitState() override {
        committedDeformation = trialDeformation;
        return 0;
    }
    int revertToLastCommit() override {
        trialDeformation = committedDeformation;
        return 0;
    }
    // The committed deformation goes back to zero; the trial deformation stays until the next trial
    // or revertToLastCommit (an element sets its sections' trials again after its own revert).
    int revertToStart() override {
        committedDeformation.Zero();
        return 0;
    }

    int getOrder() const override { return N; }

  protected:
    ElasticDiagonalSection(int tag, int classTag)
        : SectionForceDeformation(tag, classTag), trialDeformation(N), committedDeformation(N) {}

    // the N stiffnesses k_i
    virtual void diagonal(double *k) const = 0;

    Vector trialDeformation, committedDeformation;

  private:
    static Vector &resultVector() {
        static Vector v(N);
        return v;
    }
    static Matrix &resultMatrix() {
        static Matrix m(N, N);
        return m;
    }
};

#endif
