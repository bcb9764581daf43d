/*
 * Shows the information screen and carries out its buttons. The view's constructor adds the
 * background, the bar, the buttons, the captions and the credits, and binds the buttons to action
 * methods of the controller. Those actions open an outside address, push the update page, or
 * present a mail or tweet sheet. The mail sheet is the one that reports back: its delegate call
 * lands in this controller, which closes the sheet.
 */
#include "app/InformationsViewController.h"

#include <memory>

#include "app/BuildSettings.h"
#include "app/WebPages.h"
#include "platform/services/TweetComposeViewController.h"
#include "platform/views/AlertView.h"
#include "platform/views/Application.h"
#include "ui/Builders.h"
#include "ui/Shared.h"

InformationsViewController::InformationsViewController() {
    // The bar inside the view has its own "Informations" literal, so a new title has to be changed
    // in both places.
    setTitle("Informations");
    setView(std::make_unique<InformationsView>(*this));
}

// The click comes first here; the mail is prepared only where it can be sent.
void InformationsViewController::mailAction() {
    ui::playClickSound();
    auto composer = std::make_unique<platform::MailComposeViewController>();
    // The composer calls back into this controller, which therefore has to outlive it.
    composer->setMailComposeDelegate(this);
    // Returning here destroys the composer unpresented, so the tap gives a click and no sheet.
    if (!platform::MailComposeViewController::canSendMail()) return;
    composer->setToRecipients({build_settings::supportAddress});
    composer->setSubject("Cubora Halvor V2 1.2");
    composer->setMessageBodyIsHTML("\n", false);
    composer->setModalTransitionStyle(platform::ModalTransitionStyle::FlipHorizontal);
    // Ownership moves to the presentation, so composer is null after this line.
    presentModalViewController(std::move(composer), true);
}

// Only the error decides the alert; the result is not read.
void InformationsViewController::mailComposeControllerDidFinishWithResultError(platform::MailComposeViewController&,
                                                                               platform::MailComposeResult,
                                                                               const platform::Error* error) {
    // A null error means no alert. The alert has a cancel button only and a null delegate, so
    // nothing here reacts when it closes.
    if (error) {
        platform::AlertView::show(std::make_unique<platform::AlertView>(
            "Erreur", "Erreur " + error->description, nullptr, "Annuler", std::vector<std::string>{}));
    }
    // This runs with or without an error, so a cancelled mail closes the sheet too.
    dismissModalViewControllerAnimated(true);
    ui::playClickSound();
}

void InformationsViewController::donsAction() {
    platform::Application::sharedApplication().openURL(build_settings::donationAddress);
    ui::playClickSound();
}

void InformationsViewController::mise_A_JourAction() {
    // The class pushed here is generated from app/WebPages.def.
    ui::navigationPush<Mise_A_JourViewController>(*this);
    ui::playClickSound();
}

void InformationsViewController::twitterAction() {
    auto sheet = std::make_unique<platform::TweetComposeViewController>();
    // The shared sentence is looked up by its key at the tap, so the sheet gets the localized
    // text.
    sheet->setInitialText(ui::localizedText(build_settings::shareSentenceKey));
    presentModalViewController(std::move(sheet), true);
    ui::playClickSound();
}

void InformationsViewController::youTubeAction() {
    platform::Application::sharedApplication().openURL(build_settings::channelAddress);
    ui::playClickSound();
}

// The background goes in first, so that with subviews stacked in the order they are added the
// controls lie over it.
InformationsView::InformationsView(InformationsViewController& parent) : ScreenView(parent) {
    loadImageView1();
    loadNavigationBar1();
    loadYouTube();
    loadTwitter();
    loadMise_A_Jour();
    loadMail();
    loadDons();
    loadLabel1();
    loadLabel2();
    loadLabel3();
    loadLabel4();
    loadTextView1();
}

void InformationsView::loadImageView1() { ui::addBackgroundPicture(*this, "A88A4E89-8C98-4394-94E0-7367D0501CF1.png"); }
void InformationsView::loadNavigationBar1() { ui::addNavigationBar(*this, "Informations"); }
// The action is bound to the parent controller, not to the view, so the button relies on the
// controller staying alive.
void InformationsView::loadYouTube() {
    ui::addPictureButton(*this, "97E7935C-7DCE-42F7-B353-010E1D97379A.png",
                         PLATFORM_ACTION(refParentViewController, youTubeAction), {28.5, 6.5, 105, 105});
}
void InformationsView::loadTwitter() {
    ui::addPictureButton(*this, "FFA9E797-240B-4730-811D-D62FAAE14349.png",
                         PLATFORM_ACTION(refParentViewController, twitterAction), {180.5, 7, 105, 105});
}
void InformationsView::loadMise_A_Jour() {
    ui::addPictureButton(*this, "3758DB7A-888C-456D-A249-ACBBB6A47C99.png",
                         PLATFORM_ACTION(refParentViewController, mise_A_JourAction), {28.5, 150, 105, 105});
}
void InformationsView::loadMail() {
    ui::addPictureButton(*this, "874E951A-F639-4718-B73D-9E137EF1DFEC.png",
                         PLATFORM_ACTION(refParentViewController, mailAction), {180.5, 150, 105, 105});
}
void InformationsView::loadDons() {
    ui::addTitledButton(*this, ui::localizedText("Faire un don"), PLATFORM_ACTION(refParentViewController, donsAction),
                        {110, 375, 100, 40});
}
// Captions are wider than their pictures and roughly centred on them: this one's middle is 20 +
// 122.5 / 2 = 81.25, the picture's is 28.5 + 105 / 2 = 81.
void InformationsView::loadLabel1() { ui::addCaptionLabel(*this, "Youtube", {20, 110, 122.5, 51}); }
void InformationsView::loadLabel2() { ui::addCaptionLabel(*this, "Twitter", {166, 110, 122.5, 51}); }
void InformationsView::loadLabel3() {
    ui::addCaptionLabel(*this, ui::localizedText("Mise à jour"), {19.5, 244, 122.5, 51});
}
void InformationsView::loadLabel4() { ui::addCaptionLabel(*this, "Mail", {166.5, 250, 122.5, 51}); }
// The clear background lets the picture show behind the white credits.
void InformationsView::loadTextView1() {
    ui::addTextView(*this, {platform::Font::fontWithNameSize("AppleGothic", 15),
                            ui::localizedText(build_settings::creditsKey),
                            platform::Color::whiteColor(),
                            platform::Color::clearColor(),
                            platform::TextAlignment::Center,
                            {0, 290, 320, 88}});
}
