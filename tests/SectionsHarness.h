#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "GuideHarness.h"
#include "platform/shell/Session.h"
#include "platform/views/NavigationController.h"

namespace testing_support {

// A bundle folder holding only en.lproj/Localizable.strings with the given entries; removed
// with the fixture.
class StringsBundle {
public:
    explicit StringsBundle(const std::map<std::string, std::string>& entries)
        : folder_(
              bundleWith("strings-" + std::to_string(++made_), {{"en.lproj/Localizable.strings", table(entries)}})) {}

    std::string folder() const { return folder_.string(); }

private:
    static std::string table(const std::map<std::string, std::string>& entries) {
        std::string table;
        for (const auto& [key, value] : entries) table += quoted(key) + " = " + quoted(value) + ";\n";
        return table;
    }
    static std::string quoted(const std::string& text) {
        std::string out = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\') out += '\\';
            if (c == '\n')
                out += "\\n";
            else
                out += c;
        }
        return out + "\"";
    }
    // Tests run in parallel processes, each in a folder of its own; within one, each bundle has its own.
    static inline int made_ = 0;
    TemporaryFolder folder_;
};

// Pushes a newly built page without animation and answers the dump of its screen.
template <class Page>
nlohmann::json showPage(platform::shell::Session& session) {
    session.navigationController()->pushViewController(std::make_unique<Page>(), false);
    return session.dump();
}

}  // namespace testing_support
