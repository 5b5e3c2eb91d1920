#include "ui/common/OnlineAvatars.h"

#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "online/services/AvatarManager.h"
#include "ui/common/kit/UIDataSets.h"

namespace UI {

namespace {

// White lets a picture show as it is; without one the disc takes the muted colour.
void Tint(engine::Image* image)
{
    image->color = image->GetActiveSprite() ? engine::Color::White() : UIDataSets::Color("Text/Muted");
}

}  // namespace

void OnlineAvatars::Load(const std::optional<quillory::Avatar>& record, int userId, engine::Image* image,
                         std::function<void(bool)> done)
{
    if (!image) return;
    image->shape = engine::Image::Shape::Circle;
    // An earlier player's picture does not stay while this one's comes.
    image->sprite = nullptr;
    Tint(image);
    CorvaneNet::Utils::AvatarManager* avatars = Manager ? Manager() : nullptr;
    if (!avatars) {
        if (done) done(false);
        return;
    }
    const std::string url = !record                     ? avatars->DefaultAvatarLocation()
                            : !record->location.empty() ? record->location
                                                        : record->image;
    engine::WeakRef<engine::Image> target(image);
    avatars->LoadPlayerAvatar(url, userId, image, [target, done = std::move(done)](bool loaded) {
        if (target) Tint(target.Get());
        if (done) done(loaded && target && target->sprite);
    });
}

}  // namespace UI
