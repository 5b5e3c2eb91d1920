/*
 * Exercises a notification center that delivers by name and, optionally, by subject. Observers are
 * identified by an address and register a handler; posting calls the matching handlers before it
 * returns, so the tests compare their counters straight away. Local integers serve as observers
 * and subjects, since only their addresses matter. The cases cover delivery order, removal by
 * different filters, and changes made while a posting is under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/NotificationCenter.h"

using namespace CorvaneNet::Foundation;

namespace {
// Fixes the notification name and passes the chat as subject, so it reaches observers of that chat
// and those without a subject. The text travels in the derived type, and a handler has to cast to
// read it.
struct ChatEntryNotification : Notification {
    ChatEntryNotification(const void* chat, std::string text)
        : Notification("ChatEntryReceivedNotification", chat), Text(std::move(text))
    {}
    std::string Text;
};
}  // namespace

TEST(NotificationCenter, SubjectObserversFirstAndOtherSubjectsNever)
{
    NotificationCenter center;
    int chatA = 0, chatB = 0, viewA = 0, viewGlobal = 0;
    std::vector<std::string> calls;
    // The cast holds because this observer hears only chatA, and what is posted for chatA here is
    // a ChatEntryNotification. The plain posting with a null subject goes to the global observer
    // alone.
    center.AddObserver(
        &viewA, "ChatEntryReceivedNotification",
        [&](const Notification& n) { calls.push_back("A:" + static_cast<const ChatEntryNotification&>(n).Text); },
        &chatA);
    center.AddObserver(&viewGlobal, "ChatEntryReceivedNotification",
                       [&](const Notification&) { calls.push_back("global"); });
    center.PostNotification(ChatEntryNotification(&chatA, "hi"));
    center.PostNotification(ChatEntryNotification(&chatB, "yo"));
    center.PostNotification("ChatEntryReceivedNotification", nullptr);
    center.PostNotification("Nobody", nullptr);
    // The first posting gives A:hi and then global, the second and third give global only, and the
    // unknown name gives nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"A:hi", "global", "global", "global"}));
}

TEST(NotificationCenter, RemovalByNameAndSubject)
{
    NotificationCenter center;
    int chatA = 0, chatB = 0, observer = 0;
    int heard = 0;
    auto handler = [&](const Notification&) { ++heard; };
    center.AddObserver(&observer, "N", handler, &chatA);
    center.AddObserver(&observer, "N", handler, &chatB);
    center.AddObserver(&observer, "M", handler);
    center.RemoveObserver(&observer, "N", &chatA);
    EXPECT_FALSE(center.HasObserver(&observer, "N", &chatA));
    EXPECT_TRUE(center.HasObserver(&observer, "N", &chatB));
    // Without a subject the removal takes all of this observer's registrations for N, here the
    // remaining one for chatB, and leaves M in place.
    center.RemoveObserver(&observer, "N");
    EXPECT_FALSE(center.HasObserver(&observer, "N"));
    EXPECT_TRUE(center.HasObserver(&observer, "M"));
    center.PostNotification("N", &chatB);
    EXPECT_EQ(heard, 0);
    center.RemoveObserver(&observer, "M");
    EXPECT_FALSE(center.HasObserver(&observer, "M"));
    center.RemoveObserver(&observer);  // nothing left: no effect
}

TEST(NotificationCenter, DuplicatesAndSelfRemovalDuringPosting)
{
    NotificationCenter center;
    int observer = 0, other = 0;
    int count = 0, otherCount = 0;
    auto handler = [&](const Notification&) { ++count; };
    center.AddObserver(&observer, "N", handler);
    // Registering twice is kept as two entries: one posting counts to 2, and a single
    // RemoveObserver takes both away.
    center.AddObserver(&observer, "N", handler);
    center.PostNotification("N", nullptr);
    EXPECT_EQ(count, 2);
    center.RemoveObserver(&observer);
    center.PostNotification("N", nullptr);
    EXPECT_EQ(count, 2);

    center.AddObserver(&other, "N", [&](const Notification&) {
        ++otherCount;
        // The handler goes on using its captures after removing itself, so the center has to keep
        // a handler alive until it returns.
        center.RemoveObserver(&other);
        center.AddObserver(&observer, "N", [&](const Notification&) { ++count; });
    });
    center.PostNotification("N", nullptr);
    EXPECT_EQ(otherCount, 1);
    EXPECT_EQ(count, 2);  // added during the posting: heard from the next one
    // Now only the observer added during the last posting is left, which takes count from 2 to 3.
    center.PostNotification("N", nullptr);
    EXPECT_EQ(otherCount, 1);
    EXPECT_EQ(count, 3);
}
