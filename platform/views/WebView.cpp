#include "platform/views/WebView.h"

#include "platform/services/ServiceRecord.h"

namespace platform {

void WebView::loadRequest(const std::string& url) {
    url_ = url;
    ServiceRecord::shared().webRequests.push_back(url);
}

}  // namespace platform
