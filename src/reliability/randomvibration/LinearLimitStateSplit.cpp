/*
 * Finds the constant and the displacement coefficients of a limit-state expression by evaluating
 * it numerically in the script host. Tokens cut out at the braces tell which displacements occur;
 * each is set to one in turn while the others stay at zero. The result describes the whole
 * expression only if that is linear in the displacements.
 */
#include "reliability/randomvibration/LinearLimitStateSplit.h"

#include <cstdio>
#include <cstring>

#include "core/StandardStream.h"
#include "reliability/ScriptHost.h"

namespace {

// The tokens of the expression between the delimiters '{' and '}'.
std::vector<std::string> braceTokens(const std::string &expression) {
    // Text outside the braces becomes a token too: "0.05-{u_3_1}" yields "0.05-" and "u_3_1".
    // Callers therefore have to recognize the tokens they want.
    std::vector<std::string> tokens;
    std::string current;
    for (char c : expression) {
        if (c == '{' || c == '}') {
            if (!current.empty())
                tokens.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        tokens.push_back(current);
    return tokens;
}

// node and dof of a token that is exactly u_<int>_<int>.
bool displacementToken(const std::string &token, int &node, int &dof) {
    // The shortest valid form, such as u_1_1, has five characters.
    if (token.size() < 5 || token[0] != 'u' || token[1] != '_')
        return false;
    char tail;
    // The extra %c detects trailing text: "u_3_1" converts two items, while "u_3_1x" converts
    // three and is rejected.
    return std::sscanf(token.c_str(), "u_%d_%d%c", &node, &dof, &tail) == 2;
}

void setDisplacement(ScriptHost &host, int node, int dof, const char *value) {
    char command[96];
    std::snprintf(command, sizeof(command), "set u_%d_%d %s", node, dof, value);
    host.evaluateScript(command);
}

}  // namespace

// Sets script variables as a side effect: every displacement named in the expression is left at
// 0.0 on success. A rejected expression returns before any variable is touched, with terms empty
// and g0 unchanged.
int LinearLimitStateSplit::split(ScriptHost &host, const std::string &expression, double &g0,
                                 std::vector<Term> &terms) {
    terms.clear();
    std::vector<std::string> tokens = braceTokens(expression);
    for (const std::string &t : tokens)
        if (t.compare(0, 2, "ud") == 0 || t.compare(0, 3, "rec") == 0) {
            errorStream << "Performance Fucntion need to be \n"
                        << "a linear function of disp to apply \n"
                        << "initial shape analysys \n"
                        << "skip initial shape for this lsf \n";
            return -1;
        }
    int node, dof;
    // All displacements must be zero before the first evaluation, because values left from earlier
    // use would leak into g0.
    for (const std::string &t : tokens)
        if (displacementToken(t, node, dof))
            setDisplacement(host, node, dof, "0.0");
    g0 = 0.0;
    if (host.evaluateExpression(expression, g0) != 0)
        g0 = 0.0;
    for (const std::string &t : tokens) {
        if (!displacementToken(t, node, dof))
            continue;
        // g1 - g0 is the whole coefficient of a displacement, wherever it appears: a second
        // mention adds no term of its own
        bool known = false;
        for (const Term &term : terms)
            known = known || (term.node == node && term.dof == dof);
        if (known)
            continue;
        // With "0.05-{u_3_1}", g0 = 0.05 and g1 = -0.95, so the coefficient is -1.
        setDisplacement(host, node, dof, "1.0");
        double g1 = 0.0;
        host.evaluateExpression(expression, g1);
        terms.push_back({node, dof, g1 - g0});
        // Back to zero before the next token, or its difference would include this coefficient as
        // well.
        setDisplacement(host, node, dof, "0.0");
    }
    return 0;
}
