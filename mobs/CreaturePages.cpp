#include "mobs/CreaturePages.h"

#include <memory>

namespace {

using enum mobs::BarTitleText;
using enum mobs::CreatureLayout;

}  // namespace

#define VARIANT_FRAME std::nullopt
#define FRAME(x, y, width, height) \
    platform::Rect { x, y, width, height }

#define CREATURE(Stem, Title, BarTitle, BarTitleText, Layout, CreaturePicture, Picture2, Picture3, Picture4, Picture5, \
                 Caption1, Caption2, Label2Frame, Description)                                                         \
    Stem##ViewController::Stem##ViewController() {                                                                     \
        setTitle(Title);                                                                                               \
        setView(std::make_unique<Stem##View>(*this));                                                                  \
    }                                                                                                                  \
    Stem##View::Stem##View(Stem##ViewController& parent)                                                               \
        : CreatureView(parent, {BarTitle,                                                                              \
                                BarTitleText,                                                                          \
                                Layout,                                                                                \
                                CreaturePicture,                                                                       \
                                {Picture2, Picture3, Picture4, Picture5},                                              \
                                {Caption1, Caption2},                                                                  \
                                Label2Frame,                                                                           \
                                Description}) {}
#include "mobs/Creatures.def"
#undef VARIANT_FRAME
#undef FRAME
