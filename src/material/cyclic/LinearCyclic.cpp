/*
 * Prints the base report, then the resultant factor that serves as task factor.
 */
#include "material/cyclic/LinearCyclic.h"

#include "core/TVL_Stream.h"

void LinearCyclic::Print(TVL_Stream &s, int flag) {
    CyclicModel::Print(s, flag);
    s << "+LinearCyclic\n" << "   taskFactor = " << resFactor << "\n";
    printLawEnd(s);
}
