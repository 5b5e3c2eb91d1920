/*
 * Builds a fixed table of sound recipes and turns them into WAV bytes on request. Small voices
 * (Pad, Bell, Thud, Tune) and the engine's synthesiser produce float samples, which Mix and Concat
 * combine inside each recipe. Makers holds the table, one row per id with its category, loop flag,
 * recipe and sample rate. Entries and Contains read the ids without running a recipe, Make runs
 * one at once, and RegisterAll hands the audio controller a callback that runs it later.
 */
#include "app/SoundCatalogue.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/audio/AudioController.h"

namespace {

using Samples = std::vector<float>;
using namespace engine::SoundSynth;

constexpr int kRate = 44100;
// Half of kRate, so a music loop needs half the samples of an effect of the same length.
constexpr int kMusicRate = 22050;
constexpr double kTau = 6.283185307179586;

// A held note: sine with a touch of its fifth, slow attack and release (pads and music).
Samples Pad(const std::vector<float>& hz, float seconds, float gain, int rate = kRate, float attack = 0.3f)
{
    // Even a zero length gives one sample, so the result is never empty.
    const int n = std::max(1, static_cast<int>(seconds * rate));
    Samples s(n, 0.f);
    for (float f : hz)
        for (int i = 0; i < n; ++i) {
            const float t = static_cast<float>(i) / rate;
            // The level is the lowest of full, the rise and the fall. With 6 s and an attack of
            // 1.5 s it climbs until 1.5 s, holds until 4.5 s and is back near zero at 6 s. A note
            // shorter than twice its attack never reaches full level.
            const float env = std::min({1.f, t / attack, (seconds - t) / attack});
            const double ph = kTau * f * t;
            // Dividing by the number of notes and weighting the two sines 0.75 and 0.25 keeps the
            // sum within gain, however many notes the chord has. A factor of 1.5 on the phase is
            // the fifth.
            s[i] += gain / hz.size() * env * static_cast<float>(0.75 * std::sin(ph) + 0.25 * std::sin(1.5 * ph));
        }
    return s;
}

// A struck metal: inharmonic partials decaying at their own rates.
Samples Bell(float hz, float seconds, float gain)
{
    const int n = static_cast<int>(seconds * kRate);
    Samples s(n);
    const float ratios[] = {1.f, 2.76f, 5.4f};
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0.f;
        for (int k = 0; k < 3; ++k)
            v += std::sin(static_cast<float>(kTau) * hz * ratios[k] * t) * std::exp(-t * (5.f + 6.f * k)) / (k + 1);
        // The first 2 ms, about 88 samples, ramp up from zero so that the strike does not start
        // with a click.
        s[i] = gain * v * std::min(1.f, i / (0.002f * kRate));
    }
    return s;
}

// A low thump: a fast falling sine.
Samples Thud(float hz, float seconds, float gain) { return Tone(hz, hz * 0.45f, seconds, gain); }

Samples Delay(const Samples& s, float seconds)
{
    // The silence is counted at kRate: 0.05 s is 2205 zero samples. At the music rate the same
    // samples would last twice as long, so this is for effects only.
    return Concat(Samples(static_cast<std::size_t>(seconds * kRate), 0.f), s);
}

// A short loop of our own: a bass line under a melody, at the music rate.
Samples Tune(const std::vector<float>& melody, const std::vector<float>& bass, float noteSeconds, float gain)
{
    Samples lead = Melody(melody, noteSeconds, gain, kMusicRate);
    Samples low;
    for (float hz : bass) {
        // One bass note spans four melody notes, so a melody needs four times as many notes as its
        // bass for both to end together. Pad starts and ends each note near zero, which lets them
        // be appended without a jump.
        Samples note = Pad({hz}, noteSeconds * 4.f, gain * 0.8f, kMusicRate, 0.1f);
        low.insert(low.end(), note.begin(), note.end());
    }
    return Mix(lead, low);
}

// One row of the table: what callers may see of a sound, and the recipe that renders it.
struct Maker {
    SoundCatalogue::Entry entry;
    std::function<Samples()> make;
    // Must be the rate the recipe renders at, since it is what Wav is given. Samples made at 22050
    // but labelled 44100 would play in half the time and an octave too high.
    int rate = kRate;
};

const std::vector<Maker>& Makers()
{
    // Built once, on first use, and not changed afterwards. RegisterAll's callbacks keep
    // references to these rows, so the vector must not grow or be reordered later.
    static const std::vector<Maker> makers = [] {
        std::vector<Maker> m;
        auto sfx = [&](std::string id, std::function<Samples()> make) {
            // The rate is left at its default, so a recipe added through sfx has to render at
            // kRate. Only the recipe is stored here; nothing is synthesised while the table is
            // built.
            m.push_back({{std::move(id), "SFX", false}, std::move(make)});
        };
        // Menus and chat.
        sfx("SFX_MENU_CONFIRM", [] { return Melody({660.f, 990.f}, 0.07f, 0.35f); });
        sfx("SFX_MENU_CANCEL", [] { return Melody({660.f, 440.f}, 0.07f, 0.3f); });
        sfx("SFX_POPUP_OPEN",
            [] { return Mix(Tone(500.f, 900.f, 0.12f, 0.3f), Noise(600.f, 2400.f, 0.15f, 0.12f, 11)); });
        sfx("SFX_SELECT_CARD",
            [] { return Mix(Tone(1200.f, 900.f, 0.05f, 0.25f), Noise(2000.f, 4000.f, 0.07f, 0.15f, 12)); });
        sfx("SFX_CARD_INSPECT", [] { return Noise(800.f, 3000.f, 0.2f, 0.25f, 13); });
        sfx("SFX_MOUSEOVER_TOOLTIP", [] { return Tone(1800.f, 1700.f, 0.03f, 0.15f); });
        sfx("SFX_CHAT_SEND", [] { return Tone(700.f, 1400.f, 0.1f, 0.3f); });
        sfx("SFX_CHAT_MESSAGE", [] { return Melody({988.f, 1319.f}, 0.08f, 0.3f); });
        // In the game.
        sfx("SFX_INGAME_CARDOPEN", [] { return Noise(500.f, 3500.f, 0.18f, 0.25f, 21); });
        sfx("SFX_INGAME_CARDCLOSE", [] { return Noise(3500.f, 500.f, 0.16f, 0.22f, 22); });
        sfx("SFX_INGAME_POPUP_CLOSE", [] { return Tone(900.f, 500.f, 0.1f, 0.28f); });
        sfx("SFX_INGAME_SELECT", [] { return Tone(1000.f, 800.f, 0.05f, 0.3f); });
        // The two tones stay 10 Hz apart at both ends of their fall, which makes them beat against
        // each other and sound rough.
        sfx("SFX_INGAME_UNAVAILABLE",
            [] { return Mix(Tone(180.f, 150.f, 0.18f, 0.4f), Tone(190.f, 160.f, 0.18f, 0.2f)); });
        sfx("SFX_INGAME_ENDTURN", [] { return Melody({784.f, 659.f, 523.f}, 0.09f, 0.3f); });
        sfx("SFX_INGAME_PASS", [] { return Melody({392.f, 330.f}, 0.12f, 0.3f); });
        sfx("SFX_INGAME_GPINCREASE",
            [] { return Mix(Tone(300.f, 900.f, 0.4f, 0.3f), Noise(300.f, 1800.f, 0.4f, 0.1f, 23)); });
        sfx("SFX_INGAME_TRINCREASE", [] { return Melody({523.f, 659.f, 784.f, 1047.f}, 0.07f, 0.3f); });
        sfx("SFX_INGAME_VPINCREASE", [] { return Bell(1319.f, 0.5f, 0.3f); });
        sfx("SFX_INGAME_VPDECREASE", [] { return Concat(Bell(880.f, 0.2f, 0.25f), Bell(660.f, 0.35f, 0.25f)); });
        sfx("SFX_INGAME_PLAYERORDERCHANGE",
            [] { return Concat(Noise(1500.f, 3000.f, 0.12f, 0.2f, 24), Noise(3000.f, 1500.f, 0.12f, 0.2f, 25)); });
        sfx("SFX_PLAYERORDERCHANGE",
            [] { return Concat(Noise(1200.f, 2600.f, 0.1f, 0.2f, 26), Tone(600.f, 800.f, 0.08f, 0.2f)); });
        // The chord enters at 0.2 s, over the last of the three notes, and ends at 0.6 s. Its
        // attack is shortened to 0.05 s because the default 0.3 s would let a 0.4 s chord reach
        // only two thirds of its level.
        sfx("SFX_PLAYER_TURN", [] {
            return Mix(Melody({523.f, 784.f, 1047.f}, 0.1f, 0.3f),
                       Delay(Pad({523.f, 784.f}, 0.4f, 0.15f, kRate, 0.05f), 0.2f));
        });
        sfx("SFX_OTHER_PLAYER_TURN", [] { return Melody({440.f, 554.f}, 0.12f, 0.2f); });
        sfx("SFX_DASHBOARD_ENERGYTOHEAT",
            [] { return Mix(Tone(400.f, 1600.f, 0.3f, 0.25f), Noise(400.f, 1200.f, 0.35f, 0.2f, 27)); });
        sfx("SFX_ENDGAME_TRINCREASE", [] { return Melody({523.f, 659.f, 784.f, 1047.f, 1319.f}, 0.1f, 0.3f); });
        // Resources: one voice per resource, rising for gains.
        sfx("SFX_RESOURCE_GAIN_MEGACREDIT",
            [] { return Concat(Bell(1568.f, 0.08f, 0.25f), Bell(2093.f, 0.25f, 0.25f)); });
        sfx("SFX_RESOURCE_GAIN_STEEL", [] { return Bell(440.f, 0.35f, 0.35f); });
        sfx("SFX_RESOURCE_GAIN_TITANIUM", [] { return Bell(740.f, 0.4f, 0.3f); });
        sfx("SFX_RESOURCE_GAIN_PLANT",
            [] { return Mix(Noise(1500.f, 600.f, 0.3f, 0.18f, 31), Tone(520.f, 620.f, 0.2f, 0.15f)); });
        // Two rising tones slightly apart, 10 Hz at the start and 20 Hz at the end, so their
        // beating quickens as they climb.
        sfx("SFX_RESOURCE_GAIN_ENERGY",
            [] { return Mix(Tone(300.f, 2400.f, 0.15f, 0.25f), Tone(310.f, 2420.f, 0.15f, 0.15f)); });
        sfx("SFX_RESOURCE_GAIN_HEAT", [] { return Noise(200.f, 900.f, 0.4f, 0.3f, 32); });
        sfx("SFX_RESOURCE_DECREASE", [] { return Tone(700.f, 350.f, 0.15f, 0.25f); });
        sfx("SFX_RESOURCE_PRODINCREASE", [] { return Melody({440.f, 587.f, 740.f}, 0.06f, 0.25f); });
        sfx("SFX_RESOURCE_PRODDECREASE", [] { return Melody({740.f, 587.f, 440.f}, 0.06f, 0.25f); });
        // Tiles: a landing thump under a voice of the tile's own.
        auto tile = [&](std::string id, std::function<Samples()> voice) {
            // The voice is captured by value because the recipe runs long after this call has
            // returned. The shared thump falls from 140 to 63 Hz.
            sfx(std::move(id), [voice] { return Mix(Thud(140.f, 0.25f, 0.35f), voice()); });
        };
        // The 0.05 s delay lets the thump sound alone before the bells begin.
        tile("SFX_TILE_CITYPLACEMENT",
             [] { return Delay(Concat(Bell(990.f, 0.08f, 0.15f), Bell(1320.f, 0.2f, 0.15f)), 0.05f); });
        tile("SFX_TILE_GREENERYPLACEMENT", [] { return Noise(2500.f, 700.f, 0.4f, 0.2f, 41); });
        tile("SFX_TILE_OCEANPLACEMENT", [] { return Noise(1200.f, 250.f, 0.8f, 0.3f, 42); });
        tile("SFX_TILE_CAPITAL", [] { return Delay(Pad({523.f, 659.f, 784.f}, 0.6f, 0.25f, kRate, 0.05f), 0.05f); });
        tile("SFX_TILE_COMMERCIAL",
             [] { return Delay(Concat(Bell(1568.f, 0.1f, 0.2f), Bell(1568.f, 0.2f, 0.2f)), 0.05f); });
        tile("SFX_TILE_ECO",
             [] { return Mix(Noise(2000.f, 800.f, 0.3f, 0.15f, 43), Delay(Bell(1175.f, 0.3f, 0.15f), 0.1f)); });
        tile("SFX_TILE_TAVOREN", [] { return Delay(Melody({392.f, 523.f, 466.f}, 0.08f, 0.2f), 0.05f); });
        tile("SFX_TILE_ICEMELTING",
             [] { return Mix(Noise(5000.f, 2000.f, 0.5f, 0.12f, 44), Tone(1400.f, 700.f, 0.5f, 0.15f)); });
        tile("SFX_TILE_INDUSTRIAL",
             [] { return Concat(Noise(3000.f, 3000.f, 0.05f, 0.25f, 45), Bell(330.f, 0.3f, 0.25f)); });
        tile("SFX_TILE_MINING", [] {
            // Two short knocks; 3000 zero samples between them are about 68 ms at kRate, so the
            // second starts roughly 0.11 s after the first.
            return Concat(Concat(Noise(4000.f, 4000.f, 0.04f, 0.25f, 46), Samples(3000, 0.f)),
                          Noise(4000.f, 4000.f, 0.04f, 0.25f, 47));
        });
        tile("SFX_TILE_BOREHOLE", [] { return Noise(150.f, 80.f, 0.7f, 0.35f, 48); });
        tile("SFX_TILE_NATURAL", [] { return Pad({440.f, 554.f, 659.f}, 0.5f, 0.2f, kRate, 0.08f); });
        tile("SFX_TILE_NUCLEAR",
             [] { return Mix(Tone(110.f, 100.f, 0.5f, 0.25f), Noise(3000.f, 3000.f, 0.5f, 0.08f, 49)); });
        tile("SFX_TILE_FERRATH", [] { return Bell(277.f, 0.5f, 0.3f); });
        tile("SFX_TILE_RESERVED", [] { return Melody({660.f, 660.f}, 0.08f, 0.15f); });
        tile("SFX_TILE_RESTRICTED", [] { return Tone(160.f, 140.f, 0.3f, 0.25f); });
        // Adds a second, deeper thump, falling from 70 to 31.5 Hz, to the one that every tile
        // gets.
        tile("SFX_TILE_VOLCANO", [] { return Mix(Noise(250.f, 60.f, 0.9f, 0.4f, 50), Thud(70.f, 0.6f, 0.3f)); });
        // Hestrel tiles and fleets.
        sfx("SFX_BUILD_HESTREL", [] {
            return Concat(Melody({392.f, 523.f}, 0.07f, 0.25f), Thud(180.f, 0.25f, 0.35f));
        });
        sfx("SFX_MARKER_HESTREL", [] { return Tone(1500.f, 1300.f, 0.04f, 0.3f); });
        sfx("SFX_MOVE_FLEET", [] { return Noise(300.f, 2800.f, 0.5f, 0.3f, 51); });
        // The splash.
        sfx("SFX_INTRO_PLANET_PAN", [] { return Noise(120.f, 600.f, 3.f, 0.25f, 61); });
        sfx("SFX_INTRO_SPLASH_TEXT", [] {
            return Mix(Noise(6000.f, 3000.f, 0.6f, 0.08f, 62), Pad({1760.f, 2637.f}, 0.6f, 0.08f, kRate, 0.1f));
        });
        sfx("SFX_INTRO_SPLASH_TITLE", [] { return Pad({262.f, 392.f, 523.f}, 1.2f, 0.25f, kRate, 0.2f); });
        sfx("SFX_INTRO_SPLASH_PLANET_WHOOSH", [] { return Noise(400.f, 3200.f, 0.6f, 0.35f, 7); });
        sfx("SFX_INTRO_SPLASH_PLANET_MENU_REVEAL", [] {
            return Pad({220.f, 330.f, 440.f, 554.f}, 1.5f, 0.3f, kRate, 0.4f);
        });
        // Music: the splash pad, the menu and the game loops.
        m.push_back({{"SFX_INTRO_PAD_01", "Music", true},
                     [] {
                         // The level is near zero at both ends, so the loop's seam is not heard as
                         // a jump. The music rate is given twice, to Pad here and to the row
                         // below; the two must agree.
                         return Pad({110.f, 165.f, 220.f, 277.f}, 6.f, 0.25f, kMusicRate, 1.5f);
                     },
                     kMusicRate});
        // Music rows are pushed directly because sfx would give them the SFX category, no looping
        // and the effects' rate.
        m.push_back({{"Music_Menu", "Music", true},
                     [] {
                         // 16 melody notes of 0.4 s and 4 bass notes of 1.6 s both come to 6.4 s,
                         // so the two lines loop together.
                         return Tune({220.f, 277.f, 330.f, 415.f, 330.f, 277.f, 247.f, 0.f, 196.f, 247.f, 294.f, 370.f,
                                      294.f, 247.f, 220.f, 0.f},
                                     {110.f, 98.f, 123.f, 110.f}, 0.4f, 0.16f);
                     },
                     kMusicRate});
        m.push_back({{"Music_Game", "Music", true},
                     [] {
                         // 32 melody notes of 0.45 s match 8 bass notes of 1.8 s: 14.4 s each.
                         // Adding a bass note means adding four melody notes.
                         return Tune({294.f, 0.f,   349.f, 440.f, 392.f, 349.f, 330.f, 0.f,   294.f, 330.f, 349.f,
                                      0.f,   262.f, 294.f, 220.f, 0.f,   294.f, 0.f,   349.f, 440.f, 523.f, 440.f,
                                      392.f, 0.f,   349.f, 330.f, 294.f, 0.f,   262.f, 220.f, 294.f, 0.f},
                                     {73.f, 87.f, 65.f, 73.f, 73.f, 87.f, 98.f, 73.f}, 0.45f, 0.14f);
                     },
                     kMusicRate});
        return m;
    }();
    return makers;
}

}  // namespace

const std::vector<SoundCatalogue::Entry>& SoundCatalogue::Entries()
{
    // Copies of the table's entries in the same order, made once; the returned reference stays
    // valid for later calls.
    static const std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        for (const Maker& m : Makers()) e.push_back(m.entry);
        return e;
    }();
    return entries;
}

bool SoundCatalogue::Contains(const std::string& id)
{
    const auto& e = Entries();
    // The id must match exactly, letter case included.
    return std::any_of(e.begin(), e.end(), [&](const Entry& x) { return x.Id == id; });
}

std::vector<std::uint8_t> SoundCatalogue::Make(const std::string& id)
{
    // The recipe runs again on each call, as nothing is cached here. If an id were listed twice,
    // the first row would win.
    for (const Maker& m : Makers())
        if (m.entry.Id == id) return Wav(m.make(), m.rate);
    return {};
}

void SoundCatalogue::RegisterAll()
{
    // Each sound is made when it first plays: most of them never play in a session.
    for (const Maker& m : Makers())
        engine::AudioController::RegisterSoundSource(
            m.entry.Id, m.entry.Category, [&m] { return Wav(m.make(), m.rate); }, m.entry.Loop);
}
