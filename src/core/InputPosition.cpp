/*
 * Two function pointers, null until a front end sets them, supply the texts; each query calls its
 * pointer or returns an empty string.
 */
#include "core/InputPosition.h"

namespace {
std::string (*theDescribe)() = nullptr;
std::string (*theCommand)() = nullptr;
}

void setInputPosition(std::string (*describe)()) { theDescribe = describe; }

std::string inputPosition() { return theDescribe != nullptr ? theDescribe() : std::string(); }

void setInputCommand(std::string (*describe)()) { theCommand = describe; }

std::string inputCommand() { return theCommand != nullptr ? theCommand() : std::string(); }
