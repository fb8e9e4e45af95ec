#include "interpreter/element/bearing/TclElastomericBearingCommand.h"

#include <cstring>

#include "core/StandardStream.h"
#include "core/Vector.h"
#include "domain/Domain.h"
#include "element/bearing/ElastomericBearing2d.h"
#include "interpreter/TclModelBuilder.h"
#include "material/uniaxial/UniaxialMaterial.h"
#include "material/uniaxial/UniaxialMaterialLibrary.h"

int TclModelBuilder_addElastomericBearing(ClientData, Tcl_Interp *interp, int argc, const char **argv,
                                          Domain *theDomain, TclModelBuilder *theBuilder) {
    if (theBuilder == nullptr) {
        errorStream << "WARNING builder has been destroyed - elastomericBearing\n";
        return TCL_ERROR;
    }
    const int ndm = theBuilder->getNDM(), ndf = theBuilder->getNDF();
    if (ndm == 3) {
        errorStream << "WARNING element elastomericBearing - the 3-D form is not available yet in this build\n";
        Tcl_AppendResult(interp, "element type elastomericBearing in 3-D not available yet", nullptr);
        return TCL_ERROR;
    }
    if (ndm != 2) {
        errorStream << "WARNING elastomericBearing command only works when ndm is 2 or 3, ndm: " << ndm << "\n";
        return TCL_ERROR;
    }
    if (ndf != 3) {
        errorStream << "WARNING invalid ndf: " << ndf << ", for plane problem need 3 - elastomericBearing\n";
        return TCL_ERROR;
    }
    if (argc - 1 < 11) {
        errorStream << "WARNING insufficient arguments\n";
        printCommand(argc, argv);
        errorStream << "Want: elastomericBearing eleTag iNode jNode ke fy alpha -P matTag -Mz matTag <-orient x1 x2 "
                       "x3 y1 y2 y3> <-shearDist sDratio> <-mass m>\n";
        return TCL_ERROR;
    }
    int tag, iNode, jNode;
    if (Tcl_GetInt(interp, argv[2], &tag) != TCL_OK) {
        errorStream << "WARNING invalid elastomericBearing eleTag\n";
        return TCL_ERROR;
    }
    auto elementLine = [&]() { errorStream << "elastomericBearing element: " << tag << "\n"; };
    if (Tcl_GetInt(interp, argv[3], &iNode) != TCL_OK) {
        errorStream << "WARNING invalid iNode\n";
        elementLine();
        return TCL_ERROR;
    }
    if (Tcl_GetInt(interp, argv[4], &jNode) != TCL_OK) {
        errorStream << "WARNING invalid jNode\n";
        elementLine();
        return TCL_ERROR;
    }
    double values[3];
    const char *names[] = {"ke", "fy", "alpha"};
    for (int k = 0; k < 3; k++)
        if (Tcl_GetDouble(interp, argv[5 + k], &values[k]) != TCL_OK) {
            errorStream << "WARNING invalid " << names[k] << "\n";
            elementLine();
            return TCL_ERROR;
        }
    const int first = 8, last = argc - 1;
    UniaxialMaterial *theMaterials[2] = {nullptr, nullptr};
    int numMat = 0;
    const char *flags[] = {"-P", "-Mz"};
    for (int m = 0; m < 2; m++)
        for (int k = first; k < last; k++) {
            if (std::strcmp(argv[k], flags[m]) != 0)
                continue;
            int matTag;
            if (Tcl_GetInt(interp, argv[k + 1], &matTag) != TCL_OK) {
                errorStream << "WARNING invalid matTag\n";
                elementLine();
                return TCL_ERROR;
            }
            theMaterials[m] = getUniaxialMaterial(matTag);
            if (theMaterials[m] == nullptr) {
                errorStream << "WARNING material model not found\n" << "uniaxialMaterial: " << matTag << "\n";
                elementLine();
                return TCL_ERROR;
            }
            numMat++;
        }
    // count the filled slots: a flag given twice does not stand for a missing one
    const int filled = (theMaterials[0] != nullptr) + (theMaterials[1] != nullptr);
    if (numMat != 2 || filled != 2) {
        errorStream << "WARNING wrong number of materials\n"
                    << "got " << (numMat != 2 ? numMat : filled) << " materials, but want 2 materials\n";
        elementLine();
        return TCL_ERROR;
    }
    Vector x(0), y(0);
    double shearDistI = 0.5, mass = 0.0;
    for (int k = first; k <= last; k++) {
        if (std::strcmp(argv[k], "-orient") == 0) {
            int j = k + 1;
            while (j <= last && std::strcmp(argv[j], "-shearDist") != 0 && std::strcmp(argv[j], "-mass") != 0)
                j++;
            if (j - k - 1 != 6) {
                errorStream << "WARNING insufficient arguments after -orient flag\n";
                elementLine();
                return TCL_ERROR;
            }
            x.resize(3);
            y.resize(3);
            for (int i = 0; i < 6; i++) {
                double value;
                if (Tcl_GetDouble(interp, argv[k + 1 + i], &value) != TCL_OK) {
                    errorStream << "WARNING invalid -orient value\n";
                    elementLine();
                    return TCL_ERROR;
                }
                (i < 3 ? x(i) : y(i - 3)) = value;
            }
        } else if (std::strcmp(argv[k], "-shearDist") == 0 && k < last) {
            if (Tcl_GetDouble(interp, argv[k + 1], &shearDistI) != TCL_OK) {
                errorStream << "WARNING invalid -shearDist value\n";
                elementLine();
                return TCL_ERROR;
            }
        } else if (std::strcmp(argv[k], "-mass") == 0 && k < last) {
            if (Tcl_GetDouble(interp, argv[k + 1], &mass) != TCL_OK) {
                errorStream << "WARNING invalid -mass value\n";
                elementLine();
                return TCL_ERROR;
            }
        }
    }
    Tcl_ResetResult(interp);
    ElastomericBearing2d *theElement = new ElastomericBearing2d(tag, iNode, jNode, values[0], values[1], values[2],
                                                                theMaterials, x, y, shearDistI, mass);
    if (theElement->checkSetDomain(theDomain) != 0 || !theDomain->addElement(theElement)) {
        errorStream << "WARNING could not add element to the domain\n";
        elementLine();
        delete theElement;
        return TCL_ERROR;
    }
    return TCL_OK;
}
