#include "ui/common/kit/RichText.h"

namespace UI::RichText {

std::string Escape(std::string_view outside)
{
    // Each '<' alone inside a no-parse span: the span cannot be closed early by the text itself.
    std::string out;
    out.reserve(outside.size());
    for (char c : outside) {
        if (c == '<') out += "<noparse><</noparse>";
        else out += c;
    }
    return out;
}

}  // namespace UI::RichText
