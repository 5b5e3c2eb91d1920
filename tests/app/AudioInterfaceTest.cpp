// The audio front door on the null device: handles and their end, a reused sound object, music and ambience
// warnings, the button trigger, and the game's catalogue against every sound id named in the code.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/AudioInterface.h"
#include "app/AudioObj.h"
#include "app/AudioTrigger.h"
#include "app/SoundCatalogue.h"
#include "engine/audio/AudioController.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace {

using engine::AudioController;

// Each test gets a fresh controller on a null device, with the whole catalogue registered. What
// the code under test did is read back from two places: the device's record of plays and pauses,
// and the warnings gathered from the log.
class AudioInterfaceTest : public ::testing::Test {
protected:
    // The log subscription comes last, so warnings raised while the device and the catalogue are
    // set up are not collected; only those from the test body count.
    void SetUp() override
    {
        driver = std::make_unique<engine::HeadlessDriver>();
        auto device = std::make_unique<engine::NullAudioDevice>();
        // The raw pointer is taken before the move, because device is empty afterwards. The
        // controller then owns the object, so null must not be used once the controller has
        // dropped it.
        null = device.get();
        AudioController::Initialize(std::move(device));
        SoundCatalogue::RegisterAll();
        token = engine::Debug::LogMessageReceived().Subscribe(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Warning) warnings.push_back(text);
            });
    }
    // The log handler captures this fixture, so it is unsubscribed before anything else is taken
    // down. The frame driver goes next, while the controller is still up, and the sound handles
    // are forgotten before the shutdown.
    void TearDown() override
    {
        engine::Debug::LogMessageReceived().Unsubscribe(token);
        driver.reset();
        AudioObj::ForgetAll();
        AudioController::Shutdown();
    }
    // Counts exact id matches by adding each comparison as 0 or 1. The record grows through the
    // whole test, so a later check has to compare with an earlier count or expect the running
    // total.
    int Plays(const std::string& id) const
    {
        int n = 0;
        for (const auto& p : null->plays) n += p.id == id;
        return n;
    }
    // A part of the text is enough for a match. The list is not emptied during a test, so a
    // warning stays found once it has been raised; check a text only after the call that should
    // cause it.
    bool Warned(const std::string& text) const
    {
        for (const auto& w : warnings)
            if (w.find(text) != std::string::npos) return true;
        return false;
    }
    std::unique_ptr<engine::HeadlessDriver> driver;
    engine::NullAudioDevice* null = nullptr;
    std::vector<std::string> warnings;
    engine::EventToken token = 0;
};

// The handle's life is followed through one object: valid while its sound plays, invalid when the
// sound ends, valid again when the next sound takes the same object over. A caller that keeps an
// old pointer therefore sees the new sound through it.
TEST_F(AudioInterfaceTest, ASoundsCallbackRunsWhenItHasPlayedAndItsHandleThenTurnsInvalid)
{
    int done = 0;
    // The callback counts its runs in done and checks the handle from inside, where the id must
    // already be empty. Code run from the callback can't ask the handle which sound has ended.
    IAudioObj* handle = AudioInterface::PlaySound("SFX_MENU_CONFIRM", 1.f, 0.f, 0.f, [&](IAudioObj* h) {
        ++done;
        EXPECT_EQ(h->AudioID(), "");  // already over when told
    });
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->IsValid());
    EXPECT_EQ(handle->AudioID(), "SFX_MENU_CONFIRM");
    EXPECT_GT(handle->GetRemainingPlayTime(), 0.f);
    // One second of frames is longer than this sound, so its end and the callback both fall inside
    // the step.
    driver->StepSeconds(1.0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(handle->IsValid());

    // The package reuses the object for another id: the old handle stays invalid.
    IAudioObj* next = AudioInterface::PlaySound("SFX_MENU_CANCEL");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next, handle);  // one handle per sound object, taken over
    EXPECT_TRUE(next->IsValid());
    // An id outside the catalogue gives no handle, and its callback must not run either.
    EXPECT_EQ(AudioInterface::PlaySound("SFX_NOT_OURS", 1.f, 0.f, 0.f, [&](IAudioObj*) { ++done; }), nullptr);
    driver->StepSeconds(1.0);
    // Still 1 after another second: the refused sound never reported, and the second sound's end
    // on the reused object did not call the first sound's callback again.
    EXPECT_EQ(done, 1);
}

// Walks music and ambience through play, pause, resume and stop in one sequence. The warnings come
// from calls that find nothing to act on, so each such call has to follow the one that used up the
// state.
TEST_F(AudioInterfaceTest, TheMenuMusicIsOneTrackAndMissingTracksAreWarnedAbout)
{
    ASSERT_NE(AudioInterface::PlayMusic("Music_Menu"), nullptr);
    EXPECT_TRUE(AudioInterface::IsMusicPlaying("Music_Menu"));
    EXPECT_FALSE(AudioInterface::IsMusicPlaying("Music_Game"));
    AudioInterface::PauseMusic(0.f);
    EXPECT_TRUE(AudioInterface::IsMusicPaused());
    // The first resume ends the pause, so the second finds nothing paused and raises the warning.
    AudioInterface::ResumeMusic(0.f);
    AudioInterface::ResumeMusic(0.f);
    EXPECT_TRUE(Warned("Resume Music was called but no music was paused"));
    AudioInterface::PlayMusic("Music_Game");
    EXPECT_TRUE(AudioInterface::IsMusicPlaying("Music_Game"));
    // Despite the fade of two seconds, the music stops counting as playing at once: no frame is
    // stepped before the next check, and the second stop already warns.
    AudioInterface::StopMusic(2.f);
    EXPECT_FALSE(AudioInterface::IsMusicPlaying());
    AudioInterface::StopMusic(2.f);
    EXPECT_TRUE(Warned("Stop Music was called but no music was playing"));
    AudioInterface::StopAmbience(0.f);
    EXPECT_TRUE(Warned("Stop Ambience was called but no ambience sound was playing"));

    // Ambience is started after its warning was checked, then used to show that pausing all audio
    // also reaches it and that resuming brings it back.
    AudioInterface::PlayAmbience("SFX_INTRO_PAD_01");
    EXPECT_TRUE(AudioInterface::IsAmbiencePlaying("SFX_INTRO_PAD_01"));
    AudioInterface::PauseAllAudio(0.f);
    EXPECT_TRUE(AudioInterface::IsAudioPaused());
    EXPECT_TRUE(AudioInterface::IsAmbiencePaused());
    AudioInterface::ResumeAllAudio(0.f);
    EXPECT_FALSE(AudioInterface::IsAudioPaused());
    EXPECT_TRUE(AudioInterface::IsAmbiencePlaying());
}

// Two instances share one id here, so each call by id must reach both. The count of 2 on the
// device proves this for the pause, since IsPlaying would not tell one instance from two.
TEST_F(AudioInterfaceTest, PauseAndResumeByIdActOnEveryInstance)
{
    AudioInterface::PlaySound("SFX_TILE_OCEANPLACEMENT");
    AudioInterface::PlaySound("SFX_TILE_OCEANPLACEMENT");
    AudioInterface::PauseSound("SFX_TILE_OCEANPLACEMENT");
    EXPECT_FALSE(AudioInterface::IsPlaying("SFX_TILE_OCEANPLACEMENT"));
    EXPECT_EQ(null->paused.size(), 2u);
    AudioInterface::ResumeSound("SFX_TILE_OCEANPLACEMENT");
    EXPECT_TRUE(AudioInterface::IsPlaying("SFX_TILE_OCEANPLACEMENT"));
    // A negative time selects the default fade. Unlike stopped music, a fading sound still counts
    // as playing, so it is true right after the call and false only once 0.6 s of frames have
    // passed.
    AudioInterface::StopSound("SFX_TILE_OCEANPLACEMENT", -1.f);  // the default fade
    EXPECT_TRUE(AudioInterface::IsPlaying("SFX_TILE_OCEANPLACEMENT"));
    driver->StepSeconds(0.6);
    EXPECT_FALSE(AudioInterface::IsPlaying("SFX_TILE_OCEANPLACEMENT"));
}

// The trigger sits on the same object as the button and plays through the button's press. Its id
// and category are changed between presses, and the next press must use the new values.
TEST_F(AudioInterfaceTest, AButtonsTriggerPlaysOneSoundPerClickAfterBeingReEnabled)
{
    engine::GameObject* object = engine::GameObject::Create("Confirm");
    auto* button = object->AddComponent<engine::Button>();
    auto* trigger = object->AddComponent<AudioTrigger>();
    trigger->AudioID = "SFX_MENU_CONFIRM";
    driver->Step();
    button->Press();
    EXPECT_EQ(Plays("SFX_MENU_CONFIRM"), 1);
    // Switching the trigger off and on must leave it listening exactly once. The total then goes
    // from 1 to 2; a doubled listener would make it 3, and a lost one would leave it at 1.
    trigger->SetEnabled(false);
    trigger->SetEnabled(true);
    button->Press();
    EXPECT_EQ(Plays("SFX_MENU_CONFIRM"), 2);

    // A music trigger restarts its track when it is the current one.
    trigger->SoundCategory = EAudioType::Music;
    trigger->AudioID = "Music_Menu";
    button->Press();
    IAudioObj* first = AudioInterface::PlayMusic("Music_Menu");
    ASSERT_NE(first, nullptr);
    // The count is taken after the track was started by both the button and the direct call, so
    // the check depends only on what the last press adds.
    const int before = Plays("Music_Menu");
    button->Press();
    EXPECT_EQ(Plays("Music_Menu"), before + 1);
    EXPECT_TRUE(AudioInterface::IsMusicPlaying("Music_Menu"));
}

// Every literal sound id in the program's sources (tests aside) is one of the catalogue's.
TEST(SoundCatalogueTest, EveryIdNamedInTheCodeIsOneOfOurSounds)
{
    // The source tree is found through this environment variable, and the test fails rather than
    // passes when it is unset.
    const char* root = std::getenv("SOLWEND_TEST_ROOT");
    ASSERT_NE(root, nullptr);
    std::set<std::string> named;
    for (const char* layer :
         {"app", "actions", "flow", "model", "saves", "ui", "main", "online", "engine", "foundation", "extras"}) {
        const std::filesystem::path dir = std::filesystem::path(root) / layer;
        // A folder that does not exist is skipped, so a wrong root would yield no ids at all; the
        // minimum of ten further down catches that.
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& file : std::filesystem::recursive_directory_iterator(dir)) {
            const auto ext = file.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            const std::string s = text.str();
            // The opening quote is part of the prefix, so ids inside comments or longer strings
            // are not picked up unless a quote stands directly before them.
            for (const std::string prefix : {"\"SFX_", "\"Music_"})
                for (std::size_t at = s.find(prefix); at != std::string::npos; at = s.find(prefix, at + 1)) {
                    // Here at is the opening quote and end runs over letters, digits and
                    // underscores. For "SFX_PASS" with at = 0, end stops at 9, the closing quote,
                    // and the eight characters from 1 are kept. The cast is needed because isalnum
                    // is undefined for negative char values.
                    std::size_t end = at + 1;
                    while (end < s.size() && (std::isalnum(static_cast<unsigned char>(s[end])) || s[end] == '_')) ++end;
                    // Without a closing quote right after the run, the text is not a plain id and
                    // is passed over. A bare "SFX_" literal does count, so building ids from that
                    // prefix in code would fail this test.
                    if (end < s.size() && s[end] == '"') named.insert(s.substr(at + 1, end - at - 1));
                }
        }
    }
    EXPECT_GE(named.size(), 10u);
    for (const std::string& id : named) EXPECT_TRUE(SoundCatalogue::Contains(id)) << id << " has no sound";

    std::set<std::string> ids;
    for (const auto& e : SoundCatalogue::Entries()) {
        // insert reports false in second when the id is already there, which is how a duplicate
        // entry shows up.
        EXPECT_TRUE(ids.insert(e.Id).second) << e.Id << " twice";
        EXPECT_TRUE(e.Category == "SFX" || e.Category == "Music") << e.Id;
    }
    EXPECT_GE(ids.size(), 60u);
}

// The length limits catch a maker that yields almost nothing or runs far too long: above 0.02 s
// for all, below 60 s for music and below 4 s for effects.
TEST_F(AudioInterfaceTest, EverySoundOfTheCatalogueIsMadeAndLasts)
{
    for (const auto& e : SoundCatalogue::Entries()) {
        EXPECT_TRUE(AudioController::HasSound(e.Id)) << e.Id;
        const float length = AudioController::SoundLength(e.Id);
        EXPECT_GT(length, 0.02f) << e.Id;
        EXPECT_LT(length, e.Category == "Music" ? 60.f : 4.f) << e.Id;
    }
    EXPECT_TRUE(AudioController::SoundLength("Music_Game") > 8.f);
}

// On the real mixer the catalogue holds no sound's bytes until a sound plays, and a sound plays what its maker
// makes.
TEST_F(AudioInterfaceTest, TheCatalogueMakesASoundOnlyWhenItPlays)
{
    // SDL's dummy driver lets the real mixer open without sound hardware. It has to be chosen
    // before Initialize opens the device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioController::Initialize();
    auto* mixer = dynamic_cast<engine::MixerAudioDevice*>(AudioController::GetDevice());
    ASSERT_NE(mixer, nullptr);
    // The controller now has a new device, so the catalogue is registered again; null is not used
    // in this test any more.
    SoundCatalogue::RegisterAll();
    EXPECT_EQ(mixer->HeldSoundBytes(), 0u);
    EXPECT_EQ(mixer->DecodedBytes(), 0u);
    ASSERT_NE(AudioController::PlaySound("SFX_INGAME_PASS"), nullptr);
    const std::size_t pass = mixer->DecodedBytes();
    EXPECT_GT(pass, 0u);
    // Playing decoded the sound, yet the device still holds none of its source bytes.
    EXPECT_EQ(mixer->HeldSoundBytes(), 0u);
    // The same sound is made directly and registered under another id. Playing it must add exactly
    // as many decoded bytes as the first play did, hence twice pass.
    ASSERT_TRUE(AudioController::RegisterSound("copy", AudioController::SFX, SoundCatalogue::Make("SFX_INGAME_PASS")));
    ASSERT_NE(AudioController::PlaySound("copy"), nullptr);
    EXPECT_EQ(mixer->DecodedBytes(), 2 * pass);
    EXPECT_TRUE(SoundCatalogue::Make("no such sound").empty());
}

}  // namespace
