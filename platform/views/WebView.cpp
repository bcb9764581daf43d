/*
 * Keeps the requested address and reports it to the service recorder when one is installed.
 */
#include "platform/views/WebView.h"

#include "platform/views/ServiceRequests.h"

namespace platform {

void WebView::loadRequest(const std::string& url) {
    url_ = url;
    if (ServiceRequests* services = ServiceRequests::installed()) services->recordWebRequest(url);
}

}  // namespace platform
