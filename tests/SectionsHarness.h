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
    explicit StringsBundle(const std::map<std::string, std::string>& entries) {
        // Tests run in parallel processes: the folder is this process's own.
        static int made = 0;
        std::string table;
        for (const auto& [key, value] : entries) table += quoted(key) + " = " + quoted(value) + ";\n";
        folder_ = bundleWith("strings-" + std::to_string(++made), {{"en.lproj/Localizable.strings", table}});
    }
    ~StringsBundle() { std::filesystem::remove_all(folder_); }
    StringsBundle(const StringsBundle&) = delete;
    StringsBundle& operator=(const StringsBundle&) = delete;

    std::string folder() const { return folder_.string(); }

private:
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
    std::filesystem::path folder_;
};

// Pushes a newly built page without animation and answers the dump of its screen.
template <class Page>
nlohmann::json showPage(platform::shell::Session& session) {
    session.navigationController()->pushViewController(std::make_unique<Page>(), false);
    return session.dump();
}

}  // namespace testing_support
