#pragma once
// The desktop window is a module of its own beside the program, opened only when a window is to
// open, so that a headless run never loads SDL and the desktop's libraries. The module uses the
// program's own platform: the live run, the session, the renderer, which the program exports to
// it and nothing more.

namespace platform::shell {
class Session;
}

extern "C" {

// The module's build stamp, as text: the program calls into no module whose stamp is not its own.
extern const char platform_window_stamp[];

// The module's one entry point: shows the session's window until it is closed and answers the
// exit status, as runWindow does.
int platform_window_run(platform::shell::Session& session);

}  // extern "C"

namespace platform::shell {

using WindowModuleEntryPoint = decltype(&platform_window_run);
inline constexpr const char* windowModuleEntryPointName = "platform_window_run";
inline constexpr const char* windowModuleStampName = "platform_window_stamp";

}  // namespace platform::shell
