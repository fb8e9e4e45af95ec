/*
 * Builds the elements that link a model to another process or copy an existing element:
 * genericClient, genericCopy, adapter and the two actuators. Each command parses its words,
 * creates the element, adds it to the Domain and then asks the element whether joining worked,
 * since adding can already open the connection. If it did not, the element is taken out of the
 * Domain and deleted, so a failed command leaves none behind. The adapter and actuator commands
 * also store the interpreter and install a run-end handler before adding, so that the controller
 * can end the run.
 */
#include "interpreter/element/hybrid/TclHybridElementCommands.h"
#include "interpreter/ModelTags.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "element/hybrid/Actuator.h"
#include "element/hybrid/ActuatorCorot.h"
#include "element/hybrid/Adapter.h"
#include "element/hybrid/GenericClient.h"
#include "element/hybrid/GenericCopy.h"
#include "element/hybrid/HybridRunEnd.h"
#include "interpreter/SkippedWords.h"
#include "interpreter/TclModelBuilder.h"

namespace {
// Upper limit, 16777216, for the -dataSize value and for the square of the client's total dof
// count. 4096 dofs reach it exactly, as 4096 * 4096 = 16777216.
const int maxDataSize = 1 << 24;

// The controller's end code ends the run as the exit command does: files completed, status 0.
Tcl_Interp *theRunInterp = nullptr;
// The handler receives only a status, so the interpreter comes from theRunInterp, which holds the
// one used by the latest adapter or actuator command. Evaluating "exit" runs the interpreter's own
// exit command instead of ending the process directly. Without an interpreter nothing happens.
void endRunThroughExit(int status) {
    if (theRunInterp != nullptr) {
        std::string command = "exit " + std::to_string(status);
        Tcl_Eval(theRunInterp, command.c_str());
    }
}

// Echoes the typed command between the warning and the usage text, and returns TCL_ERROR so that a
// caller can report and leave in one statement.
int insufficient(int argc, const char **argv, const char *usage) {
    errorStream << "WARNING insufficient arguments\n";
    printCommand(argc, argv);
    errorStream << usage;
    return TCL_ERROR;
}

// The message carries its own line end. Callers pass an empty one after a domain or connection
// problem, so that only the line naming the element is written.
int failElement(const char *message, const char *keyword, int tag) {
    errorStream << message << keyword << " element: " << tag << "\n";
    return TCL_ERROR;
}

bool isWord(const char *w, const char *a) { return strcmp(w, a) == 0; }

// The node list from word 4 up to the word `end` (or the last word); then, when withDofs, one
// "-dof" list per node up to the next "-dof" or `close`. False after the message.
bool readNodesAndDofs(Tcl_Interp *interp, int argc, const char **argv, int &pos, const char *end, bool withDofs,
                      const char *close, ID &nodes, std::vector<ID> &lists, std::string &message) {
    // argv[3] is read without a count test, so callers must have checked argc first; they require
    // at least 7 or 9 words.
    if (!isWord(argv[3], "-node")) {
        message = "WARNING expecting -node flag\n";
        return false;
    }
    pos = 4;
    std::vector<int> tags;
    // Only the end word or the end of the command closes the list, so any other word that is no
    // integer is an error. On leaving, pos is at the end word, or equals argc if it was missing,
    // which the caller has to test.
    while (pos < argc && !isWord(argv[pos], end)) {
        int tag;
        if (Tcl_GetInt(interp, argv[pos], &tag) != TCL_OK) {
            message = "WARNING invalid node\n";
            return false;
        }
        tags.push_back(tag);
        pos++;
    }
    if (tags.empty()) {
        message = "WARNING no nodes specified\n";
        return false;
    }
    nodes = ID(static_cast<int>(tags.size()));
    for (size_t i = 0; i < tags.size(); i++) nodes(static_cast<int>(i)) = tags[i];
    // This return must come before the dof loop: genericCopy passes a null close word, which
    // strcmp cannot take.
    if (!withDofs)
        return true;
    // Expects exactly one list per node, in node order. "-node 1 2 -dof 1 2 -dof 1 -server" gives
    // the lists (0, 1) and (0) and leaves pos at -server. A -dof with no number after it yields an
    // empty list, and a surplus -dof is left for the caller to refuse.
    for (size_t i = 0; i < tags.size(); i++) {
        if (pos >= argc || !isWord(argv[pos], "-dof")) {
            message = "WARNING expect -dof\n";
            return false;
        }
        pos++;
        std::vector<int> dofs;
        while (pos < argc && !isWord(argv[pos], "-dof") && !isWord(argv[pos], close)) {
            int dof;
            if (Tcl_GetInt(interp, argv[pos], &dof) != TCL_OK) {
                // The failed conversion has put an error text in the interpreter's result. Since
                // it merely ends the list here, that text is cleared.
                Tcl_ResetResult(interp);
                break;  // the list ends at a word that is no number; the next check names it
            }
            if (dof < 1) {
                message = "WARNING invalid dof\n";
                return false;
            }
            // Dofs are typed from 1 and stored from 0, which is why values below 1 are refused
            // first.
            dofs.push_back(dof - 1);
            pos++;
        }
        ID list(static_cast<int>(dofs.size()));
        for (size_t j = 0; j < dofs.size(); j++) list(static_cast<int>(j)) = dofs[j];
        lists.push_back(list);
    }
    return true;
}
}  // namespace

int TclModelBuilder_addGenericClient(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                     Domain *theDomain, TclModelBuilder *theBuilder) {
    const char *usage = "Want: element genericClient eleTag -node Ndi Ndj ... -dof dofNdi -dof dofNdj ... -server "
                        "ipPort <ipAddr> <-ssl> <-udp> <-dataSize size>\n";
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - genericClient\n";
        return TCL_ERROR;
    }
    // Nine words are the shortest full command: element, type, tag, -node, one node, -dof, one
    // dof, -server and the port.
    if (argc < 9)
        return insufficient(argc, argv, usage);
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid genericClient eleTag\n";
        return TCL_ERROR;
    }
    ID nodes;
    std::vector<ID> lists;
    std::string message;
    int pos = 0;
    if (!readNodesAndDofs(interp, argc, argv, pos, "-dof", true, "-server", nodes, lists, message))
        return failElement(message.c_str(), "genericClient", tag);
    if (pos >= argc || !isWord(argv[pos], "-server")) {
        std::string m = std::string("WARNING expecting -server string but got ") + (pos < argc ? argv[pos] : "") + "\n";
        return failElement(m.c_str(), "genericClient", tag);
    }
    if (pos + 1 >= argc)
        return insufficient(argc, argv, usage);
    int port;
    // Port 0 is refused here, while the adapter and actuator commands accept it.
    if (Tcl_GetInt(interp, argv[pos + 1], &port) != TCL_OK || port < 1 || port > 65535)
        return failElement("WARNING invalid ipPort\n", "genericClient", tag);
    pos += 2;
    std::string address = "127.0.0.1";
    // The address is optional, so the word after the port is taken for one unless it is a known
    // option. A misspelt option in this place is therefore reported as an invalid address.
    if (pos < argc && !isWord(argv[pos], "-dataSize") && !isWord(argv[pos], "-ssl") && !isWord(argv[pos], "-udp")) {
        in_addr check{};
        // inet_pton returns 1 only for a valid dotted address, so a host name is refused and no
        // lookup takes place.
        if (inet_pton(AF_INET, argv[pos], &check) != 1) {
            std::string m = std::string("WARNING invalid ipAddr ") + argv[pos] + " (a dotted IPv4 address)\n";
            return failElement(m.c_str(), "genericClient", tag);
        }
        address = argv[pos++];
    }
    int ssl = 0, udp = 0, dataSize = 256;
    for (; pos < argc; pos++) {
        // -ssl and -udp cancel each other, so the later one holds: "-ssl -udp" ends with udp = 1
        // and ssl = 0.
        if (isWord(argv[pos], "-ssl")) {
            ssl = 1;
            udp = 0;
        } else if (isWord(argv[pos], "-udp")) {
            udp = 1;
            ssl = 0;
        } else if (isWord(argv[pos], "-dataSize")) {
            if (pos + 1 >= argc)
                return insufficient(argc, argv, usage);
            if (Tcl_GetInt(interp, argv[++pos], &dataSize) != TCL_OK || dataSize < 1 || dataSize > maxDataSize)
                return failElement("WARNING invalid dataSize\n", "genericClient", tag);
        } else {
            // The returned index is treated as the last word dealt with, because the loop's own
            // pos++ then steps to the next one.
            pos = SkippedWords::warnOption(SkippedWords::commandName(argv, 2), tag, argc, argv, pos);
        }
    }
    int n = 0;
    for (const ID &l : lists) n += l.Size();
    // The product is formed in a wider type, as an int would overflow from n = 46341 on. Totals up
    // to 4096 dofs pass.
    if (static_cast<long long>(n) * n > maxDataSize)
        return failElement("WARNING invalid dataSize\n", "genericClient", tag);
    if (ssl)
        errorStream << "WARNING genericClient element " << tag << ": -ssl has no effect, the connection is not encrypted\n";

    GenericClient *theElement = new GenericClient(tag, nodes, lists, port, address.c_str(), ssl, udp, dataSize);
    // A refused element is not in the Domain, so deleting it is all that is needed.
    if (!theDomain->addElement(theElement)) {
        delete theElement;
        return failElement("WARNING could not add element to the domain\n", "genericClient", tag);
    }
    // the Domain has bound the element and its first update has connected it
    if (theElement->hasDomainProblem() || !theElement->isConnected()) {
        // The Domain holds the element by now, so it must be removed before the delete; the other
        // order would leave the Domain with a dangling pointer.
        theDomain->removeElement(tag);
        delete theElement;
        return failElement("", "genericClient", tag);
    }
    return TCL_OK;
}

// Needs nodes but no dof lists, so the shared reader runs with withDofs false and stops at -src.
// The shortest command has seven words.
int TclModelBuilder_addGenericCopy(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                   TclModelBuilder *theBuilder) {
    const char *usage = "Want: expElement genericCopy eleTag -node Ndi ... -src srcTag\n";
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - expElement genericCopy\n";
        return TCL_ERROR;
    }
    if (argc < 7)
        return insufficient(argc, argv, usage);
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid genericCopy eleTag\n";
        return TCL_ERROR;
    }
    ID nodes;
    std::vector<ID> lists;
    std::string message;
    int pos = 0;
    if (!readNodesAndDofs(interp, argc, argv, pos, "-src", false, nullptr, nodes, lists, message))
        return failElement(message.c_str(), "genericCopy", tag);
    if (pos >= argc || !isWord(argv[pos], "-src"))
        return failElement("WARNING expect -src\n", "genericCopy", tag);
    if (pos + 1 >= argc)
        return insufficient(argc, argv, usage);
    int srcTag;
    if (Tcl_GetInt(interp, argv[pos + 1], &srcTag) != TCL_OK)
        return failElement("WARNING invalid srcTag\n", "genericCopy", tag);
    // The source element must already be in the Domain, so its command has to come before this one
    // in the input.
    if (theDomain->getElement(srcTag) == nullptr) {
        ModelTags::reportMissing("element", srcTag);
        return TCL_ERROR;
    }
    SkippedWords::warnTypedRest(argc, argv, pos + 2);
    GenericCopy *theElement = new GenericCopy(tag, nodes, srcTag);
    if (!theDomain->addElement(theElement)) {
        delete theElement;
        return failElement("WARNING could not add element to the domain\n", "genericCopy", tag);
    }
    if (theElement->hasDomainProblem()) {
        theDomain->removeElement(tag);
        delete theElement;
        return failElement("", "genericCopy", tag);
    }
    return TCL_OK;
}

// The nine-word test covers only the start of the command. The real length depends on the total
// dof count n, known once the lists are read, so the matrix words are counted separately before
// they are used.
int TclModelBuilder_addAdapter(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                               TclModelBuilder *theBuilder) {
    const char *usage =
        "Want: element adapter eleTag -node Ndi Ndj ... -dof dofNdi -dof dofNdj ... -stif Kij ipPort <-mass Mij>\n";
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - adapter\n";
        return TCL_ERROR;
    }
    if (argc < 9)
        return insufficient(argc, argv, usage);
    int tag;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid adapter eleTag" << "\n";
        return TCL_ERROR;
    }
    ID nodes;
    std::vector<ID> lists;
    std::string message;
    int pos = 0;
    if (!readNodesAndDofs(interp, argc, argv, pos, "-dof", true, "-stif", nodes, lists, message))
        return failElement(message.c_str(), "adapter", tag);
    if (pos >= argc || !isWord(argv[pos], "-stif"))
        return failElement("WARNING expecting -stif flag\n", "adapter", tag);
    int n = 0;
    for (const ID &l : lists) n += l.Size();
    // pos is at -stif, so argc - pos - 1 words follow it, and n * n terms plus the port are
    // needed: 5 words for n = 2. The limit of 4096 is tested first and keeps n * n within an int.
    if (n < 1 || n > 4096 || argc - pos - 1 < n * n + 1)
        return failElement("WARNING incorrect number of stiffness terms\n", "adapter", tag);
    Matrix kb(n, n);
    pos++;
    // Terms are read row by row. The count made above covers every argv[pos++] here and the port
    // after them.
    for (int r = 0; r < n; r++)
        for (int c = 0; c < n; c++) {
            double v;
            if (Tcl_GetDouble(interp, argv[pos++], &v) != TCL_OK)
                return failElement("WARNING invalid stiffness term\n", "adapter", tag);
            kb(r, c) = v;
        }
    int port;
    if (Tcl_GetInt(interp, argv[pos++], &port) != TCL_OK || port < 0 || port > 65535)
        return failElement("WARNING invalid ipPort\n", "adapter", tag);
    Matrix mb(n, n);
    // Tells a mass matrix that was given from one that was not; without -mass the element receives
    // a null pointer instead of mb. A second -mass overwrites the first.
    bool haveMass = false;
    for (; pos < argc; pos++) {
        if (!isWord(argv[pos], "-mass")) {
            pos = SkippedWords::warnOption(SkippedWords::commandName(argv, 2), tag, argc, argv, pos);
            continue;
        }
        if (argc - pos - 1 < n * n)
            return failElement("WARNING incorrect number of mass terms\n", "adapter", tag);
        pos++;
        for (int r = 0; r < n; r++)
            for (int c = 0; c < n; c++) {
                double v;
                if (Tcl_GetDouble(interp, argv[pos++], &v) != TCL_OK)
                    return failElement("WARNING invalid mass term\n", "adapter", tag);
                mb(r, c) = v;
            }
        haveMass = true;
        // The term loops leave pos one past the last term and the for loop adds one more, so this
        // step back keeps the next word from being skipped. With n = 2 and -mass at word 12 the
        // terms are words 13 to 16; pos goes from 17 to 16 and the loop resumes at 17.
        pos--;
    }
    // Both lines must come before addElement, because the first update made there already waits
    // for the controller, which may then send its end code.
    theRunInterp = interp;
    setHybridRunEndHandler(endRunThroughExit);
    Adapter *theElement = new Adapter(tag, nodes, lists, kb, port, haveMass ? &mb : nullptr);
    if (!theDomain->addElement(theElement)) {
        delete theElement;
        return failElement("WARNING could not add element to the domain\n", "adapter", tag);
    }
    // the Domain's first update has waited for the controller and checked its announcement
    if (theElement->hasDomainProblem() || !theElement->isRunning()) {
        theDomain->removeElement(tag);
        delete theElement;
        return failElement("", "adapter", tag);
    }
    return TCL_OK;
}

int TclModelBuilder_addActuator(ClientData, Tcl_Interp *interp, int argc, const char **argv, Domain *theDomain,
                                TclModelBuilder *theBuilder) {
    // One function serves both element words; anything other than corotActuator gives the plain
    // actuator. argv[1] is read before the count is tested, so the caller must supply at least two
    // words.
    const bool corot = isWord(argv[1], "corotActuator");
    const char *keyword = corot ? "corotActuator" : "actuator";
    const std::string usage =
        std::string("Want: element ") + keyword + " eleTag iNode jNode EA ipPort <-rho rho>\n";
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - " << keyword << "\n";
        return TCL_ERROR;
    }
    if (argc < 7)
        return insufficient(argc, argv, usage.c_str());
    int tag, iNode, jNode, port;
    double EA, rho = 0.0;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid " << keyword << " eleTag" << "\n";
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK)
        return failElement("WARNING invalid iNode\n", keyword, tag);
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK)
        return failElement("WARNING invalid jNode\n", keyword, tag);
    if (Tcl_GetDouble(interp, argv[5], &EA) != TCL_OK)
        return failElement("WARNING invalid EA\n", keyword, tag);
    if (Tcl_GetInt(interp, argv[6], &port) != TCL_OK || port < 0 || port > 65535)
        return failElement("WARNING invalid ipPort\n", keyword, tag);
    for (int pos = 7; pos < argc; pos++) {
        // -rho counts as an option only if a word follows it. As the last word it goes to the
        // warning branch, rho keeps its earlier value, 0 by default, and the element is still
        // created.
        if (isWord(argv[pos], "-rho") && pos + 1 < argc) {
            if (Tcl_GetDouble(interp, argv[pos + 1], &rho) != TCL_OK)
                return failElement("WARNING invalid rho\n", keyword, tag);
            pos++;
        } else {
            pos = SkippedWords::warnOption(SkippedWords::commandName(argv, 2), tag, argc, argv, pos,
                                           isWord(argv[pos], "-rho") ? "has no value" : "");
        }
    }
    int ndm = theBuilder->getNDM();
    // As for the adapter, the handler is installed before the element joins the Domain.
    theRunInterp = interp;
    setHybridRunEndHandler(endRunThroughExit);
    // Both kinds are handled through an Actuator pointer from here on, so adding, checking and
    // removing are written once.
    Actuator *theElement = corot ? new ActuatorCorot(tag, ndm, iNode, jNode, EA, port, rho)
                                 : new Actuator(tag, ndm, iNode, jNode, EA, port, rho);
    if (!theDomain->addElement(theElement)) {
        delete theElement;
        return failElement("WARNING could not add element to the domain\n", keyword, tag);
    }
    // Joining the Domain is not enough: the element must also be running, or it is removed,
    // deleted and reported under the typed keyword.
    if (theElement->hasDomainProblem() || !theElement->isRunning()) {
        theDomain->removeElement(tag);
        delete theElement;
        return failElement("", keyword, tag);
    }
    return TCL_OK;
}
