/*
 * Checks that a button sends each action once for a matching event, in the order the actions were
 * added, even when the event sent combines two flags.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/views/Button.h"

using platform::Button;
using platform::ControlEvents;

TEST(Button, ActionsAreSentForTheEventsTheyWereAddedFor) {
    auto button = Button::buttonWithType(platform::ButtonType::Custom);
    std::vector<std::string> sent;
    const auto record = [&sent](std::string name) {
        return platform::Action{name, [&sent, name] { sent.push_back(name); }};
    };
    button->addTargetAction(record("down"), ControlEvents::TouchDown);
    button->addTargetAction(record("up"), ControlEvents::TouchUpInside);
    // This action listens for two events, so the combined case below matches it twice over yet
    // expects "either" once. It also listens for TouchUpInside, but touchUpInsideAction() must
    // still answer "up", which was added earlier.
    button->addTargetAction(record("either"), ControlEvents::TouchDown | ControlEvents::TouchUpInside);

    struct Case {
        ControlEvents events;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {ControlEvents::TouchDown, {"down", "either"}},
        {ControlEvents::TouchUpInside, {"up", "either"}},
        {ControlEvents::TouchDown | ControlEvents::TouchUpInside, {"down", "up", "either"}},
    };
    for (const Case& c : cases) {
        sent.clear();
        button->sendActionsForControlEvents(c.events);
        EXPECT_EQ(sent, c.sent) << static_cast<unsigned>(c.events);
    }
    ASSERT_NE(button->touchUpInsideAction(), nullptr);
    EXPECT_EQ(button->touchUpInsideAction()->name, "up");
}
