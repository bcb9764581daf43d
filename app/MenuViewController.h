/*
 * Declares the main menu's controller and view: the view's buttons call the controller's public
 * actions, which push the next page.
 */
#pragma once

#include "platform/views/NavigationItem.h"
#include "ui/PagePair.h"

// The main menu: six picture buttons with their captions, and the Suivant bar button.
class MenuViewController : public platform::ViewController {
public:
    MenuViewController();
    CUBORA_CLASS_NAME(MenuViewController)

    void Add(platform::BarButtonItem* sender);
    void informationsAction();
    void guidesAction();
    void potionsAction();
    void enchantementAction();
    // This and mobsAction depend on the launch language; the other actions do not.
    void craftAction();
    void mobsAction();
};

// Fills itself in its constructor; the loaders are private because they run just once, there.
class MenuView : public ui::ScreenView<MenuViewController> {
public:
    explicit MenuView(MenuViewController& parent);
    CUBORA_CLASS_NAME(MenuView)

private:
    void loadImageView1();
    void loadNavigationBar1();
    void loadMobs();
    void loadCraft();
    void loadEnchantement();
    void loadPotions();
    void loadGuides();
    void loadInformations();
    void loadLabel1();
    void loadLabel2();
    void loadLabel3();
    void loadLabel4();
    void loadLabel5();
    void loadLabel6();
};
