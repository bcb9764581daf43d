#pragma once

#include "platform/services/MailComposeViewController.h"
#include "ui/PagePair.h"

// The information screen: the YouTube, Twitter, update and mail buttons with their captions,
// the donation button and the credits. It delegates for the mail composer that it presents.
class InformationsViewController : public platform::ViewController, public platform::MailComposeViewControllerDelegate {
public:
    InformationsViewController();
    CUBORA_CLASS_NAME(InformationsViewController)

    void mailAction();
    void mailComposeControllerDidFinishWithResultError(platform::MailComposeViewController& controller,
                                                       platform::MailComposeResult result,
                                                       const platform::Error* error) override;
    void donsAction();
    void mise_A_JourAction();
    void twitterAction();
    void youTubeAction();
};

class InformationsView : public ui::ScreenView<InformationsViewController> {
public:
    explicit InformationsView(InformationsViewController& parent);
    CUBORA_CLASS_NAME(InformationsView)

private:
    void loadImageView1();
    void loadNavigationBar1();
    void loadYouTube();
    void loadTwitter();
    void loadMise_A_Jour();
    void loadMail();
    void loadDons();
    void loadLabel1();
    void loadLabel2();
    void loadLabel3();
    void loadLabel4();
    void loadTextView1();
};
