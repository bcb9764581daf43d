/*
 * Starts the application: it reads the preferred language, logs the locale and some texts,
 * publishes the language in var1, then puts the menu's navigation stack in a new window. The
 * window and the navigation controller must both be stored before the menu's view is attached,
 * because that step goes through the fields.
 */
#include "app/Cubora_PravelAppDelegate.h"

#include "app/Language.h"
#include "app/MenuViewController.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/UserDefaults.h"
#include "ui/Shared.h"

std::optional<std::string> var1;

PLATFORM_REGISTER_APPLICATION_DELEGATE(Cubora_PravelAppDelegate);

// The controller goes before the window that shows its view, whatever order the fields are
// declared in.
Cubora_PravelAppDelegate::~Cubora_PravelAppDelegate() {
    navigationController_.reset();
    window_.reset();
}

bool Cubora_PravelAppDelegate::applicationDidFinishLaunchingWithOptions(platform::Application&,
                                                                        const platform::LaunchOptions&) {
    auto window = std::make_unique<platform::Window>(platform::Screen::mainScreenBounds());

    // A list that is missing or empty gives no language code.
    std::optional<std::string> language;
    // Only the front entry counts: a list of "fr", "en" gives "fr".
    if (auto languages = platform::UserDefaults::standardUserDefaults().stringArrayForKey("AppleLanguages");
        languages && !languages->empty())
        language = languages->front();

    std::string locale = platform::currentLocaleIdentifier();
    platform::log("Current Locale: " + locale);
    platform::log("Current language: " + language.value_or("(null)"));
    platform::log("Welcome Text: " + ui::localizedText("WelcomeKey"));
    platform::log(ui::localizedText("Suivant"));

    // The menu's Craft and Mobs actions read var1 when tapped, so it is set before the menu
    // appears.
    var1 = language;
    setWindow(std::move(window));

    auto menu = std::make_unique<MenuViewController>();
    setNavigationController(std::make_unique<platform::NavigationController>(std::move(menu)));

    window_->addSubview(*navigationController_->view());
    window_->makeKeyAndVisible();
    return true;
}

void Cubora_PravelAppDelegate::applicationWillTerminate(platform::Application&) {}
