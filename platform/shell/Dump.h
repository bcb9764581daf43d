#pragma once

#include <nlohmann/json.hpp>

#include "platform/foundation/Color.h"
#include "platform/foundation/Font.h"
#include "platform/foundation/Geometry.h"

namespace platform {
class View;
class ViewController;
}  // namespace platform

namespace platform::shell {

class Session;

// The state that tests and tools read: navigation stack and bar, window, top view tree,
// presented screen, alert, log, and the services' records.
nlohmann::ordered_json dumpSession(const Session& session);
// One element of a view tree, by kind. Not const: reading a table's rows may make cells.
nlohmann::ordered_json dumpElement(View& view);
// A screen's view: its class and its subviews back to front.
nlohmann::ordered_json dumpScreen(View& view);

nlohmann::ordered_json toJson(const Rect& rect);
nlohmann::ordered_json toJson(const Color& color);
nlohmann::ordered_json toJson(const std::optional<Color>& color);
nlohmann::ordered_json toJson(const Font& font);

}  // namespace platform::shell
