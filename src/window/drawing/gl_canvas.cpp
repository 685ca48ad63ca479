/*
 * Keeps a picture in a texture behind a framebuffer object and copies areas of it to framebuffer
 * 0, the window's. `fit` has to succeed before the others are of use: until then the framebuffer's
 * name is 0, and `bind` selects the window itself.
 */
#include "window/drawing/gl_canvas.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

namespace tavrin::window {

GlCanvas::Fit GlCanvas::fit(PixelArea size) {
    // The right and bottom edges serve as width and height, so the area has to start at (0, 0).
    if (framebuffer_ && size == size_) return Fit::Kept;
    release();
    size_ = size;
    GLint texture_before = 0;
    GLint framebuffer_before = 0;
    // Read after `release`: deleting a bound object resets its binding to 0, so no deleted name is
    // put back below.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_before);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_before);

    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // Null allocates the texture without filling it, so the caller has to draw all of it after
    // `Replaced`.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.right, size.bottom, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_before));
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer_before));
    if (complete) return Fit::Replaced;
    // Leaves `exists` false, and the next `fit` tries again.
    release();
    return Fit::Failed;
}

void GlCanvas::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void GlCanvas::show(std::span<const PixelArea> areas) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST); // which would cut the copy short
    // In a canvas 100 high, rows 10 to 30 from the top are 70 to 90 from the bottom. Source and
    // destination are the same rectangle, so nothing is scaled.
    for (const PixelArea& area : areas) {
        // Rows count from the bottom.
        const int bottom = size_.bottom - area.bottom;
        const int top = size_.bottom - area.top;
        glBlitFramebuffer(area.left, bottom, area.right, top, area.left, bottom, area.right, top,
                          GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Zeroing the names makes a second call harmless, such as the destructor's after a failed `fit`.
void GlCanvas::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    framebuffer_ = 0;
    texture_ = 0;
    size_ = {};
}

} // namespace tavrin::window
