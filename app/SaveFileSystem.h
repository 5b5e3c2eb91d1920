// One block of bytes per save: the save header, then the container's data, compressed with gzip when the header
// says so. SavePath is a two-part save name ("prefix_file").
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/SaveFormatter.h"
#include "engine/core/Task.h"
#include "foundation/Relay.h"

namespace Orvo {

class SaveContainer;

class SaveHeader {
public:
    static constexpr const char* SerializedTypeName = "Orvo.SaveHeader";

    struct GameVersion {
        static constexpr const char* SerializedTypeName = "Orvo.SaveHeader.GameVersion";
        std::optional<std::string> m_string;
        static void DescribeLayout(ByteConverter::Layout<GameVersion>& l)
        {
            l.Member("m_string", &GameVersion::m_string);
        }
    };
    struct Flags {
        static constexpr const char* SerializedTypeName = "Orvo.SaveHeader.Flags";
        std::int32_t m_flags = 0;
        bool HasFlag(std::int32_t flag) const { return (m_flags & flag) != 0; }
        void SetFlag(std::int32_t flag, bool on) { m_flags = on ? (m_flags | flag) : (m_flags & ~flag); }
        void Clear() { m_flags = 0; }
        static void DescribeLayout(ByteConverter::Layout<Flags>& l) { l.Member("m_flags", &Flags::m_flags); }
    };
    // The flag values.
    static constexpr std::int32_t COMPRESSED = 1;

    // Parsed version: two to four dot-separated numbers.
    struct Version {
        int Major = 0, Minor = 0, Build = -1, Revision = -1;
        std::string ToString() const;
        static std::optional<Version> Parse(const std::string& text);
    };

    SaveHeader() = default;
    explicit SaveHeader(std::string name) : m_name(std::move(name)) {}
    virtual ~SaveHeader() = default;

    std::int64_t m_date = 0;  // UTC, 100 ns ticks since the Unix epoch
    std::optional<std::string> m_name;
    GameVersion m_version;
    Flags m_flags;

    bool HasFlag(std::int32_t flag) const { return m_flags.HasFlag(flag); }
    // None when the version text is none or not a version.
    std::optional<Version> GetVersion() const;
    void SetVersion(const std::optional<Version>& v)
    {
        m_version.m_string = v ? std::optional(v->ToString()) : std::nullopt;
    }
    // Stamps the header for a save: now, the container's version, the flags.
    virtual void Update(const SaveContainer& container, Flags flags);
    virtual void Reset();

    static void DescribeLayout(ByteConverter::Layout<SaveHeader>& l)
    {
        l.Member("m_date", &SaveHeader::m_date);
        l.Member("m_name", &SaveHeader::m_name);
        l.Member("m_version", &SaveHeader::m_version);
        l.Member("m_flags", &SaveHeader::m_flags);
    }
};

class SaveContainer {
public:
    explicit SaveContainer(const std::string& name) : m_name(name) {}
    virtual ~SaveContainer() = default;

    // Call once after construction (makes the header through CreateHeader).
    void InitHeader() { m_header = CreateHeader(m_name); }
    Orvo::SaveHeader* Header() const { return m_header.get(); }

    virtual std::optional<Orvo::SaveHeader::Version> CurrentVersion() const = 0;
    virtual bool LoadData(ISaveFormatter& formatter) = 0;
    virtual engine::Task LoadDataRoutine(ISaveFormatter& formatter) = 0;
    virtual bool LoadHeader(ISaveFormatter& formatter);
    virtual bool SaveData(ISaveFormatter& formatter) = 0;
    virtual bool SaveHeader(ISaveFormatter& formatter, Orvo::SaveHeader::Flags flags);
    virtual void Reset();

    Relays::IRelayLink<SaveContainer*>& SynchronizeSaveRelay();
    Relays::IRelayLink<SaveContainer*>& SynchronizeLoadRelay();
    void DispatchSaveRelay();
    void DispatchLoadRelay();

protected:
    virtual std::unique_ptr<Orvo::SaveHeader> CreateHeader(const std::string& name);
    void SetHeader(std::unique_ptr<Orvo::SaveHeader> header) { m_header = std::move(header); }

private:
    std::string m_name;
    std::unique_ptr<Orvo::SaveHeader> m_header;
    std::unique_ptr<Relays::Relay<SaveContainer*>> m_synchronizeSaveRelay;
    std::unique_ptr<Relays::Relay<SaveContainer*>> m_synchronizeLoadRelay;
};

class SaveSystem {
public:
    virtual ~SaveSystem() = default;
    virtual bool DeserializeHeader(SaveContainer& container, std::string_view bytes) = 0;
    virtual bool Deserialize(SaveContainer& container, std::string_view bytes) = 0;
    virtual engine::Task DeserializeRoutine(SaveContainer& container, std::string bytes) = 0;
    // buffer: the block stream's own storage, valid until the next write; length: the valid bytes at its start.
    virtual bool Serialize(const std::string*& buffer, std::size_t& length, SaveContainer& container,
                           SaveHeader::Flags flags) = 0;
    virtual void ReleaseMemory() = 0;
};

class SaveFileSystem : public SaveSystem {
public:
    enum class EFormatterType : int { UNCOMPRESSED = 0, COMPRESSED = 1 };

    std::int64_t LastReadPosition = 0;

    bool DeserializeHeader(SaveContainer& container, std::string_view bytes) override;
    bool Deserialize(SaveContainer& container, std::string_view bytes) override;
    engine::Task DeserializeRoutine(SaveContainer& container, std::string bytes) override;
    bool Serialize(const std::string*& buffer, std::size_t& length, SaveContainer& container,
                   SaveHeader::Flags flags) override;
    void ReleaseMemory() override;

    virtual std::unique_ptr<ISaveFormatter> CreateFormatter(MemoryStream* stream);
    virtual int GetStartingStreamCapacity(EFormatterType) const { return 0; }
    virtual std::unique_ptr<MemoryStream> GetMemoryStream(EFormatterType type) const;

    static bool CompressTo(MemoryStream& source, MemoryStream& destination);
    // Fails on anything that is not one whole gzip stream.
    static bool DecompressTo(MemoryStream& source, MemoryStream& destination, std::string* error = nullptr);

private:
    ISaveFormatter& BlockFormatter();
    ISaveFormatter& DataFormatter();
    // Loads the block and reads the header; the formatter to read the data through, or none.
    ISaveFormatter* BeginRead(SaveContainer& container, std::string_view bytes, bool& ok);
    void EndRead();

    std::unique_ptr<MemoryStream> m_compressedStream, m_uncompressedStream;
    std::unique_ptr<ISaveFormatter> m_compressedFormatter, m_uncompressedFormatter;
};

class SavePath {
public:
    static constexpr const char* PREFIX_SEPARATOR = "_";
    SavePath(std::string prefix, std::string filename) : m_prefix(std::move(prefix)), m_filename(std::move(filename)) {}
    const std::string& Prefix() const { return m_prefix; }
    const std::string& Filename() const { return m_filename; }
    const std::string& Value() const;
    static void Extract(const std::string& value, std::string& prefix, std::string& filename);

private:
    std::string m_prefix, m_filename;
    mutable std::optional<std::string> m_value;
};

}  // namespace Orvo
