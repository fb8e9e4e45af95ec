// The geomTransf model command: builds one coordinate transformation for the model's dimension and
// adds it to the transformation registry.

#include <cstring>
#include "interpreter/KeywordTables.h"

#include <tcl.h>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "element/crdtransf/CorotCrdTransf2d.h"
#include "element/crdtransf/CorotCrdTransf3d.h"
#include "element/crdtransf/LinearCrdTransf2d.h"
#include "element/crdtransf/LinearCrdTransf2dInt.h"
#include "element/crdtransf/LinearCrdTransf3d.h"
#include "element/crdtransf/PDeltaCrdTransf2d.h"
#include "element/crdtransf/PDeltaCrdTransf3d.h"
#include "interpreter/ModelCommands.h"
#include "interpreter/TclModelBuilder.h"

namespace {

// These usage texts end the argument errors of the 2-D and 3-D branches. They differ because only
// the 3-D form takes a vector, and its joint offsets have three components per end instead of two.
const char *const want2d = "want: geomTransf type? tag? <-jntOffset dXi? dYi? dXj? dYj?>";
const char *const want3d =
    "want: geomTransf type? tag? vecxzPlaneX? vecxzPlaneY? vecxzPlaneZ?  <-jntOffset dXi? dYi? dZi? dXj? dYj? dZj? >";

// Takes over a newly created transformation and turns the outcome into a Tcl status. If the
// registry refuses it, the object is deleted here; after success it stays alive for the registry,
// so callers must not touch the pointer again.
int addTransf(CrdTransf *transf) {
    if (transf == nullptr) {
        errorStream << "WARNING TclElmtBuilder - addGeomTransf - ran out of memory to create geometric "
                       "transformation object\n";
        return TCL_ERROR;
    }
    if (!addCrdTransf(*transf)) {
        errorStream << "WARNING TclElmtBuilder - addGeomTransf  - could not add geometric transformation to "
                       "model Builder\n";
        delete transf;
        return TCL_ERROR;
    }
    return TCL_OK;
}

}  // namespace

// The model's dimension and its dofs per node choose the branch, and each branch parses all its
// words before it looks at the type. A bad offset is therefore reported ahead of an unknown type,
// and no transformation is created until the whole command has been read.
int TclGeomTransfCommand(ClientData, Tcl_Interp *interp, int argc, const char **argv, TclModelBuilder *builder) {
    if (argc < 2) {
        errorStream << "WARNING insufficient number of geomTransf arguments\n";
        errorStream << "Want: geomTransf type? tag? <specific transf args>" << "\n";
        return TCL_ERROR;
    }
    if (builder == nullptr) {
        errorStream << "WARNING builder has been destroyed - geomTransf \n";
        return TCL_ERROR;
    }
    const int ndm = builder->getNDM();
    const int ndf = builder->getNDF();
    const char *type = argv[1];

    if (ndm == 2 && ndf == 3) {
        if (argc < 3) {
            errorStream << "WARNING insufficient arguments - " << want2d << "\n";
            return TCL_ERROR;
        }
        int tag;
        if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
            errorStream << "WARNING invalid tag - " << want2d << "\n";
            return TCL_ERROR;
        }
        // Without -jntOffset both vectors go to the constructor just as they are created here.
        Vector jntOffsetI(2), jntOffsetJ(2);
        int argi = 3;
        // Each pass takes one -jntOffset group of five words. In "geomTransf Linear 1 -jntOffset
        // 0.1 0 -0.1 0" argc is 8: the flag is word 3, the values are words 4 to 7, and argi ends
        // at 8. A repeated group overwrites the earlier one, so the last counts.
        while (argi < argc) {
            if (strcmp(argv[argi], "-jntOffset") != 0) {
                errorStream << "WARNING bad command - " << want2d << "\n";
                errorStream << "invalid: " << argv[argi] << "\n";
                return TCL_ERROR;
            }
            argi++;
            double values[4];
            for (double &v : values) {
                // The bound must be tested before argv[argi] is read. A list that is too short and
                // a word that is no number end in the same message.
                if (argi >= argc || Tcl_GetDouble(interp, argv[argi], &v) != TCL_OK) {
                    errorStream << "WARNING invalid jntOffset value - " << want2d << "\n";
                    return TCL_ERROR;
                }
                argi++;
            }
            jntOffsetI(0) = values[0];
            jntOffsetI(1) = values[1];
            jntOffsetJ(0) = values[2];
            jntOffsetJ(1) = values[3];
        }
        if (strcmp(type, "Linear") == 0)
            return addTransf(new LinearCrdTransf2d(tag, jntOffsetI, jntOffsetJ));
        // Both words select the same class.
        if (strcmp(type, "PDelta") == 0 || strcmp(type, "LinearWithPDelta") == 0)
            return addTransf(new PDeltaCrdTransf2d(tag, jntOffsetI, jntOffsetJ));
        if (strcmp(type, "Corotational") == 0)
            return addTransf(new CorotCrdTransf2d(tag, jntOffsetI, jntOffsetJ));
        // This type exists only in the 2-D branch; a 3-D model gets the invalid type message for
        // it.
        if (strcmp(type, "LinearInt") == 0)
            return addTransf(new LinearCrdTransf2dInt(tag, jntOffsetI, jntOffsetJ));
        errorStream << "WARNING TclElmtBuilder - addGeomTransf - invalid Type\n";
        errorStream << type << "\n";
        return TCL_ERROR;
    }

    if (ndm == 3 && ndf == 6) {
        // Six words cover the command, type, tag and the three vector components, so argv[3] to
        // argv[5] can be read below without another test.
        if (argc < 6) {
            errorStream << "WARNING insufficient arguments - " << want3d << "\n";
            return TCL_ERROR;
        }
        int tag;
        if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
            errorStream << "WARNING invalid tag - " << want3d << "\n";
            return TCL_ERROR;
        }
        Vector vecxz(3);
        const char *const names[3] = {"vecxzPlaneX", "vecxzPlaneY", "vecxzPlaneZ"};
        for (int i = 0; i < 3; i++) {
            double v;
            if (Tcl_GetDouble(interp, argv[3 + i], &v) != TCL_OK) {
                errorStream << "WARNING invalid " << names[i] << " - " << want3d << "\n";
                return TCL_ERROR;
            }
            vecxz(i) = v;
        }
        Vector jntOffsetI(3), jntOffsetJ(3);
        int argi = 6;
        // Works as the 2-D loop does, but a group is seven words long: the flag and six values.
        while (argi < argc) {
            if (strcmp(argv[argi], "-jntOffset") != 0) {
                errorStream << "WARNING bad command - " << want3d << " ";
                errorStream << "invalid: " << argv[argi] << "\n";
                return TCL_ERROR;
            }
            argi++;
            double values[6];
            for (double &v : values) {
                if (argi >= argc || Tcl_GetDouble(interp, argv[argi], &v) != TCL_OK) {
                    errorStream << "WARNING invalid jntOffset value - " << want3d << "\n";
                    return TCL_ERROR;
                }
                argi++;
            }
            for (int i = 0; i < 3; i++) {
                jntOffsetI(i) = values[i];
                jntOffsetJ(i) = values[3 + i];
            }
        }
        if (strcmp(type, "Linear") == 0)
            return addTransf(new LinearCrdTransf3d(tag, vecxz, jntOffsetI, jntOffsetJ));
        if (strcmp(type, "PDelta") == 0 || strcmp(type, "LinearWithPDelta") == 0)
            return addTransf(new PDeltaCrdTransf3d(tag, vecxz, jntOffsetI, jntOffsetJ));
        // This constructor takes addresses where the others take the vectors themselves. They
        // point at locals of this function, so they are valid only until it returns.
        if (strcmp(type, "Corotational") == 0)
            return addTransf(new CorotCrdTransf3d(tag, &vecxz, &jntOffsetI, &jntOffsetJ));
        errorStream << "WARNING TclElmtBuilder - addGeomTransf - invalid Type\n";
        return TCL_ERROR;
    }

    // Reached for every other pairing of dimension and dofs, for example ndm 2 with ndf 2 or ndm 3
    // with ndf 3. No type is accepted for these.
    errorStream << "WARNING NDM = " << ndm << " and NDF = " << ndf
                << "is imcompatible with available frame elements\n";
    return TCL_ERROR;
}

// Gives the command the plain Tcl signature, which has no place for a builder, and supplies the
// active one. A null builder is reported by the function it calls.
int TclModelBuilder_geomTransf(ClientData clientData, Tcl_Interp *interp, int argc, const char **argv) {
    return TclGeomTransfCommand(clientData, interp, argc, argv, activeModelBuilder);
}

// The words of the type chains above (2-D, then the 3-D ones, which are among them), in order.
std::vector<std::string> geomTransfKeywords() { return {"Linear", "PDelta", "LinearWithPDelta", "Corotational", "LinearInt"}; }
