/*
 * Starts the built or installed program as a child process on a virtual X display and checks how
 * it ends and what it leaves on disk. The display is the first base of the fixture, so it is up
 * before a test launches anything and goes last. launch waits for a line in the game's log, then
 * the test ends the game by a window message or a signal and collects its exit status.
 */
#include "support/EngineTest.h"
#include "support/VirtualDesktop.h"

#include "engine/storage/Store.h"

#include <xcb/xcb.h>

#include <filesystem>
#include <fstream>
#include <span>

namespace {

namespace fs = std::filesystem;

// Runs the game's own program in a real window.
class ProgramTest : private VirtualDesktop, public EngineTest {
protected:
    // The folder of the running test itself, so the game's program is expected beside it.
    static fs::path buildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

    // Returns as soon as the title screen has made its first writes, five seconds before they are due to be saved.
    pid_t launch(const fs::path& home, const fs::path& program = buildFolder() / "quellium")
    {
        fs::create_directories(home);
        // The child inherits these settings. With all three folders set to home, its log and its
        // store both lie in home/quellium.
        for (const char* folder : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
            setenv(folder, home.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        const pid_t game = fork();
        if (game == 0) {
            // The kernel kills the game if the test dies first, so none is left running.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (chdir(home.c_str()) != 0)
                _exit(1);
            execl(program.c_str(), "quellium", nullptr);
            _exit(1);
        }
        // The log is read afresh at each poll. Until the game has created it, the stream yields an
        // empty text and the wait goes on.
        const auto signedIn = [&] {
            std::ifstream log(home / "quellium/log.txt");
            return contains(std::string(std::istreambuf_iterator<char>(log), {}), "AUTO SAVE enabled");
        };
        // One stepUntil gives up after 20 s, so the second call extends the wait to 40 s for a
        // slow start.
        EXPECT_TRUE(stepUntil(signedIn) || stepUntil(signedIn));
        return game;
    }
};

template <class Reply>
auto owned(Reply* reply)
{
    // xcb hands out replies allocated with malloc, which the caller must free. A null reply is
    // fine, as free ignores it.
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

// What a window manager sends for the close button, to every window on the desktop.
void closeWindow(pid_t)
{
    // With no name given, xcb connects to the display in DISPLAY, which VirtualDesktop has set.
    // The process id goes unused and is there so that both ways to end a game have one signature.
    xcb_connection_t* const server = xcb_connect(nullptr, nullptr);
    const auto atom = [&](std::string_view name) {
        const auto asked = xcb_intern_atom(server, false, static_cast<std::uint16_t>(name.size()), name.data());
        return owned(xcb_intern_atom_reply(server, asked, nullptr))->atom;
    };
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    const auto tree = owned(xcb_query_tree_reply(server, xcb_query_tree(server, root), nullptr));
    // No window manager runs here to wrap windows in frames, so the game's window is a direct
    // child of the root.
    for (const xcb_window_t window : std::span(xcb_query_tree_children(tree.get()), tree->children_len)) {
        const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                                 .format = 32,
                                                 .window = window,
                                                 .type = atom("WM_PROTOCOLS"),
                                                 .data = {.data32 = {atom("WM_DELETE_WINDOW")}}};
        // With an event mask of 0 the message goes to the client that created the window.
        const auto sent = xcb_send_event_checked(server, false, window, 0, reinterpret_cast<const char*>(&message));
        // The check waits for the server's verdict and returns null when there is no error, so
        // each message has been handled before the connection is closed.
        EXPECT_FALSE(owned(xcb_request_check(server, sent)));
    }
    xcb_disconnect(server);
}

void terminate(pid_t game)
{
    kill(game, SIGTERM);
}

} // namespace

TEST_F(ProgramTest, AWriteIsKeptWhenTheGameIsEndedAtOnce)
{
    for (const auto& [name, end] : {std::make_pair("closed", &closeWindow), std::make_pair("terminated", &terminate)}) {
        SCOPED_TRACE(name);
        // Each round has a home of its own, so the second cannot pass on what the first has saved.
        const fs::path home = fs::path(userFolder) / name;
        const pid_t game = launch(home);
        end(game);
        int status = -1;
        waitpid(game, &status, 0);
        // Status 0 means a normal exit with code 0. A game killed outright by SIGTERM would leave
        // the signal's number here instead.
        EXPECT_EQ(status, 0);
        // The write was not yet due when the game was told to end, so it can only be here if the
        // shutdown saved it.
        EXPECT_TRUE(engine::Store(home / "quellium").values().contains("chunks"));
    }
}

// Installed into a folder of its own, the game starts from anywhere on what it carries, and its launcher is valid.
TEST_F(ProgramTest, AnInstalledGameRunsFromAnywhere)
{
    const fs::path prefix = fs::path(userFolder) / "installed";
    const std::string install = fmt::format("cmake --install '{}' --prefix '{}' >'{}/install.txt' 2>&1",
                                            buildFolder().string(), prefix.string(), userFolder);
    ASSERT_EQ(std::system(install.c_str()), 0);
    for (const char* file :
         {"bin/quellium", "share/quellium/content/project.yaml", "share/quellium/fonts/Play-Bold.ttf",
          "share/icons/hicolor/256x256/apps/quellium.png", "share/applications/quellium.desktop"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;

    std::ifstream entry(prefix / "share/applications/quellium.desktop");
    const std::string launcher(std::istreambuf_iterator<char>(entry), {});
    // The launcher must name the program by its full path under this prefix, and the line break
    // rules out anything after it.
    EXPECT_THAT(launcher, testing::HasSubstr("Exec=" + (prefix / "bin/quellium").string() + "\n"));
    // The validator is optional: where it is not installed, this check is passed over.
    if (std::system("command -v desktop-file-validate >/dev/null") == 0) {
        const std::string validate =
            fmt::format("desktop-file-validate '{}/share/applications/quellium.desktop'", prefix.string());
        EXPECT_EQ(std::system(validate.c_str()), 0);
    }

    // Far from the build and the sources, the program has only its own folder to find its content by.
    const fs::path home = fs::path(userFolder) / "player";
    const pid_t game = launch(home, prefix / "bin/quellium");
    terminate(game);
    int status = -1;
    waitpid(game, &status, 0);
    EXPECT_EQ(status, 0);
}
