/*
 * Shows the main menu and opens the page behind each button. The view's constructor lays out the
 * pictures and captions and binds the pictures to the controller's actions, which push a new
 * controller on the navigation stack and then play the click. Craft and Mobs first ask
 * chooseIndexLanguage, which reads the language that launch stored in var1; the other buttons open
 * the same page in any language. The bar button leads to the second menu page.
 */
#include "app/MenuViewController.h"

#include "app/IndexScreens.h"
#include "app/InformationsViewController.h"
#include "app/Language.h"
#include "app/MenunextViewController.h"
#include "platform/foundation/Log.h"
#include "ui/Builders.h"
#include "ui/Shared.h"

namespace {

// Two values are enough, since Craft and Mobs have one French and one English index each.
enum class IndexLanguage { French, English };

// The Craft and Mobs buttons open the French index for the code "fr" exactly, else the English.
IndexLanguage chooseIndexLanguage() {
    // An empty optional equals no string, so a missing code falls through to English. The whole
    // code is compared: "fr" matches, "fr-FR" does not.
    if (var1 == "fr") {
        platform::log("Je passe la vue fr");
        return IndexLanguage::French;
    }
    // This test only picks the log line; the answer is English either way.
    if (var1 == "en")
        platform::log("Je passe la vue en");
    else
        platform::log("Autre langue mais je passe par défaut la vue en");
    return IndexLanguage::English;
}

}  // namespace

MenuViewController::MenuViewController() {
    setTitle("Menu");
    setView(std::make_unique<MenuView>(*this));
    // The handler captures this, so the item must not fire once the controller is gone. Add
    // receives the sender and ignores it.
    navigationItem().setRightBarButtonItem(
        std::make_unique<platform::BarButtonItem>(ui::localizedText("Suivant"), platform::BarButtonItemStyle::Plain,
                                                  "Add:", [this](platform::BarButtonItem* sender) { Add(sender); }));
}

void MenuViewController::Add(platform::BarButtonItem*) {
    ui::navigationPush<MenunextViewController>(*this);
    ui::playClickSound();
}

void MenuViewController::informationsAction() {
    ui::navigationPush<InformationsViewController>(*this);
    ui::playClickSound();
}

void MenuViewController::guidesAction() {
    ui::navigationPush<GuidesViewController>(*this);
    ui::playClickSound();
}

void MenuViewController::potionsAction() {
    ui::navigationPush<PotionsViewController>(*this);
    ui::playClickSound();
}

void MenuViewController::enchantementAction() {
    ui::navigationPush<EnchantementViewController>(*this);
    ui::playClickSound();
}

// The language is chosen anew at each tap, and each choice writes one log line.
void MenuViewController::craftAction() {
    if (chooseIndexLanguage() == IndexLanguage::French)
        ui::navigationPush<CraftViewController>(*this);
    else
        ui::navigationPush<CraftEngViewController>(*this);
    ui::playClickSound();
}

// Uses the same choice as craftAction, so both families open in the same language.
void MenuViewController::mobsAction() {
    if (chooseIndexLanguage() == IndexLanguage::French)
        ui::navigationPush<MobsViewController>(*this);
    else
        ui::navigationPush<MobsEngViewController>(*this);
    ui::playClickSound();
}

// The background is added before the buttons, so that with subviews stacked in order it stays
// beneath them.
MenuView::MenuView(MenuViewController& parent) : ScreenView(parent) {
    loadImageView1();
    loadNavigationBar1();
    loadMobs();
    loadCraft();
    loadEnchantement();
    loadPotions();
    loadGuides();
    loadInformations();
    loadLabel1();
    loadLabel2();
    loadLabel3();
    loadLabel4();
    loadLabel5();
    loadLabel6();
}

void MenuView::loadImageView1() { ui::addBackgroundPicture(*this, "8D27A294-BE43-4C0A-BD97-3B85D188C7D2.png"); }
void MenuView::loadNavigationBar1() { ui::addNavigationBar(*this, "Menu"); }
// The pictures form a grid of two columns, at x about 28 and 180, and three rows, at y about 7,
// 150 and 289.
void MenuView::loadMobs() {
    ui::addPictureButton(*this, "DAB2E03F-6011-4CAF-8E59-E97552FE559E.png",
                         PLATFORM_ACTION(refParentViewController, mobsAction), {28.5, 6.5, 105, 105});
}
void MenuView::loadCraft() {
    ui::addPictureButton(*this, "8AF18301-C039-4587-9412-CE71B6B2ED22.png",
                         PLATFORM_ACTION(refParentViewController, craftAction), {180.5, 7, 105, 105});
}
void MenuView::loadEnchantement() {
    ui::addPictureButton(*this, "3EC57ED1-DAEB-4C1A-810B-4381D47CE6AD.png",
                         PLATFORM_ACTION(refParentViewController, enchantementAction), {28.5, 150, 105, 105});
}
void MenuView::loadPotions() {
    ui::addPictureButton(*this, "C9EB282A-7712-4578-8B80-6B4AE71CB1DD.png",
                         PLATFORM_ACTION(refParentViewController, potionsAction), {180.5, 150, 105, 105});
}
void MenuView::loadGuides() {
    ui::addPictureButton(*this, "684ED216-E101-4EF8-961F-D4F949EF50C8.png",
                         PLATFORM_ACTION(refParentViewController, guidesAction), {28, 289, 105, 105});
}
void MenuView::loadInformations() {
    ui::addPictureButton(*this, "DF573361-6F34-428A-A6BC-8049DF7C69DD.png",
                         PLATFORM_ACTION(refParentViewController, informationsAction), {180.5, 289, 104, 105});
}
// A caption starts slightly above its picture's lower edge: here at 110, while the picture ends at
// 6.5 + 105 = 111.5.
void MenuView::loadLabel1() { ui::addCaptionLabel(*this, ui::localizedText("Mobs"), {20, 110, 122.5, 51}); }
void MenuView::loadLabel2() { ui::addCaptionLabel(*this, ui::localizedText("Craft"), {166, 110, 122.5, 51}); }
void MenuView::loadLabel3() { ui::addCaptionLabel(*this, ui::localizedText("Enchantement"), {19.5, 244, 122.5, 51}); }
void MenuView::loadLabel4() { ui::addCaptionLabel(*this, ui::localizedText("Potions"), {166.5, 250, 122.5, 51}); }
void MenuView::loadLabel5() { ui::addCaptionLabel(*this, ui::localizedText("Guides"), {19.5, 385, 122.5, 51}); }
// This frame is shallower than its neighbour's: it ends at 396 + 30.5 = 426.5, the Guides caption
// at 385 + 51 = 436.
void MenuView::loadLabel6() { ui::addCaptionLabel(*this, ui::localizedText("Informations"), {166, 396, 122.5, 30.5}); }
