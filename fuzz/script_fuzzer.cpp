// Runs arbitrary scripts against a freshly launched guide. Commands that write files are left
// out; every other failure must be a ScriptError, and the dump must serialize.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/GuideProgram.h"
#include "platform/shell/Script.h"
#include "platform/shell/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    std::string script(reinterpret_cast<const char*>(data), size);
    std::vector<platform::shell::Command> commands;
    try {
        commands = platform::shell::parseScript(script);
    } catch (const platform::shell::ScriptError&) {
        return 0;
    }
    if (commands.size() > 32) return 0;
    std::erase_if(commands, [](const platform::shell::Command& c) { return c.name == "dump" || c.name == "shot"; });
    platform::shell::Options options;
    options.headless = true;
    options.languages = "fr";
    options.bundle = CUBORA_FUZZ_BUNDLE_DIR;
    options.echoLog = false;
    platform::shell::Session session(options, guideProgram());
    try {
        platform::shell::runScript(session, commands);
    } catch (const platform::shell::ScriptError&) {
    }
    // Whatever the script held, the dump serializes: its texts are UTF-8.
    (void)session.dump().dump();
    return 0;
}
