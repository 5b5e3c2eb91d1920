#include "app/OrvoSaveManager.h"

#include <map>

#include "foundation/Log.h"
#include "foundation/TypeName.h"

namespace Orvo {

ConsoleVariable<SaveManager::EReturnCode> SaveManager::Preferences::ForceSaveError =
    PreferencesContainer::CreateVar(SaveManager::EReturnCode::OK, SaveManager::Preferences::GROUP, "ForceSaveError",
                                    "Force a specific type of save error");

const std::shared_ptr<const SaveManager::BaseResponse>& SaveManager::BaseResponse::Shared(EReturnCode code)
{
    static const std::map<EReturnCode, std::shared_ptr<const BaseResponse>> shared = [] {
        std::map<EReturnCode, std::shared_ptr<const BaseResponse>> m;
        for (int c = 0; c <= static_cast<int>(EReturnCode::TOO_MANY_SAVE); ++c)
            m[static_cast<EReturnCode>(c)] = std::make_shared<const BaseResponse>(static_cast<EReturnCode>(c));
        return m;
    }();
    static const std::shared_ptr<const BaseResponse> none;
    auto it = shared.find(code);
    return it == shared.end() ? none : it->second;
}

void SaveManager::SaveRequest::MoveDataToBlob(std::size_t index, const std::string& name)
{
    if (index >= Blobs.size()) {
        Log::Error("SaveRequest.MoveDataToBlob: blob " + std::to_string(index) + " is outside the blobs",
                   LogTags::Save);
        return;
    }
    Blob& blob = Blobs[index];
    blob.Name = name.empty() ? DEFAULT_BLOB_NAME : name;
    blob.Data = std::move(Data);
    blob.DataSize = DataSize;
    blob.SourcePath = std::move(SourcePath);
    Data.clear();
    DataSize = 0;
    SourcePath.clear();
}

SaveManager::LoadResponse::LoadResponse(EReturnCode code, std::vector<std::uint8_t> data,
                                        std::shared_ptr<PlatformErrorInfoBase> info)
    : BaseResponse(code, std::move(info)), Data(std::move(data))
{
    DataSize = static_cast<std::int32_t>(Data.size());
}

SaveManager::LoadResponse::LoadResponse(EReturnCode code, std::vector<std::uint8_t> data, std::int32_t size,
                                        std::shared_ptr<PlatformErrorInfoBase> info)
    : BaseResponse(code, std::move(info)), Data(std::move(data)), DataSize(size)
{}

SaveManager::LoadResponse::LoadResponse(EReturnCode code, std::string filename, std::vector<std::uint8_t> data,
                                        std::int32_t size, std::shared_ptr<PlatformErrorInfoBase> info)
    : BaseResponse(code, std::move(info)), Filename(std::move(filename)), Data(std::move(data)), DataSize(size)
{
    if (DataSize < 0) DataSize = static_cast<std::int32_t>(Data.size());
}

void UnboundSaveManager::NotImplemented(const char* operation) const
{
    std::string name = DemangledTypeName(typeid(*this));
    Log::Error(name + "." + operation + ": not implemented", LogTags::Save);
}

engine::Task UnboundSaveManager::Initialize(InitRequest&)
{
    NotImplemented("Initialize");
    co_return;
}

void UnboundSaveManager::CleanUp() { NotImplemented("CleanUp"); }
void UnboundSaveManager::GetSaveInfos(SaveInfoRequest&) { NotImplemented("GetSaveInfos"); }
void UnboundSaveManager::Save(SaveRequest&) { NotImplemented("Save"); }
void UnboundSaveManager::Load(LoadRequest&) { NotImplemented("Load"); }
void UnboundSaveManager::Delete(DeleteRequest&) { NotImplemented("Delete"); }

}  // namespace Orvo
