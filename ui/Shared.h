#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/views/NavigationController.h"
#include "platform/views/ViewController.h"

namespace ui {

// The main bundle's text for a literal key, or the key itself; looked up on every call.
std::string localizedText(std::string_view key);

// Builds the screen of `Page` and pushes it, animated, onto the navigation controller of `from`.
template <class Page>
void navigationPush(platform::ViewController& from) {
    auto page = std::make_unique<Page>();
    if (platform::NavigationController* navigation = from.navigationController())
        navigation->pushViewController(std::move(page), true);
}

// Plays the bundle's "clic" of type "wav". The sound is made once per run; where it cannot be
// made nothing plays.
void playClickSound();

}  // namespace ui
