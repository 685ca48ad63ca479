/*
 * Draws each frame in memory and sends it to the window with XPutImage. open() turns down a window
 * whose pixels are laid out unlike the renderer's, since nothing here converts them. After that
 * draw() has the renderer make the picture, and show() sends the changed areas, or the whole once
 * after picture_lost(). The image header that Xlib reads is kept between frames and filled in anew
 * by describe() when the pixels' address or the size changes.
 */
#include "window/x11/soft_drawing.h"

#include "window/x11/connection.h"

#include <bit>
#include <utility>

namespace tavrin::window::x11 {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are described as LSBFirst");

constexpr unsigned long RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF;
constexpr int WORD_BITS = 32;

/// Whether the server keeps the window's pixels as the renderer's: a word for each, 0x00RRGGBB.
bool holds_words_of_rgb(Display* display, const XWindowAttributes& attributes) {
    const Visual& visual = *attributes.visual;
    if (visual.red_mask != RED || visual.green_mask != GREEN || visual.blue_mask != BLUE)
        return false;
    int count = 0;
    // The depth does not tell how pixels are packed: a server may keep depth 24 in words of 24 or
    // of 32 bits. Only its list of formats says which.
    const auto formats = adopt(XListPixmapFormats(display, &count));
    for (int k = 0; formats && k < count; ++k) {
        const XPixmapFormatValues& format = formats.get()[k];
        if (format.depth == attributes.depth) return format.bits_per_pixel == WORD_BITS;
    }
    return false;
}

} // namespace

std::unique_ptr<SoftDrawing> SoftDrawing::open(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) ||
        !holds_words_of_rgb(display, attributes))
        return nullptr;
    return std::unique_ptr<SoftDrawing>(new SoftDrawing(display, window, attributes));
}

SoftDrawing::SoftDrawing(Display* display, Window window, const XWindowAttributes& attributes)
    : display_(display), window_(window), visual_(attributes.visual), depth_(attributes.depth),
      context_(XCreateGC(display, window, 0, nullptr)) {}

SoftDrawing::~SoftDrawing() {
    // This needs the display still open, so the connection has to outlive the drawing.
    XFreeGC(display_, context_);
}

void SoftDrawing::draw(ImDrawData& frame) {
    const std::span<const PixelArea> changed = renderer_.draw(frame);
    const PixelImage& picture = renderer_.picture();
    const PixelArea whole = picture.area();
    // Once the window's copy is lost, the changed areas alone would leave the rest of it stale.
    if (std::exchange(lost_, false) && !whole.empty()) {
        show(std::span(&whole, 1));
    } else {
        show(changed);
    }
}

void SoftDrawing::show(std::span<const PixelArea> areas) {
    if (areas.empty() || !describe(renderer_.picture())) return;
    // Source and target share coordinates. Right and bottom lie outside the area: left 10 and
    // right 30 send 20 columns.
    for (const PixelArea& area : areas)
        XPutImage(display_, window_, context_, &image_, area.left, area.top, area.left, area.top,
                  area.right - area.left, area.bottom - area.top);
    // Xlib buffers requests, so without this the picture could wait for some later call.
    XFlush(display_);
}

/// An image of the renderer's pixels where they are, in this machine's byte order, which Xlib
/// turns into the server's if they differ. False if Xlib cannot send it.
bool SoftDrawing::describe(const PixelImage& picture) {
    // A refusal by Xlib is remembered too, and not tried again for the same picture.
    if (image_.data == reinterpret_cast<char*>(picture.pixels) && image_.width == picture.width &&
        image_.height == picture.height)
        return described_;
    image_ = XImage{};
    image_.width = picture.width;
    image_.height = picture.height;
    image_.format = ZPixmap;
    // Borrowed from the renderer. XDestroyImage would free these pixels, so it must not be called
    // on this image.
    image_.data = reinterpret_cast<char*>(picture.pixels);
    image_.byte_order = LSBFirst;
    image_.bitmap_unit = WORD_BITS;
    image_.bitmap_bit_order = LSBFirst;
    image_.bitmap_pad = WORD_BITS;
    image_.depth = depth_;
    // The stride counts words: 640 of them make 2560 bytes.
    image_.bytes_per_line = static_cast<int>(picture.stride * sizeof(std::uint32_t));
    image_.bits_per_pixel = WORD_BITS;
    image_.red_mask = visual_->red_mask;
    image_.green_mask = visual_->green_mask;
    image_.blue_mask = visual_->blue_mask;
    described_ = XInitImage(&image_) != 0;
    return described_;
}

} // namespace tavrin::window::x11
