/*
 * Implements the Tcl command that offers the current domain as a subdomain over a port. The words
 * are checked first, then a constraint handler and a numberer are created to match the kinds held
 * in the shell state, and these go with the domain and the node list to a SubdomainServer. The
 * server must be set up successfully before it serves, and the command returns only when serving
 * has ended. Each failure goes through one helper that both logs the message and makes it the Tcl
 * result.
 */
#include "interpreter/analysis/decomposition/TclServeSubdomainCommand.h"

#include <cstring>
#include <string>
#include <vector>

#include "analysis/DOF_Numberer.h"
#include "analysis/GraphNumberer.h"
#include "analysis/PlainHandler.h"
#include "analysis/PlainNumberer.h"
#include "analysis/RCM.h"
#include "analysis/TransformationConstraintHandler.h"
#include "analysis/decomposition/SubdomainServer.h"
#include "channel/broker/FEM_ObjectBrokerAllClasses.h"
#include "core/ID.h"
#include "core/StandardStream.h"
#include "domain/Domain.h"
#include "interpreter/ShellState.h"

namespace {
int fail(Tcl_Interp *interp, const std::string &message) {
    errorStream << message.c_str();
    // The log keeps the line break, the Tcl result loses it. TCL_VOLATILE makes Tcl copy the text,
    // which is needed because `result` is destroyed on return.
    std::string result = message;
    while (!result.empty() && result.back() == '\n') result.pop_back();
    Tcl_SetResult(interp, const_cast<char *>(result.c_str()), TCL_VOLATILE);
    return TCL_ERROR;
}
}  // namespace

int TclCommand_serveSubdomain(ClientData, Tcl_Interp *interp, int argc, const char **argv) {
    const char *usage = "WARNING want: serveSubdomain port -node n1 n2 ...\n";
    // Four words are the minimum: the command, the port, -node and one node. The count is tested
    // first, so argv[2] is read only when it exists.
    if (argc < 4 || strcmp(argv[2], "-node") != 0)
        return fail(interp, usage);
    int port;
    // `port` is uninitialised until Tcl_GetInt succeeds, so the range tests must come after it.
    // Port 0 passes.
    if (Tcl_GetInt(interp, argv[1], &port) != TCL_OK || port < 0 || port > 65535)
        return fail(interp, std::string("WARNING serveSubdomain - invalid port ") + argv[1] + "\n");
    // The nodes keep the order of the words: for `serveSubdomain 5000 -node 3 4` argc is 5, the ID
    // has 2 entries, nodes(0) is 3 and nodes(1) is 4.
    ID nodes(argc - 3);
    for (int i = 3; i < argc; i++) {
        int tag;
        if (Tcl_GetInt(interp, argv[i], &tag) != TCL_OK)
            return fail(interp, std::string("WARNING serveSubdomain - invalid node ") + argv[i] + "\n");
        nodes(i - 3) = tag;
    }
    // The subdomain's analysis takes pieces of the kinds the script chose: Plain or
    // Transformation constraints, and its numberer (RCM when none was chosen).
    ConstraintHandler *handler = nullptr;
    // New handlers are made, not the shell's own passed on, so the shell keeps its handler for its
    // own analysis. Another kind of handler ends the command before a numberer is created.
    if (theHandler == nullptr || dynamic_cast<PlainHandler *>(theHandler) != nullptr)
        handler = new PlainHandler();
    else if (dynamic_cast<TransformationConstraintHandler *>(theHandler) != nullptr)
        handler = new TransformationConstraintHandler();
    else
        return fail(interp, "serveSubdomain - a subdomain takes Plain or Transformation constraints only\n");
    DOF_Numberer *numberer = nullptr;
    if (theNumberer == nullptr) {
        numberer = new DOF_Numberer(*new RCM(false));
    } else if (dynamic_cast<PlainNumberer *>(theNumberer) != nullptr) {
        numberer = new PlainNumberer();
    } else {
        // Only the class tag goes to the broker, so the copy has the same class as the chosen
        // graph numberer but takes over none of its settings. If there is no graph numberer, or
        // the broker returns null for the tag, RCM is used.
        GraphNumberer *graph = theNumberer->getGraphNumberer();
        GraphNumberer *copy =
            graph == nullptr ? nullptr
                             : FEM_ObjectBrokerAllClasses::instance().getPtrNewGraphNumberer(graph->getClassTag());
        numberer = copy == nullptr ? new DOF_Numberer(*new RCM(false)) : new DOF_Numberer(*copy);
    }
    SubdomainServer server(theDomain, nodes, handler, numberer);
    std::string message;
    if (!server.setUp(message))
        return fail(interp, message);
    if (server.serve(port) != 0)
        return fail(interp, "WARNING serveSubdomain - the service ended with a failure\n");
    return TCL_OK;
}
