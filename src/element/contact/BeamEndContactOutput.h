#ifndef BeamEndContactOutput_h
#define BeamEndContactOutput_h

class Element;
class Information;
class Response;
class Vector;

// The recorder responses of the beam-end contact elements (DOFs 0-5 the beam end, 6-8 the slave):
//   1 the contact force on the slave -F(6..8), 2 the force on the beam end -F(0..5) (moments 0).
class BeamEndContactOutput {
  public:
    static Response *setResponse(Element *element, const char *className, const char **argv, int argc);
    static int getResponse(const char *className, int responseID, const Vector &F, Vector &response3,
                           Vector &response6, Information &eleInfo);
};

#endif
