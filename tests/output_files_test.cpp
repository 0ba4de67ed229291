// The snapshot tool's output files as a careful tool writes them: a regular file is replaced
// whole or not at all, keeping its mode, through any symlink; a FIFO or a device is written
// into and stays what it was; a signal leaves no temporary file behind; two outputs to one
// file, or an output to the class list, are refused; several outputs are all written or
// none; a size limit or too little memory fails as one line with nothing left. Each case
// runs the real tool in a folder of its own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

#include "snapshot_command.h"

namespace kolmera {
namespace {

using namespace test;
namespace fs = std::filesystem;
using Names = std::set<std::string>;

// A file that cannot be opened reads as an empty string, just like an empty one, so the tests
// check the names in the folder as well as the bytes.
std::string bytes_of(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so the
// bytes are in the file before the next line runs. An existing file is emptied and rewritten in
// place, keeping its inode and mode.
void write_bytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Hidden names are listed too, so a temporary file left behind under any name makes a comparison
// with the expected set fail. Folders are listed but not entered; all_in does that.
Names names_in(const std::string& folder) {
    Names names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

// Every name in `folder` and in its folders, as paths from it.
Names all_in(const std::string& folder) {
    Names names;
    // The iterator does not enter folders through symlinks, and lexically_relative works on the
    // text of the path alone, so a link is listed under its own name and not its target's.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder));
    return names;
}

// stat follows symlinks, so for a link this is the inode of the file it leads to. A file replaced
// by renaming another over it gets a different number, while one written in place keeps its own.
ino_t inode_of(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_ino;
}

// The mask drops the file type and keeps the permission bits with set-user-ID, set-group-ID and
// sticky, so a result compares directly with an octal literal such as 0644.
mode_t mode_of(const std::string& path) {
    struct stat st {};
    stat(path.c_str(), &st);
    return st.st_mode & 07777;
}

// Each output option, with a name of the file it writes and how that file begins.
struct Output {
    std::string option, name, magic;
};
// The two sheets share one option and differ by the ending of their names, so tests that choose
// their own file names must carry the ending over.
const Output outputs[] = {{"--png", "screen.png", "\x89PNG\r\n"},
                          {"--gif", "pass.gif", "GIF89a"},
                          {"--sheet", "sheet.svg", "<?xml"},
                          {"--sheet", "sheet.pdf", "%PDF-"}};
// These two refer to entries by position: reordering the table changes which output the PNG and
// GIF tests use.
const Output& png = outputs[0];
const Output& gif = outputs[1];
const std::string scenario = "--clock 100";

// The fixed clock in the default run is what lets expect_written compare two separate runs byte
// for byte. The path goes in without quotes, so it must hold no spaces.
std::string command(const Output& o, const std::string& path, const std::string& run = scenario) {
    return run + " " + o.option + " " + path;
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder, and
// TearDown removes whatever the test left in it, even after a failed assertion.
class OutputFiles : public testing::Test {
protected:
    void SetUp() override { fs::create_directory(folder); }
    void TearDown() override { fs::remove_all(folder); }

    // What the tool writes for `o` into a new file: what every other way must give. A PDF
    // holds the moment it was made, so only its beginning is compared.
    void expect_written(const Output& o, const std::string& bytes) {
        // Searching backwards from position 0 can match only at position 0, so this asks whether
        // the bytes start with the magic.
        if (o.name == "sheet.pdf") {
            EXPECT_EQ(bytes.rfind(o.magic, 0), 0u);
            return;
        }
        const std::string path = temporary_file("expected", o.name);
        // A fatal failure here returns from this helper only; the calling test goes on with its
        // next check.
        ASSERT_EQ(snapshot(command(o, path)).status, 0);
        const std::string expected = bytes_of(path);
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole binary files; the
        // sizes are reported instead.
        EXPECT_TRUE(bytes == expected) << o.name << ": " << bytes.size() << " bytes, not the " << expected.size() << " expected";
        fs::remove(path);
    }

    std::string in_folder(const std::string& name) const { return folder + "/" + name; }

    // Set when the fixture is constructed, before SetUp runs, so SetUp can already create the
    // folder by this name.
    const std::string folder = temporary_file("outputs", "");
};

TEST_F(OutputFiles, AFifoReceivesTheFileAndStaysAFifo) {
    for (const Output& o : outputs) {
        SCOPED_TRACE(o.name);
        const std::string fifo = in_folder(o.name), received = in_folder("received");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // Opening a FIFO blocks until its other end is opened, so the reader goes into the
        // background first. The tool's status is saved before `wait`, which would overwrite $?,
        // and `wait` lets cat finish so that the received file is complete when it is read.
        const Result r = run_command("cat " + fifo + " > " + received + " & " + KOLMERA_SNAPSHOT + " " +
                                     command(o, fifo) + "; status=$?; wait; exit $status");
        EXPECT_EQ(r.status, 0) << r.err;
        expect_written(o, bytes_of(received));
        // symlink_status looks at the name itself, so a regular file put in the FIFO's place would
        // be seen here.
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
        EXPECT_EQ(names_in(folder), (Names{o.name, "received"}));
        fs::remove(fifo);
        fs::remove(received);
    }
}

TEST_F(OutputFiles, StandardOutputByNameIsWrittenIntoAndStaysWhatItWas) {
    const fs::path link = fs::read_symlink("/dev/stdout");
    // The sheets are left out because a sheet's format is known from the ending of its name, and
    // /dev/stdout has none.
    for (const Output& o : {png, gif}) {
        SCOPED_TRACE(o.option);
        const Result piped = snapshot(command(o, "/dev/stdout"));
        EXPECT_EQ(piped.status, 0) << piped.err;
        // The captured output must equal the file exactly, so a message printed to standard output
        // among the bytes would fail here.
        expect_written(o, piped.out);
        // A file the shell opened for appending is written where it stands, not replaced.
        const std::string file = in_folder("appended");
        write_bytes(file, "before\n");
        // Taken before the run and compared after it: matching contents alone could not tell a
        // file written in place from a new one under the same name.
        const ino_t inode = inode_of(file);
        const Result appended = run_command(KOLMERA_SNAPSHOT + (" " + command(o, "/dev/stdout")) + " >> " + file);
        EXPECT_EQ(appended.status, 0) << appended.err;
        const std::string bytes = bytes_of(file);
        // "before\n" is 7 bytes long: bytes 0 to 6 must be untouched, and everything from byte 7
        // on must be one whole output file.
        EXPECT_EQ(bytes.substr(0, 7), "before\n");
        expect_written(o, bytes.substr(7));
        EXPECT_EQ(inode_of(file), inode);
        EXPECT_EQ(names_in(folder), Names{"appended"});
        fs::remove(file);
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status("/dev/stdout")));
    EXPECT_EQ(fs::read_symlink("/dev/stdout"), link);
}

TEST_F(OutputFiles, ADeviceIsWrittenIntoAndStaysADevice) {
    struct Case {
        std::string device;
        int status;
        std::string error;
    };
    // /dev/null accepts everything, while /dev/full fails each write with ENOSPC, so the same code
    // path is seen succeeding silently and failing with status 1 and one message.
    const Case cases[] = {{"/dev/null", 0, ""},
                          {"/dev/full", 1, "kolmera-snapshot: cannot write '/dev/full': No space left on device\n"}};
    for (const Case& c : cases)
        for (const Output& o : {png, gif}) {
            SCOPED_TRACE(c.device + " " + o.option);
            const Result r = snapshot(command(o, c.device));
            EXPECT_EQ(r.status, c.status);
            EXPECT_EQ(r.err, c.error);
            EXPECT_TRUE(fs::is_character_file(fs::symlink_status(c.device)));
        }
}

TEST_F(OutputFiles, ASymlinkStaysALinkToTheNewFile) {
    struct Case {
        const char* what;
        std::string link, points_to, file;  // file: where the link leads, from the folder
        bool file_exists;
    };
    // link and file are paths from the test's folder, but points_to is the link's own text, which
    // is resolved from the folder the link is in: from links/, "../files/file" leads to
    // files/file.
    const Case cases[] = {{"to a file", "link", "file", "file", true},
                          {"to no file yet", "link", "file", "file", false},
                          {"into another folder", "links/link", "../files/file", "files/file", true}};
    for (const Case& c : cases)
        for (const Output& o : outputs) {
            SCOPED_TRACE(std::string(c.what) + " " + o.name);
            // Both folders are made for every case, even where the link does not use them, so one
            // expected set of names fits all the cases.
            fs::create_directories(in_folder("links"));
            fs::create_directories(in_folder("files"));
            const std::string ending = o.name.substr(o.name.rfind('.'));  // a sheet is known by its ending
            const std::string link = in_folder(c.link + ending), file = in_folder(c.file + ending);
            if (c.file_exists) write_bytes(file, "the old file");
            // Creating a symlink does not need its target to exist, so in the second case the link
            // dangles until the tool writes the file.
            fs::create_symlink(c.points_to + ending, link);
            const Result r = snapshot(command(o, link));
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
            EXPECT_EQ(fs::read_symlink(link), c.points_to + ending);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
            expect_written(o, bytes_of(file));
            EXPECT_EQ(all_in(folder), (Names{"links", "files", c.link + ending, c.file + ending})) << "no temporary file left";
            // The cases reuse the same names, and creating a link fails where one already exists,
            // so each round starts from an empty folder.
            fs::remove_all(folder);
            fs::create_directory(folder);
        }
}

TEST_F(OutputFiles, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
    struct Case {
        const char* umask;
        mode_t before;  // 0: no file yet
        mode_t after;
    };
    // An existing file keeps its mode whatever the umask: 0664 stays 0664 under 077. A new one
    // gets 0666 without the umask's bits: 022 gives 0644, 077 gives 0600 and 002 gives 0664.
    const Case cases[] = {{"022", 0600, 0600}, {"022", 0640, 0640}, {"077", 0664, 0664},
                          {"022", 0, 0644},    {"077", 0, 0600},    {"002", 0, 0664}};
    for (const Case& c : cases)
        for (const Output& o : outputs) {
            // The mode is shown in decimal here: 0600 appears as 384.
            SCOPED_TRACE(std::string(o.name) + " umask " + c.umask + " mode " + std::to_string(c.before));
            const std::string file = in_folder(o.name);
            if (c.before) {
                write_bytes(file, "the old file");
                // The file was created under the test's own umask; chmod is not subject to it and
                // sets the exact mode the case needs.
                ASSERT_EQ(chmod(file.c_str(), c.before), 0);
            }
            // The umask is set in the shell that starts the tool, so the test process and the
            // later cases keep theirs.
            const Result r = run_command("umask " + std::string(c.umask) + "; " + KOLMERA_SNAPSHOT + " " + command(o, file));
            EXPECT_EQ(r.status, 0) << r.err;
            EXPECT_EQ(mode_of(file), c.after);
            expect_written(o, bytes_of(file));
            EXPECT_EQ(names_in(folder), Names{o.name});
            fs::remove(file);
        }
}

TEST_F(OutputFiles, ANameAsLongAsTheFolderAllowsIsWritten) {
    // The limit belongs to the file system the folder is on, so the folder must exist by now. A
    // result of -1 is stopped by the next check, which also leaves room for the ending in the
    // subtraction below.
    const long longest = pathconf(folder.c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 8);
    for (const Output& o : outputs) {
        const std::string ending = o.name.substr(o.name.rfind('.'));
        for (const long length : {longest, longest + 1}) {
            SCOPED_TRACE(std::string(o.name) + " " + std::to_string(length));
            // With a limit of 255, ".png" is preceded by 251 letters for the longest name and 252
            // for the one too long. At the limit, a temporary name made by adding to the output's
            // name would not fit.
            const std::string name = std::string(static_cast<std::size_t>(length) - ending.size(), 'n') + ending;
            const Result r = snapshot(command(o, in_folder(name)));
            if (length <= longest) {
                EXPECT_EQ(r.status, 0) << r.err;
                expect_written(o, bytes_of(in_folder(name)));
                EXPECT_EQ(names_in(folder), Names{name});
                fs::remove(in_folder(name));
            } else {
                EXPECT_EQ(r.status, 1);
                EXPECT_EQ(r.err, "kolmera-snapshot: cannot write '" + in_folder(name) + "': File name too long\n");
                EXPECT_TRUE(names_in(folder).empty());
            }
        }
    }
}

TEST_F(OutputFiles, TwoOutputsNamingOneFileExitTwoAndWriteNothing) {
    write_bytes(in_folder("a.png"), "a");
    write_bytes(in_folder("b.pdf"), "b");
    // Two hard links have different names and no link to follow; what they share is the inode.
    fs::create_hard_link(in_folder("b.pdf"), in_folder("hard.png"));
    fs::create_symlink("a.png", in_folder("link.gif"));
    fs::create_symlink("new.png", in_folder("dangling.gif"));
    // Compared after each case, so neither a new output nor a temporary file may appear, and
    // new.png must stay missing behind its link.
    const Names before = names_in(folder);
    const std::string f = folder + "/";
    const std::string cases[] = {
        "--png " + f + "x.png --gif " + f + "x.png",         // a new name, twice
        "--png " + f + "x.png --gif " + f + "./x.png",       // a new name, written two ways
        "--gif " + f + "x.png --png " + f + "../" + fs::path(folder).filename().string() + "/x.png",
        "--png " + f + "a.png --gif " + f + "link.gif",      // a link to an existing file
        "--png " + f + "new.png --gif " + f + "dangling.gif",  // a link to no file yet
        "--sheet " + f + "b.pdf --png " + f + "hard.png",    // two hard links
        "--png /dev/stdout --text",
        "--gif /dev/stdout --state",
    };
    for (const std::string& args : cases) {
        SCOPED_TRACE(args);
        const Result r = snapshot(scenario + " " + args);
        // Status 2 marks a refused command line, as opposed to the 1 that the other tests expect
        // when writing fails.
        EXPECT_EQ(r.status, 2);
        const auto lines = lines_of(r.err);
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_NE(lines[0].find("are one file"), std::string::npos) << lines[0];
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(names_in(folder), before);
    }
    // An overwritten file would keep its name, so the contents are checked as well.
    EXPECT_EQ(bytes_of(in_folder("a.png")), "a");
    EXPECT_EQ(bytes_of(in_folder("b.pdf")), "b");
}

TEST_F(OutputFiles, AnOutputNamingTheClassListExitsTwoAndKeepsIt) {
    const std::string list = in_folder("namen.txt"), names = "Anna\nJan\n";
    write_bytes(list, names);
    fs::create_symlink("namen.txt", in_folder("link.csv"));
    fs::create_hard_link(list, in_folder("hard.pdf"));
    const Names before = names_in(folder);
    const std::string cases[] = {
        "--data " + list,
        "--data " + folder + "/./namen.txt",
        "--data " + in_folder("link.csv"),
        "--answer-sheet " + in_folder("hard.pdf"),
        "--data " + in_folder("new.csv") + " --sheet " + in_folder("hard.pdf"),
    };
    for (const std::string& outputs : cases) {
        SCOPED_TRACE(outputs);
        const Result r = snapshot("--clock 100 --class " + list + " " + outputs);
        EXPECT_EQ(r.status, 2);
        const auto lines = lines_of(r.err);
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_NE(lines[0].find("and the class list '" + list + "' are one file"), std::string::npos) << lines[0];
        EXPECT_EQ(names_in(folder), before);
        EXPECT_EQ(bytes_of(list), names);
    }
}

// With several outputs, each is written whole before the first takes its name: one that
// cannot be written leaves every old file as it was, and nothing new.
TEST_F(OutputFiles, AnOutputThatCannotBeWrittenKeepsEveryOtherOldFile) {
    const std::string sheet = in_folder("ok.pdf"), data = in_folder("ok.csv"), answers = in_folder("a.pdf");
    const std::string missing = in_folder("missing/y.pdf");
    const struct {
        std::string outputs, failing;
    } cases[] = {
        {"--sheet " + sheet + " --answer-sheet " + missing + " --data " + data, missing},
        {"--sheet " + sheet + " --answer-sheet " + answers + " --data " + in_folder("missing/d.csv"),
         in_folder("missing/d.csv")},
        {"--png " + in_folder("s.png") + " --sheet " + sheet + " --gif " + in_folder("missing/p.gif"),
         in_folder("missing/p.gif")},
    };
    for (const bool old_files : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.outputs + (old_files ? ", over old files" : ", new files"));
            if (old_files) {
                for (const std::string name : {"ok.pdf", "ok.csv", "a.pdf", "s.png"}) write_bytes(in_folder(name), "old " + name);
            }
            const Names before = names_in(folder);
            const Result r = snapshot("--clock 100 " + c.outputs);
            EXPECT_EQ(r.status, 1);
            EXPECT_EQ(r.err, "kolmera-snapshot: cannot write '" + c.failing + "': No such file or directory\n");
            EXPECT_EQ(names_in(folder), before);
            if (old_files) {
                for (const std::string name : {"ok.pdf", "ok.csv", "a.pdf", "s.png"})
                    EXPECT_EQ(bytes_of(in_folder(name)), "old " + name);
            }
        }
        for (const Names::value_type& name : names_in(folder)) fs::remove(in_folder(name));
    }
    // A class set the same way.
    write_bytes(sheet, "old sheet");
    const Result r = snapshot("--clock 100 --class 3 --sheet " + sheet + " --data " + in_folder("missing/d.csv"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.err).size(), 1u) << r.err;
    EXPECT_EQ(names_in(folder), Names{"ok.pdf"});
    EXPECT_EQ(bytes_of(sheet), "old sheet");
}

// A rename that fails once another output has taken its name says which took it. The
// tool is held at its last output, a FIFO, while the second's temporary file is taken away.
TEST_F(OutputFiles, ARenameThatFailsNamesTheFilesAlreadyReplaced) {
    const std::string one = in_folder("one"), two = in_folder("two");
    fs::create_directory(one);
    fs::create_directory(two);
    const std::string png_file = one + "/s.png", sheet = two + "/s.pdf", fifo = in_folder("pass.gif");
    write_bytes(png_file, "old");
    write_bytes(sheet, "old");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string err_file = in_folder("err");
    const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    const pid_t pid = start_snapshot({"--clock", "100", "--png", png_file, "--sheet", sheet, "--gif", fifo}, null, err);
    ASSERT_GT(pid, 0);
    const int reader = open(fifo.c_str(), O_RDONLY | O_CLOEXEC);  // once the tool has come to it
    ASSERT_GE(reader, 0);
    for (const Names::value_type& name : names_in(two))
        if (name.rfind(".k", 0) == 0) fs::remove(two + "/" + name);
    char buffer[4096];
    while (read(reader, buffer, sizeof buffer) > 0) {
    }
    close(reader);
    int status = 0;
    waitpid(pid, &status, 0);
    close(err);
    close(null);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    EXPECT_EQ(bytes_of(err_file), "kolmera-snapshot: cannot write '" + sheet +
                                      "': No such file or directory (already replaced: '" + png_file + "')\n");
    EXPECT_EQ(bytes_of(png_file).rfind(png.magic, 0), 0u);
    EXPECT_EQ(bytes_of(sheet), "old");
    EXPECT_EQ(names_in(one), Names{"s.png"});
    EXPECT_EQ(names_in(two), Names{"s.pdf"});
}

// A path as long as the system allows, whose own name is shorter than a temporary name.
TEST_F(OutputFiles, APathAsLongAsTheSystemAllowsIsWritten) {
    std::string deep = folder;
    const std::string name = "a.png";
    while (deep.size() + 1 + name.size() < PATH_MAX - 1) {
        const std::size_t room = PATH_MAX - 1 - (deep.size() + 1 + name.size()) - 1;
        deep += "/" + std::string(std::min<std::size_t>(room, 200), 'd');
        ASSERT_TRUE(fs::create_directory(deep)) << deep.size();
    }
    const std::string path = deep + "/" + name;
    ASSERT_EQ(path.size(), static_cast<std::size_t>(PATH_MAX - 1));
    const Result r = snapshot(command(png, path));
    EXPECT_EQ(r.status, 0) << r.err;
    expect_written(png, bytes_of(path));
    EXPECT_EQ(names_in(deep), Names{name});
}

// A file size limit (ulimit -f) makes the write fail, as a full disk does.
TEST_F(OutputFiles, AFileSizeLimitIsAWriteThatFails) {
    for (const Output& o : outputs) {
        SCOPED_TRACE(o.name);
        const std::string file = in_folder(o.name);
        const Result r = run_command("ulimit -f 1; " + std::string(KOLMERA_SNAPSHOT) + " " + command(o, file));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "kolmera-snapshot: cannot write '" + file + "': File too large\n");
        EXPECT_TRUE(names_in(folder).empty());
    }
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool address_sanitizer = true;
#elif defined(__has_feature)
constexpr bool address_sanitizer = __has_feature(address_sanitizer);
#else
constexpr bool address_sanitizer = false;
#endif

// Out of memory (ulimit -v), from the least the tool starts with (it answers --version) up
// to enough, in steps of a quarter megabyte: it ends with one line and status 1 and leaves nothing, until it has
// enough to write its files.
TEST_F(OutputFiles, OutOfMemoryIsOneLineAndLeavesNothing) {
    if (address_sanitizer) GTEST_SKIP() << "the address sanitizer reserves more memory than any limit here";
    const std::string class_set = "--clock 43200 --class 200 --data " + in_folder("d.csv") + " --sheet " +
                                  in_folder("s.pdf") + " --web-address https://a.example/";
    const std::string many_keys = "--keys enter,right*999999 --png " + in_folder("p.png");
    for (const std::string& args : {class_set, many_keys}) {
        int ran_out = 0;
        bool written = false;
        for (int kilobytes = 8 * 1024; kilobytes <= 128 * 1024 && !written; kilobytes += 256) {
            SCOPED_TRACE(args + " in " + std::to_string(kilobytes) + " kB");
            const auto in_memory = [kilobytes](const std::string& options) {
                return run_command("ulimit -v " + std::to_string(kilobytes) + "; " + KOLMERA_SNAPSHOT + " " + options);
            };
            if (in_memory("--version").status != 0) continue;  // the tool cannot start
            const Result r = in_memory(args);
            written = r.status == 0;
            if (written) {
                for (const Names::value_type& name : names_in(folder)) EXPECT_NE(name.rfind(".k", 0), 0u) << name;
            } else {
                EXPECT_EQ(r.status, 1);
                // The tool's own line, or the one naming the file a library could not make.
                const auto lines = lines_of(r.err);
                ASSERT_EQ(lines.size(), 1u) << r.err;
                EXPECT_TRUE(lines[0] == "kolmera-snapshot: out of memory" ||
                            std::regex_match(lines[0], std::regex("kolmera-snapshot: cannot write '.*': out of memory")))
                    << lines[0];
                EXPECT_TRUE(names_in(folder).empty());
                ++ran_out;
            }
            for (const Names::value_type& name : names_in(folder)) fs::remove(in_folder(name));
        }
        EXPECT_GT(ran_out, 0) << args;
        EXPECT_TRUE(written) << args;
    }
}

// The name of the next file made in the folder `watch` watches; empty if none in 10 s.
std::string next_made(int watch) {
    pollfd ready{watch, POLLIN, 0};
    // poll returns 0 when the time is up and -1 on an error; both give the empty name.
    if (poll(&ready, 1, 10000) != 1) return "";
    // Room for one event with the longest possible name and its closing zero, as read fails if the
    // next event does not fit. The alignment makes the cast below valid.
    alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
    if (read(watch, event, sizeof event) <= 0) return "";
    return reinterpret_cast<const inotify_event*>(event)->name;
}

TEST_F(OutputFiles, AnEndingSignalWhileWritingLeavesNoTemporaryFile) {
    const std::string file = in_folder(gif.name), old = "the old animation";
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // A pass at a quarter of the desktop's pace; the tool is stopped as soon as it makes its
    // temporary file, and is sent the signal once it is seen stopped with that file there.
    const std::vector<std::string> args = {"--clock", "100", "--keys", "enter,-*3", "--gif", file};
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        bool caught = false;
        for (int attempt = 0; attempt < 10 && !caught; ++attempt) {
            // An attempt that was too late may have replaced the file, so the old contents are put
            // back each time. This comes before the watch is added, so that creating this file is
            // not taken for the temporary one.
            write_bytes(file, old);
            const int watch = inotify_init1(IN_CLOEXEC);
            ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
            const pid_t pid = start_snapshot(args, null, null);
            ASSERT_GT(pid, 0);
            const std::string temporary = next_made(watch);
            // SIGSTOP cannot be caught or blocked, so the tool freezes wherever it is.
            kill(pid, SIGSTOP);
            int status = 0;
            // WUNTRACED makes the wait return for a stopped child as well as for one that has
            // ended; an ended one is reaped here.
            waitpid(pid, &status, WUNTRACED);
            close(watch);
            // The attempt counts only if the tool was stopped before it ended, a new name was
            // seen, and that file is still there and not yet renamed.
            caught = WIFSTOPPED(status) && !temporary.empty() && fs::exists(in_folder(temporary));
            // A signal sent to a stopped process stays pending until SIGCONT, so the tool meets it
            // with the temporary file still in the folder.
            if (caught) kill(pid, signal);
            // A stopped tool is continued and reaped even when the attempt does not count, so that
            // none is left writing into the folder during the next one.
            if (WIFSTOPPED(status)) {
                kill(pid, SIGCONT);
                waitpid(pid, &status, 0);
            }
            if (caught) {
                // The tool must die of the signal itself: cleaning up and then exiting with a
                // status of its own would not pass.
                EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
                EXPECT_EQ(temporary.size(), 8u) << temporary;
            }
        }
        ASSERT_TRUE(caught) << "the pass ended each time before the tool could be stopped";
        EXPECT_EQ(names_in(folder), Names{gif.name});
        EXPECT_EQ(bytes_of(file), old);
    }
    close(null);
}

// Mounts a 512 KiB file system over the test's folder so that running out of space is real.
// Mounting needs privileges, and without them the test is skipped.
class FullFileSystem : public OutputFiles {
protected:
    void SetUp() override {
        OutputFiles::SetUp();
        mounted_ = mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=512k") == 0;
        if (!mounted_) GTEST_SKIP() << "no tmpfs can be mounted here: " << std::strerror(errno);
    }
    void TearDown() override {
        // A mount point cannot be removed while mounted, so unmounting comes before the base class
        // deletes the folder. TearDown runs after a skip too, hence the flag.
        if (mounted_) umount(folder.c_str());
        OutputFiles::TearDown();
    }

private:
    bool mounted_ = false;
};

TEST_F(FullFileSystem, AnExistingFileSurvivesIntact) {
    // The old files are made with another clock than the run below, so that old and new contents
    // can be told apart.
    for (const Output& o : outputs) ASSERT_EQ(snapshot(command(o, in_folder(o.name), "--clock 200")).status, 0);
    // Without a count, dd writes until the file system is full. It is meant to end in an error, so
    // its result is not checked.
    run_command("dd if=/dev/zero of=" + in_folder("filler") + " bs=4k");
    const Names before = names_in(folder);
    for (const Output& o : outputs) {
        SCOPED_TRACE(o.name);
        const std::string file = in_folder(o.name), old = bytes_of(file);
        // bytes_of gives an empty string for a missing file too, so without this check the
        // comparison below could pass on nothing.
        ASSERT_FALSE(old.empty());
        const Result r = snapshot(command(o, file));
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "kolmera-snapshot: cannot write '" + file + "': No space left on device\n");
        EXPECT_EQ(bytes_of(file), old);
        EXPECT_EQ(names_in(folder), before);
    }
}

}  // namespace
}  // namespace kolmera
