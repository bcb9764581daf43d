#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include <unistd.h>

#include "app/GuideProgram.h"
#include "platform/shell/Session.h"
#include "platform/views/AlertView.h"
#include "platform/views/Label.h"
#include "platform/views/NavigationController.h"
#include "platform/views/TableView.h"
#include "platform/views/TextView.h"

namespace testing_support {

// Writes a file whole. Tests run in parallel processes: each writes a file of its own, then
// renames it over the target.
inline void writeFileAtomically(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path temporary = path;
    temporary += "." + std::to_string(::getpid());
    std::ofstream(temporary, std::ios::binary) << bytes;
    std::filesystem::rename(temporary, path);
}

// A folder of this test process in the temporary folder, made afresh and removed with the object.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("cubora-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::exchange(other.path_, {})) {}
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }
    std::string string() const { return path_.string(); }
    // Only a folder that is kept answers its path: a temporary one is gone by the next statement.
    operator const std::filesystem::path&() const& { return path_; }
    operator const std::filesystem::path&() const&& = delete;

private:
    std::filesystem::path path_;
};

// A folder put first on PATH while it lives, holding stand-in programs.
class FakePath {
public:
    FakePath() : folder_("path") {
        const char* path = std::getenv("PATH");
        saved_ = path ? path : "";
        ::setenv("PATH", (folder_.string() + ":" + saved_).c_str(), 1);
    }
    ~FakePath() { ::setenv("PATH", saved_.c_str(), 1); }
    FakePath(const FakePath&) = delete;
    FakePath& operator=(const FakePath&) = delete;

    // A shell script of that name, run by /bin/sh.
    void addProgram(const std::string& name, const std::string& script) const {
        const std::filesystem::path file = folder_.path() / name;
        std::ofstream(file) << "#!/bin/sh\n" << script;
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }
    std::filesystem::path file(const std::string& name) const { return folder_.path() / name; }
    // Only the stand-ins: a program that is not among them is not found.
    void only() const { ::setenv("PATH", folder_.path().c_str(), 1); }

private:
    TemporaryFolder folder_;
    std::string saved_;
};

// A bundle folder of this test process holding the given files (path in the folder, bytes).
inline TemporaryFolder bundleWith(const std::string& name,
                                  const std::vector<std::pair<std::string, std::string>>& files) {
    TemporaryFolder folder(name);
    for (const auto& [file, bytes] : files) {
        std::filesystem::create_directories((folder.path() / file).parent_path());
        std::ofstream(folder.path() / file, std::ios::binary) << bytes;
    }
    return folder;
}

// A small bundle of this test run: a click sound and an English strings table. Shell tests use
// it so that they do not depend on the artwork.
inline std::string fixtureBundle() {
    static const std::string folder = [] {
        namespace fs = std::filesystem;
        fs::path dir = CUBORA_FIXTURE_BUNDLE_DIR;
        fs::create_directories(dir / "en.lproj");
        const unsigned char header[48] = {
            'R',  'I',  'F', 'F', 40,   0,    0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
            0x44, 0xAC, 0,   0,   0x88, 0x58, 1, 0, 2,   0,   16,  0,   'd', 'a', 't', 'a', 4,  0, 0, 0, 0, 0, 0, 0};
        writeFileAtomically(dir / "clic.wav", std::string(reinterpret_cast<const char*>(header), sizeof header));
        writeFileAtomically(dir / "en.lproj" / "Localizable.strings",
                            "/* fixture */\n\"Suivant\" = \"Next\";\n\"WelcomeKey\" = \"Welcome\";\n");
        return dir.string();
    }();
    return folder;
}

// The options of a quiet headless run; tests change what they need before launching.
inline platform::shell::Options headlessOptions(std::optional<std::string> languages = "fr",
                                                std::optional<std::string> bundle = fixtureBundle()) {
    platform::shell::Options options;
    options.headless = true;
    options.languages = std::move(languages);
    options.bundle = std::move(bundle);
    options.echoLog = false;
    return options;
}

// Launches the guide in this process with these options.
inline std::unique_ptr<platform::shell::Session> launchGuideWith(const platform::shell::Options& options) {
    return std::make_unique<platform::shell::Session>(options, guideProgram());
}

// Launches the guide headless in this process, by default with the fixture bundle.
inline std::unique_ptr<platform::shell::Session> launchGuide(std::optional<std::string> languages = "fr",
                                                             std::optional<std::string> bundle = fixtureBundle()) {
    return launchGuideWith(headlessOptions(std::move(languages), std::move(bundle)));
}

// The table of the top screen's view, if it has one.
// The texts that an alert's box shows: its title, then its message where it has one.
inline std::vector<std::string> alertTexts(platform::AlertView& alert) {
    std::vector<std::string> texts;
    for (platform::View* v : alert.subviews().front()->subviews()) {
        if (auto* label = dynamic_cast<platform::Label*>(v)) texts.push_back(label->text());
        if (auto* text = dynamic_cast<platform::TextView*>(v)) texts.push_back(text->text());
    }
    return texts;
}

inline platform::TableView* frontTable(platform::shell::Session& guide) {
    for (platform::View* v : guide.navigationController()->topViewController()->view()->subviews())
        if (auto* table = dynamic_cast<platform::TableView*>(v)) return table;
    return nullptr;
}

// Runs commands, then answers the dump.
inline nlohmann::ordered_json runAndDump(platform::shell::Session& session, const std::string& commands) {
    session.run(commands);
    session.run("wait 0");
    return session.dump();
}

}  // namespace testing_support
