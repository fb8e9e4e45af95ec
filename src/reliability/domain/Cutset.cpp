/*
 * Keeps a cut set's component list with its betas and rhos, which start sized to that list and are
 * replaced whole by the setters.
 */
#include "reliability/domain/Cutset.h"

#include "core/TVL_Stream.h"

Cutset::Cutset(int tag, const Vector &c)
    : ReliabilityDomainComponent(tag), components(c), betas(c.Size()), rhos(c.Size(), c.Size()) {}

void Cutset::Print(TVL_Stream &s, int) {
    s << "Cutset, tag: " << getTag() << "\n";
    s << "\tcomponents: " << components << "\n";
}

int Cutset::setBetaCutset(const Vector &beta) {
    betas = beta;
    return 0;
}

int Cutset::setRhoCutset(const Matrix &rho) {
    rhos = rho;
    return 0;
}
