/*
 * Turns each guide row into a constant builder order and the definition of its page pair.
 */
#include "guides/Guides.h"

#include <array>

namespace {
using enum guides::GuideBuilder;
}  // namespace

// Each row's builder order becomes a constant first, where the builder names are the enumerators.
#define GUIDE_BUILDERS(...) \
    { __VA_ARGS__ }
// Builders arrives in parentheses, so its commas stay inside one macro argument; GUIDE_BUILDERS
// then takes those parentheses as its call and yields a braced list. A seventh builder in a row
// would not compile.
#define GUIDE(Stem, Title, BarTitle, BarTitleLocalized, CentrePicture, LeftPicture, RightPicture, Builders, Text)   \
    namespace {                                                                                                     \
    constexpr std::array<guides::GuideBuilder, 6> Stem##BuilderOrder GUIDE_BUILDERS Builders;                       \
    }                                                                                                               \
    CUBORA_FAMILY_PAGE_PAIR_DEFINITION(Stem, Title, Title, BarTitle, BarTitleLocalized, CentrePicture, LeftPicture, \
                                       RightPicture, Stem##BuilderOrder, Text)
#include "guides/Guides.def"
#undef GUIDE_BUILDERS
