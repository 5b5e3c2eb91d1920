// The framework's platform save layer: the request and response records of every storage call, the shared
// return codes, and one manager per platform. No platform has a storage back end bound: each storage call logs
// an error and leaves its request incomplete.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "foundation/ConsoleVariable.h"
#include "foundation/EnumInfo.h"
#include "foundation/Singleton.h"

namespace Orvo {

enum class SaveBlobManagerType : std::int32_t { Null = 0, Folder = 1, Archive = 2 };
class ISaveBlobManager;

struct PlayerId {
    std::int32_t Value = -1;
};

class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr const char* DEFAULT_BLOB_NAME = "Default";

    class PlatformErrorInfoBase {
    public:
        virtual ~PlatformErrorInfoBase() = default;
    };

    class BaseResponse {
    public:
        enum class EReturnCode : std::int32_t {
            OK = 0,
            GENERIC_ERROR = 1,
            LOAD_GENERIC_ERROR = 2,
            SAVE_GENERIC_ERROR = 3,
            FILE_NOT_FOUND = 4,
            FILE_CORRUPTED = 5,
            DISK_FULL = 6,
            SAVE_TOO_BIG = 7,
            TOO_MANY_SAVE = 8,
        };
        explicit BaseResponse(EReturnCode code = EReturnCode::OK, std::shared_ptr<PlatformErrorInfoBase> info = nullptr)
            : ReturnCode(code), PlatformErrorInfo(std::move(info))
        {}
        virtual ~BaseResponse() = default;
        EReturnCode ReturnCode;
        std::shared_ptr<PlatformErrorInfoBase> PlatformErrorInfo;

        // One shared response per code, with no platform error info.
        static const std::shared_ptr<const BaseResponse>& Shared(EReturnCode code);
    };
    using EReturnCode = BaseResponse::EReturnCode;

    class IRequest {
    public:
        virtual ~IRequest() = default;
        virtual bool IsDone() const = 0;
    };

    template <typename T>
    class BaseRequest : public IRequest {
    public:
        using Callback = std::function<void(const std::shared_ptr<const T>&)>;
        explicit BaseRequest(Callback callback = {}) : m_callback(std::move(callback)) {}
        bool IsDone() const override { return m_isDone; }
        const std::shared_ptr<const T>& Result() const { return m_result; }
        // Completes the request: a response marks it done and calls the callback once per setting.
        void SetResult(std::shared_ptr<const T> response)
        {
            m_result = std::move(response);
            m_isDone = m_result != nullptr;
            if (m_result && m_callback) m_callback(m_result);
        }

    private:
        bool m_isDone = false;
        std::shared_ptr<const T> m_result;
        Callback m_callback;
    };

    class InitRequest : public BaseRequest<BaseResponse> {
    public:
        InitRequest(Orvo::PlayerId player, Callback callback) : BaseRequest(std::move(callback)), PlayerId(player) {}
        Orvo::PlayerId PlayerId;
        std::vector<std::uint8_t> TemporaryBuffer;
    };

    class SaveInfoRequest;
    struct SaveInfoResponse : BaseResponse {
        explicit SaveInfoResponse(EReturnCode code = EReturnCode::OK, const std::vector<std::string>* names = nullptr,
                                  std::shared_ptr<PlatformErrorInfoBase> info = nullptr)
            : BaseResponse(code, std::move(info))
        {
            if (names) Filenames = *names;
        }
        std::vector<std::string> Filenames;
    };
    class SaveInfoRequest : public BaseRequest<SaveInfoResponse> {
    public:
        using Response = SaveInfoResponse;
        explicit SaveInfoRequest(Callback callback) : BaseRequest(std::move(callback)) {}
        std::string Filename;
    };

    class SaveRequest : public BaseRequest<BaseResponse> {
    public:
        struct Blob {
            std::string Name;
            std::vector<std::uint8_t> Data;
            std::int32_t DataSize = 0;
            std::string SourcePath;
            const std::string& ToString() const { return Name; }
        };
        SaveRequest(std::string filename, std::vector<std::uint8_t> data, Callback callback)
            : BaseRequest(std::move(callback)), Filename(std::move(filename)), Data(std::move(data))
        {}
        SaveRequest(std::string filename, std::vector<std::uint8_t> data, std::int32_t size, Callback callback)
            : SaveRequest(std::move(filename), std::move(data), std::move(callback))
        {
            DataSize = size;
        }
        std::string Filename;
        std::vector<std::uint8_t> Data;
        std::int32_t DataSize = 0;
        std::string SourcePath;
        std::vector<Blob> Blobs;
        bool Clear = false;
        bool Verify = false;

        // Moves the single payload into blob number index (named "Default" without a name).
        void MoveDataToBlob(std::size_t index, const std::string& name);
    };

    struct LoadResponse : BaseResponse {
        struct Blob {
            std::string Name;
            std::vector<std::uint8_t> Data;
            std::int32_t DataSize = 0;
            EReturnCode ReturnCode = EReturnCode::OK;
            const std::string& ToString() const { return Name; }
        };
        LoadResponse(EReturnCode code, std::vector<std::uint8_t> data,
                     std::shared_ptr<PlatformErrorInfoBase> info = nullptr);
        LoadResponse(EReturnCode code, std::vector<std::uint8_t> data, std::int32_t size,
                     std::shared_ptr<PlatformErrorInfoBase> info = nullptr);
        // A negative size takes the data's length.
        LoadResponse(EReturnCode code, std::string filename, std::vector<std::uint8_t> data, std::int32_t size,
                     std::shared_ptr<PlatformErrorInfoBase> info = nullptr);
        std::string Filename;
        std::vector<std::uint8_t> Data;
        std::int32_t DataSize = 0;
        std::vector<Blob> Blobs;
    };
    class LoadRequest : public BaseRequest<LoadResponse> {
    public:
        using Response = LoadResponse;
        LoadRequest(std::string filename, Callback callback)
            : BaseRequest(std::move(callback)), Filename(std::move(filename))
        {}
        std::string Filename;
        std::vector<std::string> BlobNames;
        std::vector<std::uint8_t> Buffer;
        std::vector<std::vector<std::uint8_t>> BlobBuffers;
    };

    class DeleteRequest : public BaseRequest<BaseResponse> {
    public:
        DeleteRequest(std::string filename, Callback callback)
            : BaseRequest(std::move(callback)), Filename(std::move(filename))
        {}
        std::string Filename;
    };

    class ErrorGUIResponse {
    public:
        enum class Action : std::int32_t { EXIT = 0, RETRY = 1 };
        ErrorGUIResponse() { Reset(); }
        virtual ~ErrorGUIResponse() = default;
        virtual void Reset() { m_action = Action::EXIT; }
        Action m_action = Action::EXIT;
    };
    using ErrorGUIDelegate = std::function<engine::Task(const BaseResponse&, ErrorGUIResponse&)>;

    // The developer preference table: the error a save is forced to report ("Save.ForceSaveError").
    struct Preferences {
        static constexpr const char* GROUP = "Save";
        static ConsoleVariable<EReturnCode> ForceSaveError;
    };

    virtual int MaxSaveStorageSize() const = 0;
    virtual engine::Task Initialize(InitRequest& request) = 0;
    virtual void CleanUp() = 0;
    virtual void GetSaveInfos(SaveInfoRequest& request) = 0;
    virtual void Save(SaveRequest& request) = 0;
    virtual void Load(LoadRequest& request) = 0;
    virtual void Delete(DeleteRequest& request) = 0;
};

ORVO_ENUM(SaveManager::BaseResponse::EReturnCode, OK, GENERIC_ERROR, LOAD_GENERIC_ERROR, SAVE_GENERIC_ERROR,
          FILE_NOT_FOUND, FILE_CORRUPTED, DISK_FULL, SAVE_TOO_BIG, TOO_MANY_SAVE)
// The member's name, as the console shows a value of the code.
inline std::string ToString(SaveManager::EReturnCode code) { return EnumInfo<SaveManager::EReturnCode>::GetName(code); }

// A platform whose storage is not bound: every storage operation logs "<class>.<operation>: not implemented".
class UnboundSaveManager : public SaveManager {
public:
    engine::Task Initialize(InitRequest& request) override;
    void CleanUp() override;
    void GetSaveInfos(SaveInfoRequest& request) override;
    void Save(SaveRequest& request) override;
    void Load(LoadRequest& request) override;
    void Delete(DeleteRequest& request) override;

protected:
    void NotImplemented(const char* operation) const;
};

class SaveManagerAndroid : public UnboundSaveManager {
public:
    int MaxSaveStorageSize() const override { return -1; }
};
class SaveManagerIOS : public UnboundSaveManager {
public:
    int MaxSaveStorageSize() const override { return -1; }
};
class SaveManagerStandalone : public UnboundSaveManager {
public:
    int MaxSaveStorageSize() const override { return -1; }
    std::string m_directory = "Save";
    std::string m_extension = ".sav";
    SaveBlobManagerType m_blobs = SaveBlobManagerType::Null;
    const std::string& RootDirectory() const { return m_root; }
    void SetRootDirectory(std::string root) { m_root = std::move(root); }

private:
    std::string m_root;
    std::shared_ptr<ISaveBlobManager> m_blobManager;
    std::vector<std::uint8_t> m_buffer;
};
class SaveManagerSwitch : public UnboundSaveManager {
public:
    int MaxSaveStorageSize() const override { return -1; }
};
class SaveManagerXBOX : public UnboundSaveManager {
public:
    int MaxSaveStorageSize() const override { return -1; }
    bool m_useMultipleContainers = false;
    std::string m_singleContainerDisplayName;
    bool UseMultipleContainers() const { return m_useMultipleContainers; }
};
class SaveManagerGameCore : public UnboundSaveManager {
public:
    int MaxSaveStorageSize() const override { return -1; }
    bool m_useMultipleContainers = false;
    bool m_syncOnDemand = false;
    std::string m_singleContainerDisplayName;
    bool UseMultipleContainers() const { return m_useMultipleContainers; }
    bool SyncOnDemand() const { return m_syncOnDemand; }
};

template <int Tag>
class SaveManagerPlayStation : public UnboundSaveManager {
public:
    struct MountInfo {
        explicit MountInfo(std::string name = {}) : MountName(name), TitleText(std::move(name)) {}
        std::string MountName;
        std::int32_t SaveSize = 0;
        bool CreateIfNotExisting = true;
        std::string TitleText;
        std::string SubtitleText;
        std::string DescriptionText;
    };
    int MaxSaveStorageSize() const override { return 536870912; }
    std::vector<MountInfo> m_mountConfigs;
    std::uint32_t m_baseDirNameCount = 2;
    std::uint32_t MaxDirNameCount() const { return m_baseDirNameCount; }
};
class SaveManagerPS4 : public SaveManagerPlayStation<4> {};
class SaveManagerPS5 : public SaveManagerPlayStation<5> {};

}  // namespace Orvo
