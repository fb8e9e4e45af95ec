#ifndef ForceBeamPrint_h
#define ForceBeamPrint_h

class CrdTransf;
class ID;
class Node;
class SectionForceDeformation;
class TVL_Stream;
class Vector;

// Printed forms shared by the force-based beam-columns (ForceBeamColumn and ElasticForceBeamColumn).
// q: basic forces, 2-D (N, M1, M2), 3-D (N, Mz1, Mz2, My1, My2, T); p0: end reactions of the member
// loads, 3 (2-D) or 5 (3-D) entries; the end shears are V = (M1 + M2) / L about each axis.

// "EL_BEAM" model line: tag, tags of the first and last sections, end nodes.
void printForceBeamModelLine(TVL_Stream &s, int tag, SectionForceDeformation *const *sections, int numSections,
                             const ID &nodeTags);
// The four "FORCE"/"MOMENT" lines of force record k (3-D).
void printForceBeamForceLines3d(TVL_Stream &s, int tag, int k, const Vector &q, const double *p0, double L);
// "#NODE" records of both ends, "#END_FORCES" of both ends and "#PLASTIC_HINGE_ROTATION" (vp: plastic basic
// deformations, hinge lengths 0.1 L); in 3-D "#LocalAxis" first.
void printForceBeamRecords2d(TVL_Stream &s, Node *const *nodes, const Vector &q, const double *p0,
                             const Vector &vp, double L);
void printForceBeamRecords3d(TVL_Stream &s, CrdTransf &transf, Node *const *nodes, const Vector &q,
                             const double *p0, const Vector &vp, double L);
// The readable "\tEnd 1 Forces ..." and "\tEnd 2 Forces ..." lines.
void printForceBeamEndForces2d(TVL_Stream &s, const Vector &q, const double *p0, double L);
void printForceBeamEndForces3d(TVL_Stream &s, const Vector &q, const double *p0, double L);

#endif
