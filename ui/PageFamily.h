#pragma once

#include <memory>

#include "platform/views/ViewController.h"
#include "ui/PagePair.h"

// A family of pages shares one view template, `FamilyView<Controller>`, whose constructor takes
// the controller and the page's row and runs the family's builders. Each page is still a named
// pair, Stem##ViewController and Stem##View, made from one row of the family's table.

// Declares the pair of one row; the controller's further members, if any, follow.
#define CUBORA_PAGE_PAIR(Stem, FamilyView, ...)                          \
    class Stem##ViewController final : public platform::ViewController { \
    public:                                                              \
        Stem##ViewController();                                          \
        CUBORA_CLASS_NAME(Stem##ViewController)                          \
        __VA_ARGS__                                                      \
    };                                                                   \
    class Stem##View final : public FamilyView<Stem##ViewController> {   \
    public:                                                              \
        using Family = FamilyView<Stem##ViewController>;                 \
        explicit Stem##View(Stem##ViewController& parent);               \
        CUBORA_CLASS_NAME(Stem##View)                                    \
    };

// Defines the row, `static constexpr RowType Stem##Row{fields…}`, and the pair's constructors:
// the controller sets the row's title first, then makes its view, whose family builds it from
// the row.
#define CUBORA_PAGE_PAIR_DEFINITION(Stem, RowType, ...) \
    static constexpr RowType Stem##Row{__VA_ARGS__};    \
    Stem##ViewController::Stem##ViewController() {      \
        setTitle(Stem##Row.title.shown());              \
        setView(std::make_unique<Stem##View>(*this));   \
    }                                                   \
    Stem##View::Stem##View(Stem##ViewController& parent) : Family(parent, Stem##Row) {}
