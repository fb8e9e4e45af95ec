// The rules' side of the contract with the elements: messages, parameters, derivatives with no
// active parameter, printing, records and the broker, rule by rule.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Information.h"
#include "domain/Parameter.h"
#include "element/beamintegration/DistHingeIntegration.h"
#include "element/beamintegration/FixedLocationBeamIntegration.h"
#include "element/beamintegration/LobattoBeamIntegration.h"
#include "element/beamintegration/LowOrderBeamIntegration.h"
#include "element/beamintegration/MidDistanceBeamIntegration.h"
#include "element/beamintegration/RegularizedHingeIntegration.h"
#include "element/beamintegration/TrapezoidalBeamIntegration.h"
#include "element/beamintegration/UserDefinedBeamIntegration.h"
#include "element/beamintegration/UserDefinedHingeIntegration.h"

namespace {
// Sizes the Vector from the list, so a test chooses the number of points separately from the
// section count it later asks for.
Vector vec(std::initializer_list<double> values) {
    Vector v(static_cast<int>(values.size()));
    int i = 0;
    for (double x : values)
        v(i++) = x;
    return v;
}

// Resumes the search one character after each hit, so overlapping matches would count too: "aa"
// occurs twice in "aaa".
int count(const std::string &text, const std::string &what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        n++;
    return n;
}

// A parameter that records the targets the rules register instead of keeping them.
class TargetLog : public Parameter {
  public:
    // Ids in the order they were registered. A word that a rule refuses must leave no entry here,
    // which the tests check by comparing the whole list.
    std::vector<int> ids;
    // Adds 100 so that a result such as 102 shows two things at once: the rule registered id 2,
    // and setParameter handed back what addTarget returned.
    int addTarget(int id, MovableObject *) override {
        ids.push_back(id);
        return 100 + id;
    }
};

// Passes the word count along with the array, so an empty list tests a call with no words at all.
int ask(BeamIntegration &rule, std::vector<const char *> words, TargetLog &log) {
    return rule.setParameter(words.data(), static_cast<int>(words.size()), log);
}

// Sum of w_i x_i^k against the integral 1/(k+1) of x^k over [0, 1].
double momentError(const double *x, const double *w, int n, int k) {
    // The result is signed, and 0 means exact. For k = 0 the inner loop does not run and the
    // weights themselves must add up to 1. Simpson's rule with k = 2 gives 2/3 * 0.25 + 1/6 = 1/3,
    // so the error is 0.
    double sum = 0.0;
    for (int i = 0; i < n; i++) {
        double p = 1.0;
        for (int j = 0; j < k; j++)
            p *= x[i];
        sum += w[i] * p;
    }
    return sum - 1.0 / (k + 1);
}
}  // namespace

TEST(BeamRuleContracts, ConstructionMessagesAndPointsKeptAsGiven) {
    {
        // Must exist before the rule is built, because the messages come from the constructor.
        ErrorStreamCapture capture;
        MidDistanceBeamIntegration rule(3, vec({0.5, 0.2, 0.1}));
        // the scan from point 1 meets 0.5 > 0.2 and then 0.2 > 0.1; the scan from point 2 meets 0.2 > 0.1
        EXPECT_EQ(count(capture.text(), "MidDistanceBeamIntegration::MidDistanceBeamIntegration -- point are not "
                                        "sorted; sort before calling constructor\n"),
                  3)
            << capture.text();
        double x[3];
        rule.getLocations(3, 1.0, x);
        EXPECT_EQ(x[0], 0.5);
        EXPECT_EQ(x[1], 0.2);
        EXPECT_EQ(x[2], 0.1);
    }
    // a point of 1.2 warns in every vector rule and is used as given
    struct Case {
        const char *message;
        // Construction is put off until the loop has its capture in place; building the rules in
        // the table would print the warnings too early.
        std::function<BeamIntegration *()> make;
    };
    const std::vector<Case> cases = {
        {"UserDefinedBeamIntegration::UserDefinedBeamIntegration -- point lies outside [0,1]\n",
         [] { return new UserDefinedBeamIntegration(2, vec({0.0, 1.2}), vec({0.5, 0.5})); }},
        {"MidDistanceBeamIntegration::MidDistanceBeamIntegration -- point lies outside [0,1]\n",
         [] { return new MidDistanceBeamIntegration(2, vec({0.0, 1.2})); }},
        {"FixedLocationBeamIntegration::FixedLocationBeamIntegration -- point lies outside [0,1]\n",
         [] { return new FixedLocationBeamIntegration(2, vec({0.0, 1.2})); }},
        {"LowOrderBeamIntegration::LowOrderBeamIntegration -- point lies outside [0,1]\n",
         [] { return new LowOrderBeamIntegration(2, vec({0.0, 1.2}), 0, Vector()); }},
    };
    for (const Case &c : cases) {
        ErrorStreamCapture capture;
        std::unique_ptr<BeamIntegration> rule(c.make());
        // Only the second point, 1.2, is out of range, so one message is expected; the point 0.0
        // on the boundary is accepted in silence.
        EXPECT_EQ(count(capture.text(), c.message), 1) << capture.text();
        double x[2];
        rule->getLocations(2, 1.0, x);
        EXPECT_EQ(x[1], 1.2) << c.message;
    }
    // the user hinge checks each point, then its weight
    ErrorStreamCapture capture;
    UserDefinedHingeIntegration hinge(1, vec({-0.1}), vec({1.5}), 1, vec({0.9}), vec({0.1}));
    EXPECT_EQ(capture.text(), "UserDefinedHingeIntegration::UserDefinedHingeIntegration -- point lies outside [0,1]\n"
                              "UserDefinedHingeIntegration::UserDefinedHingeIntegration -- weight lies outside [0,1]\n");
}

TEST(BeamRuleContracts, ExtraSectionsGetLocationZeroAndWeightOne) {
    // Every rule here has a second weight of 0.5, so one loop can check them all. It is given in
    // the first, follows from the midpoint 0.5 between 0.2 and 0.8 in the second, from matching
    // the integrals of 1 and x in the third, and from 1 - 0.5 in the fourth.
    std::vector<std::unique_ptr<BeamIntegration>> rules;
    rules.emplace_back(new UserDefinedBeamIntegration(2, vec({0.2, 0.8}), vec({0.5, 0.5})));
    rules.emplace_back(new MidDistanceBeamIntegration(2, vec({0.2, 0.8})));
    rules.emplace_back(new FixedLocationBeamIntegration(2, vec({0.2, 0.8})));
    rules.emplace_back(new LowOrderBeamIntegration(2, vec({0.2, 0.8}), 1, vec({0.5})));
    for (auto &rule : rules) {
        // The filler of 9 differs from both default values, so the third entry must really have
        // been written as 0 or 1.
        double x[4] = {9, 9, 9, 9}, w[4] = {9, 9, 9, 9};
        // Keeps anything the two calls report out of the test log; its text is not checked.
        ErrorStreamCapture quiet;
        rule->getLocations(3, 1.0, x);
        rule->getWeights(3, 1.0, w);
        EXPECT_DOUBLE_EQ(x[1], 0.8) << rule->getClassTag();
        EXPECT_DOUBLE_EQ(w[1], 0.5) << rule->getClassTag();
        EXPECT_EQ(x[2], 0.0) << rule->getClassTag();
        EXPECT_EQ(w[2], 1.0) << rule->getClassTag();
    }
}

TEST(BeamRuleContracts, DerivativesWithoutAnActiveParameterAreExactlyNumSectionsZeros) {
    LobattoBeamIntegration lobatto;
    // The first member is the number of sections to ask for. For the user hinge it is 4, although
    // only one point per end is given.
    std::vector<std::pair<int, std::unique_ptr<BeamIntegration>>> rules;
    rules.emplace_back(3, new UserDefinedBeamIntegration(3, vec({0.1, 0.5, 0.9}), vec({0.3, 0.4, 0.3})));
    rules.emplace_back(3, new TrapezoidalBeamIntegration());
    rules.emplace_back(3, new MidDistanceBeamIntegration(3, vec({0.1, 0.5, 0.9})));
    rules.emplace_back(3, new FixedLocationBeamIntegration(3, vec({0.0, 0.5, 1.0})));
    rules.emplace_back(4, new LowOrderBeamIntegration(4, vec({0.0, 0.3, 0.6, 1.0}), 1, vec({0.1})));
    rules.emplace_back(4, new UserDefinedHingeIntegration(1, vec({0.05}), vec({0.1}), 1, vec({0.95}), vec({0.1})));
    for (auto &entry : rules) {
        const int n = entry.first;
        BeamIntegration &rule = *entry.second;
        double w[8];
        rule.getWeights(n, 2.0, w);
        // The filler of 7 makes both errors visible: an entry left unwritten, and a write past the
        // count. The largest n is 4, so index n stays inside the six slots.
        double dx[6] = {7, 7, 7, 7, 7, 7}, dw[6] = {7, 7, 7, 7, 7, 7};
        // The third argument is 0.5 rather than 0, and the zeros must hold regardless of it.
        rule.getLocationsDeriv(n, 2.0, 0.5, dx);
        rule.getWeightsDeriv(n, 2.0, 0.5, dw);
        for (int i = 0; i < n; i++) {
            EXPECT_EQ(dx[i], 0.0) << rule.getClassTag() << " location " << i;
            EXPECT_EQ(dw[i], 0.0) << rule.getClassTag() << " weight " << i;
        }
        EXPECT_EQ(dx[n], 7.0) << rule.getClassTag() << ": nothing past numSections";
        EXPECT_EQ(dw[n], 7.0) << rule.getClassTag() << ": nothing past numSections";
    }
}

TEST(BeamRuleContracts, MomentFittingWeightsFollowTheirParameters) {
    // Two points at the ends have to satisfy w0 + w1 = 1 and w1 = 1/2, which gives the trapezoidal
    // weights.
    FixedLocationBeamIntegration ends(2, vec({0.0, 1.0}));
    double x[4], w[4];
    ends.getWeights(2, 1.0, w);
    EXPECT_DOUBLE_EQ(w[0], 0.5);
    EXPECT_DOUBLE_EQ(w[1], 0.5);

    // n = 4, Nc = 1: xf 1..3, xc 1, wc 1
    LowOrderBeamIntegration rule(4, vec({0.0, 0.3, 0.6, 1.0}), 1, vec({0.1}));
    // Indices in the words count from 1. The ids are the index itself for xf, 10 plus it for xc
    // and 20 plus it for wc, so "xc 1" is id 11 and comes back as 111.
    TargetLog log;
    EXPECT_EQ(ask(rule, {"xf", "2"}, log), 102);
    EXPECT_EQ(ask(rule, {"xf", "3"}, log), 103);
    EXPECT_EQ(ask(rule, {"xc", "1"}, log), 111);
    EXPECT_EQ(ask(rule, {"wc", "1"}, log), 121);
    EXPECT_EQ(ask(rule, {"wc", "2"}, log), -1);  // one given weight only
    EXPECT_EQ(ask(rule, {"xc", "0"}, log), -1);
    EXPECT_EQ(ask(rule, {"xf", "4"}, log), -1);
    EXPECT_EQ(ask(rule, {"xf"}, log), -1);
    EXPECT_EQ(ask(rule, {"x", "1"}, log), -1);
    // Four entries for nine requests: the five refusals, for a bad index, a missing index or an
    // unknown word, registered nothing.
    EXPECT_EQ(log.ids, (std::vector<int>{2, 3, 11, 21}));

    // nf = 3 free weights integrate x^0 .. x^2 exactly, after each update
    const int nf = 3;
    Information info;
    info.setDouble(0.4);
    EXPECT_EQ(rule.updateParameter(2, info), 0);  // xf 2: point 2 moves to 0.4
    rule.getLocations(4, 1.0, x);
    rule.getWeights(4, 1.0, w);
    EXPECT_EQ(x[2], 0.4);
    // The given weight stays as it was; the three free weights alone absorb the moved point.
    EXPECT_EQ(w[0], 0.1);
    for (int k = 0; k < nf; k++)
        EXPECT_NEAR(momentError(x, w, 4, k), 0.0, 1e-14) << "after xf, x^" << k;
    // Kept to show that the free weights are solved again. With the given point at 0, raising its
    // weight from 0.1 to 0.25 lowers the sum of the other three from 0.9 to 0.75.
    const double before = w[1];
    info.setDouble(0.25);
    EXPECT_EQ(rule.updateParameter(21, info), 0);  // wc 1
    rule.getWeights(4, 1.0, w);
    EXPECT_EQ(w[0], 0.25);
    EXPECT_NE(w[1], before);
    for (int k = 0; k < nf; k++)
        EXPECT_NEAR(momentError(x, w, 4, k), 0.0, 1e-14) << "after wc, x^" << k;
    // Moving the given point off 0 makes it count in the higher moments: it now adds 0.25 * 0.05 =
    // 0.0125 to the first, leaving 0.4875 for the free points.
    info.setDouble(0.05);
    EXPECT_EQ(rule.updateParameter(11, info), 0);  // xc 1
    rule.getLocations(4, 1.0, x);
    rule.getWeights(4, 1.0, w);
    EXPECT_EQ(x[0], 0.05);
    for (int k = 0; k < nf; k++)
        EXPECT_NEAR(momentError(x, w, 4, k), 0.0, 1e-14) << "after xc, x^" << k;
    EXPECT_EQ(rule.updateParameter(30, info), -1);
    EXPECT_EQ(rule.updateParameter(0, info), -1);
}

TEST(BeamRuleContracts, HingeLengthParameters) {
    // The inner rule sets the section count of the rules around it: the tests ask for 4 sections
    // with one inner point in dist, and for 5 with three inner points in reg.
    FixedLocationBeamIntegration onePoint(1, vec({0.5}));
    DistHingeIntegration dist(1.0, 2.0, onePoint);
    FixedLocationBeamIntegration simpson(3, vec({0.0, 0.5, 1.0}));
    RegularizedHingeIntegration reg(simpson, 0.5, 0.5, 0.2, 0.2);
    TargetLog log;
    EXPECT_EQ(ask(dist, {"lp"}, log), 103);
    EXPECT_EQ(ask(dist, {"lpI"}, log), 101);
    EXPECT_EQ(ask(dist, {"lpJ"}, log), 102);
    // The zeta words belong to the regularized rule only; the plain distributed one must refuse
    // them.
    EXPECT_EQ(ask(dist, {"zeta"}, log), -1);
    EXPECT_EQ(ask(dist, {}, log), -1);
    EXPECT_EQ(ask(reg, {"zetaI"}, log), 104);
    EXPECT_EQ(ask(reg, {"zetaJ"}, log), 105);
    EXPECT_EQ(ask(reg, {"zeta"}, log), 106);
    EXPECT_EQ(ask(reg, {"lp"}, log), 103);
    UserDefinedHingeIntegration user(1, vec({0.05}), vec({0.1}), 1, vec({0.95}), vec({0.1}));
    for (const char *word : {"lp", "lpI", "lpJ", "zeta", "xf"})
        EXPECT_EQ(ask(user, {word, "1"}, log), -1) << word;
    // One log serves all three rules: the first three ids come from dist and the last four from
    // reg. The user hinge has no length parameters and adds none.
    EXPECT_EQ(log.ids, (std::vector<int>{3, 1, 2, 4, 5, 6, 3}));

    // id 3 sets both lengths: L = 10, lp = 1.5 gives hinge weights 0.15 at both ends
    Information info;
    info.setDouble(1.5);
    // Replaces the unequal lengths 1 and 2 that dist was built with. The hinge weights sit in
    // entries 0 and 1, and the interior shares the rest: (1 - 0.15 - 0.15) / 2 = 0.35.
    EXPECT_EQ(dist.updateParameter(3, info), 0);
    double w[4];
    dist.getWeights(4, 10.0, w);
    EXPECT_DOUBLE_EQ(w[0], 0.15);
    EXPECT_DOUBLE_EQ(w[1], 0.15);
    EXPECT_DOUBLE_EQ(w[2], 0.35);
    EXPECT_EQ(dist.updateParameter(4, info), -1);
    // zeta sets both regularization distances: points epsI/L and 1 - epsJ/L
    info.setDouble(0.3);
    // Both distances change from 0.2 to 0.3, so with L = 10 the added points lie at 0.03 and 0.97,
    // in entries 1 and 2.
    EXPECT_EQ(reg.updateParameter(6, info), 0);
    double x[5];
    reg.getLocations(5, 10.0, x);
    EXPECT_DOUBLE_EQ(x[1], 0.03);
    EXPECT_DOUBLE_EQ(x[2], 0.97);

    // the two-point inner rule 0, 1: end weights lp/L, the regularization points the rest
    FixedLocationBeamIntegration ends(2, vec({0.0, 1.0}));
    RegularizedHingeIntegration two(ends, 1.0, 1.0, 0.5, 0.5);
    // The weights add up to 1, so the two added points share 1 - 0.1 - 0.1 = 0.8 equally by
    // symmetry.
    two.getWeights(4, 10.0, w);
    EXPECT_NEAR(w[0], 0.1, 1e-15);
    EXPECT_NEAR(w[1], 0.4, 1e-15);
    EXPECT_NEAR(w[2], 0.4, 1e-15);
    EXPECT_NEAR(w[3], 0.1, 1e-15);
}

TEST(BeamRuleContracts, PrintedForms) {
    struct Case {
        std::function<BeamIntegration *()> make;
        // The expected weights are computed ones where the rule solves for them. In the LowOrder
        // row 0.1 is given at 0, so w1 + w2 = 0.9 and 0.5 w1 + w2 = 0.5, which gives 0.8 and 0.1.
        std::string text;
    };
    // The last two factories capture this rule by reference, so it has to outlive the table.
    LobattoBeamIntegration lobatto;
    const std::vector<Case> cases = {
        {[] { return new TrapezoidalBeamIntegration(); }, "Trapezoidal\n"},
        {[] { return new UserDefinedBeamIntegration(2, vec({0.25, 0.75}), vec({0.5, 0.5})); },
         "UserDefined\n Points: 0.25 0.75 \n Weights: 0.5 0.5 \n"},
        {[] { return new MidDistanceBeamIntegration(2, vec({0.0, 1.0})); },
         "MidDistance\n Points: 0 1 \n Weights: 0.5 0.5 \n"},
        {[] { return new FixedLocationBeamIntegration(2, vec({0.0, 1.0})); },
         "FixedLocation\n Points: 0 1 \n Weights: 0.5 0.5 \n Condition Number: 1\n"},
        {[] { return new LowOrderBeamIntegration(3, vec({0.0, 0.5, 1.0}), 1, vec({0.1})); },
         "LowOrder\n Points: 0 0.5 1 \n Weights: 0.1 0.8 0.1 \n Condition Number: 1\n"},
        {[] { return new UserDefinedHingeIntegration(1, vec({0.05}), vec({0.1}), 1, vec({0.95}), vec({0.2})); },
         "UserHinge\n Points hinge I: 0.05 \n Weights hinge I: 0.1 \n Points hinge J: 0.95 \n Weights hinge J: 0.2 \n"},
        {[&] { return new DistHingeIntegration(1.0, 2.0, lobatto); }, "DistHinge\n lpI = 1 lpJ = 2\nLobatto\n"},
        {[&] { return new RegularizedHingeIntegration(lobatto, 1.0, 2.0, 0.5, 0.25); },
         "RegularizedHinge\n lpI = 1 lpJ = 2\n epsI = 0.5 epsJ = 0.25\nLobatto\n"},
    };
    for (const Case &c : cases) {
        std::unique_ptr<BeamIntegration> rule(c.make());
        // Opened after construction, so the text holds the printed form alone.
        ErrorStreamCapture capture;
        rule->Print(errorStream, 0);
        EXPECT_EQ(capture.text(), c.text);
        ErrorStreamCapture again;
        rule->Print(errorStream, 2);
        EXPECT_EQ(again.text(), c.text) << "the flag is ignored";
    }
}

TEST(BeamRuleContracts, ClassTagsAndTheRulesTheBrokerMakes) {
    LobattoBeamIntegration lobatto;
    // Expected class tag with a factory for the rule. The tag is used twice: to check the object
    // and its copy, and to ask the broker for a new one.
    const std::vector<std::pair<int, std::function<BeamIntegration *()>>> rules = {
        {5, [] { return new TrapezoidalBeamIntegration(); }},
        {7, [] { return new UserDefinedBeamIntegration(1, vec({0.5}), vec({1.0})); }},
        {8, [] { return new FixedLocationBeamIntegration(1, vec({0.5})); }},
        {9, [] { return new LowOrderBeamIntegration(1, vec({0.5}), 1, vec({1.0})); }},
        {14, [] { return new UserDefinedHingeIntegration(1, vec({0.0}), vec({0.1}), 1, vec({1.0}), vec({0.1})); }},
        {15, [&] { return new DistHingeIntegration(1.0, 1.0, lobatto); }},
        {16, [&] { return new RegularizedHingeIntegration(lobatto, 1.0, 1.0, 0.5, 0.5); }},
        {40, [] { return new MidDistanceBeamIntegration(1, vec({0.5})); }},
    };
    FEM_ObjectBrokerAllClasses broker;
    for (auto &entry : rules) {
        std::unique_ptr<BeamIntegration> rule(entry.second());
        EXPECT_EQ(rule->getClassTag(), entry.first);
        std::unique_ptr<BeamIntegration> copy(rule->getCopy());
        EXPECT_EQ(copy->getClassTag(), entry.first);
        // the rules of given points and weights have no record to rebuild them from
        ErrorStreamCapture capture;
        std::unique_ptr<BeamIntegration> made(broker.getBeamIntegration(entry.first));
        // Trapezoidal needs no stored points, and 15 and 16 are the two rules built around an
        // inner rule. For the other tags the broker must return null and say so on the error
        // stream.
        const bool hasRecord = entry.first == 5 || entry.first == 15 || entry.first == 16;
        EXPECT_EQ(made != nullptr, hasRecord) << entry.first;
        if (!hasRecord)
            EXPECT_NE(capture.text().find(" - no BeamIntegration type exists for class tag " +
                                          std::to_string(entry.first) + "\n"),
                      std::string::npos)
                << capture.text();
    }
}
