#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// What the program asked of the platform's services in this run. Headless, that is all that
// happens; the window installs a backend that also plays, opens and sends for real.
class ServiceRecord {
public:
    struct Backend {
        std::function<void(const std::string& soundPath)> playSound;
        std::function<bool(const std::string& url)> openURL;
    };

    static ServiceRecord& shared();
    void reset();
    void installBackend(Backend backend) { backend_ = std::move(backend); }

    void playSound(const std::string& path);
    // Only http, https and mailto addresses are handed over.
    bool openURL(const std::string& url);
    static bool isOpenableURL(const std::string& url);

    int soundsPlayed = 0;
    std::vector<std::string> openedURLs;
    std::vector<std::string> refusedURLs;
    std::vector<std::string> webRequests;

private:
    Backend backend_;
};

}  // namespace platform
