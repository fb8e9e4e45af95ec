/*
 * Keeps the limit-state expression and its optional gradient texts as strings; nothing here parses
 * or evaluates them.
 */
#include "reliability/domain/LimitStateFunction.h"

#include "core/TVL_Stream.h"

LimitStateFunction::LimitStateFunction(int tag, const char *text)
    : PerformanceFunction(tag), expression(text ? text : "") {}

void LimitStateFunction::Print(TVL_Stream &s, int) {
    s << "Limit State Function #" << getTag() << "\n";
    s << "Expression: " << expression.c_str() << "\n";
    s << "\n";
}

// A later expression for the same variable replaces the earlier one.
int LimitStateFunction::addGradientExpression(const char *gradient, int rvTag) {
    gradients[rvTag] = gradient ? gradient : "";
    return 0;
}

int LimitStateFunction::removeGradientExpression(int rvTag) {
    gradients.erase(rvTag);
    return 0;
}

// The pointer belongs to the stored string, so it is good only until that variable's gradient is
// replaced or removed.
const char *LimitStateFunction::getGradientExpression(int rvTag) {
    auto it = gradients.find(rvTag);
    return it == gradients.end() ? nullptr : it->second.c_str();
}
