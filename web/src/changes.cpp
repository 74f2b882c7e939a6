/*
 * Gathers a handler's changes to controls, by kind, and writes them as one JSON object. Each
 * setter stores its value already written as JSON text, so that json() can paste it unchanged. A
 * second change of the same kind to the same control replaces the first but keeps its place, so
 * members appear in the order of each control's first change. The list of changed pictures holds
 * each name once.
 */
#include "changes.h"

#include "rowsjson.h"

#include <algorithm>

namespace ms::web {

using ms::presentation::jsonString;

// Linear search by control name; replacing in place keeps the entry's first position rather than
// moving it to the end.
void Changes::put(Entries& entries, std::string_view control, std::string value) {
    const auto same = [&](const auto& e) {
        return e.first == control;
    };
    if (const auto it = std::find_if(entries.begin(), entries.end(), same); it != entries.end())
        it->second = std::move(value);
    else
        entries.emplace_back(std::string(control), std::move(value));
}

void Changes::text(std::string_view control, std::string_view value) {
    // Quoted and escaped here, because json() writes the stored value raw.
    put(texts_, control, jsonString(value));
}

void Changes::visible(std::string_view control, bool on) {
    put(visible_, control, on ? "true" : "false");
}

void Changes::enabled(std::string_view control, bool on) {
    put(enabled_, control, on ? "true" : "false");
}

void Changes::position(std::string_view control, int value) {
    put(positions_, control, std::to_string(value));
}

void Changes::left(std::string_view control, int left) {
    put(lefts_, control, std::to_string(left));
}

void Changes::selected(std::string_view control, int item) {
    put(selected_, control, std::to_string(item));
}

void Changes::mark(std::string_view control, int column) {
    put(marks_, control, std::to_string(column));
}

void Changes::picture(std::string_view control) {
    if (std::find(pictures_.begin(), pictures_.end(), control) == pictures_.end())
        pictures_.emplace_back(control);
}

// Groups come in a fixed order and empty ones are left out, so a handler that changed nothing
// gives "{}".
std::string Changes::json() const {
    std::string out = "{";
    bool first = true;
    const auto member = [&](std::string_view key) {
        if (!first)
            out += ',';
        first = false;
        out += jsonString(key);
        out += ':';
    };
    const auto object = [&](std::string_view key, const Entries& entries) {
        if (entries.empty())
            return;
        member(key);
        out += '{';
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i)
                out += ',';
            // For example, an entry ("Edit1", "12") becomes "Edit1":12.
            out += jsonString(entries[i].first) + ':' + entries[i].second;
        }
        out += '}';
    };
    object("texts", texts_);
    object("visible", visible_);
    object("enabled", enabled_);
    object("positions", positions_);
    object("lefts", lefts_);
    object("selected", selected_);
    object("marks", marks_);
    if (!pictures_.empty()) {
        member("pictures");
        out += '[';
        for (std::size_t i = 0; i < pictures_.size(); ++i)
            out += (i ? "," : "") + jsonString(pictures_[i]);
        out += ']';
    }
    // A negative running_ leaves the member out; zero writes false and any other value true.
    if (running_ >= 0) {
        member("running");
        out += running_ ? "true" : "false";
    }
    if (!error_.empty()) {
        member("error");
        out += jsonString(error_);
    }
    out += '}';
    return out;
}

} // namespace ms::web
