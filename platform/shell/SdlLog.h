#pragma once
// SDL's messages in the run's log.

#include <SDL.h>

#include <cstdio>

#include "platform/foundation/Log.h"

namespace platform::shell {

// While it lives, SDL's messages go to the log, as "SDL: message"; SDL's output before it comes
// back when it goes.
class SdlLogToLog {
public:
    SdlLogToLog() {
        SDL_LogGetOutputFunction(&previous_, &previousData_);
        SDL_LogSetOutputFunction(write, nullptr);
    }
    ~SdlLogToLog() { SDL_LogSetOutputFunction(previous_, previousData_); }
    SdlLogToLog(const SdlLogToLog&) = delete;
    SdlLogToLog& operator=(const SdlLogToLog&) = delete;

private:
    // Runs inside SDL's frames, from any of its threads: nothing leaves it, and a line that the
    // log cannot take (out of memory) is dropped.
    static void write(void*, int, SDL_LogPriority, const char* message) noexcept {
        char line[SDL_MAX_LOG_MESSAGE + 8];
        std::snprintf(line, sizeof line, "SDL: %s", message ? message : "");
        try {
            log(line);
        } catch (...) {
        }
    }

    SDL_LogOutputFunction previous_ = nullptr;
    void* previousData_ = nullptr;
};

}  // namespace platform::shell
