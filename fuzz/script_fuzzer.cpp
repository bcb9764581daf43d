// Runs arbitrary scripts against a freshly launched guide. Commands that write files are left
// out; every other failure must be a ScriptError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/GuideProgram.h"
#include "platform/shell/Script.h"
#include "platform/shell/Session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > 4096) return 0;
    std::string script(reinterpret_cast<const char*>(data), size);
    auto commands = platform::shell::parseScript(script);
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
    session.dump();
    return 0;
}
