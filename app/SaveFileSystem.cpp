/*
 * Turns a SaveContainer into a block of bytes and back. The header is written first and
 * uncompressed, so its flags can be read before the payload, which follows either directly or as
 * one gzip stream. SaveFileSystem keeps two memory streams with a formatter each, one for the
 * block and one for unpacked payload, makes them on first use and reuses them for later saves and
 * loads. They are shared state, so one operation has to finish before the next begins.
 * SaveFormatter puts a length in front of each graph, which lets header and payload follow one
 * another in a stream.
 */
#include "app/SaveFileSystem.h"

#include <chrono>
#include <cstdio>

#include <zlib.h>

#include "foundation/Log.h"

namespace Orvo {

// ---- SaveHeader

std::string SaveHeader::Version::ToString() const
{
    // A negative Build or Revision means the part is absent. Revision is shown only along with
    // Build, so its place in the text stays unambiguous.
    std::string s = std::to_string(Major) + "." + std::to_string(Minor);
    if (Build >= 0) s += "." + std::to_string(Build);
    if (Build >= 0 && Revision >= 0) s += "." + std::to_string(Revision);
    return s;
}

// Accepts two to four numbers parted by dots: "1.2.3" gives 1, 2, 3 and -1 for the absent part.
// "1", "1..2", "1.x" and "1.2.3.4.5" give nothing.
std::optional<SaveHeader::Version> SaveHeader::Version::Parse(const std::string& text)
{
    int parts[4] = {-1, -1, -1, -1};
    int count = 0;
    std::size_t start = 0;
    while (count < 4) {
        std::size_t dot = text.find('.', start);
        std::string piece = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // Nine digits at most keep the value within an int, so stoi cannot throw for range.
        if (piece.empty() || piece.size() > 9 || piece.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        parts[count++] = std::stoi(piece);
        if (dot == std::string::npos) break;
        start = dot + 1;
        // A dot after the fourth number means that a fifth part follows.
        if (count == 4) return std::nullopt;
    }
    if (count < 2) return std::nullopt;
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

// Empty both when no version is stored and when the stored text does not parse.
std::optional<SaveHeader::Version> SaveHeader::GetVersion() const
{
    if (!m_version.m_string) return std::nullopt;
    return Version::Parse(*m_version.m_string);
}

void SaveHeader::Update(const SaveContainer& container, Flags flags)
{
    // Dividing nanoseconds by 100 gives ticks of 100 ns since the clock's epoch, so one second is
    // 10000000 ticks.
    m_date = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
                 .count() /
             100;
    SetVersion(container.CurrentVersion());
    m_flags = flags;
}

void SaveHeader::Reset()
{
    m_date = 0;
    m_name.reset();
    m_version = {};
    m_flags.Clear();
}

// ---- SaveContainer

std::unique_ptr<Orvo::SaveHeader> SaveContainer::CreateHeader(const std::string& name)
{
    return std::make_unique<Orvo::SaveHeader>(name);
}

// A failed load drops the header held before, so stale values are not mistaken for those of the
// new data.
bool SaveContainer::LoadHeader(ISaveFormatter& formatter)
{
    if (formatter.AtEnd()) {
        m_header.reset();
        return false;
    }
    std::string error;
    auto header = formatter.Deserialize<Orvo::SaveHeader>(&error);
    if (!header) {
        m_header.reset();
        return false;
    }
    m_header = std::make_unique<Orvo::SaveHeader>(std::move(*header));
    return true;
}

bool SaveContainer::SaveHeader(ISaveFormatter& formatter, Orvo::SaveHeader::Flags flags)
{
    // Made on the first save and reused afterwards; Update then renews the date, version and
    // flags.
    if (!m_header) m_header = CreateHeader(m_name);
    m_header->Update(*this, flags);
    return formatter.Serialize(*m_header);
}

void SaveContainer::Reset()
{
    if (m_header) m_header->Reset();
    if (m_synchronizeSaveRelay) m_synchronizeSaveRelay->RemoveAll(true, true);
    if (m_synchronizeLoadRelay) m_synchronizeLoadRelay->RemoveAll(true, true);
}

// The relay is made when first asked for. DispatchSaveRelay does nothing for a container whose
// relay was not requested.
Relays::IRelayLink<SaveContainer*>& SaveContainer::SynchronizeSaveRelay()
{
    if (!m_synchronizeSaveRelay) m_synchronizeSaveRelay = std::make_unique<Relays::Relay<SaveContainer*>>(1, 0);
    return *m_synchronizeSaveRelay;
}

Relays::IRelayLink<SaveContainer*>& SaveContainer::SynchronizeLoadRelay()
{
    if (!m_synchronizeLoadRelay) m_synchronizeLoadRelay = std::make_unique<Relays::Relay<SaveContainer*>>(1, 0);
    return *m_synchronizeLoadRelay;
}

void SaveContainer::DispatchSaveRelay()
{
    if (m_synchronizeSaveRelay) m_synchronizeSaveRelay->Dispatch(this);
}

void SaveContainer::DispatchLoadRelay()
{
    if (m_synchronizeLoadRelay) m_synchronizeLoadRelay->Dispatch(this);
}

// ---- SaveFileSystem

std::unique_ptr<ISaveFormatter> SaveFileSystem::CreateFormatter(MemoryStream* stream)
{
    return std::make_unique<SaveFormatter>(stream);
}

std::unique_ptr<MemoryStream> SaveFileSystem::GetMemoryStream(EFormatterType type) const
{
    return std::make_unique<MemoryStream>(static_cast<std::size_t>(GetStartingStreamCapacity(type)));
}

// Stream and formatter are made as a pair, because the formatter is given a plain pointer to the
// stream.
ISaveFormatter& SaveFileSystem::BlockFormatter()
{
    if (!m_compressedFormatter) {
        m_compressedStream = GetMemoryStream(EFormatterType::COMPRESSED);
        m_compressedFormatter = CreateFormatter(m_compressedStream.get());
    }
    return *m_compressedFormatter;
}

ISaveFormatter& SaveFileSystem::DataFormatter()
{
    if (!m_uncompressedFormatter) {
        m_uncompressedStream = GetMemoryStream(EFormatterType::UNCOMPRESSED);
        m_uncompressedFormatter = CreateFormatter(m_uncompressedStream.get());
    }
    return *m_uncompressedFormatter;
}

// On success buffer points into this object's own stream, so the bytes must be used or copied
// before the next save, load or ReleaseMemory. On failure length is 0.
bool SaveFileSystem::Serialize(const std::string*& buffer, std::size_t& length, SaveContainer& container,
                               SaveHeader::Flags flags)
{
    ISaveFormatter& block = BlockFormatter();
    m_compressedStream->Clear();
    bool ok = container.SaveHeader(block, flags);
    if (ok && flags.HasFlag(SaveHeader::COMPRESSED)) {
        ISaveFormatter& data = DataFormatter();
        m_uncompressedStream->Clear();
        ok = container.SaveData(data);
        // Writing left the position at the end, and CompressTo reads from the current position.
        m_uncompressedStream->Position = 0;
        ok = ok && CompressTo(*m_uncompressedStream, *m_compressedStream);
        m_uncompressedStream->Clear();
    } else if (ok) {
        ok = container.SaveData(block);
    }
    buffer = &m_compressedStream->Buffer();
    length = ok ? m_compressedStream->Length() : 0;
    // The bytes stay in the buffer until the next write; the stream itself starts empty again.
    m_compressedStream->Position = 0;
    return ok;
}

// Returns the formatter from which the payload is to be read: the block's own if it is plain, or
// the second one once it has been unpacked. Null goes with ok set to false. EndRead has to follow
// in both cases to empty the streams.
ISaveFormatter* SaveFileSystem::BeginRead(SaveContainer& container, std::string_view bytes, bool& ok)
{
    ok = true;
    ISaveFormatter& block = BlockFormatter();
    m_compressedStream->Clear();
    m_compressedStream->Write(bytes);
    m_compressedStream->Position = 0;
    if (!container.LoadHeader(block)) {
        Log::Error("Loading: invalid header", LogTags::Save);
        ok = false;
        return nullptr;
    }
    if (!container.Header()->HasFlag(SaveHeader::COMPRESSED)) return &block;
    ISaveFormatter& data = DataFormatter();
    m_uncompressedStream->Clear();
    std::string error;
    // Reading the header left the position just behind it, so what remains is the gzip data.
    if (!DecompressTo(*m_compressedStream, *m_uncompressedStream, &error)) {
        Log::Error("Loading: " + error, LogTags::Save);
        ok = false;
        return nullptr;
    }
    m_uncompressedStream->Position = 0;
    return &data;
}

void SaveFileSystem::EndRead()
{
    // Noted before the streams are cleared. The second stream may be null if no compressed save
    // has been handled yet, while BeginRead always sets up the first.
    LastReadPosition = static_cast<std::int64_t>(m_compressedStream->Position);
    if (m_uncompressedStream) m_uncompressedStream->Clear();
    m_compressedStream->Clear();
}

// Stops after the header, so a compressed payload is not unpacked.
bool SaveFileSystem::DeserializeHeader(SaveContainer& container, std::string_view bytes)
{
    ISaveFormatter& block = BlockFormatter();
    m_compressedStream->Clear();
    m_compressedStream->Write(bytes);
    m_compressedStream->Position = 0;
    bool ok = container.LoadHeader(block);
    if (!ok) Log::Error("Loading: invalid header", LogTags::Save);
    LastReadPosition = static_cast<std::int64_t>(m_compressedStream->Position);
    m_compressedStream->Clear();
    return ok;
}

bool SaveFileSystem::Deserialize(SaveContainer& container, std::string_view bytes)
{
    bool ok = true;
    ISaveFormatter* formatter = BeginRead(container, bytes, ok);
    if (formatter) ok = container.LoadData(*formatter);
    EndRead();
    return ok;
}

// Takes the bytes by value, so the coroutine owns them while it is suspended. The container is a
// reference and must outlive the task, and this object must not start another save or load
// meanwhile, as that would clear the streams being read.
engine::Task SaveFileSystem::DeserializeRoutine(SaveContainer& container, std::string bytes)
{
    bool ok = true;
    ISaveFormatter* formatter = BeginRead(container, bytes, ok);
    if (formatter) co_await container.LoadDataRoutine(*formatter);
    EndRead();
}

// Formatters go before the streams they point to. The next use makes new ones.
void SaveFileSystem::ReleaseMemory()
{
    m_compressedFormatter.reset();
    m_uncompressedFormatter.reset();
    m_compressedStream.reset();
    m_uncompressedStream.reset();
}

bool SaveFileSystem::CompressTo(MemoryStream& source, MemoryStream& destination)
{
    std::string_view input = source.Read(source.Length());
    z_stream z{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    z.avail_in = static_cast<uInt>(input.size());
    char out[16384];
    int status;
    // The whole input is offered at once with Z_FINISH, so Z_OK means that the output block was
    // full and another round is needed. Each round writes just the bytes that deflate produced.
    do {
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = sizeof out;
        status = deflate(&z, Z_FINISH);
        destination.Write(std::string_view(out, sizeof out - z.avail_out));
    } while (status == Z_OK);
    deflateEnd(&z);
    return status == Z_STREAM_END;
}

// Takes gzip data only. After a failure the destination may already hold part of the output.
bool SaveFileSystem::DecompressTo(MemoryStream& source, MemoryStream& destination, std::string* error)
{
    std::string_view input = source.Read(source.Length());
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        if (error) *error = "gzip set-up failed";
        return false;
    }
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    z.avail_in = static_cast<uInt>(input.size());
    char out[16384];
    int status;
    // Goes on while input is left, or while the output block was filled to the end and more may be
    // waiting inside zlib. Bytes after the end of the gzip stream are ignored.
    do {
        z.next_out = reinterpret_cast<Bytef*>(out);
        z.avail_out = sizeof out;
        status = inflate(&z, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;
        destination.Write(std::string_view(out, sizeof out - z.avail_out));
    } while (status == Z_OK && (z.avail_in > 0 || z.avail_out == 0));
    inflateEnd(&z);
    // Input that is cut off ends the loop with Z_OK or an error rather than Z_STREAM_END, so it is
    // refused here.
    if (status != Z_STREAM_END) {
        if (error) *error = "the data is not a whole gzip stream";
        return false;
    }
    return true;
}

// ---- SaveFormatter

const std::map<std::type_index, ASurrogateAttribute>& SaveFormatter::GetSurrogates()
{
    // Built once, on the first call, and shared by later ones.
    static const std::map<std::type_index, ASurrogateAttribute> table{
        {typeid(engine::Vector2), {"Vector2Surrogate", typeid(engine::Vector2)}},
        {typeid(engine::Vector3), {"Vector3Surrogate", typeid(engine::Vector3)}},
        {typeid(Color), {"ColorSurrogate", typeid(Color)}},
        {typeid(Color32), {"Color32Surrogate", typeid(Color32)}},
        {typeid(Quaternion), {"QuaternionSurrogate", typeid(Quaternion)}},
        {typeid(Vector4), {"Vector4Surrogate", typeid(Vector4)}},
    };
    return table;
}

// Writes the length in four bytes, lowest first, and then the graph: 300 bytes are preceded by 2C
// 01 00 00. Without a stream it returns false.
bool SaveFormatter::WriteGraph(std::string_view bytes)
{
    if (!m_stream) return false;
    std::uint32_t n = static_cast<std::uint32_t>(bytes.size());
    char prefix[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                      static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    m_stream->Write(std::string_view(prefix, 4));
    m_stream->Write(bytes);
    return true;
}

bool SaveFormatter::ReadGraph(std::string& bytes, std::string* error)
{
    if (!m_stream) return SetError(error, "no stream");
    std::string_view prefix = m_stream->Read(4);
    if (prefix.size() < 4) return SetError(error, "end of the stream");
    std::uint32_t n = 0;
    // Goes from the highest byte down, so 2C 01 00 00 comes back as 300.
    for (int i = 3; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(prefix[static_cast<std::size_t>(i)]);
    // Compared with what is left in the stream before reading, so a damaged length is refused
    // instead of yielding a short graph.
    if (n > m_stream->Length() - m_stream->Position) return SetError(error, "a graph longer than the stream");
    bytes.assign(m_stream->Read(n));
    return true;
}

// ---- SavePath

const std::string& SavePath::Value() const
{
    // Joined on the first call and kept. Code that changes the prefix or the filename has to empty
    // m_value too, or the old text is returned.
    if (!m_value) m_value = m_prefix.empty() ? m_filename : m_prefix + PREFIX_SEPARATOR + m_filename;
    return *m_value;
}

// Splits at the first separator, so later ones stay in the filename. Without a separator the
// prefix is empty and the whole value is the filename.
void SavePath::Extract(const std::string& value, std::string& prefix, std::string& filename)
{
    auto p = value.find(PREFIX_SEPARATOR);
    if (p == std::string::npos) {
        prefix.clear();
        filename = value;
        return;
    }
    prefix = value.substr(0, p);
    filename = value.substr(p + 1);
}

}  // namespace Orvo
