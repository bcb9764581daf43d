#pragma once

#include <memory>
#include <string>

#include "app/GuideProgram.h"
#include "platform/shell/Session.h"

namespace bench_support {

// The guide launched headless in this process, in French, by default with the build's bundle.
inline std::unique_ptr<platform::shell::Session> launchGuide(const std::string& bundle = CUBORA_BUNDLE_DIR) {
    platform::shell::Options options;
    options.headless = true;
    options.languages = "fr";
    options.bundle = bundle;
    options.echoLog = false;
    return std::make_unique<platform::shell::Session>(options, guideProgram());
}

}  // namespace bench_support
