#include "platform/shell/WindowFrontEnd.h"

#include <cstdio>

namespace platform::shell {

int runWindow(Session&) {
    std::fprintf(stderr, "cubora-guide: this build has no desktop window; run it with --headless\n");
    return 1;
}

}  // namespace platform::shell
