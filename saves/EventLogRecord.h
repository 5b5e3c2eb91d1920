// The record the simulator writes beside an event log (NAME.json beside NAME.log) carries the digest of the log's
// bytes and of the game's final state, so that a log damaged on the way is found before it is replayed or resumed.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Fennick::SaveModule {

// The digest of an event log's bytes as its record carries it ("log_digest"): SHA-256 in lowercase hexadecimal.
std::string EventLogDigest(std::string_view logBytes);
// NAME.json beside NAME.log.
std::filesystem::path EventLogRecordPath(const std::filesystem::path& log);

struct EventLogCheck {
    enum class Result {
        Matches,     // the record's digest is the log's
        NoRecord,    // no record beside the log: nothing to check it against
        NoDigest,    // a record made before records carried a digest
        Differs,     // the log is not the one its record was made of
        Unreadable,  // a record that cannot be read
    };
    Result Outcome = Result::NoRecord;
    // What to tell: empty when the log matches.
    std::string Text;
    // The record's digest of the final state ("final_digest"); empty when it has none.
    std::string FinalDigest;
    // Whether the log may be used: it matches, or there is nothing to check it against.
    bool Usable() const { return Outcome != Result::Differs && Outcome != Result::Unreadable; }
};

EventLogCheck CheckEventLogAgainstRecord(const std::filesystem::path& log, std::string_view logBytes);

}  // namespace Fennick::SaveModule
