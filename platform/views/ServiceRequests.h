#pragma once

#include <string>

namespace platform {

// What views hand to the platform's services: addresses to open in the browser and the web
// views' requests. The services install their handler for the live run; without one, nothing is
// handed over.
class ServiceRequests {
public:
    // Answers whether the address was handed over.
    virtual bool openURL(const std::string& url) = 0;
    virtual void recordWebRequest(const std::string& url) = 0;

    // The live run's handler, or nullptr.
    static ServiceRequests* installed();
    // For the live run; nullptr removes it.
    static void install(ServiceRequests* handler);

protected:
    ~ServiceRequests() = default;
};

}  // namespace platform
