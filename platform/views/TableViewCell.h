#pragma once

#include <string>

#include "platform/views/AnimationClock.h"
#include "platform/views/ImageView.h"
#include "platform/views/Label.h"
#include "platform/views/View.h"

namespace platform {

enum class TableViewCellStyle { Default = 0, Value1 = 1, Value2 = 2, Subtitle = 3 };
enum class TableViewCellAccessoryType { None = 0, DisclosureIndicator = 1, DetailDisclosureButton = 2, Checkmark = 3 };

// One row of a table: a text label, a detail text label under it (subtitle style), a picture at
// its leading edge and an accessory at its trailing edge. The table lets touches through its
// cells to itself. A table reuses a cell that left the screen for another row under the same
// identifier; what the cell showed stays until the data source sets it again.
class TableViewCell : public View {
public:
    TableViewCell(TableViewCellStyle style, std::string reuseIdentifier);
    PLATFORM_VISITED_ELEMENT

    TableViewCellStyle style() const { return style_; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }

    Label& textLabel() { return *textLabel_; }
    const Label& textLabel() const { return *textLabel_; }
    Label& detailTextLabel() { return *detailTextLabel_; }
    const Label& detailTextLabel() const { return *detailTextLabel_; }
    ImageView& imageView() { return *imageView_; }
    const ImageView& imageView() const { return *imageView_; }

    TableViewCellAccessoryType accessoryType() const { return accessoryType_; }
    void setAccessoryType(TableViewCellAccessoryType type) { accessoryType_ = type; }

    bool isSelected() const { return selected_; }
    // An animated change fades the selection highlight on the animation clock.
    void setSelected(bool selected, bool animated);
    // How much of the selection highlight shows, from 0 to 1.
    double selectionAlpha() const { return selectionAlpha_; }

    void setFrame(Rect frame) override;
    // Places the picture and the labels for the cell's size and content.
    void layoutSubviews();
    // Called by the table before it hands the cell out again.
    virtual void prepareForReuse();

    static constexpr double textFontSize = 18;
    static constexpr double detailFontSize = 14;
    static constexpr double accessoryWidth = 20;

private:
    TableViewCellStyle style_;
    std::string reuseIdentifier_;
    ImageView* imageView_;
    Label* textLabel_;
    Label* detailTextLabel_;
    TableViewCellAccessoryType accessoryType_ = TableViewCellAccessoryType::None;
    bool selected_ = false;
    double selectionAlpha_ = 0;
    Animation fade_;
};

}  // namespace platform
