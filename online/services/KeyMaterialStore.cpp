/*
 * Keeps one piece of key material as Base64 text, in the desktop's secret service or in a private
 * file. CreateDefault probes the service and picks the store; both stores share Encode and Decode,
 * so a change to the text form affects what either has already stored. Load answers nothing both
 * for absent and for unreadable material. The secret-service half calls libsecret through function
 * pointers bound at run time, with stubs in builds without it.
 */
#include "online/services/KeyMaterialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#if defined(SOLWEND_HAVE_LIBSECRET)
#include <libsecret/secret.h>

#include "engine/core/SharedLibrary.h"
#endif

#include "engine/core/Application.h"
#include "engine/core/FileRead.h"
#include "foundation/Log.h"
#include "online/services/StringCipher.h"

namespace CorvaneNet::Utils {

// Low byte first, whatever the machine's byte order: "A" (0x0041) becomes the bytes 41 00 and the
// text QQA=. Unpaired surrogates pass through, which a conversion to UTF-8 would not guarantee.
std::string KeyMaterialStore::Encode(const std::u16string& material)
{
    std::vector<std::uint8_t> bytes;
    for (char16_t u : material) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xff));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    return StringCipher::Base64Encode(bytes);
}

std::optional<std::u16string> KeyMaterialStore::Decode(const std::string& text)
{
    auto bytes = StringCipher::Base64Decode(text);
    // An odd count would leave half a code unit. Empty text is refused too, so empty material does
    // not read back.
    if (!bytes || bytes->empty() || bytes->size() % 2 != 0) return std::nullopt;
    std::u16string out;
    for (std::size_t i = 0; i < bytes->size(); i += 2)
        out += static_cast<char16_t>((*bytes)[i] | ((*bytes)[i + 1] << 8));
    return out;
}

std::unique_ptr<KeyMaterialStore> KeyMaterialStore::CreateDefault()
{
    // Asked anew at each call, and nothing is copied between the stores: the key file is not
    // consulted while the service answers.
    if (SecretServiceKeyMaterialStore::IsAvailable()) return std::make_unique<SecretServiceKeyMaterialStore>();
    return std::make_unique<KeyFileKeyMaterialStore>(engine::Application::GetPersistentDataPath() + "/InstallationKey");
}

// --- key file ---

std::optional<std::u16string> KeyFileKeyMaterialStore::Load()
{
    struct stat st {};
    if (::stat(m_Path.c_str(), &st) != 0) return std::nullopt;
    // Rights for group or others are removed before reading: 0644 becomes 0600.
    if (st.st_mode & (S_IRWXG | S_IRWXO)) ::chmod(m_Path.c_str(), S_IRUSR | S_IWUSR);
    std::string text, error;
    // A key is a line of text: anything larger is not a key file.
    if (!engine::ReadRegularFile(m_Path, text, error, 4096)) {
        Orvo::Log::Warning("Unreadable installation key file ignored: " + error, Orvo::GameLogTags::Authentication);
        return std::nullopt;
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    auto material = Decode(text);
    if (!material) Orvo::Log::Warning("Unreadable installation key file ignored", Orvo::GameLogTags::Authentication);
    return material;
}

bool KeyFileKeyMaterialStore::Store(const std::u16string& material)
{
    std::error_code ec;
    std::filesystem::path path(m_Path);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string temp = m_Path + ".tmp";
    ::unlink(temp.c_str());
    // O_EXCL refuses a name that exists, so a file left by an interrupted run has to be unlinked
    // first; the mode keeps other users out from the moment the file is created.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        Orvo::Log::Error("Cannot write the installation key file", Orvo::GameLogTags::Authentication);
        return false;
    }
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    std::string text = Encode(material) + "\n";
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // Flushed before the rename, so that a crash does not leave the final name on a file without
    // its content. fsync stands first in the expression to run even after a short write.
    ok = ::fsync(fd) == 0 && ok;
    ::close(fd);
    // The rename replaces the old key in one step; after a failed write or flush it is skipped and
    // the old key stays in place.
    if (!ok || std::rename(temp.c_str(), m_Path.c_str()) != 0) {
        ::unlink(temp.c_str());
        Orvo::Log::Error("Cannot write the installation key file", Orvo::GameLogTags::Authentication);
        return false;
    }
    return true;
}

void KeyFileKeyMaterialStore::Delete() { ::unlink(m_Path.c_str()); }

// --- secret service ---

#if defined(SOLWEND_HAVE_LIBSECRET)
namespace {
// Lookup, store and clear have to pass the same schema and attribute, or an item already stored is
// no longer found.
const SecretSchema* Schema()
{
    static const SecretSchema schema = {
        "org.solwend.InstallationKey",
        SECRET_SCHEMA_NONE,
        {{"application", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &schema;
}
constexpr const char* kApplication = "solwend";

// The secret service's library, opened when the store is first asked for (only where a session bus runs): a
// session that never signs in does not map it nor the GIO, mount and SELinux libraries it brings.
struct SecretLibrary {
    // Symbols are bound by name alone, so these signatures must match libsecret's own. The
    // attribute pairs at the end of a call are closed by a null.
    gchar* (*lookup)(const SecretSchema*, GCancellable*, GError**, ...) = nullptr;
    gboolean (*store)(const SecretSchema*, const gchar*, const gchar*, const gchar*, GCancellable*, GError**,
                      ...) = nullptr;
    gboolean (*clear)(const SecretSchema*, GCancellable*, GError**, ...) = nullptr;
    void (*free)(gchar*) = nullptr;
};

const SecretLibrary* Secrets()
{
    static const engine::LibraryTable<SecretLibrary> library = engine::OpenLibrary<SecretLibrary>(
        "libsecret-1.so.0", "libsecret", [](engine::SharedLibrary& l, SecretLibrary& s) {
            l.Bind("secret_password_lookup_sync", s.lookup);
            l.Bind("secret_password_store_sync", s.store);
            l.Bind("secret_password_clear_sync", s.clear);
            l.Bind("secret_password_free", s.free);
        });
    return library.Get();
}
}  // namespace

// The probe is a real lookup: finding no item, without an error, still means that the service
// answers. The bus variable is tested first, so that the library is not opened without a session
// bus.
bool SecretServiceKeyMaterialStore::IsAvailable()
{
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    const SecretLibrary* secrets = Secrets();
    if (!secrets) return false;
    GError* error = nullptr;
    gchar* found = secrets->lookup(Schema(), nullptr, &error, "application", kApplication, nullptr);
    if (found) secrets->free(found);
    if (error) {
        g_error_free(error);
        return false;
    }
    return true;
}

std::optional<std::u16string> SecretServiceKeyMaterialStore::Load()
{
    const SecretLibrary* secrets = Secrets();
    if (!secrets) return std::nullopt;
    GError* error = nullptr;
    gchar* found = secrets->lookup(Schema(), nullptr, &error, "application", kApplication, nullptr);
    if (error) g_error_free(error);
    if (!found) return std::nullopt;
    auto material = Decode(found);
    secrets->free(found);
    return material;
}

bool SecretServiceKeyMaterialStore::Store(const std::u16string& material)
{
    const SecretLibrary* secrets = Secrets();
    if (!secrets) return false;
    GError* error = nullptr;
    // As text, because libsecret takes a null-terminated string and raw UTF-16 can hold zero
    // bytes.
    std::string text = Encode(material);
    gboolean ok = secrets->store(Schema(), SECRET_COLLECTION_DEFAULT, "Solwend installation key", text.c_str(), nullptr,
                                 &error, "application", kApplication, nullptr);
    if (error) {
        Orvo::Log::Error("The secret service refused the installation key", Orvo::GameLogTags::Authentication);
        g_error_free(error);
        return false;
    }
    return ok;
}

void SecretServiceKeyMaterialStore::Delete()
{
    const SecretLibrary* secrets = Secrets();
    if (!secrets) return;
    GError* error = nullptr;
    secrets->clear(Schema(), nullptr, &error, "application", kApplication, nullptr);
    if (error) g_error_free(error);
}
#else
// False here makes CreateDefault take the key file; the other three only complete the class.
bool SecretServiceKeyMaterialStore::IsAvailable() { return false; }
std::optional<std::u16string> SecretServiceKeyMaterialStore::Load() { return std::nullopt; }
bool SecretServiceKeyMaterialStore::Store(const std::u16string&) { return false; }
void SecretServiceKeyMaterialStore::Delete() {}
#endif

}  // namespace CorvaneNet::Utils
