// Drawing faults, found by reading a few pixels rather than comparing whole images.

#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <vector>

#include <unistd.h>

#include "GuideHarness.h"
#include "TestRun.h"
#include "platform/foundation/FileContents.h"
#include "platform/render/FontSet.h"
#include "platform/render/Handles.h"
#include "platform/render/Paint.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/views/AlertView.h"
#include "platform/views/ImageView.h"
#include "platform/views/Label.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Screen.h"
#include "platform/views/TableView.h"
#include "platform/views/TextField.h"
#include "platform/views/TextMetrics.h"
#include "platform/views/TextView.h"
#include "platform/views/Window.h"

namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::Rect;
using platform::render::Handle;
using platform::render::ScreenRenderer;

struct Pixel {
    int r, g, b;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};

std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// The screen drawn into an image at a scale, read pixel by pixel in window points.
class Shot {
public:
    Shot(ScreenRenderer& renderer, platform::View& window, double scale)
        : scale_(scale), surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, int(320 * scale), int(480 * scale))) {
        renderer.renderInto(surface_.get(), window, scale);
    }

    Pixel at(double x, double y) const {
        const int px = int(std::floor(x * scale_)), py = int(std::floor(y * scale_));
        const auto* row =
            cairo_image_surface_get_data(surface_.get()) + py * cairo_image_surface_get_stride(surface_.get());
        uint32_t v;
        std::memcpy(&v, row + 4 * px, 4);
        return {int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF)};
    }
    // Whether any pixel of the rectangle differs from `background`.
    bool inked(Rect r, Pixel background) const {
        for (double y = r.y; y < r.maxY(); y += 1 / scale_)
            for (double x = r.x; x < r.maxX(); x += 1 / scale_)
                if (at(x, y) != background) return true;
        return false;
    }

    // Height in points of the band of rows that hold ink in the rectangle.
    double inkHeight(Rect r, Pixel background) const {
        double top = -1, bottom = -1;
        for (double y = r.y; y < r.maxY(); y += 1 / scale_)
            if (inked({r.x, y, r.width, 1 / scale_}, background)) {
                if (top < 0) top = y;
                bottom = y + 1 / scale_;
            }
        return top < 0 ? 0 : bottom - top;
    }

private:
    double scale_;
    Handle<cairo_surface_t> surface_;
};

constexpr Pixel screenBackground{215, 217, 223};
constexpr Pixel white{255, 255, 255};
constexpr Pixel red{255, 0, 0};

// A folder of this test process for the pictures it writes; it goes when the process ends.
const fs::path& pictureFolder() {
    static const testing_support::TemporaryFolder folder("render-test");
    return folder;
}

// A picture of one colour, written once for the test run.
std::string redPicture(int width, int height) {
    const fs::path file = pictureFolder() / (std::to_string(width) + "x" + std::to_string(height) + ".png");
    const Handle<cairo_surface_t> s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Handle<cairo_t> cr(cairo_create(s.get()));
    cairo_set_source_rgb(cr.get(), 1, 0, 0);
    cairo_paint(cr.get());
    cairo_surface_write_to_png(s.get(), file.c_str());
    return file.string();
}

// A white window holding one view, drawn with the bundle's fonts.
struct Stage {
    testing_support::TestRun run;
    platform::Window window{{0, 0, 320, 480}};
    ScreenRenderer renderer{CUBORA_BUNDLE_DIR};
    Stage() { window.setBackgroundColor(Color::whiteColor()); }
    template <class V>
    V& add(std::unique_ptr<V> view) {
        return window.addSubview(std::move(view));
    }
};

TEST(Render, ScreenBackgroundShowsWhereNothingCoversIt) {
    // The fixture bundle has no pictures: the menu's view shows its own colour around the buttons.
    auto guide = testing_support::launchGuide("fr");
    Shot shot(ScreenRenderer::forThisRun(), *guide->window(), 2);
    EXPECT_EQ(shot.at(5, 300), screenBackground);
    EXPECT_EQ(shot.at(160, 470), screenBackground);
    EXPECT_NE(shot.at(160, 20), screenBackground);  // the navigation bar covers the top
}

TEST(Render, AspectFitPictureStaysInsideItsRectangle) {
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        Stage stage;
        auto view = std::make_unique<platform::ImageView>();
        view->setFrame({10, 100, 100, 50});
        view->setContentMode(platform::ContentMode::ScaleAspectFit);
        view->setImage({"red.png", std::make_shared<platform::Image>("red.png", redPicture(20, 20), 20, 20)});
        auto& imageView = stage.add(std::move(view));
        ASSERT_EQ(imageView.imageRect(), (Rect{25, 0, 50, 50}));
        Shot shot(stage.renderer, stage.window, scale);
        EXPECT_EQ(shot.at(60, 125), red);      // centre of the fitted square
        EXPECT_EQ(shot.at(35.5, 100.5), red);  // its corners
        EXPECT_EQ(shot.at(84.5, 149.5), red);
        EXPECT_FALSE(shot.inked({10, 100, 24, 50}, white));  // the free sides show what lies behind
        EXPECT_FALSE(shot.inked({86, 100, 24, 50}, white));
        EXPECT_FALSE(shot.inked({10, 150, 100, 10}, white));  // nothing below the frame
    }
}

TEST(Render, PicturesAreDecodedOncePerRunAndMissingOnesDrawNothing) {
    Stage stage;
    for (const char* name : {"a.png", "b.png"}) {
        auto view = std::make_unique<platform::ImageView>();
        view->setFrame({0, 0, 40, 40});
        view->setImage({name, std::make_shared<platform::Image>(name, redPicture(8, 8), 8, 8)});
        stage.add(std::move(view));
    }
    auto missing = std::make_unique<platform::ImageView>();
    missing->setFrame({100, 0, 40, 40});
    missing->setImage({"gone.png", std::make_shared<platform::Image>("gone.png", "/nonexistent/gone.png", 8, 8)});
    stage.add(std::move(missing));
    { Shot first(stage.renderer, stage.window, 2); }
    Shot second(stage.renderer, stage.window, 2);
    EXPECT_EQ(stage.renderer.pictures().decodes(), 2u);  // one file, one miss
    EXPECT_FALSE(second.inked({100, 0, 40, 40}, white));
}

TEST(Render, TooLongCaptionEndsInAnEllipsisInsideItsLabel) {
    Stage stage;
    auto label = std::make_unique<platform::Label>();
    label->setFrame({20, 110, 122.5, 51});
    label->setFont({"Zapfino", 12});
    label->setText("Informations complètes sur toutes les créatures");
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setBackgroundColor(Color::clearColor());
    stage.add(std::move(label));
    Shot shot(stage.renderer, stage.window, 2);
    EXPECT_TRUE(shot.inked({20, 110, 122.5, 51}, white));
    EXPECT_FALSE(shot.inked({0, 110, 20, 51}, white));         // views do not clip: had the text
    EXPECT_FALSE(shot.inked({142.5, 110, 177.5, 51}, white));  // not been cut, it would run on here
    EXPECT_LT(shot.inkHeight({0, 80, 320, 110}, white), 16);   // or wrap onto a second line

    const Handle<cairo_surface_t> scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const Handle<cairo_t> cr(cairo_create(scratch.get()));
    platform::render::TextStyle style;
    style.fontName = "Zapfino";
    style.size = 12;
    EXPECT_TRUE(drawText(cr.get(), stage.renderer.fonts(), "Informations complètes sur toutes les créatures", style,
                         {0, 0, 122.5, 51})
                    .ellipsized);
    EXPECT_FALSE(drawText(cr.get(), stage.renderer.fonts(), "Informations", style, {0, 0, 122.5, 51}).ellipsized);
}

// Text views are measured without a scale and drawn at the window's: both must give an empty line
// the height of a line of the font.
TEST(Render, AnEmptyLineIsAsHighAsALineOfTheFontAtEveryScale) {
    Stage stage;
    const Handle<cairo_surface_t> scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    platform::render::TextStyle style;
    style.fontName = "AppleGothic";
    style.size = 12;
    style.wrap = true;
    const Handle<cairo_t> flat(cairo_create(scratch.get()));
    const double line = wrappedHeight(flat.get(), stage.renderer.fonts(), "X", style, 200);
    const struct {
        const char* text;
        int lines;
    } cases[] = {{"X\n\nX", 3}, {"\nX", 2}, {"X\n", 2}, {"X\r\n\r\nX", 3}};
    for (double scale : {1.0, 1.5, 2.0}) {
        const Handle<cairo_t> cr(cairo_create(scratch.get()));
        cairo_scale(cr.get(), scale, scale);
        for (const auto& c : cases)
            EXPECT_NEAR(drawText(cr.get(), stage.renderer.fonts(), c.text, style, {0, 0, 200, 100}).height,
                        c.lines * line, 0.01)
                << c.text << " at scale " << scale;
    }

    // Drawn: a blank line between two lines spans as much as a line of text there.
    for (const char* text : {"X\n\nX", "X\nX\nX"}) {
        auto view = std::make_unique<platform::TextView>();
        view->setFont({"AppleGothic", 12});
        view->setText(text);
        view->setFrame({text[2] == '\n' ? 0.0 : 160.0, 0, 100, 100});
        stage.add(std::move(view));
    }
    Shot shot(stage.renderer, stage.window, 2);
    EXPECT_NEAR(shot.inkHeight({0, 0, 100, 100}, white), shot.inkHeight({160, 0, 100, 100}, white), 0.5);
}

// Characters that no font has are drawn as boxes; measured and drawn alike at every scale, an
// alert of them scrolled to its end still shows its last line.
TEST(Render, TextWithoutGlyphsScrolledToItsEndShowsItsLastLineAtEveryScale) {
    Stage stage;
    stage.window.makeKeyAndVisible();
    platform::TextMetrics::install([&](const std::string& text, const platform::Font& font,
                                       double width) { return stage.renderer.heightOf(text, font, width); },
                                   [&](const std::string& text, const platform::Font& font, double) {
                                       return stage.renderer.widthOf(text, font);
                                   });
    std::string privateUse;
    for (int i = 0; i < 3000; ++i) privateUse += "\uE000";
    for (const std::string& message : {privateUse, privateUse + privateUse + privateUse + privateUse}) {
        platform::AlertView* alert = platform::AlertView::show(
            std::make_unique<platform::AlertView>("Erreur", message, nullptr, "Annuler", std::vector<std::string>{}));
        ASSERT_NE(alert, nullptr);
        platform::TextView* text = nullptr;
        for (platform::View* v : alert->subviews().front()->subviews())
            if (auto* found = dynamic_cast<platform::TextView*>(v)) text = found;
        ASSERT_NE(text, nullptr);
        text->setContentOffset({0, text->maxOffsetY()});
        const Rect frame = text->frameInWindow();
        for (double scale : {1.0, 2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << message.size() << " bytes at scale " << scale);
            Shot shot(stage.renderer, stage.window, scale);
            const Pixel box = shot.at(frame.x + 1, frame.maxY() - 1);  // the margin beside the lines
            EXPECT_TRUE(shot.inked({frame.x, frame.maxY() - 30, frame.width, 30}, box));
        }
        alert->dismissWithClickedButtonIndex(0, false);
    }
}

// A text cut short ends where a cursor could stand: never inside a letter with its accent, a
// joined emoji or a flag, which code points alone do not tell.
TEST(Render, ACutEndsAtACursorPosition) {
    const std::string family = "\U0001F469\u200D\U0001F469\u200D\U0001F467", france = "\U0001F1EB\U0001F1F7";
    const struct {
        std::string text;
        std::size_t maxCharacters;
        std::string kept;
    } cases[] = {
        {"abc", 3, "abc"},
        {"abcd", 3, "abc"},
        {"ab"
         "e\u0301"
         "c",
         3, "ab"},
        {"ab"
         "e\u0301"
         "c",
         4,
         "ab"
         "e\u0301"},
        {"a" + family + "z", 4, "a"},
        {"a" + family + "z", 6, "a" + family},
        {france + france, 3, france},
        {"é"
         "\u0301",
         1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text.substr(0, platform::render::cursorCut(c.text, c.maxCharacters)), c.kept)
            << c.text << " at " << c.maxCharacters;
}

TEST(Render, AFieldBeingEditedShowsItsCaret) {
    Stage stage;
    auto field = std::make_unique<platform::TextField>();
    field->setFrame({125, 55.5, 160.5, 31});
    field->setBorderStyle(platform::TextBorderStyle::RoundedRect);
    field->setText("Objet");
    auto& added = stage.add(std::move(field));
    const auto caretShown = [&] {
        Shot shot(stage.renderer, stage.window, 2);
        for (double x = 125; x < 285; x += 0.5) {
            const Pixel p = shot.at(x, 71);
            if (p.b > 200 && p.r < 120) return true;
        }
        return false;
    };
    EXPECT_FALSE(caretShown());
    added.beginEditing();
    EXPECT_TRUE(caretShown());
}

// The bundle maps the typewriter name to a monospaced face; the system's rules know no such name.
TEST(Render, FontsWithoutTheAliasesFileAreTheSystemsNotAnEarlierFontSets) {
    testing_support::TestRun run;
    const platform::render::Handle<cairo_surface_t> scratch(cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1));
    const platform::render::Handle<cairo_t> cr(cairo_create(scratch.get()));
    platform::render::TextStyle typewriter;
    typewriter.fontName = "AmericanTypewriter-Bold";
    typewriter.size = 20;
    const auto monospaced = [&](platform::render::FontSet& fonts) {
        return textWidth(cr.get(), fonts, "iiiii", typewriter) == textWidth(cr.get(), fonts, "MMMMM", typewriter);
    };
    platform::render::FontSet aliased(fs::path(CUBORA_BUNDLE_DIR) / "fonts.conf");
    EXPECT_TRUE(monospaced(aliased));
    platform::render::FontSet plain(pictureFolder() / "no-fonts.conf");
    EXPECT_FALSE(monospaced(plain));
}

bool greyish(Pixel p) { return p != white && std::abs(p.r - p.b) < 40 && p.r > 90 && p.r < 230; }

TEST(Render, TableDrawsPinnedHeadersTheIndexStripAndTheSelection) {
    auto guide = testing_support::launchGuide("fr");
    guide->run("press craftAction; wait 0");
    platform::TableView* table = testing_support::frontTable(*guide);
    ASSERT_NE(table, nullptr);
    const double top = 44 + table->frame().y;  // the table's top in the window
    {
        Shot shot(ScreenRenderer::forThisRun(), *guide->window(), 2);
        EXPECT_TRUE(greyish(shot.at(200, top + 11))) << shot.at(200, top + 11);  // header "A"
        EXPECT_EQ(shot.at(200, top + 22 + 30), white);                           // in the first row
        const platform::Rect strip = table->layout().sectionIndexRect(table->frame().height);
        EXPECT_TRUE(shot.inked({strip.x, top + strip.y, strip.width, strip.height}, white));
        const double inRow = top + table->layout().rectForRowAtIndexPath({0, 0}).y + 10;
        EXPECT_FALSE(shot.inked({250, inRow, 30, 20}, white));  // a row's right end, left of the strip
    }
    guide->run("scroll 130");
    {
        Shot shot(ScreenRenderer::forThisRun(), *guide->window(), 2);
        EXPECT_TRUE(greyish(shot.at(200, top + 11))) << "the scrolled section's header stays at the top";
    }
    table->selectRowAtIndexPath(table->indexPathsForVisibleRows().back(), false,
                                platform::TableViewScrollPosition::None);
    const platform::Rect row = table->cellForRowAtIndexPath(table->indexPathsForVisibleRows().back())->frameInWindow();
    Shot shot(ScreenRenderer::forThisRun(), *guide->window(), 2);
    const Pixel blue = shot.at(row.x + 200, row.center().y);
    EXPECT_GT(blue.b, 200);
    EXPECT_LT(blue.r, 40);
}

// A screen of one colour, the size of the window.
std::unique_ptr<platform::View> screenOf(Color colour) {
    auto view = std::make_unique<platform::View>(platform::Screen::mainScreenBounds());
    view->setBackgroundColor(colour);
    return view;
}

// A red screen, a blue one presented over it that flips, and a small green view in front of both
// at (150, 230, 20, 20).
struct FlipStage : Stage {
    FlipStage() { add(screenOf(Color::colorWithRedGreenBlueAlpha(0, 1, 0, 1))).setFrame({150, 230, 20, 20}); }
    platform::View& behind = add(screenOf(Color::colorWithRedGreenBlueAlpha(1, 0, 0, 1)));
    platform::View& presented = add(screenOf(Color::colorWithRedGreenBlueAlpha(0, 0, 1, 1)));
};

// A flipping screen is drawn as its showing side, narrowed and in perspective: the edge that
// comes forward taller than the screen, the one going back shorter. What lies in front stays flat.
TEST(Render, AFlipDrawsTheShowingSideTurnedAndWhatIsInFrontFlat) {
    constexpr Pixel blue{0, 0, 255}, green{0, 255, 0};
    FlipStage stage;
    platform::View& presented = stage.presented;
    const struct {
        double progress;
        Pixel shown;
        platform::Point inside, before, after, nearTop, farTop;  // farTop: above the far edge
    } cases[] = {
        {0.25, red, {200, 240}, {40, 240}, {315, 240}, {300, 5}, {75, 20}},
        {0.75, blue, {100, 240}, {5, 240}, {300, 240}, {20, 5}, {245, 20}},
    };
    for (double scale : {1.0, 2.0}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.progress << " at " << scale);
            presented.setFlip(c.progress);
            Shot shot(stage.renderer, stage.window, scale);
            EXPECT_EQ(shot.at(c.inside.x, c.inside.y), c.shown);
            EXPECT_EQ(shot.at(c.nearTop.x, c.nearTop.y), c.shown);
            EXPECT_EQ(shot.at(c.before.x, c.before.y), white);
            EXPECT_EQ(shot.at(c.after.x, c.after.y), white);
            EXPECT_EQ(shot.at(c.farTop.x, c.farTop.y), white);
            EXPECT_EQ(shot.at(160, 240), green);
        }
        presented.setFlip(0.5);  // edge-on
        Shot shot(stage.renderer, stage.window, scale);
        EXPECT_FALSE(shot.inked({0, 0, 150, 480}, white));
        EXPECT_FALSE(shot.inked({171, 0, 149, 480}, white));
    }
}

// Around edge-on the turning side narrows to less than a device pixel, then to nothing: it is
// drawn where it covers pixels' centres and leaves the rest of the screen alone, at every scale.
TEST(Render, AFlipAroundEdgeOnDrawsNoMoreThanTheSideCovers) {
    constexpr Pixel green{0, 255, 0};
    FlipStage stage;
    platform::View& presented = stage.presented;
    for (double scale : {1.0, 1.5, 2.0, 4.0}) {
        // Distances from the half: fixed ones, and those where the side is about `pixels` wide.
        std::vector<double> offsets = {0, 1e-6, 1e-4, 5e-4, 1e-3};
        for (double pixels : {0.25, 0.5, 0.9, 1.1, 2.0}) offsets.push_back(pixels / (320 * std::numbers::pi * scale));
        for (double offset : offsets) {
            for (double progress : {0.5 - offset, 0.5 + offset}) {
                SCOPED_TRACE(testing::Message() << progress << " at " << scale);
                presented.setFlip(progress);
                Shot shot(stage.renderer, stage.window, scale);
                EXPECT_FALSE(shot.inked({0, 0, 150, 480}, white));
                EXPECT_FALSE(shot.inked({171, 0, 149, 480}, white));
                EXPECT_EQ(shot.at(160, 240), green);
            }
        }
    }
}

// A translucent side blends over what lies behind it channel by channel.
TEST(Render, ATranslucentFlippingSideBlendsEachChannel) {
    Stage stage;
    platform::View& presented = stage.add(screenOf(Color::colorWithRedGreenBlueAlpha(0, 0, 1, 0.5)));
    for (double scale : {1.0, 2.0}) {
        for (double progress : {0.75, 1.0}) {
            SCOPED_TRACE(testing::Message() << progress << " at " << scale);
            presented.setFlip(progress);
            Shot shot(stage.renderer, stage.window, scale);
            const Pixel blended = shot.at(100, 240);
            EXPECT_NEAR(blended.r, 127, 1) << blended;
            EXPECT_NEAR(blended.g, 127, 1) << blended;
            EXPECT_EQ(blended.b, 255) << blended;
        }
    }
}

// A data source that gives no cell for its rows: drawing its table throws.
class NoCells : public platform::TableViewDataSource {
public:
    int tableViewNumberOfRowsInSection(const platform::TableView&, int) override { return 3; }
    std::unique_ptr<platform::TableViewCell> tableViewCellForRowAtIndexPath(platform::TableView&,
                                                                            platform::IndexPath) override {
        return nullptr;
    }
};

// What the renderer holds while it draws goes with the throw (the sanitized build's leak checker
// finds it otherwise); no file is written, and the renderer draws again afterwards.
TEST(Render, AThrowWhileDrawingLeavesNoSurfaceAndNoFile) {
    Stage stage;
    NoCells noCells;
    auto& table =
        stage.add(std::make_unique<platform::TableView>(Rect{0, 0, 320, 200}, platform::TableViewStyle::Plain));
    table.setDataSource(&noCells);
    const fs::path file = pictureFolder() / "thrown.png";
    EXPECT_THROW(stage.renderer.writePng(stage.window, 1, file), std::logic_error);
    EXPECT_FALSE(fs::exists(file));

    table.setDataSource(nullptr);
    EXPECT_EQ(stage.renderer.writePng(stage.window, 1, file), "");
    EXPECT_TRUE(fs::exists(file));
}

TEST(Render, ShotWritesTheWindowAtTheChosenScale) {
    const fs::path file = pictureFolder() / "shot.png";
    auto guide = testing_support::launchGuide("fr", CUBORA_BUNDLE_DIR);
    guide->run("shot " + file.string());
    int width = 0, height = 0;
    ASSERT_TRUE(platform::readPngSize(file.string(), width, height));
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 960);
    EXPECT_THROW(guide->run("shot /nonexistent-folder/x.png"), platform::shell::ScriptError);
    EXPECT_THROW(guide->run("shot"), platform::shell::ScriptError);
}

// Fontconfig reads a relative file name from its own folder: a bundle named relative to the
// working folder must still give the guide its fonts.
TEST(Render, ABundleNamedByARelativePathDrawsAsByItsFullPath) {
    std::string shots[2];
    const fs::path folders[2] = {CUBORA_BUNDLE_DIR, fs::relative(CUBORA_BUNDLE_DIR)};
    ASSERT_TRUE(folders[1].is_relative());
    for (int i = 0; i < 2; ++i) {
        const fs::path file = pictureFolder() / ("bundle-" + std::to_string(i) + ".png");
        auto guide = testing_support::launchGuide("fr", folders[i].string());
        guide->run("shot " + file.string());
        shots[i] = platform::readWholeFile(file).bytes;
    }
    EXPECT_FALSE(shots[0].empty());
    EXPECT_TRUE(shots[0] == shots[1]) << "the relative bundle drew otherwise";
}

}  // namespace

TEST(Render, TruncatedPictureDrawsNothing) {
    const std::string whole = redPicture(30, 30);
    const fs::path cut = pictureFolder() / "truncated.png";
    fs::copy_file(whole, cut, fs::copy_options::overwrite_existing);
    fs::resize_file(cut, 40);  // the header survives, the pixels do not
    int width = 0, height = 0;
    ASSERT_TRUE(platform::readPngSize(cut.string(), width, height));
    Stage stage;
    auto view = std::make_unique<platform::ImageView>();
    view->setFrame({0, 0, 60, 60});
    view->setImage({"cut.png", std::make_shared<platform::Image>("cut.png", cut.string(), width, height)});
    stage.add(std::move(view));
    Shot shot(stage.renderer, stage.window, 2);
    EXPECT_FALSE(shot.inked({0, 0, 60, 60}, white));
}

TEST(Render, PicturesStayWithinTheirBudgetAndARedrawDecodesNothing) {
    using platform::render::PictureCache;
    Stage stage;
    // Each 600 x 600 picture takes about 1.4 MiB decoded: far more of them than the budget holds.
    std::vector<std::string> files;
    for (int i = 0; i < 16; ++i) files.push_back(redPicture(600 + i, 600));
    for (const auto& file : files) {
        stage.renderer.pictures().picture(file);
        EXPECT_LE(stage.renderer.pictures().bytes(), PictureCache::pictureBudget + PictureCache::resizedBudget);
    }
    const size_t decoded = stage.renderer.pictures().decodes();
    EXPECT_EQ(decoded, files.size());
    stage.renderer.pictures().picture(files.back());  // the most recent one is still there
    EXPECT_EQ(stage.renderer.pictures().decodes(), decoded);
    stage.renderer.pictures().picture(files.front());  // the oldest one went
    EXPECT_EQ(stage.renderer.pictures().decodes(), decoded + 1);
}

TEST(Render, APictureLargerThanTheBudgetIsDecodedOnceWhileItIsDrawnAndNotKept) {
    using platform::render::PictureCache;
    Stage stage;
    // 1800 x 1800 pixels take about 12.4 MiB decoded, more than the whole budget. At scale 4 the
    // full-screen copy alone passes the budget of the resized copies, and a second picture follows.
    const std::string large = redPicture(1800, 1800);
    auto view = std::make_unique<platform::ImageView>();
    view->setFrame({0, 0, 320, 480});
    view->setImage({"large.png", std::make_shared<platform::Image>("large.png", large, 1800, 1800)});
    auto& background = stage.add(std::move(view));
    auto small = std::make_unique<platform::ImageView>();
    small->setFrame({10, 10, 40, 40});
    small->setImage({"small.png", std::make_shared<platform::Image>("small.png", redPicture(8, 8), 8, 8)});
    stage.add(std::move(small));
    for (double x : {0.0, 0.3, 0.55, 0.8}) {  // sliding by fractions of a pixel
        background.setFrame({x, 0, 320, 480});
        Shot shot(stage.renderer, stage.window, 4);
        EXPECT_EQ(shot.at(160, 240), red);
    }
    EXPECT_EQ(stage.renderer.pictures().decodes(), 2u);
    EXPECT_LT(stage.renderer.pictures().bytes(), PictureCache::pictureBudget);  // the decoded picture went
}
