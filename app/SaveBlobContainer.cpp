/*
 * Stores named blobs for a save, either packed in one archive or as loose files in a folder, and
 * hands out containers through managers that turn a failed open into a return code. An archive
 * opened for writing appends new blobs to a temporary file and notes each name in m_writeMap,
 * while the old archive stays readable through m_reader. Close then copies over the old blobs that
 * were neither rewritten nor deleted, adds the table, patches its offset into the header and
 * renames the file into place. Nothing reaches the real archive before that, so a caller has to
 * look at Close's result. The folder container has no such step: its writes and deletions take
 * effect at once.
 */
#include "app/SaveBlobContainer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"
#include "saves/SaveManager.h"
#include "foundation/Log.h"

namespace fs = std::filesystem;

namespace Orvo {

namespace {

// An archive holds every blob of a profile; its offsets are 32-bit.
constexpr std::size_t kMaximumArchiveBytes = 2147483646;

// Reads four bytes, least significant first, whatever the byte order of the host: 10 27 00 00
// gives 10000. A short read returns false and leaves v as it was.
bool ReadInt(std::istream& in, std::int32_t& v)
{
    unsigned char b[4];
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    // Each byte is widened to unsigned 32 bits before its shift, since moving a high byte up by 24
    // in a signed int would run into the sign bit.
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                                  (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24));
    return true;
}

// Counterpart of ReadInt. Going through unsigned keeps the shifts well defined for negative
// values, so -1 is written as four FF bytes.
void WriteInt(std::ostream& out, std::int32_t v)
{
    auto u = static_cast<std::uint32_t>(v);
    char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF), static_cast<char>((u >> 16) & 0xFF),
                 static_cast<char>((u >> 24) & 0xFF)};
    out.write(b, 4);
}

// Reads a length in groups of seven bits, lowest group first, then that many bytes. The high bit
// of a byte says that another group follows: AC 02 is 44 + (2 << 7) = 300.
bool ReadString(std::istream& in, std::string& s, std::uint64_t limit)
{
    std::uint64_t length = 0;
    for (int shift = 0;; shift += 7) {
        // Shifts of 0, 7, 14, 21 and 28 allow five length bytes; a sixth is refused. Five groups
        // can hold 35 bits, which is why the length is kept in 64.
        if (shift > 28) return false;
        int c = in.get();
        if (c == EOF) return false;
        length |= static_cast<std::uint64_t>(c & 0x7F) << shift;
        if ((c & 0x80) == 0) break;
    }
    // Checked before the string is sized, so a damaged length cannot ask for more memory than the
    // limit.
    if (length > limit) return false;
    s.assign(static_cast<std::size_t>(length), '\0');
    return static_cast<bool>(in.read(s.data(), static_cast<std::streamsize>(length)));
}

void WriteString(std::ostream& out, const std::string& s)
{
    std::uint64_t length = s.size();
    // The body runs at least once, so an empty string still writes its one zero length byte, which
    // ReadString expects.
    do {
        auto byte = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        // Length has already been shifted here, so the bit is set just when more groups remain:
        // 300 gives AC and then 02.
        if (length) byte |= 0x80;
        out.put(static_cast<char>(byte));
    } while (length);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
}

// Flushes the file's data to the disk through a descriptor of its own, as the standard file
// streams offer no sync. The writer has to be closed first, or bytes still in its buffer would be
// missed.
bool SyncFile(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Turns the size argument of WriteBlob into a byte count within the data: for 10 bytes, -1 gives
// 10, 4 gives 4 and 50 gives 10.
std::size_t Clip(const Bytes& data, int size)
{
    return size < 0 ? data.size() : std::min(static_cast<std::size_t>(size), data.size());
}

}  // namespace

// ---- Archive

SaveBlobContainerArchive::SaveBlobContainerArchive(std::string path, SaveBlobOpenMode mode)
    : m_basePath(std::move(path))
{
    m_writeTableOffsetPos = -1;
    std::string refused;
    // Takes the error of exists() so that it does not throw. A file that is absent skips the
    // check, so a first save logs no error.
    std::error_code missing;
    // An archive that is not a regular file (a FIFO would block the open) is read as an empty one.
    if (mode != SaveBlobOpenMode::ClearAndWrite && std::filesystem::exists(m_basePath, missing) &&
        !engine::CheckRegularFile(m_basePath, refused, kMaximumArchiveBytes))
        Log::Error("SaveBlobContainerArchive: " + refused, LogTags::Save);
    if (mode != SaveBlobOpenMode::ClearAndWrite && refused.empty()) {
        auto reader = std::make_unique<std::ifstream>(m_basePath, std::ios::binary);
        // The reader is kept only if the whole table was read. Otherwise m_reader and m_readMap
        // stay null and the half-filled header and table are emptied, which the other methods take
        // as having no old archive.
        if (*reader && ReadTable(*reader)) {
            m_readMap = std::make_unique<std::map<std::string, int>>();
            // Should a name occur twice in the table, the later entry wins.
            for (std::size_t i = 0; i < m_table.Entries.size(); ++i)
                (*m_readMap)[m_table.Entries[i].Name] = static_cast<int>(i);
            reader->clear();
            m_reader = std::move(reader);
        } else {
            m_header = {};
            m_table = {};
        }
    }
    // Reading needs a usable archive. The write modes go on without one and start empty.
    if (mode == SaveBlobOpenMode::Read) {
        m_isValid = m_reader != nullptr;
        return;
    }
    // The temporary name lies in the same directory as the target, so the rename in Close stays
    // within one file system.
    m_writePath = m_basePath + ".tmp";
    // Made afresh, so whatever stood at the temporary name (a FIFO would block the open) is gone.
    const int fresh = engine::CreateFreshFile(m_writePath);
    // Returning here leaves m_isValid false and m_writer null, so TryOpen yields null and Close
    // has nothing to commit.
    if (fresh < 0) {
        Log::Error("SaveBlobContainerArchive: cannot create " + m_writePath, LogTags::Save);
        return;
    }
    ::close(fresh);
    // Opened for input as well as output, because ReadBlob can read back a blob written earlier in
    // the same session.
    m_writer =
        std::make_unique<std::fstream>(m_writePath, std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
    if (*m_writer) {
        WriteInt(*m_writer, HEADER_FOURCC);
        WriteInt(*m_writer, HEADER_VERSION);
        WriteInt(*m_writer, HEADER_SIZE);
        // The table offset is the fourth header field, after three of four bytes each. The zero
        // written there is a placeholder until Close; a file left with it is refused by ReadTable,
        // which wants at least HEADER_SIZE.
        m_writeTableOffsetPos = 12;
        WriteInt(*m_writer, 0);
    }
    if (!*m_writer) {
        m_writer.reset();
        return;
    }
    // Exists exactly while m_writer does after construction. WriteBlob and DeleteBlob test
    // m_writer and then use this map without a test of its own.
    m_writeMap = std::make_unique<std::map<std::string, int>>();
    m_writtenEntries.clear();
    m_isValid = true;
}

// Reads the header, jumps to the table and checks each value before relying on it. On false,
// m_header and m_table may be partly filled, and the constructor clears them.
bool SaveBlobContainerArchive::ReadTable(std::istream& in)
{
    in.seekg(0, std::ios::end);
    const auto fileSize = static_cast<std::int64_t>(in.tellg());
    in.seekg(0);
    if (!ReadInt(in, m_header.FourCC) || !ReadInt(in, m_header.Version) || !ReadInt(in, m_header.Size) ||
        !ReadInt(in, m_header.TableOffset))
        return false;
    // The table cannot start inside the header or at or past the end of the file. An archive
    // without blobs has its table at offset 16, right after the header.
    if (m_header.FourCC != HEADER_FOURCC || m_header.Version != HEADER_VERSION || m_header.Size != HEADER_SIZE ||
        m_header.TableOffset < HEADER_SIZE || m_header.TableOffset >= fileSize)
        return false;
    in.seekg(m_header.TableOffset);
    std::int32_t count = 0;
    // The cast turns a negative count into a huge one, so a single comparison refuses both: -1
    // becomes 4294967295, far above the limit.
    if (!ReadInt(in, m_table.PreFourCC) || m_table.PreFourCC != HEADER_FOURCC || !ReadInt(in, count) ||
        static_cast<std::uint32_t>(count) > REASONABLE_ENTRY_COUNT)
        return false;
    m_table.Entries.clear();
    for (std::int32_t i = 0; i < count; ++i) {
        TableEntry e;
        // A name cannot be longer than the file that holds it, so the file size serves as the
        // limit.
        if (!ReadInt(in, e.Offset) || !ReadInt(in, e.Size) ||
            !ReadString(in, e.Name, static_cast<std::uint64_t>(fileSize)))
            return false;
        // A blob has to lie between the header and the table. With the table at 116, offset 16 and
        // size 100 pass, while size 101 fails. The sum is taken in 64 bits so that two large
        // values cannot wrap.
        if (e.Offset < HEADER_SIZE || e.Size < 0 || static_cast<std::int64_t>(e.Offset) + e.Size > m_header.TableOffset)
            return false;
        m_table.Entries.push_back(std::move(e));
    }
    return ReadInt(in, m_table.PostFourCC) && m_table.PostFourCC == HEADER_FOURCC;
}

// The constructor reports failure through IsValid alone; this turns it into a null pointer.
std::unique_ptr<SaveBlobContainerArchive> SaveBlobContainerArchive::TryOpen(const std::string& path,
                                                                            SaveBlobOpenMode mode)
{
    auto archive = std::make_unique<SaveBlobContainerArchive>(path, mode);
    if (!archive->IsValid()) return nullptr;
    return archive;
}

// Appends the bytes, then records their place in m_writtenEntries and the entry's index in
// m_writeMap. Callers make sure that a writer exists and that the name is not in the map yet.
bool SaveBlobContainerArchive::WriteBytes(const std::string& name, const std::uint8_t* data, std::size_t length)
{
    // ReadBlob may have moved the position, so the end is sought anew before each append.
    m_writer->seekp(0, std::ios::end);
    auto offset = static_cast<std::int64_t>(m_writer->tellp());
    // Offsets are stored in 32 bits, so a blob must end at or below INT32_MAX. A negative offset
    // means that the stream had already failed.
    if (offset < 0 || offset + static_cast<std::int64_t>(length) > INT32_MAX) {
        Log::Error("SaveBlobContainerArchive: " + m_writePath + " would grow past its offsets", LogTags::Save);
        return false;
    }
    m_writer->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(length));
    if (!*m_writer) {
        Log::Error("SaveBlobContainerArchive: writing " + name + " to " + m_writePath + " failed", LogTags::Save);
        return false;
    }
    // Recorded after the write has succeeded, so the table does not list a blob whose write
    // failed.
    m_writtenEntries.push_back({static_cast<std::int32_t>(offset), static_cast<std::int32_t>(length), name});
    (*m_writeMap)[name] = static_cast<int>(m_writtenEntries.size()) - 1;
    return true;
}

// A name can be written or deleted once per session. A second attempt fails and sets
// m_hasWriteError, after which Close drops the whole temporary file and leaves the old archive as
// it was.
EReturnCode SaveBlobContainerArchive::WriteBlob(const std::string& name, const Bytes* data, int size)
{
    if (!data) return DeleteBlob(name);
    if (!m_writer || m_writeMap->count(name)) {
        m_hasWriteError = true;
        return EReturnCode::SAVE_GENERIC_ERROR;
    }
    if (!WriteBytes(name, data->data(), Clip(*data, size))) {
        m_hasWriteError = true;
        return EReturnCode::SAVE_GENERIC_ERROR;
    }
    return EReturnCode::OK;
}

// Marks the name with -1 instead of an index: Close then does not carry the old blob over, and
// ReadBlob reports it as not found. A name that was not in the archive is accepted too.
EReturnCode SaveBlobContainerArchive::DeleteBlob(const std::string& name)
{
    if (!m_writer || m_writeMap->count(name)) {
        m_hasWriteError = true;
        return EReturnCode::SAVE_GENERIC_ERROR;
    }
    (*m_writeMap)[name] = -1;
    return EReturnCode::OK;
}

// Looks among this session's blobs first and then in the old archive, so a rewritten or deleted
// blob hides its old version. The buffer grows when needed but does not shrink: reading 40 bytes
// into a buffer of 100 leaves it at 100 with size 40. On failure it is emptied and size is 0.
EReturnCode SaveBlobContainerArchive::ReadBlob(const std::string& name, Bytes& data, int& size)
{
    auto fail = [&](EReturnCode code) {
        data.clear();
        size = 0;
        return code;
    };
    if (m_writeMap) {
        if (auto it = m_writeMap->find(name); it != m_writeMap->end()) {
            if (it->second < 0) return fail(EReturnCode::FILE_NOT_FOUND);
            const TableEntry& e = m_writtenEntries[static_cast<std::size_t>(it->second)];
            // The stream was last used for writing, and a file stream needs a flush or a seek
            // before it may switch to reading.
            m_writer->flush();
            m_writer->seekg(e.Offset);
            if (data.size() < static_cast<std::size_t>(e.Size)) data.assign(static_cast<std::size_t>(e.Size), 0);
            m_writer->read(reinterpret_cast<char*>(data.data()), e.Size);
            size = static_cast<int>(m_writer->gcount());
            bool ok = !m_writer->bad();
            // A short read leaves failure flags that would block later writes, so they are
            // cleared. Whether the read went bad is saved first, and the position goes back to the
            // end for the next append.
            m_writer->clear();
            m_writer->seekp(0, std::ios::end);
            if (!ok) {
                Log::Error("SaveBlobContainerArchive: reading " + name + " back failed", LogTags::Save);
                return fail(EReturnCode::LOAD_GENERIC_ERROR);
            }
            return EReturnCode::OK;
        }
    }
    // With no old archive, a name unknown to this session gives a load error rather than
    // FILE_NOT_FOUND. The same holds after Close, which drops both maps.
    if (!m_readMap) return fail(EReturnCode::LOAD_GENERIC_ERROR);
    auto it = m_readMap->find(name);
    if (it == m_readMap->end()) return fail(EReturnCode::FILE_NOT_FOUND);
    const TableEntry& e = m_table.Entries[static_cast<std::size_t>(it->second)];
    // An earlier failed read leaves its flag set, and the seek would then fail as well.
    m_reader->clear();
    m_reader->seekg(e.Offset);
    if (data.size() < static_cast<std::size_t>(e.Size)) data.assign(static_cast<std::size_t>(e.Size), 0);
    if (!m_reader->read(reinterpret_cast<char*>(data.data()), e.Size)) {
        Log::Error("SaveBlobContainerArchive: reading " + name + " from " + m_basePath + " failed", LogTags::Save);
        return fail(EReturnCode::LOAD_GENERIC_ERROR);
    }
    size = e.Size;
    return EReturnCode::OK;
}

// Lists the names in the old archive's table, so blobs written or deleted in this session do not
// change the result. The names are appended to what the caller passed.
EReturnCode SaveBlobContainerArchive::GetBlobs(std::vector<std::string>& names)
{
    if (!m_reader) return EReturnCode::LOAD_GENERIC_ERROR;
    for (const auto& e : m_table.Entries) names.push_back(e.Name);
    return EReturnCode::OK;
}

// Commits a write session or discards it. A second call finds no writer and returns OK, so the
// destructor can call it again after an explicit Close; the result of the commit comes from the
// first call.
EReturnCode SaveBlobContainerArchive::Close()
{
    const bool writing = m_writer != nullptr;
    EReturnCode result = EReturnCode::OK;
    if (writing) {
        if (m_hasWriteError) {
            result = EReturnCode::SAVE_GENERIC_ERROR;
        } else if (m_reader) {
            // One buffer serves the whole loop. It may be longer than the current blob, so the
            // size from ReadBlob is passed on, not the buffer's length.
            Bytes buffer;
            for (const auto& e : m_table.Entries) {
                // Skips blobs that were rewritten and those marked -1 as deleted. WriteBytes adds
                // each copied name to the map, so a name listed twice in the old table is copied
                // once.
                if (m_writeMap->count(e.Name)) continue;
                int size = 0;
                EReturnCode read = ReadBlob(e.Name, buffer, size);
                if (read != EReturnCode::OK) {
                    result = read;
                    break;
                }
                if (!WriteBytes(e.Name, buffer.data(), static_cast<std::size_t>(size))) {
                    result = EReturnCode::SAVE_GENERIC_ERROR;
                    break;
                }
            }
        }
        if (result == EReturnCode::OK) {
            // The same limit that ReadTable applies: a longer table could be written but not
            // opened again.
            if (m_writtenEntries.size() > REASONABLE_ENTRY_COUNT) {
                result = EReturnCode::SAVE_GENERIC_ERROR;
            } else {
                m_writer->seekp(0, std::ios::end);
                // Fits 32 bits because WriteBytes keeps the end of the blobs at or below
                // INT32_MAX.
                auto tableOffset = static_cast<std::int32_t>(m_writer->tellp());
                WriteInt(*m_writer, HEADER_FOURCC);
                WriteInt(*m_writer, static_cast<std::int32_t>(m_writtenEntries.size()));
                for (const auto& e : m_writtenEntries) {
                    WriteInt(*m_writer, e.Offset);
                    WriteInt(*m_writer, e.Size);
                    WriteString(*m_writer, e.Name);
                }
                WriteInt(*m_writer, HEADER_FOURCC);
                // The placeholder is filled in after the table has been written, so the header
                // does not point at a table before there is one.
                m_writer->seekp(m_writeTableOffsetPos);
                WriteInt(*m_writer, tableOffset);
                m_writer->seekp(0, std::ios::end);
                m_writer->flush();
                // Stream failures stick, so this one test covers the table, the patched offset and
                // the flush.
                if (!*m_writer) result = EReturnCode::SAVE_GENERIC_ERROR;
            }
        }
        m_writer->close();
        m_writer.reset();
        m_writeMap.reset();
    }
    if (m_reader) m_reader->close();
    m_reader.reset();
    m_readMap.reset();
    if (!writing) return EReturnCode::OK;

    std::error_code ec;
    if (result == EReturnCode::OK) {
        // The new file replaces the old one in a single rename: the old file stays until then.
        std::string error;
        // Synced before the rename; otherwise a power loss could leave the archive's name on a
        // file whose data had not reached the disk.
        bool renamed = SyncFile(m_writePath);
        if (renamed) {
            if (RenameFile) {
                renamed = RenameFile(m_writePath, m_basePath, error);
            } else {
                fs::rename(m_writePath, m_basePath, ec);
                renamed = !ec;
            }
        }
        if (renamed) return EReturnCode::OK;
        result = EReturnCode::SAVE_GENERIC_ERROR;
    }
    // Reached after a failure: the temporary file goes, and its own removal error is ignored in
    // favour of the result already found.
    fs::remove(m_writePath, ec);
    return result;
}

// ---- Folder

std::string SaveBlobContainerFolder::GetBlobPath(const std::string& name) const
{
    if (!Fennick::SaveModule::IsSafeSaveName(name)) return {};
    return (fs::path(m_basePath) / name).string();
}

// Names are gathered apart and added only if the whole folder could be read. They are sorted
// because directory order is unspecified; what the caller already had in the list keeps its place
// in front.
EReturnCode SaveBlobContainerFolder::GetBlobs(std::vector<std::string>& names)
{
    std::error_code ec;
    std::vector<std::string> found;
    for (fs::directory_iterator it(m_basePath, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate error code, so one entry whose type cannot be read is skipped without ending
        // the walk.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) found.push_back(it->path().stem().string());
    }
    if (ec) {
        Log::Error("SaveBlobContainerFolder: " + ec.message(), LogTags::Save);
        return EReturnCode::GENERIC_ERROR;
    }
    std::sort(found.begin(), found.end());
    names.insert(names.end(), found.begin(), found.end());
    return EReturnCode::OK;
}

// Replaces the blob's file right away, so the same name can be written repeatedly and there is no
// later commit.
EReturnCode SaveBlobContainerFolder::WriteBlob(const std::string& name, const Bytes* data, int size)
{
    if (!data) return DeleteBlob(name);
    std::string path = GetBlobPath(name);
    if (path.empty()) {
        Log::Error("SaveBlobContainerFolder: refused blob name " + name, LogTags::Save);
        return EReturnCode::SAVE_GENERIC_ERROR;
    }
    // Through a fresh file renamed over the old blob: a crash leaves the old one and a FIFO at its name holds nothing.
    const std::string_view bytes(reinterpret_cast<const char*>(data->data()), Clip(*data, size));
    std::string error;
    if (!engine::ReplaceFile(path, bytes, error, true)) {
        Log::Error("SaveBlobContainerFolder: writing " + path + " failed: " + error, LogTags::Save);
        return EReturnCode::SAVE_GENERIC_ERROR;
    }
    return EReturnCode::OK;
}

EReturnCode SaveBlobContainerFolder::DeleteBlob(const std::string& name)
{
    std::string path = GetBlobPath(name);
    if (path.empty()) {
        Log::Error("SaveBlobContainerFolder: refused blob name " + name, LogTags::Save);
        return EReturnCode::SAVE_GENERIC_ERROR;
    }
    std::error_code ec;
    // Removing a file that does not exist is no error for remove(), so deleting an absent blob
    // returns OK.
    fs::remove(path, ec);
    if (ec) {
        Log::Error("SaveBlobContainerFolder: " + ec.message(), LogTags::Save);
        return EReturnCode::SAVE_GENERIC_ERROR;
    }
    return EReturnCode::OK;
}

// Keeps the archive's buffer contract: data may stay longer than the blob, size tells how much of
// it counts, and a failure leaves both empty.
EReturnCode SaveBlobContainerFolder::ReadBlob(const std::string& name, Bytes& data, int& size)
{
    auto fail = [&](EReturnCode code) {
        data.clear();
        size = 0;
        return code;
    };
    std::string path = GetBlobPath(name);
    if (path.empty()) {
        Log::Error("SaveBlobContainerFolder: refused blob name " + name, LogTags::Save);
        return fail(EReturnCode::LOAD_GENERIC_ERROR);
    }
    std::error_code ec;
    // Separates a blob that was not written from one that cannot be read; the second is logged.
    if (!fs::exists(path, ec)) return fail(EReturnCode::FILE_NOT_FOUND);
    std::string bytes, error;
    if (!engine::ReadRegularFile(path, bytes, error)) {
        Log::Error("SaveBlobContainerFolder: " + error, LogTags::Save);
        return fail(EReturnCode::LOAD_GENERIC_ERROR);
    }
    if (data.size() < bytes.size()) data.assign(bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), data.begin());
    size = static_cast<int>(bytes.size());
    return EReturnCode::OK;
}

// ---- Managers

EReturnCode SaveBlobManagerNull::Open(const std::string&, SaveBlobOpenMode mode,
                                      std::unique_ptr<ISaveBlobContainer>& container)
{
    // Gives no container in any mode. Reading looks like a missing save, and the write modes get a
    // general error.
    container.reset();
    return mode == SaveBlobOpenMode::Read ? EReturnCode::FILE_NOT_FOUND : EReturnCode::GENERIC_ERROR;
}

// In Read mode a missing archive and a damaged one both come back as FILE_NOT_FOUND, since TryOpen
// returns null for either.
EReturnCode SaveBlobManagerArchive::Open(const std::string& path, SaveBlobOpenMode mode,
                                         std::unique_ptr<ISaveBlobContainer>& container)
{
    container = SaveBlobContainerArchive::TryOpen(path, mode);
    if (!container) return mode == SaveBlobOpenMode::Read ? EReturnCode::FILE_NOT_FOUND : EReturnCode::GENERIC_ERROR;
    return EReturnCode::OK;
}

// Read needs an existing folder. The write modes create it with its parents, first removing a file
// that stands at that path.
EReturnCode SaveBlobManagerFolder::Open(const std::string& path, SaveBlobOpenMode mode,
                                        std::unique_ptr<ISaveBlobContainer>& container)
{
    container.reset();
    std::error_code ec;
    if (!fs::is_directory(path, ec)) {
        if (mode == SaveBlobOpenMode::Read) return EReturnCode::FILE_NOT_FOUND;
        // exists() clears ec once the status is known, so a not-found error from is_directory()
        // does not block the creation below.
        if (fs::exists(path, ec)) fs::remove(path, ec);
        if (!ec) fs::create_directories(path, ec);
        if (ec || !fs::is_directory(path)) {
            if (ec) Log::Error("SaveBlobManagerFolder: " + ec.message(), LogTags::Save);
            return EReturnCode::GENERIC_ERROR;
        }
    }
    // Empties the folder immediately, unlike an archive, whose old file lasts until Close.
    // Subfolders are left alone.
    if (mode == SaveBlobOpenMode::ClearAndWrite) {
        for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            if (it->is_regular_file(typeError)) fs::remove(it->path(), typeError);
        }
        if (ec) {
            Log::Error("SaveBlobManagerFolder: " + ec.message(), LogTags::Save);
            return EReturnCode::GENERIC_ERROR;
        }
    }
    container = std::make_unique<SaveBlobContainerFolder>(path);
    return EReturnCode::OK;
}

}  // namespace Orvo
