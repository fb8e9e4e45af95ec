// Refusal cases of the classes whose records cannot rebuild them: the loads an element computes
// from its own state, the soil footing section, the symmetric band system (a received system
// would need its solver) and the classes driven by a routine the record cannot carry.
#include "channel/RoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/MovableObject.h"

#include "domain/Beam2dTempLoad.h"
#include "domain/BrickSelfWeight.h"
#include "domain/SelfWeight.h"
#include "domain/SurfaceLoader.h"
#include "interpreter/RoutineRecords.h"
#include "interpreter/WrapperElement.h"
#include "material/nd/WrapperNDMaterial.h"
#include "material/section/SoilFootingSection2d.h"
#include "material/uniaxial/MaterialRoutineRecord.h"
#include "material/uniaxial/WrapperUniaxialMaterial.h"
#include "system_of_eqn/BandSPDLinLapackSolver.h"
#include "system_of_eqn/BandSPDLinSOE.h"

namespace {

// a routine that answers zero for every request: enough to construct the wrappers
void zeroRoutine(MaterialRoutineRecord *, ModelStateRecord *, double *, double *, double *, int *, int *flag) {
    *flag = 0;
}

MaterialRoutineRecord *zeroRecord(int tag) {
    auto *rec = new MaterialRoutineRecord();
    rec->tag = tag;
    allocateRoutineArrays(*rec);
    rec->routine = zeroRoutine;
    return rec;
}

ElementRoutineRecord *elementRecord(int tag) {
    auto *rec = new ElementRoutineRecord();
    rec->tag = tag;
    return rec;
}

// the system owns its solver
BandSPDLinSOE *bandSPD() { return new BandSPDLinSOE(*new BandSPDLinLapackSolver()); }

template <class T>
MovableObject *made(T *object) {
    return static_cast<MovableObject *>(object);
}

RoundTripEntry entries[] = {
    RoundTripEntry(RefusalCase{"elemental load", "Beam2dTempLoad",
                               [] { return made(new Beam2dTempLoad(1, 20.0, -10.0, 25.0, -5.0, 3)); },
                               "WARNING Beam2dTempLoad::sendSelf() - elemental load 1 cannot be sent: it has no record\n",
                               ""}),
    RoundTripEntry(RefusalCase{"elemental load", "SelfWeight", [] { return made(new SelfWeight(2, 3)); },
                               "WARNING SelfWeight::sendSelf() - elemental load 2 cannot be sent: it has no record\n",
                               ""}),
    RoundTripEntry(RefusalCase{"elemental load", "BrickSelfWeight", [] { return made(new BrickSelfWeight(3, 3)); },
                               "WARNING BrickSelfWeight::sendSelf() - elemental load 3 cannot be sent: it has no record\n",
                               ""}),
    RoundTripEntry(RefusalCase{"elemental load", "SurfaceLoader", [] { return made(new SurfaceLoader(4, 3)); },
                               "WARNING SurfaceLoader::sendSelf() - elemental load 4 cannot be sent: it has no record\n",
                               ""}),
    RoundTripEntry(RefusalCase{
        "section", "SoilFootingSection2d",
        [] { return made(new SoilFootingSection2d(5, 2.0, 100.0, 1.0, 1200.0, 500.0, 0.1, 0.1)); },
        "WARNING SoilFootingSection2d::sendSelf() - section 5 cannot be sent: it has no record\n", ""}),
    RoundTripEntry(RefusalCase{"linear system", "BandSPDLinSOE", [] { return made(bandSPD()); },
                               "BandSPDLinSOE::sendSelf() - not implemented\n",
                               "BandSPDLinSOE::recvSelf( - not implemented\n"}),
    RoundTripEntry(RefusalCase{
        "element", "WrapperElement", [] { return made(new WrapperElement("extSpring", elementRecord(6))); },
        "WrapperElement::sendSelf() - not yet implemented\n", "WrapperElement::recvSelf() - not yet implemented\n"}),
    RoundTripEntry(RefusalCase{"uniaxial material", "WrapperUniaxialMaterial",
                               [] { return made(new WrapperUniaxialMaterial("zero", zeroRecord(7))); }, "", ""}),
    RoundTripEntry(RefusalCase{"ND material", "WrapperNDMaterial",
                               [] { return made(new WrapperNDMaterial("zero", zeroRecord(8), 6)); }, "", ""}),
};

}  // namespace

// The broker makes no empty form of a class that refuses: a received record of its tag gets the
// unknown-tag message rather than an object that cannot be filled.
TEST(KeptRefusalRoundTripTest, RefusingClassesHaveNoBrokerEntry) {
    FEM_ObjectBrokerAllClasses broker;
    std::set<std::pair<std::string, int>> known;
    for (const auto &pair : broker.listClasses())
        known.insert(pair);
    for (const RefusalCase &c : refusalCases()) {
        std::unique_ptr<MovableObject> object(c.make());
        ASSERT_NE(object, nullptr) << c.className;
        // the interpolated motion's class tag 3 is also the second tag of the plain motion of
        // series, which the broker makes under it
        if (c.className == std::string("InterpolatedGroundMotion"))
            continue;
        EXPECT_EQ(known.count({c.family, object->getClassTag()}), 0u)
            << c.className << " refuses, yet the broker makes " << c.family << " " << object->getClassTag();
    }
}
