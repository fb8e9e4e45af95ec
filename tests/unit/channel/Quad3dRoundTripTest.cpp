// Round-trip case of the plane quad in a space model. It lies in the y-z plane, so a received
// element that kept the plane quad's default axes (x, y) instead of finding them from its nodes
// would give other forces.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/solid/FourNodeQuad3d.h"
#include "material/nd/J2Plasticity.h"

namespace {

// a 2 x 1.5 rectangle in the plane x = 0.5, counter-clockwise in (y, z); node 3 the moving corner
void planeNodes(Domain &d) {
    const double yz[4][2] = {{0.0, 0.0}, {2.0, 0.0}, {2.0, 1.5}, {0.0, 1.5}};
    for (int a = 0; a < 4; a++)
        d.addNode(new Node(a + 1, 3, 0.5, yz[a][0], yz[a][1]));
}

// the out-of-plane x displacement rides along and must stay without effect
const std::vector<std::vector<double>> path = {{0.3, 0.001, 0.0005},   {0.1, 0.006, 0.003},
                                               {-0.2, 0.002, 0.001},   {0.0, -0.004, -0.002},
                                               {0.4, -0.008, -0.005},  {0.4, -0.0075, -0.0047}};

RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(1011, "FourNodeQuad3d", planeNodes, 3,
                               [] {
                                   J2Plasticity m(1, 0, 166667.0, 76923.0, 250.0, 350.0, 20.0, 1500.0, 0.0, 7.85e-9);
                                   auto *e = new FourNodeQuad3d(41, 1, 2, 3, 4, m, "PlaneStrain", 0.25, 3.0,
                                                                2.0e-9, 1.5, -9.81);
                                   e->setRayleighDampingFactors(0.1, 0.002, 0.0005, 0.0);
                                   return static_cast<Element *>(e);
                               },
                               path, {0.2, 0.011, 0.007})),
};

}  // namespace
