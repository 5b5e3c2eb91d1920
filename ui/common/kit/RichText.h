// Outside text (player names, chat, server messages) placed into rich text prints as typed: its tags are not
// read as styling.
#pragma once

#include <string>
#include <string_view>

namespace UI::RichText {

// The text with every '<' made literal, for a Text with rich text on.
std::string Escape(std::string_view outside);

}  // namespace UI::RichText
