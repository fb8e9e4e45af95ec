/*
 * Stores the address of the caller's Domain, which must outlive the builder; destroying the
 * builder leaves it alone.
 */
#include "interpreter/ModelBuilder.h"

ModelBuilder::ModelBuilder(Domain &domain) : theDomain(&domain) {}

ModelBuilder::~ModelBuilder() = default;
