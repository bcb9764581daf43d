/*
 * Drives the guide without a display through text commands and compares its JSON dump with what
 * the information screen should show and do. A helper launches the guide and presses the menu
 * button, so tests start with two controllers on the stack and one sound already counted. From
 * there they press the screen's buttons and check the sheets, alerts, opened addresses, web
 * requests and sounds that follow. Services are recorded in one shared record, so a test that
 * needs a second guide releases the first before launching it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideHarness.h"
#include "app/BuildSettings.h"
#include "platform/foundation/PercentEncoding.h"
#include "platform/services/ServiceRecord.h"
#include "platform/views/AlertView.h"
#include "platform/views/NavigationController.h"
#include "platform/views/Window.h"

using nlohmann::ordered_json;
using testing_support::runAndDump;

namespace {

// The guide on its information screen. `bundle` empty: the fixture bundle.
std::unique_ptr<platform::shell::Session> openInformations(const std::string& languages,
                                                           std::optional<bool> canSendMail = std::nullopt,
                                                           const std::string& bundle = "") {
    auto options =
        testing_support::headlessOptions(languages, bundle.empty() ? testing_support::fixtureBundle() : bundle);
    // Left unset by the tests whose result does not depend on mail.
    options.canSendMail = canSendMail;
    auto guide = testing_support::launchGuideWith(options);
    // Goes through the menu's own button, so the push and its click are part of each test's
    // starting state.
    guide->run("press informationsAction; wait 0");
    return guide;
}

// The French text is itself the lookup key, which is why the screen shows it unchanged in French.
// It is put together from the build settings, so the expectation follows whatever author name the
// build carries.
std::string creditsKey() {
    return std::string("Développé par : ") + build_settings::authorName + "\nCubora Pravel V2.0\nVersion : 1.2\n";
}

std::string shareSentenceKey() {
    return std::string("J'ai découvert l'application Cubora Pravel V2, disponible ici ") + build_settings::shortLink +
           " #cuborapravelV2";
}

}  // namespace

TEST(Informations, MenuButtonPushesTheScreenThenClicks) {
    auto guide = openInformations("fr");
    auto dump = guide->dump();
    ASSERT_EQ(dump["navigation"]["stack"].size(), 2u);
    EXPECT_EQ(dump["navigation"]["stack"][1]["class"], "InformationsViewController");
    EXPECT_EQ(dump["navigation"]["stack"][1]["animated"], true);
    EXPECT_EQ(dump["navigation"]["bar"]["title"], "Informations");
    EXPECT_EQ(dump["top"]["class"], "InformationsView");
    // This single click is the base for later counts: one more action on the screen makes two.
    EXPECT_EQ(dump["sounds"], 1);
    EXPECT_TRUE(dump["modal"].is_null());
}

TEST(Informations, TwelveSubviewsBackToFront) {
    // Takes a copy of the top view's part of the dump, because both the guide and the full dump
    // are temporaries that end with this statement.
    auto top = openInformations("fr")->dump()["top"];
    const auto& views = top["subviews"];
    // Has to stop the test on a mismatch: the indexes below run up to 11, and reading a constant
    // JSON array past its end is undefined.
    ASSERT_EQ(views.size(), 12u);
    EXPECT_EQ(views[0]["kind"], "ImageView");
    EXPECT_EQ(views[0]["image"], "A88A4E89-8C98-4394-94E0-7367D0501CF1.png");
    EXPECT_EQ(views[0]["frame"], ordered_json::parse("[0,-44,320,480]"));
    EXPECT_EQ(views[1]["kind"], "NavigationBar");
    EXPECT_EQ(views[1]["items"], ordered_json::parse(R"(["Informations"])"));

    struct PictureButton {
        const char* picture;
        const char* action;
        const char* frame;
    };
    // In the order of the subviews, so entry 0 is view 2 and entry 3 is view 5.
    const PictureButton buttons[] = {
        {"97E7935C-7DCE-42F7-B353-010E1D97379A.png", "youTubeAction", "[28.5,6.5,105,105]"},
        {"FFA9E797-240B-4730-811D-D62FAAE14349.png", "twitterAction", "[180.5,7,105,105]"},
        {"3758DB7A-888C-456D-A249-ACBBB6A47C99.png", "mise_A_JourAction", "[28.5,150,105,105]"},
        {"874E951A-F639-4718-B73D-9E137EF1DFEC.png", "mailAction", "[180.5,150,105,105]"},
    };
    for (int i = 0; i < 4; ++i) {
        const auto& b = views[2 + i];
        EXPECT_EQ(b["kind"], "Button");
        EXPECT_EQ(b["backgroundImage"], buttons[i].picture);
        EXPECT_EQ(b["action"], buttons[i].action);
        // JSON numbers compare by value, so 105 here matches 105.0 in the dump.
        EXPECT_EQ(b["frame"], ordered_json::parse(buttons[i].frame));
        // The picture buttons carry no title; their captions are separate labels, checked further
        // down.
        EXPECT_EQ(b["title"], "");
    }
    const auto& dons = views[6];
    EXPECT_EQ(dons["kind"], "Button");
    EXPECT_EQ(dons["title"], "Faire un don");
    // Unlike the four above, this button has a title and no picture.
    EXPECT_TRUE(dons["backgroundImage"].is_null());
    EXPECT_EQ(dons["action"], "donsAction");
    EXPECT_EQ(dons["buttonType"], 1);
    EXPECT_EQ(dons["frame"], ordered_json::parse("[110,375,100,40]"));

    // Same order as the buttons: caption i belongs to button 2 + i and is view 7 + i.
    const char* captions[] = {"Youtube", "Twitter", "Mise à jour", "Mail"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(views[7 + i]["kind"], "Label");
        EXPECT_EQ(views[7 + i]["text"], captions[i]);
        EXPECT_EQ(views[7 + i]["font"], ordered_json::parse(R"(["Zapfino", 12])"));
    }

    const auto& credits = views[11];
    EXPECT_EQ(credits["kind"], "TextView");
    EXPECT_EQ(credits["text"], creditsKey());
    EXPECT_EQ(credits["font"], ordered_json::parse(R"(["AppleGothic", 15])"));
    EXPECT_EQ(credits["textColor"], ordered_json::parse("[1,1,1,1]"));
    EXPECT_EQ(credits["textAlignment"], 1);
    EXPECT_EQ(credits["editable"], false);
    EXPECT_EQ(credits["frame"], ordered_json::parse("[0,290,320,88]"));
}

TEST(Informations, OnlyTheLookedUpTextsFollowTheTable) {
    // Uses the bundle of CUBORA_BUNDLE_DIR instead of the fixture, so the English texts come from
    // its table.
    auto guide = openInformations("en", std::nullopt, CUBORA_BUNDLE_DIR);
    // One dump serves both checks: the sheet is reported as the modal while the information screen
    // stays the top view beneath it.
    auto dump = runAndDump(*guide, "press twitterAction");
    const auto& views = dump["top"]["subviews"];
    EXPECT_EQ(views[6]["title"], "Donate");
    // Youtube, Twitter and Mail read the same in both languages; the donation title, the update
    // caption, the credits and the share sentence change.
    EXPECT_EQ(views[7]["text"], "Youtube");
    EXPECT_EQ(views[8]["text"], "Twitter");
    EXPECT_EQ(views[9]["text"], "Update");
    EXPECT_EQ(views[10]["text"], "Mail");
    // The table's keys are made from the same build settings as the code's.
    EXPECT_EQ(views[11]["text"],
              std::string("Developed by: ") + build_settings::authorName + "\nCubora Pravel V2.0\nVersion: 1.2\n");
    EXPECT_EQ(dump["modal"]["initialText"], std::string("I discovered the Cubora Pravel V2 app, available here ") +
                                                build_settings::shortLink + " #cuborapravelV2");
}

TEST(Informations, MailButtonClicksFirstAndPreparesTheMailOnlyWhereItCanBeSent) {
    auto cannot = openInformations("fr", false);
    auto dump = runAndDump(*cannot, "press mailAction");
    // One sound from opening the screen and one from this button. The click comes even where no
    // mail can be sent, and neither a sheet nor an alert follows.
    EXPECT_EQ(dump["sounds"], 2);
    EXPECT_TRUE(dump["modal"].is_null());
    EXPECT_TRUE(dump["alert"].is_null());
    EXPECT_EQ(dump["log"].size(), 4u);
    // Ends the first guide before the second is launched, since both would use the same shared
    // record.
    cannot.reset();

    auto can = openInformations("fr", true);
    dump = runAndDump(*can, "press mailAction");
    EXPECT_EQ(dump["sounds"], 2);
    // Compares the whole object, so an additional or missing field fails too. In ordered JSON the
    // order of the keys counts as well.
    EXPECT_EQ(dump["modal"], ordered_json({{"kind", "MailComposer"},
                                           {"toRecipients", {build_settings::supportAddress}},
                                           {"subject", "Cubora Halvor V2 1.2"},
                                           {"body", "\n"},
                                           {"isHTML", false},
                                           {"modalTransitionStyle", 1},
                                           {"animated", true}}));
    // The click came before the composer was made: the sheet needs no further sound.
    EXPECT_EQ(dump["navigation"]["stack"].size(), 2u);
}

TEST(Informations, EndOfCompositionDismissesClicksAndAlertsOnlyOnAnError) {
    struct Case {
        const char* command;
        const char* message;  // null: no alert
    };
    // The error text decides about the alert, not the result: "sent" with an error alerts, and
    // "failed" without one does not. The last case holds format specifiers, which must come out as
    // plain text.
    const Case cases[] = {
        {"mail cancelled", nullptr},
        {"mail saved", nullptr},
        {"mail sent", nullptr},
        {"mail failed", nullptr},
        {"mail sent Délai dépassé", "Erreur Délai dépassé"},
        {"mail failed %@ %s 100%", "Erreur %@ %s 100%"},
    };
    for (const auto& c : cases) {
        auto guide = openInformations("fr", true);
        guide->run("press mailAction; wait 0");
        // No wait follows, so the next dump shows the state right after the composer ends.
        guide->run(c.command);
        // The sheet is leaving at once, the alert in front of it, the click played.
        auto during = guide->dump();
        EXPECT_TRUE(during["modal"].is_null()) << c.command;
        // Three sounds: opening the screen, pressing the mail button, and the end of the
        // composition.
        EXPECT_EQ(during["sounds"], 3) << c.command;
        if (c.message) {
            EXPECT_EQ(during["alert"], ordered_json({{"title", "Erreur"},
                                                     {"message", c.message},
                                                     {"cancel", "Annuler"},
                                                     {"others", ordered_json::array()}}))
                << c.command;
            auto* window = guide->window();
            // Subviews are kept back to front, so the last one is in front of the others.
            EXPECT_EQ(window->subviews().back()->kind(), "AlertView") << c.command;
        } else {
            EXPECT_TRUE(during["alert"].is_null()) << c.command;
        }

        // Where there is an alert, the "alert" command closes it. The sound count below stays at
        // 3, so closing it does not click.
        auto after = runAndDump(*guide, c.message ? "alert" : "wait 0");
        EXPECT_TRUE(after["alert"].is_null()) << c.command;
        EXPECT_EQ(after["sounds"], 3) << c.command;
        EXPECT_EQ(guide->window()->subviews().size(), 1u) << c.command;  // only the navigation view is left
        EXPECT_EQ(after["top"]["class"], "InformationsView") << c.command;
    }
}

// However long the error, the alert's message scrolls; the dump has it whole.
TEST(Informations, AnAlertOfAVeryLongErrorScrolls) {
    // One text is a single word without a place to break, the other has a blank after each word,
    // so both ways of wrapping lines are met.
    for (const char* word : {"x", "mot "}) {
        std::string error;
        while (error.size() < 300000) error += word;
        auto guide = openInformations("fr", true);
        guide->run("press mailAction; wait 0; mail failed " + error + "; wait 0");
        EXPECT_NO_THROW(guide->run("scroll 100")) << word;
        // The blank at the end of the error is lost on the way in. For "mot " the text has 300000
        // bytes and the message keeps 299999 of them; for "x" nothing is cut.
        EXPECT_EQ(guide->dump()["alert"]["message"], "Erreur " + error.substr(0, error.find_last_not_of(' ') + 1));
    }
}

TEST(Informations, TwitterPresentsTheShareSentenceAndSendingOpensTheShareAddress) {
    auto guide = openInformations("fr");
    auto shown = runAndDump(*guide, "press twitterAction");
    EXPECT_EQ(shown["modal"],
              ordered_json({{"kind", "TweetSheet"}, {"initialText", shareSentenceKey()}, {"animated", true}}));
    // Presenting the sheet clicks once more, after the click of opening the screen; sending below
    // adds no sound.
    EXPECT_EQ(shown["sounds"], 2);

    auto sent = runAndDump(*guide, "tweet send");
    EXPECT_TRUE(sent["modal"].is_null());
    EXPECT_EQ(sent["sounds"], 2);
    ASSERT_EQ(sent["openedURLs"].size(), 1u);
    // The sentence is encoded as UTF-8 bytes: é becomes %C3%A9, a space %20 and '#' %23. The link
    // differs between builds, so it goes through the encoder here instead of being written out.
    EXPECT_EQ(sent["openedURLs"][0],
              "https://twitter.com/intent/tweet?text=J%27ai%20d%C3%A9couvert%20l%27application%20Cubora%20Pravel%20V2"
              "%2C%20disponible%20ici%20" +
                  platform::percentEncode(build_settings::shortLink) + "%20%23cuborapravelV2");

    auto cancelled = runAndDump(*guide, "press twitterAction; wait 0; tweet cancel");
    EXPECT_TRUE(cancelled["modal"].is_null());
    // The one address is still that of the tweet sent before; cancelling adds none.
    EXPECT_EQ(cancelled["openedURLs"].size(), 1u);
}

TEST(Informations, DonationAndVideoButtonsOpenTheirExactAddressesThenClick) {
    auto guide = openInformations("fr");
    auto dump = runAndDump(*guide, "press donsAction; press youTubeAction");
    // Only the account is encoded here. The last parameter already holds escapes with lower-case
    // digits, which have to arrive exactly as written: encoding them again would turn each '%'
    // into %25.
    std::string donation =
        std::string("https://") + build_settings::payPalHost +
        "/cgi-bin/webscr?cmd=_donations&business=" + platform::percentEncode(build_settings::donationAccount) +
        "&lc=FR&item_name=Cubora%20Pravel%20V2&currency_code=EUR"
        "&bn=PP%2dDonationsBF%3abtn_donateCC_LG%2egif%3aNonHosted";
    // Addresses are recorded in the order of the presses. Both buttons leave the stack at two, as
    // they open an address and push nothing.
    EXPECT_EQ(dump["openedURLs"], ordered_json({donation, build_settings::channelAddress}));
    EXPECT_EQ(dump["sounds"], 3);
    EXPECT_EQ(dump["navigation"]["stack"].size(), 2u);
}

TEST(UpdatePage, PushedWithItsLookedUpTitleAndAskingForItsAddressOnEveryVisit) {
    auto guide = openInformations("en", std::nullopt, CUBORA_BUNDLE_DIR);
    auto dump = runAndDump(*guide, "press mise_A_JourAction");
    ASSERT_EQ(dump["navigation"]["stack"].size(), 3u);
    EXPECT_EQ(dump["navigation"]["stack"][2]["class"], "Mise_A_JourViewController");
    // The navigation bar shows the looked-up title, while the bar inside the page's own view keeps
    // its fixed French text.
    EXPECT_EQ(dump["navigation"]["bar"]["title"], "Update");
    EXPECT_EQ(dump["sounds"], 2);
    EXPECT_EQ(dump["top"]["class"], "Mise_A_JourView");
    const auto& views = dump["top"]["subviews"];
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]["items"], ordered_json::parse(R"(["Mise À Jour"])"));
    EXPECT_EQ(views[1], ordered_json({{"kind", "WebView"},
                                      {"frame", {0, -1, 320, 435}},
                                      {"url", build_settings::updatePageAddress},
                                      {"scalesPageToFit", true}}));

    dump = runAndDump(*guide, "back; wait 0; press mise_A_JourAction");
    // Two visits, two requests: coming back to the page loads its address again rather than
    // reusing the first load.
    EXPECT_EQ(dump["webRequests"],
              ordered_json({build_settings::updatePageAddress, build_settings::updatePageAddress}));
    guide.reset();

    auto french = openInformations("fr");
    // The French title has a small "à jour", unlike the "À Jour" of the view's own bar.
    EXPECT_EQ(runAndDump(*french, "press mise_A_JourAction")["navigation"]["bar"]["title"], "Mise à jour");
}

TEST(Informations, EachActionClicksAtItsPlace) {
    // What the screen shows at the moment of the action's last click.
    struct Case {
        const char* commands;
        const char* atClick;
    };
    // The expected texts fix the order of click and effect. The mail button clicks while no sheet
    // is up, but the Twitter button only once its sheet is presented. The address buttons click
    // with one address already opened, and the update button with the third controller already on
    // the stack.
    const Case cases[] = {
        {"press mailAction", "modal none, alert none, urls 0, stack 2"},
        {"press mailAction; wait 0; mail sent", "modal none, alert none, urls 0, stack 2"},
        {"press mailAction; wait 0; mail failed Hors ligne", "modal none, alert Erreur Hors ligne, urls 0, stack 2"},
        {"press twitterAction", "modal TweetComposeViewController, alert none, urls 0, stack 2"},
        {"press donsAction", "modal none, alert none, urls 1, stack 2"},
        {"press youTubeAction", "modal none, alert none, urls 1, stack 2"},
        {"press mise_A_JourAction", "modal none, alert none, urls 0, stack 3"},
    };
    for (const auto& c : cases) {
        auto guide = openInformations("fr", true);
        std::string atClick;
        // Replaced only after the screen is open, so the menu's click is not seen. Each sound
        // overwrites the text, which leaves the state at the last click, as for "press mailAction;
        // wait 0; mail sent", where two clicks are heard.
        platform::ServiceRecord::shared().backend().playSound = [&](const std::string&) {
            // Both pointers are null when nothing is presented, which the text shows as "none".
            platform::ViewController* modal = guide->modalController();
            platform::AlertView* alert = guide->alertView();
            atClick = std::string("modal ") + (modal ? std::string(modal->className()) : "none") + ", alert " +
                      (alert ? alert->message() : "none") + ", urls " +
                      std::to_string(platform::ServiceRecord::shared().openedURLs.size()) + ", stack " +
                      std::to_string(guide->navigationController()->viewControllers().size());
        };
        guide->run(c.commands);
        EXPECT_EQ(atClick, c.atClick) << c.commands;
    }
}
