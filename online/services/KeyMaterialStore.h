// Where the installation's pass-phrase material is kept, apart from the key-value store that holds the cipher text:
// the desktop's secret service when one runs, else a key file that only the user may read.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace CorvaneNet::Utils {

class KeyMaterialStore {
public:
    virtual ~KeyMaterialStore() = default;
    virtual std::optional<std::u16string> Load() = 0;
    virtual bool Store(const std::u16string& material) = 0;
    virtual void Delete() = 0;

    // The secret service when it answers, else the key file "InstallationKey" in the data folder.
    static std::unique_ptr<KeyMaterialStore> CreateDefault();

    // Material as Base64 of its UTF-16LE code units, so that any code unit survives storage as text.
    static std::string Encode(const std::u16string& material);
    static std::optional<std::u16string> Decode(const std::string& text);
};

class KeyFileKeyMaterialStore : public KeyMaterialStore {
public:
    explicit KeyFileKeyMaterialStore(std::string path) : m_Path(std::move(path)) {}
    std::optional<std::u16string> Load() override;
    // Written to a temporary file of mode 0600 and renamed into place.
    bool Store(const std::u16string& material) override;
    void Delete() override;
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};

class SecretServiceKeyMaterialStore : public KeyMaterialStore {
public:
    // True when a secret service answers on the session bus (always false without libsecret).
    static bool IsAvailable();
    std::optional<std::u16string> Load() override;
    bool Store(const std::u16string& material) override;
    void Delete() override;
};

}  // namespace CorvaneNet::Utils
