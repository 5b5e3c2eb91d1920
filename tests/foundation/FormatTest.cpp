/*
 * Checks Format on brace items with positions, widths, number formats and escaped braces,
 * comparing each result with the exact text expected.
 */
#include <gtest/gtest.h>

#include "foundation/Format.h"

using Orvo::Format;

TEST(Format, CompositeItems)
{
    struct Case {
        std::string got, want;
    } cases[] = {
        {Format("{0}: awake", "Log"), "Log: awake"},
        {Format("{0}: already instanced -> destroying {1}", "A", "B"), "A: already instanced -> destroying B"},
        {Format("[{0:n3}]", 1234.5678), "[1,234.568]"},
        {Format("[{0:n3}]", 0.4121), "[0.412]"},
        {Format("{0} set to {1}", "X", true), "X set to True"},
        {Format("{{{0}}}", 7), "{7}"},
        {Format("{1}{0}", 1, 2), "21"},
        {Format("{0:D4}", 42), "0042"},
        {Format("{0,4}|{0,-4}|", 7), "   7|7   |"},
        {Format("{0:X}", 255), "FF"},
        {Format("{5}", 1), "{5}"},
        {Format("{0:n3}", -0.0001), "0.000"},
        {Format("{0}", 0.01f), "0.01"},
        {Format("{0}", 0.1), "0.1"},
    };
    // An item without a matching argument stays as written ("{5}"), and -0.0001 rounded to three
    // places loses its minus sign. A float is printed with its own short digits, 0.01, not those
    // of the widened double.
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}
