// The friction models received over a channel and the registry after it is cleared: a received
// model has the sender's tag and parameters but no current coefficient (0.0) until its first trial,
// after which it answers as the sender; a cleared registry names the tag it does not hold.
#include <gtest/gtest.h>

#include <memory>

#include "channel/ByteChannel.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/StandardStream.h"
#include "element/bearing/CoulombFriction.h"
#include "element/bearing/FrictionModelLibrary.h"
#include "element/bearing/VDependentFriction.h"
#include "element/bearing/VPDependentFriction.h"

TEST(FrictionModelCases, ReceivedModelHasNoCoefficientUntilItsFirstTrial) {
    FEM_ObjectBrokerAllClasses broker;
    std::unique_ptr<FrictionModel> models[] = {std::make_unique<CoulombFriction>(4, 0.05),
                                               std::make_unique<VDependentFriction>(5, 0.04, 0.10, 25.0),
                                               std::make_unique<VPDependentFriction>(6, 0.04, 0.12, 1.0, 0.05, 0.001, 25.0)};
    for (auto &sent : models) {
        SCOPED_TRACE(sent->getClassTag());
        sent->setTrial(1000.0, 0.04);
        ByteChannel bytes;
        ASSERT_GE(sent->sendSelf(1, bytes), 0);
        std::unique_ptr<FrictionModel> received(broker.getNewFrictionModel(sent->getClassTag()));
        ASSERT_NE(received, nullptr);
        ASSERT_GE(received->recvSelf(1, bytes, broker), 0);
        EXPECT_EQ(received->getTag(), sent->getTag());
        EXPECT_EQ(received->getFrictionCoeff(), 0.0);
        received->setTrial(1000.0, 0.04);
        EXPECT_EQ(received->getFrictionCoeff(), sent->getFrictionCoeff());
        EXPECT_EQ(received->getFrictionForceSlope(), sent->getFrictionForceSlope());
    }
}

TEST(FrictionModelCases, ClearedRegistryNamesTheTag) {
    clearAllFrictionModels();
    ASSERT_TRUE(addFrictionModel(*new CoulombFriction(3, 0.05)));
    ASSERT_NE(getFrictionModel(3), nullptr);
    clearAllFrictionModels();
    ErrorStreamCapture capture;
    EXPECT_EQ(getFrictionModel(3), nullptr);
    EXPECT_EQ(capture.text(), "FrictionModel *getFrictionModel(int tag) - none found with tag: 3\n");
}
