#include "core/InputPosition.h"

namespace {
std::string (*theDescribe)() = nullptr;
}

void setInputPosition(std::string (*describe)()) { theDescribe = describe; }

std::string inputPosition() { return theDescribe != nullptr ? theDescribe() : std::string(); }
