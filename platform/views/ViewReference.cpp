/*
 * Binds a reference to the cell its view shares, making that cell on first use.
 */
#include "platform/views/ViewReference.h"

#include "platform/views/View.h"

namespace platform {

ViewReference::ViewReference(View* view) {
    if (!view) return;
    if (!view->reference_) view->reference_ = std::make_shared<View*>(view);
    view_ = view->reference_;
}

}  // namespace platform
