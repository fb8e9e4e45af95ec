// Round-trip cases of the joint elements with a record.
#include "channel/RoundTrip.h"

#include "domain/Domain.h"
#include "domain/Node.h"
#include "element/joint/ElasticTubularJoint.h"

namespace {

void braceNodes(Domain &d) {
    d.addNode(new Node(1, 3, 0.0, 0.0));
    d.addNode(new Node(2, 3, 0.3, 0.4));
}

RoundTripEntry entries[] = {
    RoundTripEntry(elementCase(2519, "ElasticTubularJoint", braceNodes, 2,
                               [] { return new ElasticTubularJoint(7, 1, 2, 0.2, 45.0, 2.0e8, 0.4, 0.012, 80.0); },
                               {{0.001, 0.002, 0.0001}, {-0.002, 0.001, 0.0003}}, {0.003, -0.001, 0.0002})),
};

}  // namespace
