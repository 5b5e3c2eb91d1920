/*
 * Forwards to Orvo::EscapeRichText, so both share one escaping rule.
 */
#include "ui/common/kit/RichText.h"

#include "foundation/StringExtensions.h"

namespace UI::RichText {

std::string Escape(std::string_view outside) { return Orvo::EscapeRichText(outside); }

}  // namespace UI::RichText
