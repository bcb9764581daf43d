/*
 * Pins down who owns a subview and when it dies. Adding a unique_ptr makes the parent the owner,
 * while adding a reference only shows a view that someone else keeps, unless another parent owns
 * it, in which case the ownership moves along. Probe raises a flag in its destructor, so the tests
 * can read a view's fate without touching the view itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/views/Label.h"
#include "platform/views/View.h"

using platform::Label;
using platform::View;

namespace {

// A view that tells when it is destroyed.
class Probe : public Label {
public:
    explicit Probe(bool& destroyed) : destroyed_(destroyed) {}
    ~Probe() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

// Compares addresses, so only this very object counts, not one that looks the same.
bool contains(const View& parent, const View& child) {
    for (const View* v : parent.subviews())
        if (v == &child) return true;
    return false;
}

}  // namespace

TEST(ViewTree, AnOwnedSubviewIsDestroyedOnDetachingAndHandedOverOnRemoving) {
    View parent;
    bool detachedGone = false, removedGone = false;
    Probe& detached = parent.addSubview(std::make_unique<Probe>(detachedGone));
    Probe& removed = parent.addSubview(std::make_unique<Probe>(removedGone));
    ASSERT_EQ(parent.subviews().size(), 2u);

    // Detaching destroys a view that its parent owns, so the reference dangles from here on and
    // only the flag may be read.
    detached.detachFromSuperview();
    EXPECT_TRUE(detachedGone);

    std::unique_ptr<Probe> taken = parent.removeSubview(removed);
    // ASSERT, because the lines below dereference the pointer.
    ASSERT_EQ(taken.get(), &removed);
    EXPECT_FALSE(removedGone);
    EXPECT_EQ(taken->superview(), nullptr);
    EXPECT_TRUE(parent.subviews().empty());
    taken.reset();
    EXPECT_TRUE(removedGone);
}

TEST(ViewTree, AShownViewLeavesItsParentAliveAndLeavesItWhenDestroyed) {
    View parent;
    bool gone = false;
    auto shown = std::make_unique<Probe>(gone);
    // Passing a reference leaves the ownership with the unique_ptr in this test.
    parent.addSubview(*shown);

    EXPECT_EQ(parent.removeSubview(*shown), nullptr);  // never the parent's to hand over
    EXPECT_FALSE(contains(parent, *shown));
    EXPECT_EQ(shown->superview(), nullptr);

    parent.addSubview(*shown);
    shown->detachFromSuperview();
    EXPECT_FALSE(gone);
    EXPECT_TRUE(parent.subviews().empty());

    parent.addSubview(*shown);
    // The view dies while it is still in the tree, so it must take itself out of the parent's
    // list, or the parent would keep a dangling pointer.
    shown.reset();
    EXPECT_TRUE(gone);
    EXPECT_TRUE(parent.subviews().empty());
}

TEST(ViewTree, RemovingAnotherParentsSubviewChangesNothing) {
    View parent, other;
    bool gone = false;
    Probe& child = other.addSubview(std::make_unique<Probe>(gone));
    EXPECT_EQ(parent.removeSubview(child), nullptr);
    EXPECT_EQ(child.superview(), &other);
    EXPECT_TRUE(contains(other, child));
    EXPECT_FALSE(gone);
}

TEST(ViewTree, AnOwnedViewAddedToAnotherParentGoesOverWithItsOwnership) {
    View first, second;
    bool gone = false;
    Probe& moved = first.addSubview(std::make_unique<Probe>(gone));
    second.addSubview(moved);
    EXPECT_TRUE(first.subviews().empty());
    EXPECT_EQ(moved.superview(), &second);
    // The first parent no longer holds the view, so it has nothing to hand over.
    EXPECT_EQ(first.removeSubview(moved), nullptr);
    moved.detachFromSuperview();  // the second parent owned it
    EXPECT_TRUE(gone);
}

TEST(ViewTree, AddingNoViewIsAnError) {
    View parent;
    EXPECT_THROW(parent.addSubview(std::unique_ptr<Label>()), std::invalid_argument);
    // The failed call must leave no empty entry behind in the list.
    EXPECT_TRUE(parent.subviews().empty());
}
