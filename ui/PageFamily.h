#pragma once

#include <memory>

#include "platform/views/ViewController.h"
#include "ui/PagePair.h"

// A family of pages shares one view template, `FamilyView<Controller>`, whose constructor takes
// the controller and the page's values and runs the family's builders. Each page is still a
// named pair: Stem##ViewController and Stem##View.

// Declares the pair of one row.
#define CUBORA_FAMILY_PAGE_PAIR(Stem, FamilyView)                        \
    class Stem##ViewController final : public platform::ViewController { \
    public:                                                              \
        Stem##ViewController();                                          \
        CUBORA_CLASS_NAME(Stem##ViewController)                          \
    };                                                                   \
    class Stem##View final : public FamilyView<Stem##ViewController> {   \
    public:                                                              \
        using Family = FamilyView<Stem##ViewController>;                 \
        explicit Stem##View(Stem##ViewController& parent);               \
        CUBORA_CLASS_NAME(Stem##View)                                    \
    };

// Defines its constructors: the controller sets its title, then builds its view from the
// row's values (the family's values struct, in its field order).
#define CUBORA_FAMILY_PAGE_PAIR_DEFINITION(Stem, Title, ...) \
    Stem##ViewController::Stem##ViewController() {           \
        setTitle(Title);                                     \
        setView(std::make_unique<Stem##View>(*this));        \
    }                                                        \
    Stem##View::Stem##View(Stem##ViewController& parent) : Family(parent, {__VA_ARGS__}) {}
