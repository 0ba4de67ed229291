// The screen as a looping GIF animation in the 16 standard colours. Each picture is given
// with the moment it appears, in hundredths of a second from the start; it is shown until
// the next one appears, or until the end given to finish(). Each stored picture holds only
// the rectangle in which it differs from the one before; a picture equal to the one before,
// or one that would be shown for no whole hundredth, lengthens or replaces that one.
#pragma once

#include <gif_lib.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/screen/framebuffer.h"

namespace kolmera {

class GifFile {
public:
    GifFile() = default;
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;
    ~GifFile();

    // Starts the animation in `file`; false, with `error` saying why, when it cannot.
    bool open(std::FILE* file, std::string& error);
    // Moments must not decrease; the first picture should appear at 0.
    void add_picture(const Framebuffer& fb, long hundredths);
    // Writes the last picture and the end of the animation.
    bool finish(long end_hundredths, std::string& error);

private:
    void write_pending(long until);

    GifFileType* gif_ = nullptr;
    bool failed_ = false;
    std::unique_ptr<Framebuffer> shown_;    // what a decoder shows after the pictures written
    std::unique_ptr<Framebuffer> pending_;  // the picture waiting for its delay
    long pending_from_ = 0;
    bool have_pending_ = false;
    long pictures_ = 0;
};

}  // namespace kolmera
