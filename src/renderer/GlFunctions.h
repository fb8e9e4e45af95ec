#ifndef GlFunctions_h
#define GlFunctions_h

#include <GL/gl.h>

// The OpenGL 1.1 entry points the renderer uses, filled from the loaded backend's
// GetProcAddress. No GL symbol is linked into the program: everything goes through this table.
struct GlFunctions {
    void(APIENTRY *ClearColor)(GLclampf, GLclampf, GLclampf, GLclampf);
    void(APIENTRY *Clear)(GLbitfield);
    void(APIENTRY *Enable)(GLenum);
    void(APIENTRY *DepthFunc)(GLenum);
    void(APIENTRY *Flush)();
    void(APIENTRY *Finish)();
    void(APIENTRY *Viewport)(GLint, GLint, GLsizei, GLsizei);
    void(APIENTRY *MatrixMode)(GLenum);
    void(APIENTRY *LoadIdentity)();
    void(APIENTRY *LoadMatrixf)(const GLfloat *);
    void(APIENTRY *PolygonMode)(GLenum, GLenum);
    void(APIENTRY *PointSize)(GLfloat);
    void(APIENTRY *LineWidth)(GLfloat);
    void(APIENTRY *Begin)(GLenum);
    void(APIENTRY *End)();
    void(APIENTRY *Color3f)(GLfloat, GLfloat, GLfloat);
    void(APIENTRY *Vertex3f)(GLfloat, GLfloat, GLfloat);
    void(APIENTRY *RasterPos3f)(GLfloat, GLfloat, GLfloat);
    void(APIENTRY *ReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, GLvoid *);
    void(APIENTRY *PixelStorei)(GLenum, GLint);
    void(APIENTRY *GetIntegerv)(GLenum, GLint *);
};

#endif
