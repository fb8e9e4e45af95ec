#ifndef ZeroLengthInterface2D_h
#define ZeroLengthInterface2D_h

#include "element/contact/NodeToSegmentContact.h"

// Node-to-segment contact between a chain of secondary nodes of sdof DOFs each (solid nodes, say) and a
// chain of primary nodes of mdof DOFs each (beam nodes): NodeToSegmentContact on the first two DOFs
// (the translations) of every node; further DOFs take no stiffness and no force.
class ZeroLengthInterface2D : public NodeToSegmentContact {
  public:
    ZeroLengthInterface2D(int tag, int numSecondary, int numPrimary, int sdof, int mdof, const ID &nodes, double Kn,
                          double Kt, double phi);
    // An empty element, without nodes, that a record fills.
    ZeroLengthInterface2D();

    const char *classTypeName() const override { return "ZeroLengthInterface2D"; }

    void Print(TVL_Stream &s, int flag = 0) override { printNodes(s, "ZeroLengthInterface2D", flag); }

  protected:
    int requiredDofs(int k) const override { return k < numSecondary ? sdof : mdof; }
    void reportDofs(int k, int dofs) override;
    // the DOF counts of the secondary and primary nodes (each at least the two translations)
    void recordExtras(int &a, int &b) const override {
        a = sdof;
        b = mdof;
    }
    bool takeExtras(int a, int b) override;

  private:
    int sdof, mdof;
};

#endif
