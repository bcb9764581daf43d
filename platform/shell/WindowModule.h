#pragma once
// The desktop window is a module of its own beside the program, opened only when a window is to
// open, so that a headless run never loads SDL and the desktop's libraries. The module uses the
// program's own platform: the live run, the session, the renderer, which the program exports to
// it and nothing more.

#include <cstddef>
#include <cstdint>

namespace platform::shell {
class Session;
}

extern "C" {

// The module's one entry point: shows the session's window until it is closed and answers the
// exit status, as runWindow does.
int platform_window_run(platform::shell::Session& session);

}  // extern "C"

namespace platform::shell {

using WindowModuleEntryPoint = decltype(&platform_window_run);
inline constexpr const char* windowModuleEntryPointName = "platform_window_run";

// The module's build stamp travels in an ELF note of ours, which the loader maps with the module's
// first segment and lists in a PT_NOTE program header. The program reads it from the file before
// it opens the module: a module of another build is refused before any of its code runs.
inline constexpr char windowModuleNoteName[] = "PlatformWindow";
inline constexpr std::uint32_t windowModuleStampNoteType = 1;

// The note, laid out as the ELF note format has it; an aggregate, so that it is read-only data.
template <std::size_t StampSize>
struct WindowModuleStampNote {
    static constexpr std::size_t padded(std::size_t size) { return (size + 3) / 4 * 4; }

    std::uint32_t nameSize;
    std::uint32_t stampSize;
    std::uint32_t type;
    char name[padded(sizeof windowModuleNoteName)];
    char stamp[padded(StampSize - 1)];
};

// The note of the build stamp `text`, without its terminating zero.
template <std::size_t StampSize>
constexpr WindowModuleStampNote<StampSize> windowModuleStampNote(const char (&text)[StampSize]) {
    WindowModuleStampNote<StampSize> note{
        sizeof windowModuleNoteName, StampSize - 1, windowModuleStampNoteType, {}, {}};
    for (std::size_t i = 0; i < sizeof windowModuleNoteName; ++i) note.name[i] = windowModuleNoteName[i];
    for (std::size_t i = 0; i + 1 < StampSize; ++i) note.stamp[i] = text[i];
    return note;
}

}  // namespace platform::shell

// Places the note of the build stamp `text` (a string literal) in the module that this appears in.
#define PLATFORM_WINDOW_MODULE_STAMP_NOTE(text)               \
    [[gnu::section(".note.platform.window-stamp"), gnu::used, \
      gnu::aligned(4)]] constexpr auto platformWindowModuleStampNote = platform::shell::windowModuleStampNote(text)
