#include "domain/SelfWeight.h"

#include "core/TVL_Stream.h"
#include "core/Vector.h"

Vector SelfWeight::data(1);

SelfWeight::SelfWeight(int tag, int theElementTag) : ElementalLoad(tag, 10, theElementTag) {}

SelfWeight::SelfWeight() : ElementalLoad(10) {}

SelfWeight::~SelfWeight() = default;

const Vector &SelfWeight::getData(int &type) {
    type = 10;
    data(0) = 0.0;
    return data;
}

int SelfWeight::sendSelf(int, Channel &) { return -1; }

int SelfWeight::recvSelf(int, Channel &, FEM_ObjectBroker &) { return -1; }

void SelfWeight::Print(TVL_Stream &s, int) {
    s << "SelfWeight...";
    s << "  element acted on: " << eleTag << "\n";
}
