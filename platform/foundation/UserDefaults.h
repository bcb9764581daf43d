#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// The standard user defaults of the run: "AppleLanguages" and anything a test sets.
class UserDefaults {
public:
    using Value = std::variant<std::string, std::vector<std::string>>;

    // The live run's defaults.
    static UserDefaults& standardUserDefaults();

    const Value* objectForKey(const std::string& key) const;
    // A list of strings, or nothing when the key is missing or holds something else.
    std::optional<std::vector<std::string>> stringArrayForKey(const std::string& key) const;
    void setObject(const std::string& key, Value value);
    void removeObjectForKey(const std::string& key);
    void reset() { values_.clear(); }

private:
    std::map<std::string, Value> values_;
};

// Preferred languages from a `--languages` list ("fr,en"; "none" gives no entry at all).
std::optional<std::vector<std::string>> languagesFromList(const std::string& list);
// Preferred languages as a Linux desktop gives them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), each
// reduced to its language part (fr_FR.UTF-8 -> fr); nothing when none is set.
std::optional<std::vector<std::string>> languagesFromEnvironment();
// The current locale's identifier from LC_ALL, LC_MESSAGES or LANG (fr_FR.UTF-8 -> fr_FR).
std::string currentLocaleIdentifier();

}  // namespace platform
