/*
 * Fills the GL function table by name through a lookup function the caller passes in, so no GL
 * symbol has to be linked. The required OpenGL 1.1 names decide whether fill succeeds, while the
 * framebuffer-object names may stay null and are judged separately by hasFramebuffers.
 */
#include "renderer/GlFunctions.h"

namespace {

// Stores the looked-up address in the slot, null included, and records the name in missing if no
// earlier lookup has put one there. If glClear and glEnd are both absent, missing stays "glClear".
template <typename F>
bool take(F &slot, GlFunctions::ProcAddress getProc, const char *name, std::string &missing) {
    slot = reinterpret_cast<F>(getProc(name));
    if (slot == nullptr && missing.empty()) missing = name;
    return slot != nullptr;
}

}  // namespace

bool GlFunctions::fill(ProcAddress p, std::string &missing) {
    missing.clear();
    // The &= form still calls take after a miss, so every slot is assigned on each call and none
    // keeps an old address.
    bool ok = true;
    ok &= take(ClearColor, p, "glClearColor", missing);
    ok &= take(Clear, p, "glClear", missing);
    ok &= take(Enable, p, "glEnable", missing);
    ok &= take(DepthFunc, p, "glDepthFunc", missing);
    ok &= take(Flush, p, "glFlush", missing);
    ok &= take(Finish, p, "glFinish", missing);
    ok &= take(Viewport, p, "glViewport", missing);
    ok &= take(MatrixMode, p, "glMatrixMode", missing);
    ok &= take(LoadIdentity, p, "glLoadIdentity", missing);
    ok &= take(LoadMatrixf, p, "glLoadMatrixf", missing);
    ok &= take(PolygonMode, p, "glPolygonMode", missing);
    ok &= take(PointSize, p, "glPointSize", missing);
    ok &= take(LineWidth, p, "glLineWidth", missing);
    ok &= take(Begin, p, "glBegin", missing);
    ok &= take(End, p, "glEnd", missing);
    ok &= take(Color3f, p, "glColor3f", missing);
    ok &= take(Vertex3f, p, "glVertex3f", missing);
    ok &= take(RasterPos3f, p, "glRasterPos3f", missing);
    ok &= take(ReadPixels, p, "glReadPixels", missing);
    ok &= take(PixelStorei, p, "glPixelStorei", missing);
    ok &= take(GetIntegerv, p, "glGetIntegerv", missing);
    ok &= take(GenLists, p, "glGenLists", missing);
    ok &= take(NewList, p, "glNewList", missing);
    ok &= take(EndList, p, "glEndList", missing);
    ok &= take(DeleteLists, p, "glDeleteLists", missing);
    ok &= take(ListBase, p, "glListBase", missing);
    ok &= take(CallLists, p, "glCallLists", missing);
    ok &= take(Bitmap, p, "glBitmap", missing);
    ok &= take(GetError, p, "glGetError", missing);
    // Misses here go to a separate string and the results are dropped, so an absent framebuffer
    // entry neither fails the fill nor shows up in missing.
    std::string optional;
    take(GenFramebuffers, p, "glGenFramebuffers", optional);
    take(DeleteFramebuffers, p, "glDeleteFramebuffers", optional);
    take(BindFramebuffer, p, "glBindFramebuffer", optional);
    take(GenRenderbuffers, p, "glGenRenderbuffers", optional);
    take(DeleteRenderbuffers, p, "glDeleteRenderbuffers", optional);
    take(BindRenderbuffer, p, "glBindRenderbuffer", optional);
    take(RenderbufferStorage, p, "glRenderbufferStorage", optional);
    take(FramebufferRenderbuffer, p, "glFramebufferRenderbuffer", optional);
    take(CheckFramebufferStatus, p, "glCheckFramebufferStatus", optional);
    take(BlitFramebuffer, p, "glBlitFramebuffer", optional);
    return ok;
}

bool GlFunctions::hasFramebuffers() const {
    // One null entry is enough to answer false, since drawing offscreen needs the whole set.
    return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && GenRenderbuffers && DeleteRenderbuffers &&
           BindRenderbuffer && RenderbufferStorage && FramebufferRenderbuffer && CheckFramebufferStatus &&
           BlitFramebuffer;
}
