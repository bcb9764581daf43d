#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/shell/Session.h"

namespace testing_support {

// Launches the guide headless in this process, with the bundle that the build makes.
inline std::unique_ptr<platform::shell::Session> launchGuide(std::optional<std::string> languages = "fr",
                                                             std::optional<std::string> bundle = CUBORA_BUNDLE_DIR) {
    platform::shell::Options options;
    options.headless = true;
    options.languages = std::move(languages);
    options.bundle = std::move(bundle);
    options.echoLog = false;
    return std::make_unique<platform::shell::Session>(options);
}

// Runs commands, then answers the dump.
inline nlohmann::ordered_json runAndDump(platform::shell::Session& session, const std::string& commands) {
    session.run(commands);
    session.run("wait 0");
    return session.dump();
}

}  // namespace testing_support
