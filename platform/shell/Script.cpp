/*
 * Reads a script into commands and runs them one after the other on a session. parseScript cuts
 * the text and checks only its characters; names and arguments are checked when a command's turn
 * comes, so the commands before a faulty one have already acted. runScript finds each command in
 * commandTable and calls its handler, which reads arguments through expectArgs, numberArg and
 * integerArg. A failed command ends the run with a ScriptError that carries its line.
 */
#include "platform/shell/Script.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>

#include "platform/foundation/FileContents.h"
#include "platform/foundation/TextPieces.h"
#include "platform/foundation/Utf8.h"
#include "platform/services/MailComposeViewController.h"
#include "platform/services/TweetComposeViewController.h"
#include "platform/shell/Session.h"
#include "platform/shell/Shot.h"
#include "platform/views/AlertView.h"
#include "platform/views/AnimationClock.h"
#include "platform/views/Button.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Screen.h"
#include "platform/views/TableView.h"
#include "platform/views/Window.h"

namespace platform::shell {
namespace {

// The words of the text, between spaces and tabs.
std::vector<std::string> words(std::string_view text) {
    // Several blanks in a row leave empty pieces, which are dropped. The words are copied, so the
    // list does not depend on the text it came from.
    std::vector<std::string> list;
    for (std::string_view word : split(text, " \t"))
        if (!word.empty()) list.emplace_back(word);
    return list;
}

// Messages quote at most this many characters of a command, and of what its reason names.
constexpr std::size_t quotedCharacters = 120;

// Repairs before it cuts, so that the cut is made in well-formed UTF-8.
std::string quoted(const std::string& text) { return truncateUtf8(repairUtf8(text), quotedCharacters); }

// Being noreturn, it lets handlers use a pointer right after the check that it is not null.
[[noreturn]] void fail(const Command& command, const std::string& reason) { commandFailed(command, reason); }

// A file that was not written, and why: the name is cut short rather than the reason.
[[noreturn]] void failWriting(const Command& command, const std::string& target, const std::string& why) {
    const std::string start = "cannot write ", end = ": " + why;
    const std::size_t used = start.size() + end.size() + 1;  // and the "…" of a cut name
    // The name gets what the fixed parts leave of the 120 characters. For the reason "No such file
    // or directory" they take 13 + 27 + 1 = 41, leaving 79. A very long reason still leaves the
    // name 20, and then quoted() cuts the end of the message.
    const std::size_t room = used + 20 < quotedCharacters ? quotedCharacters - used : 20;
    fail(command, start + truncateUtf8(repairUtf8(target), room) + end);
}

// The front-most button whose touch-up-inside action has that name.
Button* findButton(View& view, const std::string& action) {
    // Subviews lie back to front, so the walk runs in reverse, and children are tried before the
    // view itself because they are drawn over it.
    const auto& subviews = view.subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (Button* found = findButton(**it, action)) return found;
    auto* button = dynamic_cast<Button*>(&view);
    if (button && button->touchUpInsideAction() && button->touchUpInsideAction()->name == action) return button;
    return nullptr;
}

// The front-most view of type T under `view`.
template <class T>
T* findFront(View& view) {
    // The same order as findButton: a match inside another match is returned before the outer one.
    const auto& subviews = view.subviews();
    for (auto it = subviews.rbegin(); it != subviews.rend(); ++it)
        if (T* found = findFront<T>(**it)) return found;
    return dynamic_cast<T*>(&view);
}

// Searches the whole window, covered views included, so handlers that act on the result call
// requireReachable next.
template <class T>
T& front(Session& session, const Command& command, const char* what) {
    Window* window = session.window();
    T* found = window ? findFront<T>(*window) : nullptr;
    if (!found) fail(command, std::string("there is no ") + what);
    return *found;
}

NavigationController& navigation(Session& session, const Command& command) {
    NavigationController* nav = session.navigationController();
    if (!nav) fail(command, "there is no navigation controller");
    return *nav;
}

// A command acts only on what a finger could reach: nothing under an alert or a presented sheet.
void requireReachable(Session& session, const Command& command, const View& view, const std::string& what) {
    // A null cover means that nothing lies over the view. This looks at covers only: a view
    // scrolled out of sight still counts as reachable.
    View* cover = session.touchRouter().coverOver(view);
    if (!cover) return;
    fail(command, what + " lies under " + (dynamic_cast<AlertView*>(cover) ? "an alert" : "a presented sheet"));
}

// Writes the text and a new line to the file, or to standard output for "-"; a write that does not
// reach its end fails the command with the system's reason.
void writeOutput(const Command& command, const std::string& target, std::string text) {
    text.push_back('\n');
    if (target == "-") {
        // writeAll goes straight to the descriptor, past the stream's buffer; without the flush,
        // text printed earlier could appear after this output.
        std::cout.flush();
        if (const int error = writeAll(STDOUT_FILENO, text))
            fail(command, std::string("cannot write to standard output: ") + std::strerror(error));
        return;
    }
    if (const int error = writeWholeFile(target, text)) failWriting(command, target, std::strerror(error));
}

using CommandHandler = std::function<void(Session&, const Command&)>;

// The usage holds the name that runScript matches, then the form and the explanation shown in the
// help. Keeping the handler beside it means a new command needs just one new row.
struct CommandRow {
    CommandUsage usage;
    CommandHandler run;
};

// The script's commands, in the order the help lists them.
const std::vector<CommandRow>& commandTable() {
    // Built at the first call and kept, so the references handed out stay valid.
    static const std::vector<CommandRow> table = {
        {{"tap", "tap X Y", "tap at window point (X, Y), through hit testing"},
         [](Session& s, const Command& c) {
             expectArgs(c, 2, 2);
             const Size screen = Screen::size;
             double x = numberArg(c, 0, 0, screen.width), y = numberArg(c, 1, 0, screen.height);
             // numberArg accepts its upper bound, but the right and bottom edges are already
             // outside: on a screen 320 points wide, 319.5 passes and 320 fails here.
             if (x >= screen.width || y >= screen.height) fail(c, "the point lies outside the window");
             s.tap(x, y);
         }},
        {{"press", "press ACTION", "touch up inside the button whose action is ACTION (craftAction)"},
         [](Session& s, const Command& c) {
             expectArgs(c, 1, 1);
             Window* window = s.window();
             Button* button = window ? findButton(*window, c.args[0]) : nullptr;
             if (!button) fail(c, "no button with the action " + c.args[0]);
             // The checks run from existence to reach to state, so the message names the first
             // thing that stands in the way.
             requireReachable(s, c, *button, "the button with the action " + c.args[0]);
             if (!button->isEnabled()) fail(c, "the button with the action " + c.args[0] + " is inactive");
             // Sends the action directly, without hit testing, unlike tap.
             button->sendActionsForControlEvents(ControlEvents::TouchUpInside);
         }},
        {{"bar", "bar right", "the navigation bar's right button"},
         [](Session& s, const Command& c) {
             expectArgs(c, 1, 1);
             if (c.args[0] != "right") fail(c, "expected \"bar right\"");
             NavigationBar& bar = navigation(s, c).navigationBar();
             BarButtonItem* item = bar.rightItem();
             if (!item) fail(c, "the bar has no right button");
             requireReachable(s, c, bar, "the bar's right button");
             item->send();
         }},
        {{"back", "back", "the navigation bar's back button"},
         [](Session& s, const Command& c) {
             expectArgs(c, 0, 0);
             NavigationController& nav = navigation(s, c);
             // The back title doubles as the sign that there is a back button.
             if (!nav.navigationBar().backTitle()) fail(c, "the bar has no back button");
             requireReachable(s, c, nav.navigationBar(), "the back button");
             // The pop is animated, and its animation is completed before the next command runs.
             nav.popViewControllerAnimated(true);
         }},
        {{"row", "row S R", "scroll row R of section S of the front table into view and tap it"},
         [](Session& s, const Command& c) {
             expectArgs(c, 2, 2);
             // The bounds are those of int, so a row that does not exist is left to the table to
             // refuse and gets the clearer message below.
             int section = integerArg(c, 0, INT32_MIN, INT32_MAX), row = integerArg(c, 1, INT32_MIN, INT32_MAX);
             TableView& tableView = front<TableView>(s, c, "table");
             requireReachable(s, c, tableView, "the table");
             if (!tableView.scrollToAndTapRow({section, row}))
                 fail(c, "the table has no row " + std::to_string(row) + " in section " + std::to_string(section));
         }},
        {{"index", "index N", "tap the N-th title of the front table's section index strip"},
         [](Session& s, const Command& c) {
             expectArgs(c, 1, 1);
             int index = integerArg(c, 0, INT32_MIN, INT32_MAX);
             TableView& tableView = front<TableView>(s, c, "table");
             requireReachable(s, c, tableView, "the table");
             const auto& titles = tableView.sectionIndexTitles();
             if (!titles) fail(c, "the table has no section index");
             // Here too the table judges the index, and the message tells how many titles there
             // are.
             if (!tableView.tapSectionIndexTitle(index))
                 fail(c, "the section index has no title " + std::to_string(index) + " (it has " +
                             std::to_string(titles->size()) + ")");
         }},
        {{"scroll", "scroll DY", "scroll the front scroll view by DY points"},
         [](Session& s, const Command& c) {
             expectArgs(c, 1, 1);
             // Either sign is allowed; the limits only keep out absurd distances.
             double dy = numberArg(c, 0, -1e6, 1e6);
             ScrollView& view = front<ScrollView>(s, c, "scroll view");
             requireReachable(s, c, view, "the front scroll view");
             if (!view.scrollBy(dy)) fail(c, "the front scroll view has nothing to scroll");
         }},
        {{"mail", "mail RESULT [ERROR...]",
          "end the mail composer: cancelled, saved, sent or failed, with an optional error"},
         [](Session& s, const Command& c) {
             static const std::map<std::string, MailComposeResult> results = {
                 {"cancelled", MailComposeResult::Cancelled},
                 {"saved", MailComposeResult::Saved},
                 {"sent", MailComposeResult::Sent},
                 {"failed", MailComposeResult::Failed}};
             // expectArgs is not used because the error text may have any number of words.
             if (c.args.empty() || !results.contains(c.args[0]))
                 fail(c, "expected cancelled, saved, sent or failed, then an optional error");
             auto* composer = dynamic_cast<MailComposeViewController*>(s.modalController());
             if (!composer) fail(c, "no mail composer is presented");
             // The error is the rest of the command as written.
             std::string description(trim(std::string_view(c.rest).substr(c.args[0].size())));
             std::optional<Error> error;
             // Without a text the composer gets no error at all, rather than an empty one.
             if (!description.empty()) error = Error{description};
             composer->endComposition(results.at(c.args[0]), error);
         }},
        {{"tweet", "tweet send|cancel", "end the tweet sheet"},
         [](Session& s, const Command& c) {
             expectArgs(c, 1, 1);
             if (c.args[0] != "send" && c.args[0] != "cancel") fail(c, "expected \"tweet send\" or \"tweet cancel\"");
             auto* sheet = dynamic_cast<TweetComposeViewController*>(s.modalController());
             if (!sheet) fail(c, "no tweet sheet is presented");
             if (c.args[0] == "send")
                 sheet->send();
             else
                 sheet->cancel();
         }},
        {{"alert", "alert", "tap the alert's cancel button"},
         [](Session& s, const Command& c) {
             expectArgs(c, 0, 0);
             AlertView* alert = s.alertView();
             if (!alert) fail(c, "no alert is shown");
             // A negative index says that the alert has no cancel button and must not be passed on
             // as a button to click.
             if (alert->cancelButtonIndex() < 0) fail(c, "the alert has no cancel button");
             alert->dismissWithClickedButtonIndex(alert->cancelButtonIndex(), true);
         }},
        {{"wait", "wait MS", "advance the clock by MS milliseconds"},
         [](Session&, const Command& c) {
             expectArgs(c, 1, 1);
             AnimationClock::shared().advance(numberArg(c, 0, 0, 600000));
             // Animations longer than MS are completed too, so a wait leaves none of them halfway.
             AnimationClock::shared().finishAll();
         }},
        {{"shot", "shot FILE", "write the window as PNG at the chosen scale"},
         [](Session& s, const Command& c) {
             // File names are taken from rest and not from args, so they may contain spaces.
             if (c.rest.empty()) fail(c, "expected a file name");
             if (!s.window()) fail(c, "there is no window");
             // writeShot returns the reason for a failure; an empty string means that the file was
             // written.
             if (const std::string why = writeShot(s, c.rest); !why.empty()) failWriting(c, c.rest, why);
         }},
        {{"dump", "dump FILE|-", "write the state as JSON (- for standard output)"},
         [](Session& s, const Command& c) {
             if (c.rest.empty()) fail(c, "expected a file name or -");
             // The outer dump(2) is the JSON library's: it makes text indented by two spaces.
             writeOutput(c, c.rest, s.dump().dump(2));
         }},
    };
    return table;
}

// Script errors thrown here all start with the line, whether parsing or a command failed.
[[noreturn]] void failAtLine(int line, const std::string& what) {
    throw ScriptError("line " + std::to_string(line) + ": " + what);
}

// NUL and the other control characters but tab, CR and LF have no place in a script.
bool isForbiddenControl(char c) { return isAsciiControl(c) && c != '\t' && c != '\r' && c != '\n'; }

}  // namespace

void commandFailed(const Command& command, const std::string& reason) {
    // Command and reason are quoted separately, so a long command cannot push the reason out of
    // the message.
    failAtLine(command.line, quoted(command.text) + ": " + quoted(reason));
}

std::vector<Command> parseScript(const std::string& script) {
    std::vector<Command> commands;
    // Grows only at a line feed, after the flush, so a command gets the line it stands on, and
    // commands parted by semicolons share it.
    int line = 1;
    std::string current;
    // Ends the command collected so far; blank ones and comments add nothing. A semicolon ends a
    // comment as well: "# note; back" still yields the command back.
    auto flush = [&] {
        std::string text(trim(current));
        current.clear();
        if (text.empty() || text[0] == '#') return;
        Command command;
        command.text = text;
        command.line = line;
        auto list = words(text);
        // The text is not empty at this point, so there is a first word.
        command.name = list.front();
        command.args.assign(list.begin() + 1, list.end());
        // The text after the name as it was written: "shot my  file.png" leaves "my  file.png",
        // with both spaces.
        command.rest = trim(std::string_view(text).substr(command.name.size()));
        commands.push_back(std::move(command));
    };
    for (char c : script) {
        // Checked before the text is cut up, so such a character is refused inside a comment too.
        if (isForbiddenControl(c))
            failAtLine(line, "the control character " + escapeControlCharacters(std::string_view(&c, 1)) +
                                 " is not allowed in a script");
        if (c == ';' || c == '\n') {
            flush();
            if (c == '\n') ++line;
        } else {
            current.push_back(c);
        }
    }
    // The last command may end with the text instead of a line feed.
    flush();
    return commands;
}

std::vector<CommandUsage> scriptCommands() {
    std::vector<CommandUsage> list;
    for (const CommandRow& row : commandTable()) list.push_back(row.usage);
    return list;
}

// Stops at the first command that fails, since the error leaves the loop.
void runScript(Session& session, const std::vector<Command>& commands) {
    const auto& table = commandTable();
    for (const auto& command : commands) {
        auto found = std::find_if(table.begin(), table.end(),
                                  [&](const CommandRow& row) { return row.usage.name == command.name; });
        if (found == table.end()) fail(command, "unknown command");
        // Animations started by the previous command complete before this one runs.
        AnimationClock::shared().finishAll();
        // Animations started by the last command are still running on return; a closing wait
        // completes them.
        found->run(session, command);
    }
}

// Both bounds are inclusive; equal ones ask for an exact number and shorten the message.
void expectArgs(const Command& command, size_t min, size_t max) {
    if (command.args.size() < min || command.args.size() > max)
        fail(command, min == max ? "expected " + std::to_string(min) + " argument(s)"
                                 : "expected " + std::to_string(min) + " to " + std::to_string(max) + " arguments");
}

double numberArg(const Command& command, size_t index, double min, double max) {
    if (index >= command.args.size()) fail(command, "missing a number");
    const std::string& word = command.args[index];
    double value = 0;
    // from_chars ignores the locale and skips no blanks. Comparing end with the end of the word
    // refuses "12px", which would otherwise read as 12, and isfinite refuses "inf" and "nan",
    // which from_chars accepts.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        fail(command, "bad number '" + word + "'");
    if (value < min || value > max) fail(command, "'" + word + "' is out of range");
    return value;
}

int integerArg(const Command& command, size_t index, int min, int max) {
    if (index >= command.args.size()) fail(command, "missing a number");
    const std::string& word = command.args[index];
    int value = 0;
    // "3.5" stops at the point and is a bad number. So is a value too large for int: from_chars
    // reports it through ec, before the range check below.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) fail(command, "bad number '" + word + "'");
    if (value < min || value > max) fail(command, "'" + word + "' is out of range");
    return value;
}

}  // namespace platform::shell
