/*
 * Turns the state of a running session into JSON whose keys stay in the order they are written.
 * dumpSession collects navigation, window, alert, log and service records, and hands the top
 * controller's view to dumpScreen. From there subviewsOf and dumpElement call each other down the
 * view tree, and a visitor chooses the fields by the class of each view. A class whose visit
 * writes no subviews ends the walk at that point. Missing values are written as null, so a reader
 * finds the same keys whether or not there is something to show.
 */
#include "platform/shell/Dump.h"

#include <type_traits>

#include "platform/foundation/Log.h"
#include "platform/services/MailComposeViewController.h"
#include "platform/services/ServiceRecord.h"
#include "platform/services/TweetComposeViewController.h"
#include "platform/shell/Session.h"
#include "platform/views/AlertView.h"
#include "platform/views/Button.h"
#include "platform/views/ImageView.h"
#include "platform/views/Label.h"
#include "platform/views/NavigationBar.h"
#include "platform/views/NavigationController.h"
#include "platform/views/ScrollView.h"
#include "platform/views/TableView.h"
#include "platform/views/TableViewCell.h"
#include "platform/views/TextField.h"
#include "platform/views/TextView.h"
#include "platform/views/WebView.h"
#include "platform/views/Window.h"

namespace platform::shell {

using json = nlohmann::ordered_json;

// Rectangles, colours and fonts are plain arrays, so their meaning lies in the position: changing
// the order here breaks every reader of a dump.
json toJson(const Rect& r) { return json::array({r.x, r.y, r.width, r.height}); }
json toJson(const Color& c) { return json::array({c.red, c.green, c.blue, c.alpha}); }
// Wrapping nullptr in json gives both branches of the conditional one type; the helpers below do
// the same.
json toJson(const std::optional<Color>& c) { return c ? toJson(*c) : json(nullptr); }
json toJson(const Font& f) { return json::array({f.name, f.size}); }

namespace {

// Enumerations are written as the platform's numbers.
template <class Enumeration>
requires std::is_enum_v<Enumeration> json number(Enumeration value) {
    // The stored value is the enumerator's number, so renumbering an enumeration changes the
    // dumps.
    return static_cast<std::underlying_type_t<Enumeration>>(value);
}

// Null means that no text was set; an empty text stays "" and can be told from it.
json optionalText(const std::optional<std::string>& text) { return text ? json(*text) : json(nullptr); }

// Callers pass the same object twice: as a view for its background colour, and as text attributes
// for the rest.
void addTextAttributes(json& e, const View& view, const TextAttributes& text) {
    e["text"] = text.text();
    e["font"] = toJson(text.font());
    e["textColor"] = toJson(text.textColor());
    e["backgroundColor"] = toJson(view.backgroundColor());
    e["textAlignment"] = number(text.textAlignment());
}

// A row out of view is read from a cell that the data source makes, and making it may act on the
// table: reading the rows is not const, and so neither is the walk of a view tree.
json tableSections(TableView& table) {
    // Starts as an array because a default json is null: a table without sections must give [].
    json sections = json::array();
    // Both counts are asked again on each pass, so the loops follow the table if making a cell
    // changes it.
    for (int s = 0; s < table.numberOfSections(); ++s) {
        json rows = json::array();
        for (int r = 0; r < table.numberOfRowsInSection(s); ++r) {
            TableView::RowContent row = table.contentForRowAtIndexPath({s, r});
            // A braced list of pairs that each start with a string becomes a JSON object, here one
            // per row.
            rows.push_back({{"text", row.text}, {"detail", row.detail}, {"selected", row.selected}});
        }
        sections.push_back({{"header", optionalText(table.titleForHeaderInSection(s))},
                            {"footer", optionalText(table.titleForFooterInSection(s))},
                            {"rows", rows}});
    }
    return sections;
}

// Keeps the order of subviews(), back to front, and recurses through dumpElement.
json subviewsOf(const View& view) {
    json list = json::array();
    for (View* child : view.subviews()) list.push_back(dumpElement(*child));
    return list;
}

// Adds what an element of its class shows to the element's kind and frame.
class ElementFields final : public ViewVisitor {
public:
    // Keeps only a reference: the element must outlive the visitor, as it does in dumpElement.
    explicit ElementFields(json& element) : e(element) {}

private:
    // Any view: its look and its subviews.
    void addViewFields(const View& view) {
        // Shared by the classes that have no fields of their own; the other visits write their own
        // selection and do not come through here.
        e["backgroundColor"] = toJson(view.backgroundColor());
        e["cornerRadius"] = view.layer().cornerRadius;
        e["borderColor"] = toJson(view.layer().borderColor);
        e["borderWidth"] = view.layer().borderWidth;
        // The recursion goes down here. A visit that skips this helper leaves the view's children
        // out of the dump.
        e["subviews"] = subviewsOf(view);
    }
    void visit(View& view) override { addViewFields(view); }
    void visit(ScrollView& view) override { addViewFields(view); }
    void visit(Window& window) override { addViewFields(window); }
    void visit(AlertView& alert) override { addViewFields(alert); }
    void visit(TableViewCell& cell) override { addViewFields(cell); }

    void visit(NavigationBar& bar) override {
        json items = json::array();
        // An item without a title still adds a null, so the array is as long as the bar's stack of
        // items.
        for (const NavigationItem* item : bar.items()) items.push_back(optionalText(item->title()));
        e["barStyle"] = number(bar.barStyle());
        e["translucent"] = bar.isTranslucent();
        e["items"] = items;
    }
    void visit(ImageView& image) override {
        // An image without a name is written as null; whether its pixels were loaded is told
        // separately below.
        e["image"] = image.image().name.empty() ? json(nullptr) : json(image.image().name);
        e["loaded"] = image.image().loaded();
        e["contentMode"] = number(image.contentMode());
    }
    void visit(Label& label) override {
        addTextAttributes(e, label, label);
        e["lineBreakMode"] = number(label.lineBreakMode());
        e["numberOfLines"] = label.numberOfLines();
    }
    void visit(TextView& text) override {
        addTextAttributes(e, text, text);
        e["editable"] = text.isEditable();
    }
    void visit(Button& button) override {
        e["buttonType"] = number(button.buttonType());
        e["title"] = button.title();
        e["titleColor"] = toJson(button.titleColor());
        e["titleFont"] = toJson(button.titleFont());
        e["backgroundColor"] = toJson(button.backgroundColor());
        e["backgroundImage"] = button.backgroundImage() ? json(button.backgroundImage()->name) : json(nullptr);
        // Only the action's name is written, the same name the script's press command looks for.
        e["action"] = button.touchUpInsideAction() ? json(button.touchUpInsideAction()->name) : json(nullptr);
    }
    void visit(TextField& field) override {
        addTextAttributes(e, field, field);
        e["placeholder"] = field.placeholder();
        e["borderStyle"] = number(field.borderStyle());
        e["keyboardType"] = number(field.keyboardType());
    }
    void visit(TableView& table) override {
        e["style"] = number(table.style());
        e["backgroundColor"] = toJson(table.backgroundColor());
        e["editing"] = table.isEditing();
        // Rows come from the data source rather than from the subviews, so those scrolled out of
        // view are listed as well.
        e["sections"] = tableSections(table);
        const auto& titles = table.sectionIndexTitles();
        // Null stands for a table without an index; an index with no titles would be [].
        e["sectionIndex"] = titles ? json(*titles) : json(nullptr);
    }
    void visit(WebView& web) override {
        e["url"] = web.url();
        e["scalesPageToFit"] = web.scalesPageToFit();
    }

    json& e;
};

}  // namespace

// Kind and frame go in first and therefore lead the object. accept then calls the visit overload
// for the view's own class, which adds the rest to the same object.
json dumpElement(View& view) {
    json e = {{"kind", std::string(view.kind())}, {"frame", toJson(view.frame())}};
    ElementFields fields(e);
    view.accept(fields);
    return e;
}

// Describes the root of a screen by class name and does not send it through the visitor: fields
// particular to the root's class are not written, only those of its descendants.
json dumpScreen(View& view) {
    return {{"class", std::string(view.className())},
            {"kind", std::string(view.kind())},
            {"frame", toJson(view.frame())},
            {"backgroundColor", toJson(view.backgroundColor())},
            {"subviews", subviewsOf(view)}};
}

namespace {

json dumpModal(const ViewController& controller) {
    json modal;
    // The two composers are recognised by type and get a fixed kind with their contents; another
    // controller is known by its class name alone.
    if (auto* composer = dynamic_cast<const MailComposeViewController*>(&controller)) {
        const Mail& mail = composer->mail();
        modal = {{"kind", "MailComposer"},  {"toRecipients", mail.toRecipients},
                 {"subject", mail.subject}, {"body", mail.body},
                 {"isHTML", mail.isHTML},   {"modalTransitionStyle", number(controller.modalTransitionStyle())}};
    } else if (auto* sheet = dynamic_cast<const TweetComposeViewController*>(&controller)) {
        modal = {{"kind", "TweetSheet"}, {"initialText", sheet->initialText()}};
    } else {
        modal = {{"kind", std::string(controller.className())}};
    }
    // Comes after the branches because each of them assigns the whole object and would wipe out a
    // key set earlier.
    modal["animated"] = controller.wasPresentedAnimated();
    return modal;
}

json dumpAlert(const AlertView& alert) {
    return {{"title", alert.title()},
            {"message", alert.message()},
            {"cancel", optionalText(alert.cancelButtonTitle())},
            {"others", alert.otherButtonTitles()}};
}

}  // namespace

json dumpSession(const Session& session) {
    json out;
    json stack = json::array();
    // Bar and top start out as null, so without a navigation controller the keys are still there,
    // beside an empty stack.
    json bar = {{"title", nullptr}, {"back", nullptr}, {"right", nullptr}};
    json top = nullptr;
    if (NavigationController* nav = session.navigationController()) {
        auto controllers = nav->viewControllers();
        // The index also asks the controller how that entry was pushed, so both must count from
        // the bottom of the same stack.
        for (size_t i = 0; i < controllers.size(); ++i)
            stack.push_back({{"class", std::string(controllers[i]->className())},
                             {"title", optionalText(controllers[i]->title())},
                             {"animated", nav->wasPushedAnimated(i)}});
        const NavigationBar& navBar = nav->navigationBar();
        bar["title"] = optionalText(navBar.title());
        bar["back"] = optionalText(navBar.backTitle());
        bar["right"] = navBar.rightItem() ? json(navBar.rightItem()->title()) : json(nullptr);
        // With an empty stack, or a top controller that has no view, top stays null.
        if (ViewController* topController = nav->topViewController(); topController && topController->view())
            top = dumpScreen(*topController->view());
    }
    out["navigation"] = {{"stack", stack}, {"bar", bar}};
    Window* window = session.window();
    // Without a window the count is 0 and the root controller null.
    out["window"] = {{"subviews", window ? window->subviews().size() : 0},
                     {"rootViewController", window && window->rootViewController()
                                                ? json(std::string(window->rootViewController()->className()))
                                                : json(nullptr)}};
    out["top"] = top;
    ViewController* modal = session.modalController();
    out["modal"] = modal ? dumpModal(*modal) : json(nullptr);
    AlertView* alert = session.alertView();
    out["alert"] = alert ? dumpAlert(*alert) : json(nullptr);
    // The log and the service records come from shared state, not from the session passed in.
    out["log"] = loggedMessages();
    const ServiceRecord& record = ServiceRecord::shared();
    out["sounds"] = record.soundsPlayed;
    out["openedURLs"] = record.openedURLs;
    out["webRequests"] = record.webRequests;
    return out;
}

}  // namespace platform::shell
