#ifndef SoilTestElement_h
#define SoilTestElement_h

// A node-less element that owns copies of one ND material (as a quad owns its integration-point
// copies): it imposes one strain on all of them, and hands parameter words to each copy, answering
// as an element does: not -1 when at least one copy registered.
#include <memory>
#include <vector>

#include "core/ID.h"
#include "core/Matrix.h"
#include "core/Vector.h"
#include "domain/Element.h"
#include "material/nd/NDMaterial.h"

namespace soiltest {

class SoilTestElement : public Element {
  public:
    SoilTestElement(int tag, NDMaterial &prototype, const char *type, int numCopies)
        : Element(tag, 9901), K(0, 0), P(0) {
        for (int i = 0; i < numCopies; i++)
            copies.emplace_back(prototype.getCopy(type));
        strain = Vector(copies.front()->getOrder());
    }

    int getNodeCount() const override { return 0; }
    const ID &getNodeTags() override { return noNodes; }
    Node **getNodes() override { return nullptr; }
    int getDofCount() override { return 0; }

    int update() override {
        int result = 0;
        for (auto &m : copies)
            result += m->setTrialStrain(strain) != 0 ? 1 : 0;
        return result == 0 ? 0 : -1;
    }
    int commitState() override {
        int result = 0;
        for (auto &m : copies)
            result += m->commitState();
        return result;
    }
    int revertToLastCommit() override {
        for (auto &m : copies)
            m->revertToLastCommit();
        return 0;
    }
    // the element returns to zero displacement, as a real element does
    int revertToStart() override {
        strain.Zero();
        for (auto &m : copies)
            m->revertToStart();
        return 0;
    }
    int setParameter(const char **argv, int argc, Parameter &param) override {
        int result = -1;
        for (auto &m : copies)
            if (m->setParameter(argv, argc, param) != -1)
                result = 0;
        return result;
    }
    const Matrix &getTangentStiff() override { return K; }
    const Matrix &getInitialStiff() override { return K; }
    const Vector &getResistingForce() override { return P; }
    void Print(TVL_Stream &, int) override {}
    int sendSelf(int, Channel &) override { return -1; }
    int recvSelf(int, Channel &, FEM_ObjectBroker &) override { return -1; }

    std::vector<std::unique_ptr<NDMaterial>> copies;
    Vector strain;

  private:
    ID noNodes;
    Matrix K;
    Vector P;
};

}  // namespace soiltest

#endif
