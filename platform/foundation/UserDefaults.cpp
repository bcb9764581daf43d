/*
 * Keeps the run's defaults in a map and works out languages and locale from a list or the
 * environment. The defaults live in the current Run, so standardUserDefaults() throws when none is
 * live. The language functions only return their result and store nothing in the defaults.
 */
#include "platform/foundation/UserDefaults.h"

#include <cstdlib>

#include "platform/foundation/Run.h"
#include "platform/foundation/TextPieces.h"
#include "platform/foundation/Utf8.h"

namespace platform {

UserDefaults& UserDefaults::standardUserDefaults() { return Run::current().userDefaults(); }

// The pointer is into the map: removing the key or resetting the defaults leaves it dangling, and
// setting the key again changes what it shows.
const UserDefaults::Value* UserDefaults::objectForKey(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::optional<std::vector<std::string>> UserDefaults::stringArrayForKey(const std::string& key) const {
    const Value* value = objectForKey(key);
    if (!value) return std::nullopt;
    if (auto list = std::get_if<std::vector<std::string>>(value)) return *list;
    return std::nullopt;
}

void UserDefaults::setObject(const std::string& key, Value value) { values_[key] = std::move(value); }

void UserDefaults::removeObjectForKey(const std::string& key) { values_.erase(key); }

namespace {

// "fr_FR.UTF-8@euro" -> "fr_FR"; C and POSIX name no language.
std::string localePart(const std::string& value) {
    std::string part = value.substr(0, value.find_first_of(".@"));
    if (part == "C" || part == "POSIX") return {};
    return part;
}

// A variable set to an empty string counts as unset, and the next name is tried.
const char* firstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return nullptr;
}

}  // namespace

std::optional<std::vector<std::string>> languagesFromList(const std::string& list) {
    // "none" gives no list, while an empty list or one of only commas gives a list with no
    // entries.
    if (trim(list) == "none") return std::nullopt;
    std::vector<std::string> languages;
    // The pieces are views into this string, so it has to live through the loop.
    const std::string repaired = repairUtf8(list);
    for (std::string_view part : split(repaired, ",")) {
        const std::string_view language = trim(part);
        if (!language.empty()) languages.emplace_back(language);
    }
    return languages;
}

std::optional<std::vector<std::string>> languagesFromEnvironment() {
    std::vector<std::string> languages;
    auto add = [&](const std::string& value) {
        std::string language = localePart(repairUtf8(value));
        // Drops the region: "fr_FR" becomes "fr". Without '_' the whole part stays.
        language = language.substr(0, language.find('_'));
        if (!language.empty()) languages.push_back(language);
    };
    if (const char* list = std::getenv("LANGUAGE"); list && *list)
        for (std::string_view part : split(list, ":")) add(std::string(part));
    // Comes after the LANGUAGE entries and is not checked for repeats: LANGUAGE=fr:en with
    // LANG=fr_FR.UTF-8 gives fr, en, fr.
    if (const char* single = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"})) add(single);
    if (languages.empty()) return std::nullopt;
    return languages;
}

std::string currentLocaleIdentifier() {
    // Only the first variable set counts: LC_ALL=C gives the fallback below even when LANG names a
    // locale.
    if (const char* value = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"})) {
        std::string part = localePart(repairUtf8(value));
        if (!part.empty()) return part;
    }
    return "en_US_POSIX";
}

}  // namespace platform
