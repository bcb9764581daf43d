#pragma once

#include "mobs/CreaturePage.h"
#include "platform/views/ViewController.h"
#include "ui/PageFamily.h"

// The 28 creature page pairs, one per row of Creatures.def.
#define CREATURE(Stem, Title, BarTitle, BarTitleText, Layout, CreaturePicture, Picture2, Picture3, Picture4, Picture5, \
                 Caption1, Caption2, Label2Frame, Description)                                                         \
    CUBORA_FAMILY_PAGE_PAIR(Stem, mobs::CreatureView)
#include "mobs/Creatures.def"
