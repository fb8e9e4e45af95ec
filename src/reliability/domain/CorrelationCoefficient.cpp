/*
 * Prints a correlation with the tags of its two variables, without looking the variables up.
 */
#include "reliability/domain/CorrelationCoefficient.h"

#include "core/TVL_Stream.h"

void CorrelationCoefficient::Print(TVL_Stream &s, int) {
    s << "Correlation Coefficient, tag: " << getTag() << "\n";
    s << "\ttag, RV i: " << rv1 << "\n";
    s << "\ttag, RV j: " << rv2 << "\n";
    s << "\tcorrelation: " << correlation << "\n";
}
