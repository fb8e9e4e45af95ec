#ifndef ZeroLengthContactNTS2D_h
#define ZeroLengthContactNTS2D_h

#include "element/contact/NodeToSegmentContact.h"

// Node-to-segment contact between two chains of plane nodes of two DOFs each (NodeToSegmentContact).
class ZeroLengthContactNTS2D : public NodeToSegmentContact {
  public:
    ZeroLengthContactNTS2D(int tag, int numSecondary, int numPrimary, const ID &nodes, double Kn, double Kt,
                           double phi);
    // An empty element, without nodes, that a record fills.
    ZeroLengthContactNTS2D();

    const char *classTypeName() const override { return "ZeroLengthContactNTS2D"; }
    void Print(TVL_Stream &s, int flag = 0) override { printNodes(s, "ZeroLengthContactNTS2D", flag); }

  protected:
    int requiredDofs(int k) const override { return 2; }
    void reportDofs(int k, int dofs) override;
};

#endif
