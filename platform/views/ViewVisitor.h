#pragma once

#include <type_traits>

namespace platform {

#define PLATFORM_VIEW_ELEMENT(Class) class Class;
#include "platform/views/ViewElements.def"

// One visit for each element class of ViewElements.def, so that whatever draws, dumps or names
// views handles every class: a visitor that leaves one out does not compile. A view calls the
// visit of its own element class (View::accept); a class of views that brings no visit of its
// own, such as a screen's view, is visited as the element class it derives from.
// BasicViewVisitor<true> visits views it may only read.
template <bool readOnly>
class BasicViewVisitor {
public:
    template <class T>
    using Visited = std::conditional_t<readOnly, const T&, T&>;

    virtual ~BasicViewVisitor() = default;

#define PLATFORM_VIEW_ELEMENT(Class) virtual void visit(Visited<Class> element) = 0;
#include "platform/views/ViewElements.def"
};

using ViewVisitor = BasicViewVisitor<false>;
using ConstViewVisitor = BasicViewVisitor<true>;

}  // namespace platform

// The accept overrides of an element class of ViewElements.def, in its class body: each visitor
// visits it as itself.
#define PLATFORM_VISITED_ELEMENT                                                     \
    void accept(::platform::ViewVisitor& visitor) override { visitor.visit(*this); } \
    void accept(::platform::ConstViewVisitor& visitor) const override { visitor.visit(*this); }
