#ifndef TclModelBuilder_h
#define TclModelBuilder_h

#include <tcl.h>
#include "interpreter/ModelBuilder.h"

class Domain;
class TaggedObject;
class ArrayOfTaggedObjects;
class LoadPattern;
class MultiSupportPattern;
class NDMaterial;
class SectionForceDeformation;
class SectionRepres;
class YieldSurface_BC;
class PlasticHardeningMaterial;
class YS_Evolution;
class CyclicModel;

// The basic model builder. Its constructor registers the model commands with the interpreter and
// its destructor removes them again, together with every model object that has no home in the
// Domain: its own seven tables and the process-wide registries (time series, transformations,
// uniaxial materials, ...). The model itself is built command by command, so buildModel does nothing.
//
// The typed table operations are templates so that each family's parser instantiates them where its
// class is complete; a table holds prototypes by tag and owns them.
class TclModelBuilder : public ModelBuilder {
  public:
    TclModelBuilder(Domain &theDomain, Tcl_Interp *interp, int ndm, int ndf);
    ~TclModelBuilder() override;

    int buildModel() override { return 0; }

    int getNDM() const { return ndm; }
    int getNDF() const { return ndf; }

    template <class T> int addNDMaterial(T &obj) {
        return addToTable(theNDMaterials, obj, "TclModelBuilder::addNDMaterial() - failed to add material: ", true);
    }
    template <class T = NDMaterial> T *getNDMaterial(int tag) {
        return static_cast<T *>(findInTable(theNDMaterials, tag));
    }
    template <class T> int addSection(T &obj) {
        return addToTable(theSections, obj, "TclModelBuilder::addSection() - failed to add section: ", true);
    }
    template <class T = SectionForceDeformation> T *getSection(int tag) {
        return static_cast<T *>(findInTable(theSections, tag));
    }
    template <class T> int addSectionRepres(T &obj) {
        return addToTable(theSectionRepresents, obj, "TclModelBuilder::addSectionRepres() - failed to add SectionRepres\n",
                          false);
    }
    template <class T = SectionRepres> T *getSectionRepres(int tag) {
        return static_cast<T *>(findInTable(theSectionRepresents, tag));
    }
    template <class T> int addYieldSurfaceBC(T &obj) {
        return addToTable(theYieldSurface_BCs, obj, "TclModelBuilder::addYieldSurfaceBC() - failed to add YS: ", true);
    }
    template <class T = YieldSurface_BC> T *getYieldSurfaceBC(int tag) {
        return static_cast<T *>(findInTable(theYieldSurface_BCs, tag));
    }
    template <class T> int addYS_EvolutionModel(T &obj) {
        return addToTable(theYS_EvolutionModels, obj, "TclModelBuilder::addYS_EvolutionModel() - failed to add model ",
                          true);
    }
    template <class T = YS_Evolution> T *getYS_EvolutionModel(int tag) {
        return static_cast<T *>(findInTable(theYS_EvolutionModels, tag));
    }
    template <class T> int addPlasticMaterial(T &obj) {
        return addToTable(thePlasticMaterials, obj, "TclModelBuilder::addPlasticMaterial() - failed to add Material: ",
                          true);
    }
    template <class T = PlasticHardeningMaterial> T *getPlasticMaterial(int tag) {
        return static_cast<T *>(findInTable(thePlasticMaterials, tag));
    }
    template <class T> int addCyclicModel(T &obj) {
        return addToTable(theCycModels, obj, "TclModelBuilder::addCyclicModel() - failed to add : ", true);
    }
    template <class T = CyclicModel> T *getCyclicModel(int tag) {
        return static_cast<T *>(findInTable(theCycModels, tag));
    }

    Tcl_Interp *getInterp() const { return theInterp; }

  private:
    // Adds obj to the table; on a clash writes msg (and the object with flag 0) and leaves obj to the caller.
    static int addToTable(ArrayOfTaggedObjects *table, TaggedObject &obj, const char *msg, bool printObject);
    static TaggedObject *findInTable(ArrayOfTaggedObjects *table, int tag);

    int ndm;
    int ndf;
    ArrayOfTaggedObjects *theNDMaterials;
    ArrayOfTaggedObjects *theSections;
    ArrayOfTaggedObjects *theSectionRepresents;
    ArrayOfTaggedObjects *theYieldSurface_BCs;
    ArrayOfTaggedObjects *thePlasticMaterials;
    ArrayOfTaggedObjects *theYS_EvolutionModels;
    ArrayOfTaggedObjects *theCycModels;
    Tcl_Interp *theInterp;
};

// State shared by the model commands while a builder exists.
extern TclModelBuilder *activeModelBuilder;
extern Domain *activeDomain;
extern LoadPattern *activeLoadPattern;                // receives loads and sp's given without a pattern tag
extern MultiSupportPattern *activeMultiSupportPattern;  // set while a multi-support pattern body runs
extern int nodalLoadCounter;                           // tag of the next nodal load; 0 with every builder
extern int elementalLoadCounter;                       // tag of the next elemental load; never reset

// Echo of a failing command: "Input command: " and every word followed by a blank.
void printCommand(int argc, const char **argv);

// The material parsers that read the tag (word 2) before they look at their type word, so that a tag
// that is no integer is named whatever family the type belongs to: false after "WARNING insufficient
// number of arguments" (fewer than three words) or "WARNING invalid uniaxialMaterial tag", each with
// the command's echo.
bool readMaterialTagFirst(Tcl_Interp *interp, int argc, const char **argv, int &tag);

#endif
