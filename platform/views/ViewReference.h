#pragma once

#include <memory>

namespace platform {

class View;

// A pointer to a view, held without owning it, that turns null once the view is destroyed.
class ViewReference {
public:
    ViewReference() = default;
    explicit ViewReference(View* view);

    View* get() const { return view_ ? *view_ : nullptr; }
    void reset() { view_.reset(); }

private:
    std::shared_ptr<View*> view_;
};

}  // namespace platform
