#ifndef GlFunctions_h
#define GlFunctions_h

#include <GL/gl.h>

#include <string>

// The OpenGL entry points the renderer uses, filled from the loaded backend's GetProcAddress.
// No GL symbol is linked into the program: everything goes through this table. The OpenGL 1.1
// set is required; the framebuffer-object entries (OpenGL 3.0 / ARB_framebuffer_object) are
// filled when the backend has them and only the window backend needs them.
struct GlFunctions {
    using ProcAddress = void *(*)(const char *);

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
    // display lists and bitmaps, for the font
    GLuint(APIENTRY *GenLists)(GLsizei);
    void(APIENTRY *NewList)(GLuint, GLenum);
    void(APIENTRY *EndList)();
    void(APIENTRY *DeleteLists)(GLuint, GLsizei);
    void(APIENTRY *ListBase)(GLuint);
    void(APIENTRY *CallLists)(GLsizei, GLenum, const GLvoid *);
    void(APIENTRY *Bitmap)(GLsizei, GLsizei, GLfloat, GLfloat, GLfloat, GLfloat, const GLubyte *);
    GLenum(APIENTRY *GetError)();
    // framebuffer objects (may stay null)
    void(APIENTRY *GenFramebuffers)(GLsizei, GLuint *);
    void(APIENTRY *DeleteFramebuffers)(GLsizei, const GLuint *);
    void(APIENTRY *BindFramebuffer)(GLenum, GLuint);
    void(APIENTRY *GenRenderbuffers)(GLsizei, GLuint *);
    void(APIENTRY *DeleteRenderbuffers)(GLsizei, const GLuint *);
    void(APIENTRY *BindRenderbuffer)(GLenum, GLuint);
    void(APIENTRY *RenderbufferStorage)(GLenum, GLenum, GLsizei, GLsizei);
    void(APIENTRY *FramebufferRenderbuffer)(GLenum, GLenum, GLenum, GLuint);
    GLenum(APIENTRY *CheckFramebufferStatus)(GLenum);
    void(APIENTRY *BlitFramebuffer)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);

    // Fills the table through getProc; false with the first missing required name in `missing`.
    bool fill(ProcAddress getProc, std::string &missing);
    // True when every framebuffer-object entry was found.
    bool hasFramebuffers() const;
};

#endif
