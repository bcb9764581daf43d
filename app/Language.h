#pragma once

#include <optional>
#include <string>

// The language code: the first preferred language as the user defaults gave it at launch, or
// none. Written once at launch; read by the Craft and Mobs actions.
extern std::optional<std::string> var1;
