// The forms of the beam-column element command through a real interpreter and model builder: what each
// command builds (class, sections in order, their points, the rule, the mass, the iteration limits),
// read back from the element itself, and the refusals with their whole text.
#include <gtest/gtest.h>

#include <tcl.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

#include "../../channel/ByteChannel.h"
#include "../../core/RecordingStream.h"
#include "core/DummyStream.h"
#include "core/Matrix.h"
#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "domain/Element.h"
#include "element/beamcolumn/DispBeamColumn2d.h"
#include "element/beamcolumn/DispBeamColumn2dWithSensitivity.h"
#include "element/beamcolumn/DispBeamColumn3d.h"
#include "element/beamcolumn/DispBeamColumn3dWithSensitivity.h"
#include "element/beamcolumn/ElasticForceBeamColumn2d.h"
#include "element/beamcolumn/ElasticForceBeamColumn3d.h"
#include "element/beamcolumn/ForceBeamColumn2d.h"
#include "element/beamcolumn/ForceBeamColumn3d.h"
#include "element/crdtransf/CrdTransf.h"
#include "interpreter/TclModelBuilder.h"
#include "recorder/Response.h"

namespace {

class BeamColumnCommandForms : public ::testing::Test {
  protected:
    void SetUp() override { interp = Tcl_CreateInterp(); }
    void TearDown() override {
        builder.reset();
        domain.clearAll();
        Tcl_DeleteInterp(interp);
        clearAllCrdTransf();
    }
    // a fresh model of the dimension with nodes 1 (0, 0) and 2 (L, 0), elastic sections 1 to 6 and
    // a linear transformation 7
    void model(int ndm, int ndf = -1) {
        builder.reset();
        domain.clearAll();
        clearAllCrdTransf();
        if (ndf < 0)
            ndf = ndm == 2 ? 3 : 6;
        builder.reset(new TclModelBuilder(domain, interp, ndm, ndf));
        if (ndm == 2 && ndf == 3) {
            ASSERT_EQ(eval("node 1 0 0; node 2 4 0; geomTransf Linear 7"), TCL_OK);
            for (int s = 1; s <= 6; s++)
                ASSERT_EQ(eval("section Elastic " + std::to_string(s) + " 1000 10 50"), TCL_OK);
        } else if (ndm == 3 && ndf == 6) {
            ASSERT_EQ(eval("node 1 0 0 0; node 2 4 0 0; geomTransf Linear 7 0 0 1"), TCL_OK);
            for (int s = 1; s <= 6; s++)
                ASSERT_EQ(eval("section Elastic " + std::to_string(s) + " 1000 10 50 40 400 30"), TCL_OK);
        } else {
            ASSERT_EQ(eval(ndm == 2 ? "node 1 0 0; node 2 4 0" : "node 1 0 0 0; node 2 4 0 0"), TCL_OK);
        }
    }
    int eval(const std::string &script) { return Tcl_Eval(interp, script.c_str()); }
    // the command's result and what it wrote to the error stream
    std::string refused(const std::string &command) {
        ErrorStreamCapture capture;
        EXPECT_NE(eval(command), TCL_OK) << command;
        return capture.text();
    }
    Tcl_Interp *interp;
    Domain domain;
    std::unique_ptr<TclModelBuilder> builder;
};

std::string printed(Element &e, int flag) {
    RecordingStream s;
    e.Print(s, flag);
    return s.text;
}

// The section tags in the order the element holds them, read from its print with flag 1.
std::vector<int> sectionTags(Element &e) {
    const std::string text = printed(e, 1);
    std::vector<int> tags;
    const std::regex tag("[A-Za-z0-9]+, tag: ([0-9]+)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it)
        tags.push_back(std::stoi((*it)[1]));
    return tags;
}

// The section locations (times L) the element answers for "integrationPoints".
std::vector<double> points(Element &e) {
    DummyStream quiet;
    const char *words[] = {"integrationPoints"};
    std::unique_ptr<Response> r(e.setResponse(words, 1, quiet));
    if (r == nullptr)
        return {};
    r->getResponse();
    const Vector &v = r->getInformation().getData();
    std::vector<double> out;
    for (int i = 0; i < v.Size(); i++)
        out.push_back(v(i));
    return out;
}

// The iteration limit and tolerance of a plane force-based element, from its record: the first int
// record holds maxIters in entry 4, the real record (sent last) tol in entry 1.
void iterationLimits(ForceBeamColumn2d &e, int &maxIters, double &tol) {
    ByteChannel bytes;
    ASSERT_EQ(e.sendSelf(0, bytes), 0);
    int ints[11];
    std::memcpy(ints, bytes.bytes.data(), sizeof ints);
    maxIters = ints[4];
    int order = 0;
    const std::vector<int> tags = sectionTags(e);
    order = 2 * static_cast<int>(tags.size());  // elastic plane sections: order 2
    const size_t realRecord = bytes.bytes.size() - 8 * (18 + order);
    std::memcpy(&tol, bytes.bytes.data() + realRecord + 8, sizeof tol);
}

}  // namespace

// Every keyword builds its class in each dimension, in the positional and in the rule form.
TEST_F(BeamColumnCommandForms, KeywordsBuildTheirClasses) {
    struct Case {
        const char *keyword;
        int ndm;
        const std::type_info &type;
    } cases[] = {
        {"forceBeamColumn", 2, typeid(ForceBeamColumn2d)},
        {"nonlinearBeamColumn", 2, typeid(ForceBeamColumn2d)},
        {"elasticForceBeamColumn", 2, typeid(ElasticForceBeamColumn2d)},
        {"dispBeamColumn", 2, typeid(DispBeamColumn2d)},
        {"dispBeamColumnWithSensitivity", 2, typeid(DispBeamColumn2dWithSensitivity)},
        {"forceBeamColumn", 3, typeid(ForceBeamColumn3d)},
        {"nonlinearBeamColumn", 3, typeid(ForceBeamColumn3d)},
        {"elasticForceBeamColumn", 3, typeid(ElasticForceBeamColumn3d)},
        {"dispBeamColumn", 3, typeid(DispBeamColumn3d)},
        {"dispBeamColumnWithSensitivity", 3, typeid(DispBeamColumn3dWithSensitivity)},
    };
    for (const Case &c : cases)
        for (const char *form : {" 1 1 2 3 2 7", " 1 1 2 7 Legendre 2 3"}) {
            model(c.ndm);
            const std::string command = std::string("element ") + c.keyword + form;
            ASSERT_EQ(eval(command), TCL_OK) << command;
            Element *e = domain.getElement(1);
            ASSERT_NE(e, nullptr) << command;
            EXPECT_EQ(typeid(*e), c.type) << command;
            if (c.ndm == 2)  // the plane elements list their sections in their print
                EXPECT_EQ(sectionTags(*e), std::vector<int>({2, 2, 2})) << command << printed(*e, 1);
        }
}

// The positional form: nIP copies of one section or the "-sections" list, Lobatto by default,
// "-integration" for another plain rule, "-iter" and "-mass"; the rule form with the same section
// and count; one braced word for the rule reads as its words.
TEST_F(BeamColumnCommandForms, PositionalAndRuleFormsOfThePlane) {
    // Lobatto points of 5 over L = 4: 0, (1 - sqrt(3/7))/2 L, L/2, ...
    const double a = 0.5 * (1.0 - std::sqrt(3.0 / 7.0)) * 4.0;
    const std::vector<double> lobatto5 = {0.0, a, 2.0, 4.0 - a, 4.0};
    struct Case {
        const char *command;
        std::vector<int> sections;
        std::vector<double> pointsTimesL;  // empty: not compared
        const char *rule;                 // the rule's printed name
        double massDensity;
        int maxIters;
        double tol;
    } cases[] = {
        {"element forceBeamColumn 1 1 2 5 3 7", {3, 3, 3, 3, 3}, lobatto5, "Lobatto", 0.0, 10, 1e-12},
        {"element forceBeamColumn 1 1 2 7 Lobatto 3 5", {3, 3, 3, 3, 3}, lobatto5, "Lobatto", 0.0, 10, 1e-12},
        {"element forceBeamColumn 1 1 2 7 {Legendre 3 5}", {3, 3, 3, 3, 3}, {}, "Legendre", 0.0, 10, 1e-12},
        {"element forceBeamColumn 1 1 2 5 3 7 -iter 20 1e-10 -integration Radau", {3, 3, 3, 3, 3}, {}, "Radau", 0.0, 20,
         1e-10},
        {"element forceBeamColumn 1 1 2 3 -sections 4 5 6 7 -mass 2.5", {4, 5, 6}, {0.0, 2.0, 4.0}, "Lobatto", 2.5, 10,
         1e-12},
    };
    for (const Case &c : cases) {
        model(2);
        ASSERT_EQ(eval(c.command), TCL_OK) << c.command;
        auto *e = dynamic_cast<ForceBeamColumn2d *>(domain.getElement(1));
        ASSERT_NE(e, nullptr) << c.command;
        EXPECT_EQ(sectionTags(*e), c.sections) << c.command;
        const std::vector<double> x = points(*e);
        ASSERT_EQ(x.size(), c.sections.size()) << c.command;
        for (size_t i = 0; i < c.pointsTimesL.size(); i++)
            EXPECT_NEAR(x[i], c.pointsTimesL[i], 1e-14) << c.command << " point " << i;
        EXPECT_NE(printed(*e, 0).find(c.rule), std::string::npos) << c.command << ": " << printed(*e, 0);
        EXPECT_NEAR(e->getMass()(0, 0), 0.5 * c.massDensity * 4.0, 1e-15) << c.command;
        int maxIters;
        double tol;
        iterationLimits(*e, maxIters, tol);
        EXPECT_EQ(maxIters, c.maxIters) << c.command;
        EXPECT_EQ(tol, c.tol) << c.command;
    }
    // the displacement-based element of the "-sections" form and its mass
    model(2);
    ASSERT_EQ(eval("element dispBeamColumn 1 1 2 3 -sections 4 5 6 7 -mass 2.5"), TCL_OK);
    auto *d = dynamic_cast<DispBeamColumn2d *>(domain.getElement(1));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(sectionTags(*d), std::vector<int>({4, 5, 6}));
    EXPECT_NEAR(d->getMass()(0, 0), 0.5 * 2.5 * 4.0, 1e-15);
}

// An "-integration" word outside the five plain rules warns with the identification line and keeps
// Lobatto.
TEST_F(BeamColumnCommandForms, UnknownIntegrationWordWarnsAndKeepsLobatto) {
    model(2);
    ErrorStreamCapture capture;
    ASSERT_EQ(eval("element forceBeamColumn 1 1 2 5 3 7 -integration UserDefined"), TCL_OK);
    EXPECT_NE(capture.text().find("WARNING invalid integration type\nforceBeamColumn element: 1\n"), std::string::npos)
        << capture.text();
    auto *e = dynamic_cast<ForceBeamColumn2d *>(domain.getElement(1));
    ASSERT_NE(e, nullptr);
    EXPECT_NE(printed(*e, 0).find("Lobatto"), std::string::npos);
    EXPECT_NEAR(points(*e).back(), 4.0, 1e-15) << "Lobatto's last point at end J";
}

TEST_F(BeamColumnCommandForms, ElasticForceBeamMass) {
    model(2);
    ASSERT_EQ(eval("element elasticForceBeamColumn 1 1 2 5 3 7 -mass 2.0"), TCL_OK);
    Element *e = domain.getElement(1);
    ASSERT_NE(e, nullptr);
    EXPECT_NEAR(e->getMass()(0, 0), 0.5 * 2.0 * 4.0, 1e-15) << "the mass is read";
}

// The hinge and located-point rules hand their sections in the order of their points.
TEST_F(BeamColumnCommandForms, RuleFormsHandTheirSectionsInOrder) {
    struct Case {
        const char *command;
        std::vector<int> sections;
        std::vector<double> pointsTimesL;
    } cases[] = {
        {"element forceBeamColumn 1 1 2 7 HingeRadau 1 0.5 2 0.5 3", {1, 3, 3, 3, 3, 2}, {}},
        {"element forceBeamColumn 1 1 2 7 HingeMidpoint 1 0.5 2 0.5 3", {1, 3, 3, 2}, {}},
        {"element forceBeamColumn 1 1 2 7 HingeRadauTwo 1 0.5 2 0.5 3", {1, 1, 3, 3, 2, 2}, {}},
        {"element forceBeamColumn 1 1 2 7 HingeEndpoint 1 0.5 2 0.5 3", {1, 3, 3, 2}, {}},
        {"element forceBeamColumn 1 1 2 7 DistHinge Lobatto 3 1 0.5 2 0.5 4", {1, 1, 1, 2, 2, 2, 4, 4}, {}},
        {"element forceBeamColumn 1 1 2 7 MidDistance 3 4 5 6 0.9 0.1 0.5", {5, 6, 4}, {0.4, 2.0, 3.6}},
        {"element forceBeamColumn 1 1 2 7 FixedLocation 3 4 5 6 0.9 0.1 0.5", {4, 5, 6}, {3.6, 0.4, 2.0}},
        {"element forceBeamColumn 1 1 2 7 UserDefined 2 4 5 0.25 0.75 0.5 0.5", {4, 5}, {1.0, 3.0}},
        {"element forceBeamColumn 1 1 2 7 UserHinge 3 1 1 0.1 0.05 1 2 0.9 0.05", {1, 2, 3, 3}, {}},
        {"element forceBeamColumn 1 1 2 7 LowOrder 3 4 5 6 0.0 0.5 1.0 0.25", {4, 5, 6}, {0.0, 2.0, 4.0}},
        {"element forceBeamColumn 1 1 2 7 NewtonCotes 4 3", {4, 4, 4}, {0.0, 2.0, 4.0}},
        {"element forceBeamColumn 1 1 2 7 Trapezoidal 4 3", {4, 4, 4}, {0.0, 2.0, 4.0}},
        {"element forceBeamColumn 1 1 2 7 Radau 4 3", {4, 4, 4}, {0.0, 2.4 - 0.4 * std::sqrt(6.0), 2.4 + 0.4 * std::sqrt(6.0)}},
        // the sections follow the rule's points: end I, the two regularization points, end J, the interior
        {"element forceBeamColumn 1 1 2 7 RegularizedHinge Lobatto 4 1 0.5 0.1 2 0.4 0.2 3", {1, 1, 2, 2, 3, 3},
         {0.0, 0.1, 3.8, 4.0}},
    };
    for (const Case &c : cases) {
        model(2);
        ASSERT_EQ(eval(c.command), TCL_OK) << c.command;
        Element *e = domain.getElement(1);
        ASSERT_NE(e, nullptr) << c.command;
        EXPECT_EQ(sectionTags(*e), c.sections) << c.command;
        const std::vector<double> x = points(*e);
        for (size_t i = 0; i < c.pointsTimesL.size() && i < x.size(); i++)
            EXPECT_NEAR(x[i], c.pointsTimesL[i], 1e-14) << c.command << " point " << i;
    }
}

TEST_F(BeamColumnCommandForms, BadInputRefusalsWithTheirWholeText) {
    model(2);
    // a missing transformation or section, in every form: one line naming the element and the tag
    struct Missing {
        const char *command, *text;
    } missing[] = {
        {"element forceBeamColumn 1 1 2 5 3 99", "WARNING element forceBeamColumn 1: no coordinate transformation with tag 99 exists\n"},
        {"element forceBeamColumn 1 1 2 7 Lobatto 9 3", "WARNING element forceBeamColumn 1: no section with tag 9 exists\n"},
        {"element dispBeamColumn 1 1 2 5 9 7", "WARNING element dispBeamColumn 1: no section with tag 9 exists\n"},
        {"element dispBeamColumn 1 1 2 2 -sections 1 9 7", "WARNING element dispBeamColumn 1: no section with tag 9 exists\n"},
        {"element forceBeamColumn 1 1 2 7 HingeRadau 1 0.5 9 0.5 3", "WARNING element forceBeamColumn 1: no section with tag 9 exists\n"},
    };
    for (const Missing &m : missing)
        EXPECT_EQ(refused(m.command), m.text) << m.command;
    // words that run past the last one, and counts below 1, are refused whatever the form
    struct Short {
        const char *command, *text;
    } shorts[] = {
        {"element forceBeamColumn 1 1 2 5 3 7 -integration", "WARNING insufficient arguments\n"},
        {"element forceBeamColumn 1 1 2 5 3", "WARNING invalid transfTag\n"},
        {"element forceBeamColumn 1 1 2 3 -sections 3 3", "WARNING invalid secTag\n"},
        {"element forceBeamColumn 1 1 2 7 UserHinge 3 0 1 2 0.9 0.05", "WARNING invalid npL\n"},
        {"element forceBeamColumn 1 1 2 7 UserHinge 3 1 1 0.1 0.05 0", "WARNING invalid npR\n"},
        {"element forceBeamColumn 1 1 2 7 UserDefined 0 3 3 3", "WARNING invalid nIP"},
        {"element forceBeamColumn 1 1 2 7 Lobatto 3 0", "WARNING invalid nIP - cannot be <= 0"},
    };
    for (const Short &c : shorts) {
        model(2);
        EXPECT_NE(refused(c.command).find(c.text), std::string::npos) << c.command;
        EXPECT_EQ(domain.getElement(1), nullptr) << c.command;
    }
    model(2);
    ASSERT_EQ(eval("element forceBeamColumn 1 1 2 5 3 7"), TCL_OK);
    // a tag in use: one line, before anything is built
    EXPECT_EQ(refused("element forceBeamColumn 1 1 2 5 3 7"),
              "WARNING element forceBeamColumn 1: an element with tag 1 already exists\n");
    EXPECT_EQ(domain.getElement(1)->getNodeCount(), 2);
    for (const char *keyword :
         {"forceBeamColumn", "nonlinearBeamColumn", "elasticForceBeamColumn", "dispBeamColumn",
          "dispBeamColumnWithSensitivity"})
        for (int ndm : {2, 3}) {
            model(ndm, 2);
            const std::string said = refused(std::string("element ") + keyword + " 1 1 2 5 3 7");
            EXPECT_NE(said.find("WARNING -- NDM = " + std::to_string(ndm) +
                                " and NDF = 2 not compatible with beamColumn element\n"),
                      std::string::npos)
                << keyword << ": " << said;
            EXPECT_EQ(domain.getElement(1), nullptr);
        }
}
