/*
 * Builds a row's picture and two labels, places them, and runs the selection highlight. Placement
 * depends on the frame, the picture, the style, the detail text and the accessory, and is worked
 * out afresh whenever the frame is set. Selection is kept twice: a flag that changes at once and
 * an alpha that may lag behind it during a fade.
 */
#include "platform/views/TableViewCell.h"

#include <memory>

#include "platform/views/AnimationClock.h"
#include "platform/views/Screen.h"
#include "platform/views/TableLayout.h"

namespace platform {

namespace {
constexpr Color subtitleDetailColor{0.5, 0.5, 0.5, 1};
}

TableViewCell::TableViewCell(TableViewCellStyle style, std::string reuseIdentifier)
    : style_(style), reuseIdentifier_(std::move(reuseIdentifier)) {
    // With interaction off, touches on a row are left to the table.
    setUserInteractionEnabled(false);
    setBackgroundColor(Color::whiteColor());
    imageView_ = &addSubview(std::make_unique<ImageView>());
    textLabel_ = &addSubview(std::make_unique<Label>());
    detailTextLabel_ = &addSubview(std::make_unique<Label>());
    textLabel_->setFont(Font::boldSystemFontOfSize(textFontSize));
    textLabel_->setBackgroundColor(Color::clearColor());
    detailTextLabel_->setFont(Font::systemFontOfSize(detailFontSize));
    detailTextLabel_->setBackgroundColor(Color::clearColor());
    if (style_ == TableViewCellStyle::Subtitle) detailTextLabel_->setTextColor(subtitleDetailColor);
    // Comes last because setting the frame lays out the subviews, which must exist by then.
    setFrame({0, 0, Screen::size.width, TableLayout::rowHeight});
}

void TableViewCell::setSelected(bool selected, bool animated) {
    fade_.cancel();
    selected_ = selected;
    double target = selected ? 1 : 0;
    if (!animated || selectionAlpha_ == target) {
        selectionAlpha_ = target;
        return;
    }
    // The fade starts from the alpha of the moment, so a change made halfway does not jump: from
    // 0.4 to 0, f = 0.5 gives 0.2.
    double from = selectionAlpha_;
    fade_ = AnimationClock::shared().animate(
        AnimationClock::deselectDurationMs,
        [this, from, target](double f) { selectionAlpha_ = from + (target - from) * f; },
        [this, target] { selectionAlpha_ = target; });
}

void TableViewCell::setFrame(Rect frame) {
    View::setFrame(frame);
    layoutSubviews();
}

void TableViewCell::layoutSubviews() {
    const Rect f = frame();
    double x = 10;
    if (imageView_->image().image || !imageView_->image().name.empty()) {
        imageView_->setFrame({0, 0, f.height, f.height});
        x = f.height + 10;
    } else {
        imageView_->setFrame({0, 0, 0, 0});
    }
    // In a cell 320 wide and 44 high with picture and accessory, x is 54 and right is 290, leaving
    // 236 for text.
    double right = f.width - 10 - (accessoryType_ != TableViewCellAccessoryType::None ? accessoryWidth : 0);
    double width = std::max(0.0, right - x);
    bool subtitle = style_ == TableViewCellStyle::Subtitle && !detailTextLabel_->text().empty();
    if (subtitle) {
        textLabel_->setFrame({x, 2, width, 22});
        detailTextLabel_->setFrame({x, 24, width, 18});
    } else {
        textLabel_->setFrame({x, 0, width, f.height});
        // Without a subtitle the detail label gets no height, so the main label has the whole row.
        detailTextLabel_->setFrame({x, f.height, width, 0});
    }
}

void TableViewCell::prepareForReuse() { setSelected(false, false); }

}  // namespace platform
