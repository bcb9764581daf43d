#pragma once

#include "ui/PagePair.h"

// The second menu page: the decoration button on the main menu's background.
class MenunextViewController : public platform::ViewController {
public:
    MenunextViewController();
    CUBORA_CLASS_NAME(MenunextViewController)

    void decoAction();
};

class MenunextView : public ui::ScreenView<MenunextViewController> {
public:
    explicit MenunextView(MenunextViewController& parent);
    CUBORA_CLASS_NAME(MenunextView)

private:
    void loadImageView1();
    void loadNavigationBar1();
    void loadDeco();
    void loadLabel1();
};

// The coming-soon page: one full-screen picture.
class BientotViewController : public platform::ViewController {
public:
    BientotViewController();
    CUBORA_CLASS_NAME(BientotViewController)
};

class BientotView : public ui::ScreenView<BientotViewController> {
public:
    explicit BientotView(BientotViewController& parent);
    CUBORA_CLASS_NAME(BientotView)

private:
    void loadImageView1();
    void loadNavigationBar1();
};
