/*
 * Builds the tab order by walking the control rows as a tree. appendChildren collects a parent's
 * rows that have a tab index, sorts them, and lists each group box's controls right after the box
 * itself.
 */
#include "controlrows.h"

#include <algorithm>

namespace ms::presentation {

namespace {

void appendChildren(const WindowRows& window, std::string_view parent,
                    std::vector<const ControlRow*>& sequence) {
    std::vector<const ControlRow*> children;
    for (const ControlRow& row : window.controls)
        if (row.parent == parent && row.tabIndex >= 0)
            children.push_back(&row);
    // stable_sort keeps rows with equal tab indices in the order they are listed, bottom to top.
    std::stable_sort(
        children.begin(), children.end(),
        [](const ControlRow* a, const ControlRow* b) { return a->tabIndex < b->tabIndex; });
    for (const ControlRow* child : children) {
        sequence.push_back(child);
        // The group box's name becomes the parent for the recursion. A group box with tab index -1
        // is never pushed, so its controls are left out as well.
        if (child->kind == ControlKind::GroupBox)
            appendChildren(window, child->name, sequence);
    }
}

} // namespace

std::vector<const ControlRow*> tabSequence(const WindowRows& window) {
    std::vector<const ControlRow*> sequence;
    appendChildren(window, window.name, sequence);
    return sequence;
}

} // namespace ms::presentation
