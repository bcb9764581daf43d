/*
 * Shows the second menu page and the coming-soon page behind its one button. Both controllers set
 * the title "Menu" and build their view in the constructor; decoAction pushes the coming-soon
 * controller, which has no actions of its own.
 */
#include "app/MenunextViewController.h"

#include "ui/Builders.h"
#include "ui/Shared.h"

namespace {
// The main menu names the same picture in its own literal, so changing the background means
// editing both.
constexpr const char* menuBackground = "8D27A294-BE43-4C0A-BD97-3B85D188C7D2.png";
}

MenunextViewController::MenunextViewController() {
    setTitle("Menu");
    setView(std::make_unique<MenunextView>(*this));
}

void MenunextViewController::decoAction() {
    ui::navigationPush<BientotViewController>(*this);
    ui::playClickSound();
}

MenunextView::MenunextView(MenunextViewController& parent) : ScreenView(parent) {
    loadImageView1();
    loadNavigationBar1();
    loadDeco();
    loadLabel1();
}

void MenunextView::loadImageView1() { ui::addBackgroundPicture(*this, menuBackground); }
void MenunextView::loadNavigationBar1() { ui::addNavigationBar(*this, "Menu"); }
// Takes the frame that the Mobs button has on the main menu, so both pages start their grid at the
// same spot.
void MenunextView::loadDeco() {
    ui::addPictureButton(*this, "deco.png", PLATFORM_ACTION(refParentViewController, decoAction),
                         {28.5, 6.5, 105, 105});
}
void MenunextView::loadLabel1() { ui::addCaptionLabel(*this, ui::localizedText("Décoration"), {20, 110, 122.5, 51}); }

BientotViewController::BientotViewController() {
    setTitle("Menu");
    setView(std::make_unique<BientotView>(*this));
}

BientotView::BientotView(BientotViewController& parent) : ScreenView(parent) {
    loadImageView1();
    loadNavigationBar1();
}

void BientotView::loadImageView1() { ui::addBackgroundPicture(*this, "coming_soon.png"); }
void BientotView::loadNavigationBar1() { ui::addNavigationBar(*this, "Menu"); }
