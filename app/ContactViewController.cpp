/*
 * Builds a fixed-layout contact screen in code. The controller sets its title and makes the view,
 * and the view's constructor runs the loaders, which add the bar, the labels, the subject field,
 * the message area and the button through the ui builders. The loaders keep no pointer to what
 * they add. Frames are given as x, y, width and height.
 */
#include "app/ContactViewController.h"

#include <memory>

#include "platform/views/TextAttributes.h"
#include "platform/views/TextField.h"
#include "ui/Builders.h"

using platform::Color;
using platform::Font;

ContactViewController::ContactViewController() {
    setTitle("Contact");
    // The view holds a reference to this controller, and the controller takes ownership of the
    // view.
    setView(std::make_unique<ContactView>(*this));
}

ContactView::ContactView(ContactViewController& parent) : ScreenView(parent) {
    loadNavigationBar1();
    loadLabel1();
    loadTextField1();
    loadTextView1();
    loadLabel2();
    loadButton1();
}

void ContactView::loadNavigationBar1() { ui::addNavigationBar(*this, "Contact"); }
void ContactView::loadLabel1() {
    ui::addLabel(*this, {Font::fontWithNameSize("Helvetica", 12),
                         "Contact",
                         Color::blackColor(),
                         platform::TextAlignment::Left,
                         {24.5, 55, 57.5, 31}});
}
void ContactView::loadTextField1() {
    ui::addTextField(*this, {Font::fontWithNameSize("Helvetica", 12),
                             "",
                             Color::blackColor(),
                             Color::whiteColor(),
                             platform::TextAlignment::Left,
                             "Objet",
                             platform::TextBorderStyle::RoundedRect,
                             platform::KeyboardType::Default,
                             {125, 55.5, 160.5, 31}});
}
// The area spans x 0 to 320 and ends at 131 + 214 = 345, which leaves 26 points before the button
// at 371.
void ContactView::loadTextView1() {
    ui::addTextView(*this, {Font::fontWithNameSize("Helvetica", 12),
                            "",
                            Color::blackColor(),
                            Color::whiteColor(),
                            platform::TextAlignment::Left,
                            {0, 131, 320, 214}});
}
void ContactView::loadLabel2() {
    ui::addLabel(*this, {Font::fontWithNameSize("Helvetica", 12),
                         "Message",
                         Color::blackColor(),
                         platform::TextAlignment::Left,
                         {19, 102, 67, 31}});
}
// No action is bound: std::nullopt stands where the menu screens pass a PLATFORM_ACTION.
void ContactView::loadButton1() { ui::addTitledButton(*this, "Envoyer", std::nullopt, {112, 371, 96, 31}); }
