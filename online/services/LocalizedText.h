// A text component that shows the text of its key from the application's localization manager and follows
// language changes.
#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Graphics.h"
#include "online/services/LocalizationManager.h"

namespace CorvaneNet::Foundation::Localization {

class LocalizedText : public engine::MonoBehaviour {
public:
    const std::string& GetKey() const { return _key; }
    // Stores the key and shows its text at once.
    void SetKey(const std::string& key);

    // The application's manager that every LocalizedText reads, set by the online root; its owner unsets it before
    // destroying it, and components still subscribed to it then let it be. Without one a component shows its key.
    static void SetManager(LocalizationManager* manager);
    static LocalizationManager* GetManager();
    // The text of the key from the application's manager, for the online layer's texts shown without a component
    // (formatted, or put together); the key itself while there is no manager.
    static std::string Text(const std::string& key);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FirstUse();
    void Show();
    void Unsubscribe();

    std::string _key;
    bool _isInit = false;
    // The object's text widget; this engine has one text widget, which also renders rich text.
    engine::WeakRef<engine::Text> _txt;
    LocalizationManager* m_Subscribed = nullptr;
    engine::EventToken m_Token = 0;
};

}  // namespace CorvaneNet::Foundation::Localization
