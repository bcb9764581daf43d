/*
 * Fetches display text from the main bundle and plays the click, whose sound is held by the
 * current run.
 */
#include "ui/Shared.h"

#include <optional>

#include "platform/foundation/Bundle.h"
#include "platform/foundation/Run.h"
#include "platform/services/SystemSound.h"

namespace ui {

std::string localizedText(std::string_view key) {
    return platform::Bundle::mainBundle().localizedStringForKey(key, "", std::nullopt);
}

namespace {

// The run's click, made the first time it plays.
struct ClickSound {
    std::optional<platform::SystemSoundID> sound;

    ClickSound() {
        // A missing file leaves `sound` empty, and later clicks in that run stay silent because
        // the lookup is not repeated.
        if (auto url = platform::Bundle::mainBundle().urlForResource("clic", "wav"))
            sound = platform::AudioServices::createSystemSoundID(*url);
    }
};

}  // namespace

void playClickSound() {
    const ClickSound& click = platform::Run::current().part<ClickSound>();
    if (click.sound) platform::AudioServices::playSystemSound(*click.sound);
}

}  // namespace ui
