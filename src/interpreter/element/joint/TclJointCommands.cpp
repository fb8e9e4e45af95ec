/*
 * Turns the words of joint element commands into joint elements, resolving material and
 * damage-model tags before a joint is constructed, so an input error leaves nothing half built.
 * Three parsers read argv by fixed position, add the element to the domain themselves and answer
 * TCL_OK or TCL_ERROR. The tubular joint parser instead draws its values in sequence from the
 * argument cursor and hands the element back, null meaning refusal. In both styles a constructed
 * joint must pass its own domain check, and one that fails is deleted here. Messages go to
 * errorStream at the point of failure, so callers just pass the failure on.
 */
#include "interpreter/element/joint/TclJointCommands.h"
#include "interpreter/ModelTags.h"

#include <cstring>
#include <string>

#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/joint/BeamColumnJoint2d.h"
#include "element/joint/BeamColumnJoint3d.h"
#include "element/joint/ElasticTubularJoint.h"
#include "element/joint/Joint2D.h"
#include "element/joint/Joint3D.h"
#include "interpreter/ParserCursor.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"
#include "material/damage/DamageModelLibrary.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

namespace {
// Adds a joint that built itself completely; a joint refused here is deleted, which removes the internal
// node and constraints it made.
template <class E> int addJoint(E *element, Domain *theDomain) {
    // The order matters: an incomplete joint is never asked to check the domain, and the domain is
    // offered the joint last. Up to a successful addElement the pointer is still owned here, which
    // is why one delete serves the three ways to fail.
    if (!element->isValid() || element->checkSetDomain(theDomain) != 0 || !theDomain->addElement(element)) {
        errorStream << "WARNING could not add element to the domain\n";
        delete element;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// A material tag looked up at once; null after the message when no material has it.
UniaxialMaterial *lookUp(int matTag) {
    // Callers test for null and return at once without a message of their own, since it has been
    // written here.
    UniaxialMaterial *material = findUniaxialMaterial(matTag);
    if (material == nullptr)
        ModelTags::reportMissing("uniaxial material", matTag);
    return material;
}

// A damage-model tag looked up at once; null after the message when no model has it.
DamageModel *lookUpDamage(int dmgTag) {
    DamageModel *model = findDamageModel(dmgTag);
    if (model == nullptr)
        ModelTags::reportMissing("damage model", dmgTag);
    return model;
}

// Stores count tags in nodes and stops at the first bad word. The string names must hold at least
// count letters, one per node: with "ijkl" a bad third word is reported as "invalid kNode".
bool readNodes(Tcl_Interp *interp, const char **words, int count, int *nodes, const char *names) {
    for (int i = 0; i < count; i++)
        if (Tcl_GetInt(interp, words[i], &nodes[i]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[i] << "Node\n";
            return false;
        }
    return true;
}

// The joint makes its centre node under this tag, so the tag must still be free in the domain.
// Asking before construction means a clash needs no undoing.
bool centreIsNew(Domain *theDomain, int centre) {
    if (theDomain->getNode(centre) == nullptr)
        return true;
    ModelTags::reportGivenTwice("a node", centre);
    return false;
}

// largeDisp: an integer; a word that is not one is refused.
bool readLargeDisp(Tcl_Interp *interp, const char *word, int &largeDisp, const char *element, int tag) {
    // Any integer is accepted and goes to the joint's constructor unchanged; element and tag serve
    // the message alone.
    if (Tcl_GetInt(interp, word, &largeDisp) == TCL_OK)
        return true;
    errorStream << "WARNING invalid largeDisp\n" << element << " element: " << tag << "\n";
    return false;
}
}  // namespace

// The word count alone selects the form. Material and damage words are then read at positions that
// depend on it, so the count check has to come before any argv access.
int TclModelBuilder_addJoint2D(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                               TclModelBuilder *) {
    // 10 words give one panel material; 14 add four member-end materials. Each form may be
    // followed by -damage, with one tag after the short form (10 + 2 = 12) and five after the long
    // one (14 + 6 = 20). Other counts are refused, so the fixed indices below stay inside argv.
    if (argc != 10 && argc != 12 && argc != 14 && argc != 20) {
        errorStream << "WARNING incorrect number of arguments\n" << "Want:\n"
                    << "element Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatC? LrgDsp?\n" << "or:\n"
                    << "element Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatC? LrgDsp? -damage DmgTag?\n" << "or:\n"
                    << "element Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatI? MatJ? MatK? MatL? MatC? LrgDsp?\n"
                    << "or:\n"
                    << "element Joint2D Tag? NodI? NodJ? NodK? NodL? NodC? MatI? MatJ? MatK? MatL? MatC? LrgDsp? "
                       "-damage DmgI DmgJ DmgK DmgL DmgC\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid Joint2D eleTag\n";
        return TCL_ERROR;
    }
    // Entries 0 to 3 are the outer nodes from words 3 to 6; entry 4 is the centre node from word
    // 7.
    int nodes[5];
    if (!readNodes(interp, argv + 3, 4, nodes, "ijkl"))
        return TCL_ERROR;
    if (Tcl_GetInt(interp, argv[7], &nodes[4]) != TCL_OK) {
        errorStream << "WARNING invalid tag for center node\n";
        return TCL_ERROR;
    }
    if (!centreIsNew(theDomain, nodes[4]))
        return TCL_ERROR;
    // Slots follow the order I, J, K, L, panel, and null stands for no spring. The damage array
    // further down uses the same order, so one index pairs a spring with its damage model.
    UniaxialMaterial *springs[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    int next = 8;
    if (argc >= 14) {
        const char *names = "IJKL";
        for (int i = 0; i < 4; i++) {
            int matTag;
            if (Tcl_GetInt(interp, argv[8 + i], &matTag) != TCL_OK) {
                errorStream << "WARNING invalid material ID for spring " << names[i] << "\n"
                            << "Joint2D element: " << tag << "\n";
                return TCL_ERROR;
            }
            // Tag 0 leaves this member end without a spring. Testing for 0 first keeps the lookup
            // from reporting 0 as a missing material.
            if (matTag != 0 && (springs[i] = lookUp(matTag)) == nullptr)
                return TCL_ERROR;
        }
        next = 12;
    }
    int panelTag;
    // next points at the panel material: word 8 in the short forms, word 12 once the four
    // member-end materials have been passed. largeDisp is the word after it, 9 or 13.
    if (Tcl_GetInt(interp, argv[next], &panelTag) != TCL_OK) {
        errorStream << "WARNING invalid matID\n" << "Joint2D element: " << tag << "\n";
        return TCL_ERROR;
    }
    // Unlike the member ends, the panel has no exemption for 0, so from here on springs[4] is
    // never null.
    if ((springs[4] = lookUp(panelTag)) == nullptr)
        return TCL_ERROR;
    int largeDisp;
    if (!readLargeDisp(interp, argv[next + 1], largeDisp, "Joint2D", tag))
        return TCL_ERROR;
    if (argc == 12 || argc == 20) {
        // The keyword follows largeDisp: word 10 of 12, or word 14 of 20. Another word in this
        // place refuses the command instead of being skipped.
        const char *word = argv[next + 2];
        if (std::strcmp(word, "-damage") != 0 && std::strcmp(word, "-Damage") != 0) {
            errorStream << "WARNING incorrect command line\n" << "Joint2D element: " << tag << "\n";
            return TCL_ERROR;
        }
        DamageModel *damage[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
        // The short form has a panel spring and no others, so its single damage tag goes to slot
        // 4. No exemption for 0 applies here: the tag must name an existing model.
        if (argc == 12) {
            int dmgTag;
            if (Tcl_GetInt(interp, argv[11], &dmgTag) != TCL_OK) {
                errorStream << "WARNING invalid damageID\n" << "Joint2D element: " << tag << "\n";
                return TCL_ERROR;
            }
            if ((damage[4] = lookUpDamage(dmgTag)) == nullptr)
                return TCL_ERROR;
        } else {
            // 0, or a damage model on an absent member-end spring, means none
            const char *names = "IJKL";
            for (int i = 0; i < 5; i++) {
                int dmgTag;
                if (Tcl_GetInt(interp, argv[15 + i], &dmgTag) != TCL_OK) {
                    if (i < 4)
                        errorStream << "WARNING invalid damage model ID for spring " << names[i] << "\n";
                    else
                        errorStream << "WARNING invalid panel DmgID\n";
                    errorStream << "Joint2D element: " << tag << "\n";
                    return TCL_ERROR;
                }
                // This warns and carries on, as the command is still usable. names has just four
                // letters, but i = 4 cannot get here because the panel spring was required above.
                if (dmgTag != 0 && springs[i] == nullptr)
                    SkippedWords::warn(SkippedWords::commandName(argv, 2), tag, argv[15 + i],
                                       std::string("is a damage model of spring ") + names[i] + ", which is absent");
                // The slot stays null, and a tag given for an absent spring is not looked up, so
                // it need not name an existing model.
                if (dmgTag == 0 || springs[i] == nullptr)
                    continue;
                if ((damage[i] = lookUpDamage(dmgTag)) == nullptr)
                    return TCL_ERROR;
            }
        }
        // Clears whatever result the interpreter still holds, so a successful command returns an
        // empty one.
        Tcl_ResetResult(interp);
        return addJoint(
            new Joint2D(tag, nodes[0], nodes[1], nodes[2], nodes[3], nodes[4], springs, theDomain, largeDisp, damage),
            theDomain);
    }
    // Reached by the 10 and 14 word forms, which use the constructor without a damage array.
    Tcl_ResetResult(interp);
    return addJoint(new Joint2D(tag, nodes[0], nodes[1], nodes[2], nodes[3], nodes[4], springs, theDomain, largeDisp),
                    theDomain);
}

// Reads six outer nodes, a centre node and three spring materials by fixed position, after
// checking that the model is three-dimensional with six degrees of freedom per node.
int TclModelBuilder_addJoint3D(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                               TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed\n";
        return TCL_ERROR;
    }
    if (theBuilder->getNDM() != 3 || theBuilder->getNDF() != 6) {
        errorStream << "WARNING -- model dimensions and/or nodal DOF not compatible with Joint3D element\n";
        return TCL_ERROR;
    }
    if (argc != 14 && argc != 18) {
        errorStream << "WARNING incorrect number of arguments\n" << "Want:\n"
                    << "element Joint3D Tag? NodI? NodJ? NodK? NodL? NodM? NodN? NodC? MatX? MatY? MatZ? LrgDsp?\n"
                    << "or:\n"
                    << "element Joint3D Tag? NodI? NodJ? NodK? NodL? NodM? NodN? NodC? MatX? MatY? MatZ? LrgDsp? "
                       "-damage DmgX DmgY DmgZ\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid Joint3D eleTag\n";
        return TCL_ERROR;
    }
    // Entries 0 to 5 come from words 3 to 8, and entry 6 is the centre node from word 9.
    int nodes[7];
    if (!readNodes(interp, argv + 3, 6, nodes, "ijklmn"))
        return TCL_ERROR;
    if (Tcl_GetInt(interp, argv[9], &nodes[6]) != TCL_OK) {
        errorStream << "WARNING invalid tag for center node\n";
        return TCL_ERROR;
    }
    if (!centreIsNew(theDomain, nodes[6]))
        return TCL_ERROR;
    // A missing material ends the command in the loop below, so the three pointers are non-null
    // when they are dereferenced for the constructor. Tag 0 gets no special meaning here, unlike
    // the member ends of Joint2D.
    UniaxialMaterial *springs[3];
    const char *names = "XYZ";
    for (int i = 0; i < 3; i++) {
        int matTag;
        if (Tcl_GetInt(interp, argv[10 + i], &matTag) != TCL_OK) {
            errorStream << "WARNING invalid material ID for spring " << names[i] << "\n"
                        << "Joint3D element: " << tag << "\n";
            return TCL_ERROR;
        }
        if ((springs[i] = lookUp(matTag)) == nullptr)
            return TCL_ERROR;
    }
    int largeDisp;
    if (!readLargeDisp(interp, argv[13], largeDisp, "Joint3D", tag))
        return TCL_ERROR;
    // The words up to largeDisp have been read by now, so an error in them is reported ahead of
    // this refusal. No joint exists yet and nothing has to be released.
    if (argc == 18) {
        // the joint block's springs carry no damage models: the form is refused, its words unread
        errorStream << "WARNING Joint3D -damage: the damage-model form is not supported, Joint3D springs carry no "
                       "damage models\n"
                    << "Joint3D element: " << tag << "\n";
        // TCL_STATIC tells Tcl that the string outlives the call, which holds for a literal, so
        // Tcl neither copies nor frees it.
        Tcl_SetResult(interp, const_cast<char *>("Joint3D -damage form not supported"), TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    return addJoint(new Joint3D(tag, nodes[0], nodes[1], nodes[2], nodes[3], nodes[4], nodes[5], nodes[6], *springs[0],
                                *springs[1], *springs[2], theDomain, largeDisp),
                    theDomain);
}

int TclModelBuilder_addBeamColumnJoint(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                       Domain *theDomain, TclModelBuilder *theBuilder) {
    // A null builder gives 0 and 0, which fails the test below, so no separate null check is
    // needed.
    const int ndm = theBuilder != nullptr ? theBuilder->getNDM() : 0;
    const int ndf = theBuilder != nullptr ? theBuilder->getNDF() : 0;
    if (!((ndm == 2 && ndf == 3) || (ndm == 3 && ndf == 6))) {
        errorStream << "WARNING NDM = " << ndm << " and NDF = " << ndf
                    << "is imcompatible with available frame elements";
        return TCL_ERROR;
    }
    // Counts the words after "element" and the type name: 1 tag + 4 nodes + 13 materials = 18, or
    // 20 with the height and width factors.
    const int n = argc - 2;
    if (n != 18 && n != 20) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: element beamColumnJoint eleTag? node1? node2? node3? node4? matTag1? matTag2? matTag3?\n"
                    << "matTag4? matTag5? matTag6? matTag7? matTag8? matTag9? matTag10? matTag11? matTag12? matTag13?\n"
                    << "<ElementHeightFactor? ElementWidthFactor?>\n";
        return TCL_ERROR;
    }
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid beamColumnJoint eleTag\n";
        return TCL_ERROR;
    }
    int nodes[4];
    for (int i = 0; i < 4; i++)
        if (Tcl_GetInt(interp, argv[3 + i], &nodes[i]) != TCL_OK) {
            errorStream << "WARNING invalid Node " << i + 1 << "\n" << "beamColumnJoint Element: " << tag << "\n";
            return TCL_ERROR;
        }
    // Material tags sit in words 7 to 19. Here they are just parsed; the lookup waits until the
    // factors are read, so a malformed factor is reported before a missing material.
    int matTags[13];
    for (int k = 0; k < 13; k++)
        if (Tcl_GetInt(interp, argv[7 + k], &matTags[k]) != TCL_OK) {
            errorStream << "WARNING invalid Material Tag " << k + 1 << "\n" << "beamColumnJoint Element: " << tag << "\n";
            return TCL_ERROR;
        }
    // Both factors stay at 1.0 when the command leaves them out. They come as a pair, in words 20
    // and 21.
    double factors[2] = {1.0, 1.0};
    if (n == 20) {
        const char *names[2] = {"WARNING invalid factor for height\n", "WARNING invalid factor for width\n"};
        for (int i = 0; i < 2; i++)
            if (Tcl_GetDouble(interp, argv[20 + i], &factors[i]) != TCL_OK) {
                errorStream << names[i] << "beamColumnJoint Element: " << tag << "\n";
                return TCL_ERROR;
            }
    }
    // every component needs its material: a tag of 0 would leave a component without one
    UniaxialMaterial *materials[13];
    // Stops at the first tag without a material, so the constructors below receive 13 non-null
    // pointers.
    for (int k = 0; k < 13; k++) {
        if (matTags[k] == 0) {
            errorStream << "WARNING invalid Material Tag " << k + 1 << "\n" << "beamColumnJoint Element: " << tag
                        << "\n";
            return TCL_ERROR;
        }
        if ((materials[k] = lookUp(matTags[k])) == nullptr)
            return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    Element *element = nullptr;
    int check;
    bool valid;
    // The dimension picks the class. Validity and the domain check are asked through the concrete
    // type, and their outcome is kept in check so that both branches can share the ending; an
    // invalid joint gets -1 without its domain check being run.
    if (ndm == 2) {
        auto *joint = new BeamColumnJoint2d(tag, nodes[0], nodes[1], nodes[2], nodes[3], materials, factors[0],
                                            factors[1]);
        valid = joint->isValid();
        check = valid ? joint->checkSetDomain(theDomain) : -1;
        element = joint;
    } else {
        auto *joint = new BeamColumnJoint3d(tag, nodes[0], nodes[1], nodes[2], nodes[3], materials, factors[0],
                                            factors[1]);
        valid = joint->isValid();
        check = valid ? joint->checkSetDomain(theDomain) : -1;
        element = joint;
    }
    // A failed check skips addElement. On either failure the joint is still owned here and is
    // deleted through the Element pointer.
    if (check != 0 || !theDomain->addElement(element)) {
        errorStream << "WARNING could not add element to the domain\n" << "beamColumnJoint element: " << tag << "\n";
        delete element;
        return TCL_ERROR;
    }
    return TCL_OK;
}

// Reads the words after the keyword one value at a time; the element's set-up check runs before the
// dispatcher adds it.
Element *TVL_ElasticTubularJoint() {
    // Each cursor call reads one value, so a failure can be reported under the name of the exact
    // argument.
    int numData = 1;
    int tag;
    if (TVL_GetIntInput(&numData, &tag) != 0) {
        errorStream << "\n WARNING invalid ElasticTubularJoint Tag\n";
        return nullptr;
    }
    int nodes[2];
    const char *nodeNames[2] = {"\n WARNING invalid iNode for ElasticTubularJoint ",
                                "\n WARNING invalid jNode for ElasticTubularJoint "};
    for (int i = 0; i < 2; i++)
        if (TVL_GetIntInput(&numData, &nodes[i]) != 0) {
            errorStream << nodeNames[i] << tag << "\n";
            return nullptr;
        }
    // The order is brace diameter, brace angle, E, chord diameter, chord thickness, chord angle.
    // The messages, the range checks and the constructor call rely on these indices.
    double reals[6];
    const char *realNames[6] = {"\n WARNING invalid  brace diameter for ElasticTubularJoint ",
                                "\n WARNING invalid  brace_angle for ElasticTubularJoint ",
                                "\n WARNING invalid E  for ElasticTubularJoint ",
                                "\n WARNING invalid  chord diameter for ElasticTubularJoint ",
                                "\n WARNING invalid  chord thickness for ElasticTubularJoint ",
                                "\n WARNING invalid  chord angle for ElasticTubularJoint "};
    for (int i = 0; i < 6; i++)
        if (TVL_GetDoubleInput(&numData, &reals[i]) != 0) {
            errorStream << realNames[i] << tag << "\n";
            return nullptr;
        }
    // the flexibilities (Fessler's) take powers of gamma = D/(2t), of 1 - d/D and of sin(brace angle),
    // and divide by E D
    const char *why = nullptr;
    // The comparisons are written as negations so that a NaN, which fails every comparison, is
    // refused too. With a chord of 0.4, a brace of 0.2 passes, while 0.4 is refused because 1 -
    // d/D would be 0. Angles of 0 and 180 are excluded because their sine is 0.
    if (!(reals[2] > 0.0))
        why = "E - the modulus must be positive";
    else if (!(reals[3] > 0.0) || !(reals[4] > 0.0))
        why = "chord diameter or thickness - both must be positive";
    else if (!(reals[0] > 0.0 && reals[0] < reals[3]))
        why = "brace diameter - it must be positive and below the chord diameter";
    else if (!(reals[1] > 0.0 && reals[1] < 180.0))
        why = "brace_angle - the angle between brace and chord must lie in (0, 180) degrees";
    if (why != nullptr) {
        errorStream << "\n WARNING invalid " << why << " for ElasticTubularJoint " << tag << "\n";
        return nullptr;
    }
    auto *element = new ElasticTubularJoint(tag, nodes[0], nodes[1], reals[0], reals[1], reals[2], reals[3],
                                            reals[4], reals[5]);
    // Without a domain the set-up check is skipped and the element is returned unchecked. An
    // element that fails the check is deleted here, as the caller receives just null.
    Domain *theDomain = theParserCursor.domain;
    if (theDomain != nullptr && element->checkSetDomain(theDomain) != 0) {
        delete element;
        return nullptr;
    }
    return element;
}
