/*
 * Reports a borrowed part whose fingerprint no longer matches, to the log and also to stderr, then
 * aborts, so the calling check never resumes.
 */
#include "model/BorrowedPart.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "foundation/Log.h"

void BorrowedPartCheck::WrittenWhileBorrowed(const char* part)
{
    const std::string message = std::string("A borrowed ") + part +
                                " changed while a copy borrowed it: it was written through the copy, or its source "
                                "changed";
    Orvo::Log::Error(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}
