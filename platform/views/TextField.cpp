/*
 * Edits UTF-8 text by byte offset while keeping each edit on character boundaries. Insertion and
 * deletion both start from the checked caret, not the stored one, and store a new offset after
 * changing the text.
 */
#include "platform/views/TextField.h"

#include <algorithm>

#include "platform/foundation/Utf8.h"

namespace platform {

namespace {

bool continuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

void TextField::beginEditing() {
    editing_ = true;
    caret_ = text().size();
}

size_t TextField::caret() const {
    // The text may have been replaced since the caret was stored, so the offset is clamped, then
    // moved back out of a character's middle.
    size_t at = std::min(caret_, text().size());
    while (at > 0 && at < text().size() && continuesCharacter(text()[at])) --at;
    return at;
}

void TextField::insertText(std::string_view typed) {
    std::string kept;
    for (char c : typed)
        if (!isAsciiControl(c)) kept += c;
    const size_t at = caret();
    std::string changed = text();
    changed.insert(at, kept);
    setText(std::move(changed));
    caret_ = at + kept.size();
}

void TextField::deleteBackward() {
    const size_t end = caret();
    if (end == 0) return;
    // For "aé", three bytes long, start goes from 2 back to 1 and both bytes of the accented
    // letter are erased.
    size_t start = end - 1;
    while (start > 0 && continuesCharacter(text()[start])) --start;
    std::string changed = text();
    changed.erase(start, end - start);
    setText(std::move(changed));
    caret_ = start;
}

void TextField::touchesEnded(Point p) {
    if (pointInside(p)) beginEditing();
}

}  // namespace platform
