#include "ui/Shared.h"

#include <optional>

#include "platform/foundation/Bundle.h"
#include "platform/services/SystemSound.h"
#include "platform/views/Application.h"

namespace ui {

std::string localizedText(std::string_view key) {
    return platform::Bundle::mainBundle().localizedStringForKey(key, "", std::nullopt);
}

void playClickSound() {
    struct Made {
        unsigned long run = 0;
        std::optional<platform::SystemSoundID> sound;
    };
    static Made made;
    unsigned long run = platform::Application::sharedApplication().runNumber();
    if (made.run != run) {
        made.run = run;
        made.sound.reset();
        if (auto url = platform::Bundle::mainBundle().urlForResource("clic", "wav"))
            made.sound = platform::AudioServices::createSystemSoundID(*url);
    }
    if (made.sound) platform::AudioServices::playSystemSound(*made.sound);
}

}  // namespace ui
