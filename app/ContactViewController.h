#pragma once

#include "ui/PagePair.h"

// The contact form that no screen opens: subject field, message view and a send button that
// does nothing.
class ContactViewController : public platform::ViewController {
public:
    ContactViewController();
    CUBORA_CLASS_NAME(ContactViewController)
};

class ContactView : public ui::ScreenView<ContactViewController> {
public:
    explicit ContactView(ContactViewController& parent);
    CUBORA_CLASS_NAME(ContactView)

private:
    void loadNavigationBar1();
    void loadLabel1();
    void loadTextField1();
    void loadTextView1();
    void loadLabel2();
    void loadButton1();
};
