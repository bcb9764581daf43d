#pragma once

#include "platform/shell/Program.h"

// How the guide names itself to the platform: main hands this in, and tests launch it so.
inline platform::shell::Program guideProgram() {
    return {
        .name = "cubora-guide",
        .description = "Cubora guide",
        .windowTitle = "Cubora",
        .delegateClassName = "Cubora_PravelAppDelegate",
    };
}
