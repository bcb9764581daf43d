/*
 * Reads a script through readWholeFile and turns each way that can fail into a ScriptError that
 * names the path.
 */
#include "platform/shell/ScriptFile.h"

#include <cstring>

#include "platform/foundation/FileContents.h"
#include "platform/foundation/Utf8.h"
#include "platform/shell/Session.h"

namespace platform::shell {

std::string readScriptFile(const std::string& path) {
    FileContents script = readWholeFile(path, maxScriptFileSize);
    // Only the messages use the repaired name; the read above takes the path's own bytes.
    const std::string name = repairUtf8(path);
    switch (script.failure) {
        case FileContents::Failure::None: break;
        case FileContents::Failure::CannotRead:
            throw ScriptError("cannot read the script " + name + ": " + std::strerror(script.error));
        case FileContents::Failure::IsDirectory: throw ScriptError("the script " + name + " is a directory");
        case FileContents::Failure::TooLarge:
            // The shift turns bytes back into MiB: 4194304 >> 20 gives 4.
            throw ScriptError("the script " + name + " is larger than " + std::to_string(maxScriptFileSize >> 20) +
                              " MiB");
    }
    return std::move(script.bytes);
}

}  // namespace platform::shell
