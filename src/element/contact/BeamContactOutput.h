#ifndef BeamContactOutput_h
#define BeamContactOutput_h

class ContactMaterial2D;
class Element;
class ID;
class Information;
class Parameter;
class Response;
class TVL_Stream;
class Vector;
class BeamSurface2D;

// The recorder responses, parameters and printing shared by the 2-D beam contact elements, whose first
// eight DOFs are the beam ends (u, v, theta) and the slave (u, v):
//   1 the contact force on the slave -F(6, 7), 2 the friction force s1 g, 3 the stress (s0, s1),
//   4 the forces on the beam ends -F(0..5).
class BeamContactOutput {
  public:
    // An unknown keyword writes "<className>::setResponse(...): <word><refusal>" (the multiplier form
    // says " unknown request", the penalty form " unknown recorder request").
    static Response *setResponse(Element *element, const char *className, const char **argv, int argc,
                                 const char *refusal);
    // response2 and response6 are the element's result vectors (sizes 2 and 6)
    static int getResponse(Element *element, const char *className, int responseID, ContactMaterial2D &material,
                           const BeamSurface2D &surface, Vector &response2, Vector &response6, Information &eleInfo);
    // only "friction" is a parameter
    static int setParameter(Element *element, const char **argv, int argc, Parameter &param);
    static void print(TVL_Stream &s, const char *className, int tag, const ID &nodeTags);
};

#endif
