// Named byte blocks under one save name: an archive file (blobs, then a table of contents) rewritten through a
// temporary file that replaces the old one in one rename, or a folder with one file per blob.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/OrvoSaveManager.h"

namespace Orvo {

using EReturnCode = SaveManager::EReturnCode;
using Bytes = std::vector<std::uint8_t>;

// Read needs an existing save, Write keeps the old blobs that are not touched, and ClearAndWrite
// starts without them.
enum class SaveBlobOpenMode : std::int32_t { Read = 0, Write = 1, ClearAndWrite = 2 };

// What callers use without knowing the storage behind it. They should call Close and check it,
// since an archive reports a failed commit there.
class ISaveBlobContainer {
public:
    virtual ~ISaveBlobContainer() = default;
    virtual EReturnCode Close() = 0;
    // Appends to names without clearing it first.
    virtual EReturnCode GetBlobs(std::vector<std::string>& names) = 0;
    // size < 0: all of data; otherwise at most data's length. No data (nullptr) deletes the blob.
    virtual EReturnCode WriteBlob(const std::string& name, const Bytes* data, int size = -1) = 0;
    // Only the first size bytes of data belong to the blob; the vector may be longer.
    virtual EReturnCode ReadBlob(const std::string& name, Bytes& data, int& size) = 0;
    virtual EReturnCode DeleteBlob(const std::string& name) = 0;
};

class ISaveBlobManager {
public:
    virtual ~ISaveBlobManager() = default;
    // Leaves container null unless the result is OK.
    virtual EReturnCode Open(const std::string& path, SaveBlobOpenMode mode,
                             std::unique_ptr<ISaveBlobContainer>& container) = 0;
};

// Layout on disk: a 16-byte header, the blobs back to back, then the table. One object serves one
// session; after Close it neither reads nor writes.
class SaveBlobContainerArchive : public ISaveBlobContainer {
public:
    // The first letter sits in the lowest byte, so WriteInt puts the letters O, S, A, R into the
    // file in that order.
    static constexpr std::int32_t HEADER_FOURCC = 'O' | ('S' << 8) | ('A' << 16) | ('R' << 24);
    static constexpr std::int32_t HEADER_VERSION = 1;
    // Four fields of four bytes; also the lowest offset at which a blob or the table may start.
    static constexpr std::int32_t HEADER_SIZE = 16;
    // Checked on opening and again in Close, so a damaged count cannot start a huge loop.
    static constexpr std::uint32_t REASONABLE_ENTRY_COUNT = 10000;

    struct Header {
        std::int32_t FourCC = 0, Version = 0, Size = 0, TableOffset = 0;
    };
    // Offset counts from the start of the file.
    struct TableEntry {
        std::int32_t Offset = 0;
        std::int32_t Size = 0;
        std::string Name;
    };
    // The same marker stands before and after the entries, so a table that is cut short or misread
    // is noticed.
    struct Table {
        std::int32_t PreFourCC = 0;
        std::vector<TableEntry> Entries;
        std::int32_t PostFourCC = 0;
    };

    // Replaces the target with the temporary file; tests make it fail.
    static inline std::function<bool(const std::filesystem::path&, const std::filesystem::path&, std::string&)>
        RenameFile;

    // Creates the temporary file at once in the write modes. Check IsValid afterwards.
    SaveBlobContainerArchive(std::string path, SaveBlobOpenMode mode);
    // An archive that was not closed is committed here, but the outcome is lost.
    ~SaveBlobContainerArchive() override { Dispose(); }
    static std::unique_ptr<SaveBlobContainerArchive> TryOpen(const std::string& path, SaveBlobOpenMode mode);

    const std::string& BasePath() const { return m_basePath; }
    // Tells how the opening went; Close does not reset it.
    bool IsValid() const { return m_isValid; }
    void Dispose() { Close(); }

    EReturnCode Close() override;
    EReturnCode GetBlobs(std::vector<std::string>& names) override;
    EReturnCode WriteBlob(const std::string& name, const Bytes* data, int size = -1) override;
    EReturnCode ReadBlob(const std::string& name, Bytes& data, int& size) override;
    EReturnCode DeleteBlob(const std::string& name) override;

private:
    bool ReadTable(std::istream& in);
    bool WriteBytes(const std::string& name, const std::uint8_t* data, std::size_t length);

    std::string m_basePath;
    bool m_isValid = false;
    // The old archive, or null if there was none that could be read.
    std::unique_ptr<std::ifstream> m_reader;
    Header m_header;
    Table m_table;
    // Name to index in m_table.Entries.
    std::unique_ptr<std::map<std::string, int>> m_readMap;
    // The temporary file; null in Read mode and after Close.
    std::unique_ptr<std::fstream> m_writer;
    // Name to index in m_writtenEntries, or -1 for a blob deleted in this session.
    std::unique_ptr<std::map<std::string, int>> m_writeMap;
    // In the order of writing, which is also the order of the new table.
    std::vector<TableEntry> m_writtenEntries;
    std::int32_t m_writeTableOffsetPos = -1;
    // Not reset once set: one failed write or deletion makes Close discard the session.
    bool m_hasWriteError = false;
    std::string m_writePath;
};

// Holds just the path, with no open files, so each call works directly on the folder.
class SaveBlobContainerFolder : public ISaveBlobContainer {
public:
    explicit SaveBlobContainerFolder(std::string path) : m_basePath(std::move(path)) {}
    const std::string& BasePath() const { return m_basePath; }
    // The blob's file, or empty for a name that would leave the folder (a separator, "..", an absolute path).
    std::string GetBlobPath(const std::string& name) const;

    // Nothing is pending, as writes and deletions are done when they return.
    EReturnCode Close() override { return EReturnCode::OK; }
    EReturnCode GetBlobs(std::vector<std::string>& names) override;
    EReturnCode WriteBlob(const std::string& name, const Bytes* data, int size = -1) override;
    EReturnCode ReadBlob(const std::string& name, Bytes& data, int& size) override;
    EReturnCode DeleteBlob(const std::string& name) override;

private:
    std::string m_basePath;
};

// Stands in where no storage is wanted: each Open fails.
class SaveBlobManagerNull : public ISaveBlobManager {
public:
    EReturnCode Open(const std::string& path, SaveBlobOpenMode mode,
                     std::unique_ptr<ISaveBlobContainer>& container) override;
};
class SaveBlobManagerArchive : public ISaveBlobManager {
public:
    EReturnCode Open(const std::string& path, SaveBlobOpenMode mode,
                     std::unique_ptr<ISaveBlobContainer>& container) override;
};
class SaveBlobManagerFolder : public ISaveBlobManager {
public:
    EReturnCode Open(const std::string& path, SaveBlobOpenMode mode,
                     std::unique_ptr<ISaveBlobContainer>& container) override;
};

}  // namespace Orvo
