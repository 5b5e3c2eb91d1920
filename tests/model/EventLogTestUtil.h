// Hex helpers for byte-level tests of the event log.
#pragma once

#include <cctype>
#include <cstdio>
#include <string>

inline std::string Hex(const std::string& bytes)
{
    std::string out;
    char buf[4];
    // Reading each byte as unsigned char keeps 0xFF at two digits; a negative char would be
    // widened and print as FFFFFFFF.
    for (unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    if (!out.empty()) {
        out.pop_back();
    }
    return out;
}

// Joins hex digits two at a time and skips whitespace, so "5A 00" gives the bytes 0x5A and 0x00. A
// value of -1 means no first digit is waiting.
inline std::string Bytes(const std::string& hex)
{
    std::string out;
    int value = -1;
    for (char c : hex) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            continue;
        }
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::toupper(c) - 'A' + 10;
        if (value < 0) {
            value = digit;
        } else {
            out += static_cast<char>(value * 16 + digit);
            value = -1;
        }
    }
    return out;
}
