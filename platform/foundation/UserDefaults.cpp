#include "platform/foundation/UserDefaults.h"

#include <cstdlib>

#include "platform/foundation/Run.h"
#include "platform/foundation/Utf8.h"

namespace platform {

UserDefaults& UserDefaults::standardUserDefaults() { return Run::current().userDefaults(); }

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

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : text) {
        if (c == separator) {
            parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    parts.push_back(part);
    return parts;
}

std::string trim(const std::string& text) {
    auto begin = text.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    auto end = text.find_last_not_of(" \t");
    return text.substr(begin, end - begin + 1);
}

// "fr_FR.UTF-8@euro" -> "fr_FR"; C and POSIX name no language.
std::string localePart(const std::string& value) {
    std::string part = value.substr(0, value.find_first_of(".@"));
    if (part == "C" || part == "POSIX") return {};
    return part;
}

const char* firstSet(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return nullptr;
}

}  // namespace

std::optional<std::vector<std::string>> languagesFromList(const std::string& list) {
    if (trim(list) == "none") return std::nullopt;
    std::vector<std::string> languages;
    for (auto& part : split(repairUtf8(list), ',')) {
        auto language = trim(part);
        if (!language.empty()) languages.push_back(language);
    }
    return languages;
}

std::optional<std::vector<std::string>> languagesFromEnvironment() {
    std::vector<std::string> languages;
    auto add = [&](const std::string& value) {
        std::string language = localePart(repairUtf8(value));
        language = language.substr(0, language.find('_'));
        if (!language.empty()) languages.push_back(language);
    };
    if (const char* list = std::getenv("LANGUAGE"); list && *list)
        for (auto& part : split(list, ':')) add(part);
    if (const char* single = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"})) add(single);
    if (languages.empty()) return std::nullopt;
    return languages;
}

std::string currentLocaleIdentifier() {
    if (const char* value = firstSet({"LC_ALL", "LC_MESSAGES", "LANG"})) {
        std::string part = localePart(repairUtf8(value));
        if (!part.empty()) return part;
    }
    return "en_US_POSIX";
}

}  // namespace platform
