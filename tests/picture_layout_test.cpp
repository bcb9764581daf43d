// Where the generated pictures put their parts: recipes inside their own picture, and each
// background's word clear of what its screen draws over it.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "GuideHarness.h"
#include "GuideWalk.h"
#include "Manifest.h"
#include "PictureLayout.h"
#include "platform/views/ImageView.h"
#include "platform/views/NavigationController.h"

namespace {

using json = nlohmann::ordered_json;
using platform::Rect;

// The comparisons are strict, so rectangles that only share an edge do not overlap: one spanning x
// 0 to 10 and one starting at x 10 fail b.x < a.maxX(), as 10 < 10 is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.maxX() && b.x < a.maxX() && a.y < b.maxY() && b.y < a.maxY();
}
// Edges count as inside, so a part that exactly fills the whole still passes.
bool inside(const Rect& part, const Rect& whole) {
    return part.x >= whole.x && part.y >= whole.y && part.maxX() <= whole.maxX() && part.maxY() <= whole.maxY();
}
std::string text(const Rect& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
           std::to_string(r.height) + ")";
}

TEST(PictureLayout, EveryRecipeLiesInsideItsOwnPicture) {
    // Very wide, very tall and small square shapes are tried besides the manifest's own sizes, so
    // the layout is held to its rules when either side is the tight one.
    std::vector<std::pair<int, int>> sizes = {{1000, 200}, {200, 1000}, {100, 100}};
    for (const auto& picture : bundle_tool::readManifest(CUBORA_MANIFEST))
        if (picture.kind == bundle_tool::PictureKind::Recipe) sizes.emplace_back(picture.width, picture.height);
    ASSERT_TRUE(std::set(sizes.begin(), sizes.end()).count({640, 484})) << "the Golem's size is among them";
    for (const auto& [width, height] : sizes) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const auto l = bundle_tool::recipeLayout(width, height);
        const double e = bundle_tool::recipeEdge;
        // The area left when recipeEdge is taken off all four sides; the parts must keep out of
        // that border, not merely stay within the picture.
        const Rect panel{e, e, width - 2 * e, height - 2 * e};
        EXPECT_GT(l.slot, 0);
        EXPECT_DOUBLE_EQ(l.grid.width, 3 * l.slot);
        for (const auto& [name, part] :
             {std::pair{"title", l.title}, {"grid", l.grid}, {"arrow", l.arrow}, {"result", l.result}})
            EXPECT_TRUE(inside(part, panel)) << name << " " << text(part);
        // The title ends above the highest of the other three parts, which then follow from left
        // to right as grid, arrow and result. Touching is allowed.
        EXPECT_LE(l.title.maxY(), std::min({l.grid.y, l.arrow.y, l.result.y}));
        EXPECT_LE(l.grid.maxX(), l.arrow.x);
        EXPECT_LE(l.arrow.maxX(), l.result.x);
    }
}

// A view of the dump with its frame in the coordinates of the top screen's view.
struct Element {
    std::string kind;
    Rect frame;
    // Points into the json tree given to collectElements, so that tree must outlive the element.
    const json* dump;
};

// What names an element in a message: its text or its action.
std::string named(const json& element) {
    // The first key holding a non-empty string wins, so an element with an empty text is named by
    // its title, then by its action.
    for (const char* key : {"text", "title", "action"})
        if (element.contains(key) && element[key].is_string() && !element[key].get<std::string>().empty())
            return element[key];
    return "";
}

// Dumped frames are relative to the parent, so each level adds its own origin: a child at (5, 6)
// in a view at (10, 20) is stored at (15, 26).
void collectElements(const json& view, double x, double y, std::vector<Element>& out) {
    const json& f = view["frame"];
    const Rect frame{x + f[0].get<double>(), y + f[1].get<double>(), f[2], f[3]};
    out.push_back({view["kind"], frame, &view});
    if (view.contains("subviews"))
        for (const json& child : view["subviews"]) collectElements(child, frame.x, frame.y, out);
}

TEST(PictureLayout, NoBackgroundWordLiesUnderWhatItsScreenShows) {
    std::map<std::string, bundle_tool::PictureEntry> backgrounds;
    for (const auto& picture : bundle_tool::readManifest(CUBORA_MANIFEST))
        if (picture.kind == bundle_tool::PictureKind::Background) backgrounds.emplace(picture.fileName, picture);
    // Filled during the walk and read after it, so the test cannot pass merely because no
    // background was met.
    std::set<std::string> checked;
    for (const char* languages : {"fr", "en"}) {
        auto guide = testing_support::launchGuide(languages, std::string(CUBORA_BUNDLE_DIR));
        testing_support::walkGuide(*guide, [&](platform::shell::Session& session) {
            // A named copy, because the elements keep pointers into it until the callback ends.
            const json top = session.dump()["top"];
            const std::string screen = top["class"];
            std::vector<Element> elements;
            // Starting at 0, 0 leaves out the top view's own origin, which matches
            // picture->frame() below: both are relative to that view.
            for (const json& child : top["subviews"]) collectElements(child, 0, 0, elements);
            for (platform::View* view : session.navigationController()->topViewController()->view()->subviews()) {
                const auto* picture = dynamic_cast<platform::ImageView*>(view);
                if (!picture || !backgrounds.count(picture->image().name)) continue;
                const bundle_tool::PictureEntry& background = backgrounds.at(picture->image().name);
                // A failed ASSERT returns from this callback only, so the screen is not recorded
                // as checked.
                ASSERT_TRUE(picture->image().loaded()) << screen;
                // the word's box, from the picture's pixels to where the view shows them
                const Rect shown = picture->imageRect();
                // One factor serves both axes, which relies on the picture being shown in its own
                // proportions. A 640 pixel wide picture shown 320 wide gives 0.5, so a box 200
                // wide becomes 100.
                const double scale = shown.width / background.width;
                const Rect box = bundle_tool::backgroundWordLayout(background).box;
                const Rect word{picture->frame().x + shown.x + box.x * scale,
                                picture->frame().y + shown.y + box.y * scale, box.width * scale, box.height * scale};
                checked.insert(screen);
                for (const Element& element : elements) {
                    // A plain view is skipped but its children are listed separately and still
                    // tested. The background must be skipped too, since it contains its own word.
                    if (element.kind == "View" ||
                        (element.kind == "ImageView" && (*element.dump)["image"] == background.fileName))
                        continue;
                    // an opaque table over the whole word hides it: nothing shows beside it
                    if (element.kind == "TableView" && (*element.dump)["backgroundColor"][3] == 1.0 &&
                        inside(word, element.frame))
                        continue;
                    EXPECT_FALSE(overlap(word, element.frame))
                        << languages << ", " << screen << ": \"" << background.label << "\" " << text(word)
                        << " lies under the " << element.kind << " " << text(element.frame) << " "
                        << named(*element.dump);
                }
            }
        });
    }
    // The set is shared by both languages, so a screen passes once it was checked in either.
    for (const char* screen : {"MenuView", "MenunextView", "BientotView", "InformationsView"})
        EXPECT_TRUE(checked.count(screen)) << screen;
}

}  // namespace
