// The snapshot tool's GIF of one pass, read back by ImageMagick: the pictures the program
// draws, at the desktop's pace, each storing only what changed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;

// One stored picture of the GIF: the rectangle it replaces and that rectangle's place on the
// canvas. The fields are in the order in which identify is asked to print them.
struct Picture {
    int delay;  // hundredths of a second
    int width, height, left, top, canvas_width, canvas_height;
};

std::vector<Picture> pictures_of(const std::string& gif) {
    // The doubled backslash reaches ImageMagick as \n, giving one line per picture. Offsets may
    // carry a plus sign, which reading into an int accepts.
    const Result r = run_command("identify -format '%T %w %h %X %Y %W %H\\n' " + gif);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<Picture> pictures;
    for (const std::string& line : lines_of(r.out)) {
        Picture p{};
        std::istringstream in(line);
        in >> p.delay >> p.width >> p.height >> p.left >> p.top >> p.canvas_width >> p.canvas_height;
        pictures.push_back(p);
    }
    return pictures;
}

// Pixels in which the two pictures differ, as ImageMagick counts them; -1 if it cannot.
long pixels_differing(const std::string& a, const std::string& b) {
    // ImageMagick prints the count on the error stream, and null: discards the difference picture.
    // The exit status is also nonzero for pictures that merely differ, so the number is read
    // instead; text without one makes stol throw.
    const Result r = run_command("compare -metric AE " + a + " " + b + " null:");
    try {
        return std::stol(r.err);
    } catch (...) {
        return -1;
    }
}

long file_size(const std::string& path) {
    // Opening at the end makes the position the size in bytes. A file that is absent gives -1,
    // which the refusal test relies on.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return in ? static_cast<long>(in.tellg()) : -1;
}

struct GifCase {
    const char* name;
    const char* options;
};

// GoogleTest finds this by argument type and prints the case's name in place of the bytes of its
// pointers.
void PrintTo(const GifCase& c, std::ostream* os) { *os << c.name; }

class PassGif : public testing::TestWithParam<GifCase> {};

TEST_P(PassGif, ShowsTheProgramsPicturesAtTheDesktopsPace) {
    const std::string options = GetParam().options;
    const std::string gif = temporary_file("pass", ".gif");
    const Result made = snapshot(options + " --gif " + gif);
    ASSERT_EQ(made.status, 0) << made.err;
    EXPECT_LT(file_size(gif), 1500000);

    const auto pictures = pictures_of(gif);
    ASSERT_GT(pictures.size(), 10u);
    int total = 0;
    for (const Picture& p : pictures) {
        EXPECT_EQ(p.canvas_width, 640);
        EXPECT_EQ(p.canvas_height, 480);
        EXPECT_GT(p.delay, 0);
        total += p.delay;
    }
    // Nothing precedes the first picture, so it has to fill the canvas; the middle one must stay
    // under a quarter, 76800 pixels.
    EXPECT_EQ(pictures[0].width * pictures[0].height, 640 * 480);
    EXPECT_LT(pictures[pictures.size() / 2].width * pictures[pictures.size() / 2].height, 640 * 480 / 4)
        << "a picture in the middle stores only the rectangle that changed";

    // One pass at 0.5 ms a frame: both phases, as many frames as the program plays.
    const long phase = std::stol(state_value(snapshot(options + " --at departure --state").out, "frames"));
    // A frame lasts 0.05 hundredths of a second. Two phases of 5001 frames would come to 500.1,
    // about five seconds.
    EXPECT_NEAR(total, 2 * phase * 0.05, 2.0);

    std::ifstream in(gif, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("NETSCAPE2.0"), std::string::npos) << "loops";

    // The first picture is the restart stop; one in the middle the frame its moment shows.
    const std::string stem = temporary_file("pass_picture", "");
    // Coalescing lays each stored rectangle over the pictures before it, giving full canvases that
    // can be compared with screenshots. They are numbered from 0, like the vector.
    ASSERT_EQ(run_command("convert " + gif + " -coalesce " + stem + "_%d.png").status, 0);
    const std::string restart = temporary_file("restart", ".png");
    ASSERT_EQ(snapshot(options + " --at restart --png " + restart).status, 0);
    EXPECT_EQ(pixels_differing(restart, stem + "_0.png"), 0);

    const std::size_t middle = pictures.size() / 2;
    int shown_from = 0;
    // A picture appears once the delays of those before it have passed, so its own is left out. A
    // sum of 250 hundredths means frame 5000.
    for (std::size_t i = 0; i < middle; ++i) shown_from += pictures[i].delay;
    const long frame = std::lround(shown_from / 0.05);  // 20 frames a hundredth
    const std::string at_frame = temporary_file("frame", ".png");
    ASSERT_EQ(snapshot(options + " --at " + std::to_string(frame) + " --png " + at_frame).status, 0);
    EXPECT_EQ(pixels_differing(at_frame, stem + "_" + std::to_string(middle) + ".png"), 0) << "frame " << frame;

    // The last picture is the program's at the end of the pass, the diagram after the departure.
    const std::string departure = temporary_file("departure", ".png");
    ASSERT_EQ(snapshot(options + " --at departure --png " + departure).status, 0);
    EXPECT_EQ(pixels_differing(departure, stem + "_" + std::to_string(pictures.size() - 1) + ".png"), 0);

    for (std::size_t i = 0; i < pictures.size(); ++i) std::remove((stem + "_" + std::to_string(i) + ".png").c_str());
    for (const std::string& file : {gif, restart, at_frame, departure}) std::remove(file.c_str());
}

// The lambda's result becomes the end of each test's name, so the names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Scenarios, PassGif,
                         testing::Values(GifCase{"StartStep", "--clock 1000"},
                                         GifCase{"FasterPlayback", "--clock 2000 --keys enter,+*4,3*10"},
                                         GifCase{"SecondBuild", "--clock 3000 --second-build --keys f11,left*3"}),
                         [](const testing::TestParamInfo<GifCase>& info) { return info.param.name; });

TEST(PassGif, RefusesAStopAndARunThatReachesNoScenario) {
    const std::string gif = temporary_file("refused", ".gif");
    // A GIF covers a whole pass, so a stop contradicts it, and Esc right after the intro leaves no
    // pass to record. Both must exit with 2, name an option and leave no file behind.
    for (const char* options : {"--clock 100 --at collision", "--clock 100 --keys enter,esc"}) {
        const Result r = snapshot(std::string(options) + " --gif " + gif);
        EXPECT_EQ(r.status, 2) << options;
        ASSERT_FALSE(r.err.empty()) << options;
        EXPECT_NE(lines_of(r.err)[0].find("--"), std::string::npos) << r.err;
        EXPECT_EQ(file_size(gif), -1) << options;
    }
}

}  // namespace
}  // namespace kolmera
