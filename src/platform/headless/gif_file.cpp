#include "platform/headless/gif_file.h"

#include <algorithm>
#include <cstring>

#include "platform/screen/palette.h"

namespace kolmera {

namespace {

int write_to_file(GifFileType* gif, const GifByteType* bytes, int length) {
    return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(length),
                                        static_cast<std::FILE*>(gif->UserData)));
}

struct Rectangle {
    int left = 0, top = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel in which `a` and `b` differ; empty if none.
Rectangle changed_rectangle(const Framebuffer& a, const Framebuffer& b) {
    int left = Framebuffer::width, right = -1, top = Framebuffer::height, bottom = -1;
    for (int y = 0; y < Framebuffer::height; ++y) {
        const std::uint8_t* row_a = &a.pixels[y * Framebuffer::width];
        const std::uint8_t* row_b = &b.pixels[y * Framebuffer::width];
        if (std::memcmp(row_a, row_b, Framebuffer::width) == 0) continue;
        top = std::min(top, y);
        bottom = y;
        int x = 0;
        while (row_a[x] == row_b[x]) ++x;
        left = std::min(left, x);
        x = Framebuffer::width - 1;
        while (row_a[x] == row_b[x]) --x;
        right = std::max(right, x);
    }
    if (bottom < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// The application extension that makes viewers loop the animation for ever.
bool put_loop_extension(GifFileType* gif) {
    const GifByteType loop_for_ever[] = {1, 0, 0};
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, loop_for_ever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

}  // namespace

GifFile::~GifFile() {
    if (gif_) EGifCloseFile(gif_, nullptr);
}

bool GifFile::open(std::FILE* file, std::string& error) {
    int gif_error = 0;
    gif_ = EGifOpen(file, write_to_file, &gif_error);
    GifColorType colours[16];
    for (int i = 0; i < 16; ++i)
        colours[i] = {static_cast<GifByteType>(palette[i] >> 16), static_cast<GifByteType>(palette[i] >> 8),
                      static_cast<GifByteType>(palette[i])};
    ColorMapObject* map = GifMakeMapObject(16, colours);
    bool ok = gif_ && map;
    if (ok) {
        EGifSetGifVersion(gif_, true);  // delays need the 89a graphics control extension
        ok = EGifPutScreenDesc(gif_, Framebuffer::width, Framebuffer::height, 4, 0, map) == GIF_OK &&
             put_loop_extension(gif_);
    }
    GifFreeMapObject(map);
    if (!ok) {
        const char* why = GifErrorString(gif_ ? gif_->Error : gif_error);
        error = why ? why : "the GIF could not be made";
        return false;
    }
    shown_ = std::make_unique<Framebuffer>();
    pending_ = std::make_unique<Framebuffer>();
    return true;
}

void GifFile::add_picture(const Framebuffer& fb, long hundredths) {
    if (have_pending_ && fb.pixels == pending_->pixels) return;  // the pending one lasts longer
    if (have_pending_ && hundredths > pending_from_) write_pending(hundredths);
    pending_->pixels = fb.pixels;  // a picture shown for no whole hundredth is replaced
    pending_from_ = hundredths;
    have_pending_ = true;
}

void GifFile::write_pending(long until) {
    // The first picture is the whole screen: before it, a decoder shows nothing.
    Rectangle r = pictures_ == 0 ? Rectangle{0, 0, Framebuffer::width, Framebuffer::height}
                                 : changed_rectangle(*shown_, *pending_);
    if (r.width == 0) r = {0, 0, 1, 1};  // every picture needs a pixel; it is left as it is
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;  // the next picture is drawn over this one
    control.DelayTime = static_cast<int>(until - pending_from_);
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    bool ok = EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, 4, extension) == GIF_OK &&
              EGifPutImageDesc(gif_, r.left, r.top, r.width, r.height, false, nullptr) == GIF_OK;
    for (int y = r.top; ok && y < r.top + r.height; ++y)
        ok = EGifPutLine(gif_, &pending_->pixels[y * Framebuffer::width + r.left], r.width) == GIF_OK;
    failed_ = failed_ || !ok;
    shown_->pixels = pending_->pixels;
    have_pending_ = false;
    ++pictures_;
}

bool GifFile::finish(long end_hundredths, std::string& error) {
    // A last picture due for no whole hundredth is left out, unless it is the only one.
    if (have_pending_ && (end_hundredths > pending_from_ || pictures_ == 0))
        write_pending(std::max(end_hundredths, pending_from_ + 1));
    const int gif_error = gif_->Error;
    const bool closed = EGifCloseFile(gif_, nullptr) == GIF_OK;
    gif_ = nullptr;
    if (failed_ || !closed) {
        const char* why = GifErrorString(gif_error);
        error = why ? why : "the GIF could not be made";
        return false;
    }
    return true;
}

}  // namespace kolmera
