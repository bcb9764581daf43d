#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/foundation/Run.h"
#include "platform/services/CommandLauncher.h"
#include "platform/shell/Program.h"
#include "platform/views/TouchRouter.h"

namespace platform {
class AlertView;
class Window;
class NavigationController;
class ViewController;
}  // namespace platform

namespace platform::shell {

struct Options {
    bool headless = false;
    // "fr,en", "none", or unset for the environment's languages.
    std::optional<std::string> languages;
    // Unset: the bundle folder beside the program.
    std::optional<std::string> bundle;
    // Pixels per point. Unset: the window takes the largest of 2, 1.5 and 1 that fits the
    // display, else the largest below 1 that does (down to 0.5), and shots are taken at 2.
    std::optional<double> scale;
    // Unset: mail can be sent where xdg-email exists.
    std::optional<bool> canSendMail;
    std::optional<std::string> scriptFile;
    std::optional<std::string> commands;
    // Tests keep standard error quiet.
    bool echoLog = true;
};

// A command that could not be carried out; the run stops with its message.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One run of the program: makes the run that holds the platform's state, launches the program's
// delegate class, and tears everything down when destroyed, the run last. Tests make several
// in one process, one after the other.
class Session {
public:
    Session(const Options& options, const Program& program);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    const Options& options() const { return options_; }
    const Program& program() const { return program_; }
    bool launched() const { return launched_; }

    Window* window() const;
    NavigationController* navigationController() const;
    // The controller presented over the stack, if any.
    ViewController* modalController() const;
    // The front-most alert that is shown and not closing, if any.
    AlertView* alertView() const;

    // Runs script commands (separated by ";" or new lines); throws ScriptError.
    void run(const std::string& commands);
    nlohmann::ordered_json dump() const;

    // A tap at a window point through the touch router.
    void tap(double x, double y);
    // Delivers the touches of the window and of the script's commands.
    TouchRouter& touchRouter() { return router_; }

    // Starts the outside commands of the desktop's services (not headless).
    CommandLauncher& commandLauncher() { return launcher_; }

private:
    Options options_;
    Program program_;
    Run run_;
    // The desktop's services use it from the constructor on; they are taken away before it goes.
    CommandLauncher launcher_;
    TouchRouter router_;
    bool launched_ = false;
};

}  // namespace platform::shell
