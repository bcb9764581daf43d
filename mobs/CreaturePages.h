#pragma once

#include "mobs/CreaturePage.h"
#include "platform/views/ViewController.h"

// The 28 creature page pairs, one per row of Creatures.def.
#define CREATURE(Stem, Title, BarTitle, BarTitleText, Layout, CreaturePicture, Picture2, Picture3, Picture4, \
                 Picture5, Caption1, Caption2, Label2Frame, Description)                                      \
    class Stem##ViewController final : public platform::ViewController {                                     \
    public:                                                                                                  \
        Stem##ViewController();                                                                              \
        CUBORA_CLASS_NAME(Stem##ViewController)                                                              \
    };                                                                                                       \
    class Stem##View final : public mobs::CreatureView<Stem##ViewController> {                               \
    public:                                                                                                  \
        explicit Stem##View(Stem##ViewController& parent);                                                   \
        CUBORA_CLASS_NAME(Stem##View)                                                                        \
    };
#include "mobs/Creatures.def"
