// The check a save makes before it writes: a model that could not come back whole is refused,
// naming what cannot travel, and a model that passed is checked again once something joined it.
#include "channel/datastore/SaveCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "domain/Domain.h"
#include "domain/Node.h"
#include "domain/Parameter.h"
#include "element/hybrid/GenericCopy.h"
#include "element/truss_zerolength_joint/Truss.h"
#include "material/uniaxial/ElasticMaterial.h"

namespace {

// Two bars on nodes 1-2 and 3-4, the second a copy of element `source`.
struct CopyModel {
    Domain domain;
    explicit CopyModel(int source) {
        for (int i = 1; i <= 4; i++)
            domain.addNode(new Node(i, 1, i % 2 == 0 ? 1.0 : 0.0));
        ElasticMaterial bar(1, 100.0);
        domain.addElement(new Truss(1, 1, 1, 2, bar, 1.0));
        ID nodes(2);
        nodes(0) = 3, nodes(1) = 4;
        domain.addElement(new GenericCopy(2, nodes, source));
    }
};

// The check's result and what it wrote.
std::pair<int, std::string> check(Domain &domain) {
    testing::internal::CaptureStderr();
    const int rc = checkDomainCanBeSaved(domain, FEM_ObjectBrokerAllClasses::instance());
    return {rc, testing::internal::GetCapturedStderr()};
}

}  // namespace

// A copy whose source is not in its model would find none when it is restored (the copy is
// restored after the elements of lower tags, and looks its source up as it joins).
TEST(SaveCheckBadInput, ACopyWithoutItsSourceIsRefused) {
    CopyModel bound(1);
    EXPECT_EQ(check(bound.domain).first, 0);
    testing::internal::CaptureStderr();
    CopyModel unbound(9);  // element 9 is no element of the model: the copy did not bind
    testing::internal::GetCapturedStderr();
    const auto refused = check(unbound.domain);
    EXPECT_EQ(refused.first, -1);
    EXPECT_NE(refused.second.find("WARNING save - element 2 (GenericCopy) cannot be saved: its source, element 9, is "
                                  "not in its model; nothing was written"),
              std::string::npos)
        << refused.second;
}

// Parameters are checked with the rest: one that reaches model objects has no record that could
// rebuild that reach, and no record rebuilds a parameter of a value alone; both are refused, also
// when they join a model that passed before.
TEST(SaveCheckBadInput, ParametersJoiningAModelThatPassedAreChecked) {
    CopyModel model(1);
    EXPECT_EQ(check(model.domain).first, 0);
    const char *words[1] = {"E"};
    Parameter *onBar = new Parameter(5, model.domain.getElement(1), words, 1);
    ASSERT_GT(onBar->getNumTargets(), 0);
    ASSERT_TRUE(model.domain.addParameter(onBar));
    auto refused = check(model.domain);
    EXPECT_EQ(refused.first, -1);
    EXPECT_NE(refused.second.find("WARNING save - parameter 5 (Parameter) cannot be saved"), std::string::npos)
        << refused.second;
    delete model.domain.removeParameter(5);
    EXPECT_EQ(check(model.domain).first, 0);
    ASSERT_TRUE(model.domain.addParameter(new Parameter(6, nullptr, nullptr, 0)));
    refused = check(model.domain);
    EXPECT_EQ(refused.first, -1);
    EXPECT_NE(refused.second.find("parameter 6 (Parameter) cannot be saved: a restore cannot make its class from a "
                                  "record"),
              std::string::npos)
        << refused.second;
}
