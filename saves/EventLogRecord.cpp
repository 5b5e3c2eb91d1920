/*
 * Checks an event log against the JSON record kept beside it. The record's path is derived from
 * the log's, the record is read and parsed, and its log_digest is compared with a digest of the
 * bytes the caller passes. Each way out sets an outcome, and all but a match also give a text to
 * show. The log file itself is never opened here, so the caller must pass the bytes it is going to
 * use.
 */
#include "saves/EventLogRecord.h"

#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/DocumentLimits.h"
#include "engine/core/FileRead.h"
#include "foundation/BlockCrypto.h"

namespace Fennick::SaveModule {

std::string EventLogDigest(std::string_view logBytes)
{
    return Orvo::BlockCrypto::Hex(Orvo::BlockCrypto::Sha256(logBytes));
}

std::filesystem::path EventLogRecordPath(const std::filesystem::path& log)
{
    std::filesystem::path record = log;
    // Only the last extension is swapped: game.1.log is paired with game.1.json.
    record.replace_extension(".json");
    return record;
}

EventLogCheck CheckEventLogAgainstRecord(const std::filesystem::path& log, std::string_view logBytes)
{
    EventLogCheck check;
    const std::filesystem::path recordPath = EventLogRecordPath(log);
    std::error_code ec;
    if (!std::filesystem::exists(recordPath, ec)) {
        check.Outcome = EventLogCheck::Result::NoRecord;
        check.Text = "no record beside " + log.string() + " (" + recordPath.string() + "): the log is not checked";
        return check;
    }
    std::string text, error;
    nlohmann::json record;
    if (engine::ReadRegularFile(recordPath, text, error)) record = engine::ParseJson(text, &error);
    if (!error.empty() || record.is_discarded() || !record.is_object()) {
        check.Outcome = EventLogCheck::Result::Unreadable;
        check.Text = "the record " + recordPath.string() + " beside the log can't be read (" +
                     (error.empty() ? "not a JSON object" : error) + ")";
        return check;
    }
    // Taken before the log's digest is looked at, so a record without log_digest, or with a
    // differing one, still hands over its final_digest.
    if (const auto final = record.find("final_digest"); final != record.end() && final->is_string())
        check.FinalDigest = final->get<std::string>();
    const auto digest = record.find("log_digest");
    if (digest == record.end()) {
        check.Outcome = EventLogCheck::Result::NoDigest;
        check.Text = "the record " + recordPath.string() + " carries no digest of the log: the log is not checked";
        return check;
    }
    const std::string actual = EventLogDigest(logBytes);
    // The texts are compared exactly, so uppercase digits count as a difference, and so does a
    // log_digest that is not a string.
    if (!digest->is_string() || digest->get<std::string>() != actual) {
        check.Outcome = EventLogCheck::Result::Differs;
        check.Text = log.string() + " does not match its record " + recordPath.string() + ": the log's digest is " +
                     actual + ", the record's " + (digest->is_string() ? digest->get<std::string>() : digest->dump());
        return check;
    }
    check.Outcome = EventLogCheck::Result::Matches;
    return check;
}

}  // namespace Fennick::SaveModule
