#pragma once

#include <memory>

#include "app/GuideProgram.h"
#include "platform/shell/Session.h"

namespace bench_support {

// The guide launched headless in this process, in French, with the build's bundle.
inline std::unique_ptr<platform::shell::Session> launchGuide() {
    platform::shell::Options options;
    options.headless = true;
    options.languages = "fr";
    options.bundle = CUBORA_BUNDLE_DIR;
    options.echoLog = false;
    return std::make_unique<platform::shell::Session>(options, guideProgram());
}

}  // namespace bench_support
