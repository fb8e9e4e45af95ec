/*
 * Supplies default bodies for the optional queries of a design-point search, so that a search
 * without them need not override them. Each default reports its own name through forNewAlgorithm
 * and then returns a zero, a default matrix or nothing.
 */
#include "reliability/analysis/FindDesignPointAlgorithm.h"

#include "core/StandardStream.h"

namespace {
// The callers return no error code, so this message is the only sign that a returned 0 was not
// computed.
void forNewAlgorithm(const char *operation) {
    errorStream << "FindDesignPointAlgorithm::" << operation << "() - " << "\n"
                << " this function is for newalgorithm" << "\n";
}
}  // namespace

int FindDesignPointAlgorithm::getNumberOfSensAna() {
    forNewAlgorithm("getNumberOfSensAna");
    return 0;
}
double FindDesignPointAlgorithm::get_check1_init() {
    forNewAlgorithm("get_check1_init");
    return 0.0;
}
double FindDesignPointAlgorithm::get_check2_init() {
    forNewAlgorithm("get_check2_init");
    return 0.0;
}
double FindDesignPointAlgorithm::get_check1_conv() {
    forNewAlgorithm("get_check1_conv");
    return 0.0;
}
double FindDesignPointAlgorithm::get_check2_conv() {
    forNewAlgorithm("get_check2_conv");
    return 0.0;
}
void FindDesignPointAlgorithm::set_u(const Vector &) { forNewAlgorithm("set_u"); }
void FindDesignPointAlgorithm::set_x(const Vector &) { forNewAlgorithm("set_x"); }
double FindDesignPointAlgorithm::get_beta() {
    forNewAlgorithm("get_beta");
    return 0.0;
}
// The matrix is not sized to the random variables, so it must not be indexed as a Jacobian.
Matrix FindDesignPointAlgorithm::getJacobian_x_u() {
    forNewAlgorithm("getJacobian_x_u");
    return Matrix();
}
