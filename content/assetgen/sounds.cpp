/*
 * Builds game sound clips as 16-bit samples and reads and writes them as WAV bytes. makeClip seeds
 * a noise generator from the clip's name, then sends a recipe with a line to speech and one
 * without to synth, and finally levels, fades and rounds the result. Instruments and beds return
 * float buffers that synth mixes by sample offset. One Rng is passed by reference through the
 * whole clip, so adding, removing or reordering a random draw changes what follows it in that clip
 * but leaves other clips alone.
 */
#include "content/assetgen/sounds.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>

// Handed to posix_spawn so the speech process inherits this process's environment.
extern char** environ;

namespace assetgen {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kSr = static_cast<float>(kSampleRate);

// Names here must match the strings tested in synth when the line is null; an unmatched name
// yields a tenth of a second of silence. The loop flag does not make a sound loop by itself: it
// picks the peak level and turns off the end fade in makeClip, so synth has to build the seamless
// buffer.
const std::vector<ClipRecipe> kClips = {
    {"BUTTON_CLICK", nullptr, false},
    {"BALL_HIT", nullptr, false},
    {"CHEER_GIRLS", nullptr, true},
    {"CROWD_HIGH", nullptr, true},
    {"CROWD_MEDIUM", nullptr, true},
    {"INGAME_CROWD_MUSIC", nullptr, true},
    {"UMPIRE_FOUR", "Four!", false},
    {"COMMENTARY_UMPIRE_OUT", "That's out! The umpire's finger goes up.", false},
    {"UMPIRE_SIX", "Six!", false},
    {"MAIN_MENU", nullptr, true},
    {"YOU_WIN", nullptr, false},
    {"YOU_LOST", "Hard luck. You have lost the match.", false},
    {"COMMENTARY_INTRO", "Welcome to the ground. The players are out, and we are ready for a cracking match.", false},
    {"COMMENTARY_FOUR_ONE", "Beautiful shot, and it races away for four!", false},
    {"COMMENTARY_FOUR_TWO", "Cracking drive! Four runs.", false},
    {"COMMENTARY_FOUR_THREE", "Through the gap and into the rope. Four!", false},
    {"COMMENTARY_FOUR_FOUR", "Superb timing. That's four more.", false},
    {"COMMENTARY_SIX_ONE", "That's huge! Six runs!", false},
    {"COMMENTARY_SIX_TWO", "Out of the ground! A massive six!", false},
    {"COMMENTARY_SIX_THREE", "Launched into the crowd. Six!", false},
    {"COMMENTARY_SIX_FOUR", "What a hit! That's a maximum.", false},
    {"COMMENTARY_CATCHOUT", "Taken! A brilliant catch, and he has to go.", false},
    {"COMMENTARY_OUT_ONE", "Bowled him! The stumps are shattered.", false},
    {"COMMENTARY_OUT_TWO", "He's out! What a delivery.", false},
    {"SPLASH_SOUND", nullptr, false},
    {"ROCKET_SOUND", nullptr, false},
    {"YOUWIN_CROWD", nullptr, false},
    {"COINS_LOST", nullptr, false},
    {"COINS_COLLECT", nullptr, false},
    {"POWERUP_LOST", nullptr, false},
    {"GACHA_FOUR", "Four runs!", false},
    {"GACHA_OUT", "Oh no! That's a wicket.", false},
    {"GACHA_REEL", nullptr, false},
    {"GACHA_SIX", "Six! Jackpot!", false},
    {"GACHA_BGMUSIC", nullptr, true},
};

// Deterministic noise.
struct Rng {
  // Must stay non-zero: the shifts and xors below map zero to zero, which would give a constant
  // instead of noise.
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed ? seed : 1) {}
  // A xorshift step, then the 32-bit state is scaled from 0..2^32 down to 0..2 and moved to be
  // centred on zero.
  float next() {  // -1 .. 1
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return static_cast<float>(s) / 2147483648.0f - 1.0f;
  }
  // Can return exactly 1, because the largest states round up when converted to float. Code that
  // turns it into an index has to allow for that.
  float uniform() { return (next() + 1) / 2; }
};

// FNV-1a over the bytes of the name. Renaming a clip therefore changes its noise.
uint32_t seedOf(const char* name) {
  uint32_t h = 2166136261u;
  for (; *name; ++name) h = (h ^ static_cast<uint8_t>(*name)) * 16777619u;
  return h;
}

using Buf = std::vector<float>;

// Truncates to whole samples, so secs(a) + secs(b) can be one less than secs(a + b). The argument
// must not be negative.
size_t secs(float s) { return static_cast<size_t>(s * kSr); }

// One-pole filters.
struct LowPass {
  // a is the share of the remaining distance covered per sample: 900 Hz gives about 0.12. y
  // carries over between calls, so each signal needs its own filter and must be fed in order.
  float a, y = 0;
  explicit LowPass(float hz) : a(1 - std::exp(-2 * kPi * hz / kSr)) {}
  float operator()(float x) { return y += a * (x - y); }
};
// What the low-pass removes is what is kept here, so it shares the same cutoff and state rules.
struct HighPass {
  LowPass lp;
  explicit HighPass(float hz) : lp(hz) {}
  float operator()(float x) { return x - lp(x); }
};
// Resonant band-pass (state-variable).
struct BandPass {
  // f sets the centre frequency and q is the damping, the inverse of the qq argument, so a larger
  // qq rings longer and narrower. The cap at kSr / 6, 7350 Hz, holds f to at most 1 to keep the
  // feedback loop stable. Writing f directly skips that cap.
  float f, q, low = 0, band = 0;
  BandPass(float hz, float qq) : f(2 * std::sin(kPi * std::min(hz, kSr / 6) / kSr)), q(1 / qq) {}
  float operator()(float x) {
    low += f * band;
    const float high = x - low - q * band;
    band += f * high;
    return band;
  }
};

// Rises linearly to 1 over attack, then falls to about 37% for each further decay seconds. An
// attack of 0 starts at full level without dividing by zero.
float env(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Scales so the loudest sample has magnitude peak. A silent buffer is left as it is, which avoids
// dividing by zero.
void normalise(Buf& b, float peak) {
  float m = 0;
  for (float v : b) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : b) v *= peak / m;
}

// Adds src into a loop buffer of length dst.size(), wrapping, so tails
// that run past the end land at the start and the loop is seamless.
void addWrapped(Buf& dst, size_t at, const Buf& src, float gain = 1) {
  // With 10 samples in dst, at = 8 and a 4-sample src, the writes land on 8, 9, 0 and 1. dst must
  // not be empty unless src is. One-shots use this too, so their parts have to fit or the tail is
  // heard at the start.
  for (size_t i = 0; i < src.size(); ++i) dst[(at + i) % dst.size()] += src[i] * gain;
}

// Crossfades the tail into the head (for noise beds that are not periodic).
Buf makeLoop(const Buf& longer, size_t length) {
  // longer must hold at least length samples and at most twice that, or the subtraction wraps or
  // the fade runs past out. An 8.5 s bed cut to 8 s gives a fade of 22050 samples.
  const size_t fade = longer.size() - length;
  Buf out(longer.begin(), longer.begin() + static_cast<long>(length));
  for (size_t i = 0; i < fade; ++i) {
    const float t = static_cast<float>(i) / fade;
    // At i = 0 the output is exactly longer[length], the sample that followed the last one kept,
    // so the jump from end to start is continuous. Square-root gains keep the summed power steady
    // for unrelated noise, where linear ones would dip in the middle.
    out[i] = out[i] * std::sqrt(t) + longer[length + i] * std::sqrt(1 - t);
  }
  return out;
}

// Note 69 is 440 Hz and 12 steps double the frequency, so note 60 is about 261.6 Hz.
float noteHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

// ---- instruments (each returns a short buffer)

Buf pluck(float hz, float dur, float bright) {
  Buf b(secs(dur));
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = i / kSr;
    float v = 0;
    // Six harmonics weighted by bright^(h-1) / h: with bright at 0.6 the first three get 1, 0.3
    // and 0.12. Larger values give a sharper tone.
    for (int h = 1; h <= 6; ++h) v += std::sin(2 * kPi * hz * h * t) * std::pow(bright, h - 1) / h;
    b[i] = v * env(t, 0.004f, dur * 0.35f);
  }
  return b;
}

// notes must not be empty, since the sum is divided by their count. That division keeps chords of
// different sizes at a similar level.
Buf pad(const std::vector<int>& notes, float dur) {
  Buf b(secs(dur));
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = i / kSr;
    float v = 0;
    for (int n : notes) {
      const float hz = noteHz(n);
      // The 2.003 multiple drifts slowly in phase against the exact partials, about 0.8 Hz for a
      // 261.6 Hz note, so a held chord keeps moving.
      v += std::sin(2 * kPi * hz * t) + 0.3f * std::sin(2 * kPi * hz * 2.003f * t) + 0.15f * std::sin(2 * kPi * hz * 3 * t);
    }
    // Ramps of 0.25 s in and 0.3 s out bring both ends to about zero, so consecutive chords join
    // without a click.
    const float a = std::min(1.0f, t / 0.25f) * std::min(1.0f, (dur - t) / 0.3f);
    b[i] = v * a / notes.size();
  }
  return b;
}

Buf bass(float hz, float dur) {
  Buf b(secs(dur));
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = i / kSr;
    b[i] = (std::sin(2 * kPi * hz * t) + 0.35f * std::sin(4 * kPi * hz * t)) * env(t, 0.005f, dur * 0.6f);
  }
  return b;
}

Buf kick() {
  Buf b(secs(0.35f));
  float ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = i / kSr;
    // The pitch drops from 165 Hz towards 45 Hz. Phase is summed step by step because the
    // frequency changes; this keeps the wave continuous.
    ph += 2 * kPi * (45 + 120 * std::exp(-t * 30)) / kSr;
    b[i] = std::sin(ph) * env(t, 0.002f, 0.12f);
  }
  return b;
}

Buf snare(Rng& r) {
  Buf b(secs(0.25f));
  HighPass hp(1200);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = i / kSr;
    b[i] = (hp(r.next()) * 0.8f + 0.4f * std::sin(2 * kPi * 190 * t)) * env(t, 0.001f, 0.07f);
  }
  return b;
}

Buf hat(Rng& r, float decay = 0.03f) {
  Buf b(secs(0.12f));
  HighPass hp(7000);
  for (size_t i = 0; i < b.size(); ++i) b[i] = hp(r.next()) * env(i / kSr, 0.001f, decay);
  return b;
}

Buf drum(Rng& r, float hz, float decay) {  // a hand drum
  // Five decay times take the envelope below 1%, so cutting the buffer there is not heard.
  Buf b(secs(decay * 5));
  BandPass bp(hz * 3, 4);
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = i / kSr;
    b[i] = (std::sin(2 * kPi * hz * (1 + 0.3f * std::exp(-t * 40)) * t) + 0.3f * bp(r.next())) * env(t, 0.002f, decay);
  }
  return b;
}

Buf clap(Rng& r) {
  Buf b(secs(0.12f));
  // Each clap draws its own centre between 1500 and 2300 Hz, so applause does not sound like one
  // clap repeated.
  BandPass bp(1500 + 800 * r.uniform(), 1.5f);
  for (size_t i = 0; i < b.size(); ++i) b[i] = bp(r.next()) * env(i / kSr, 0.001f, 0.018f);
  return b;
}

// ---- beds

// Crowd murmur: band-passed noise with slowly wandering loudness; level 0..1.
Buf crowd(Rng& r, float seconds, float level, float roar) {
  const size_t n = secs(seconds);
  Buf b(n, 0.0f);
  for (int layer = 0; layer < 6; ++layer) {
    // Six bands start 380 Hz apart, from 300 up to 2200 Hz, each shifted by up to 60 Hz.
    BandPass bp(300 + layer * 380 + 60 * r.uniform(), 1.2f);
    LowPass lfo(0.6f + 0.3f * layer);
    float wander = 0;
    for (size_t i = 0; i < n; ++i) {
      // Loudness moves once per 64 samples, about 689 times a second, and tanh confines amp to
      // 0.1..1.0 however far wander goes.
      if (i % 64 == 0) wander = lfo(r.next() * 8);
      const float amp = 0.55f + 0.45f * std::tanh(wander);
      b[i] += bp(r.next()) * amp * (layer < 3 ? 1.0f : 0.6f);
    }
  }
  // Swells of cheering.
  for (float t = 0.5f; t < seconds - 0.5f; t += 1.3f + 1.6f * r.uniform()) {
    BandPass bp(900 + 600 * r.uniform(), 1.8f);
    const size_t at = secs(t), len = secs(1.2f);
    // The second test cuts a swell that would run past the buffer; it does not wrap, as makeLoop
    // blends the ends of looped beds later. Swells last 1.2 s and start at least 1.3 s apart, so
    // they do not overlap.
    for (size_t i = 0; i < len && at + i < n; ++i) {
      const float u = static_cast<float>(i) / len;
      b[at + i] += bp(r.next()) * std::sin(kPi * u) * roar * 3;
    }
  }
  // Scales murmur and swells together. It sets the balance against sounds mixed in afterwards; for
  // a clip made of crowd alone, normalise cancels it and roar makes the difference.
  for (float& v : b) v *= level;
  return b;
}

Buf applause(Rng& r, float seconds, float density) {
  Buf b(secs(seconds), 0.0f);
  const int claps = static_cast<int>(seconds * density);
  for (int i = 0; i < claps; ++i) {
    // Stopping 0.15 s early leaves room for the 0.12 s clap, so none wraps to the start.
    const float t = r.uniform() * (seconds - 0.15f);
    // Full level until the last 40%, then down to zero: in 5 s of applause the fade begins at 3 s.
    const float fade = std::min(1.0f, (seconds - t) / (seconds * 0.4f));
    addWrapped(b, secs(t), clap(r), 0.5f * fade);
  }
  return b;
}

Buf whistle(float seconds, float hz) {
  Buf b(secs(seconds));
  float ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    const float t = i / kSr;
    // Vibrato of 2% either way, 6 times a second, summed as phase so the pitch bends smoothly.
    ph += 2 * kPi * hz * (1 + 0.02f * std::sin(2 * kPi * 6 * t)) / kSr;
    b[i] = std::sin(ph) * std::min(1.0f, t / 0.05f) * std::min(1.0f, (seconds - t) / 0.08f);
  }
  return b;
}

// ---- music: a bar-exact loop so it repeats without a seam

Buf music(Rng& r, float bpm, const std::vector<std::vector<int>>& chords, bool bright) {
  // Four beats to a bar and one bar per chord: 8 chords at 112 bpm last about 17.1 s. Each chord
  // needs at least three notes, as ch[0] to ch[2] are read below.
  const float beat = 60 / bpm;
  const int bars = static_cast<int>(chords.size());
  Buf b(secs(beat * 4 * bars), 0.0f);
  // Built once because it uses no noise; hats and snares are made afresh for each hit so they
  // vary.
  const auto k = kick();
  for (int bar = 0; bar < bars; ++bar) {
    const auto& ch = chords[bar];
    const size_t barAt = secs(bar * 4 * beat);
    addWrapped(b, barAt, pad(ch, beat * 4), 0.18f);
    for (int e = 0; e < 8; ++e) {
      const size_t at = barAt + secs(e * beat / 2);
      // Bass plays two octaves below the chord's first note, going up a fifth on the last eighth
      // of each half bar: for 60 that is 36, 36, 36, 43.
      addWrapped(b, at, bass(noteHz(ch[0] - 24 + ((e % 4 == 3) ? 7 : 0)), beat / 2), 0.35f);
      // For {60, 64, 67} the pattern is 72, 76, 79, 88, played twice per bar. Notes last 0.6 of a
      // beat but start half a beat apart, so they overlap and the final one wraps into bar one.
      const int arp[4] = {ch[0] + 12, ch[1] + 12, ch[2] + 12, ch[1] + 24};
      addWrapped(b, at, pluck(noteHz(arp[e % 4]), beat * 0.6f, bright ? 0.6f : 0.45f), 0.14f);
      addWrapped(b, at, hat(r), e % 2 ? 0.12f : 0.07f);
    }
    for (int q = 0; q < 4; ++q) {
      const size_t at = barAt + secs(q * beat);
      if (q % 2 == 0) addWrapped(b, at, k, 0.6f);
      else addWrapped(b, at, snare(r), 0.3f);
    }
  }
  return b;
}

// ---- speech

bool runEspeak(const std::string& espeak, const std::string& text, const std::string& outFile) {
  // The text goes over as one argument with no shell, so quotes and apostrophes need no escaping.
  // The "--" ends the options, so a line starting with a dash is still read as text.
  std::vector<std::string> args = {espeak, "-v", "en-gb", "-s", "150", "-p", "42", "-w", outFile, "--", text};
  std::vector<char*> argv;
  // These pointers refer to the strings in args, which must stay unchanged until the spawn is
  // done.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, espeak.c_str(), &fa, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) return false;
  int status = 0;
  // Waits for the process to finish, since the caller reads the output file straight afterwards.
  if (waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Linear resampling with a gentle low-pass against the imaging it leaves.
Buf resample(const Buf& in, int fromRate) {
  if (fromRate == kSampleRate) return in;
  // Input samples per output sample. From 22050 Hz it is 0.5, so output 3 reads position 1.5,
  // halfway between inputs 1 and 2. Double precision keeps the fraction accurate far into a long
  // clip.
  const double ratio = static_cast<double>(fromRate) / kSampleRate;
  Buf out(static_cast<size_t>(in.size() / ratio));
  LowPass lp(std::min(fromRate, kSampleRate) * 0.45f);
  for (size_t i = 0; i < out.size(); ++i) {
    const double pos = i * ratio;
    const size_t j = static_cast<size_t>(pos);
    const float f = static_cast<float>(pos - j);
    // Clamping repeats the last sample when the position falls beyond the final pair.
    const float a = in[std::min(j, in.size() - 1)], b = in[std::min(j + 1, in.size() - 1)];
    out[i] = lp(a + (b - a) * f);
  }
  return out;
}

// A buzzing, syllable-shaped stand-in for a voice when no speech engine exists.
Buf fakeVoice(const std::string& line, Rng& r) {
  // Counts runs of vowels, with y included: "Beautiful" has eau, i and u, so 3. Text without
  // vowels still gets one syllable.
  int syllables = 0;
  bool inWord = false;
  for (char ch : line) {
    const bool vowel = std::strchr("aeiouyAEIOUY", ch) != nullptr;
    if (vowel && !inWord) ++syllables;
    inWord = vowel;
  }
  syllables = std::max(1, syllables);
  const float syl = 0.16f;
  Buf b(secs(syllables * syl + 0.3f), 0.0f);
  static const float formants[][2] = {{730, 1090}, {270, 2290}, {530, 1840}, {570, 840}, {300, 870}};
  for (int s = 0; s < syllables; ++s) {
    // The % 5 also covers a uniform() of exactly 1, which would otherwise index past the table.
    const auto& fm = formants[(s * 7 + static_cast<int>(r.uniform() * 5)) % 5];
    BandPass f1(fm[0], 6), f2(fm[1], 8);
    // Pitch sinks from 137.5 Hz towards 112.5 Hz over the line, like the fall at the end of a
    // sentence.
    const float pitch = 125 * (1.1f - 0.2f * s / syllables);
    const size_t at = secs(s * syl), len = secs(syl);
    float ph = 0;
    for (size_t i = 0; i < len; ++i) {
      ph += pitch / kSr;
      // ph counts cycles, not radians. The source is a pulse that is on for the first tenth of
      // each cycle, and the two band-passes ring on it to suggest a vowel.
      const float glottal = (ph - std::floor(ph)) < 0.1f ? 1.0f : 0.0f;
      const float u = static_cast<float>(i) / len;
      // The half-sine starts and ends each syllable near zero, which hides the filters being
      // recreated. No bounds check is needed because b has 0.3 s to spare.
      b[at + i] += (f1(glottal) + 0.6f * f2(glottal)) * std::sin(kPi * u);
    }
  }
  return b;
}

// A file that cannot be opened gives an empty vector, which decodeWavMono rejects as too short.
std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Needs a non-null line. If the engine is absent, fails, or leaves nothing decodable, control
// drops to fakeVoice, so the caller gets sound either way. The Rng is drawn from only in that
// fallback.
Buf speech(const ClipRecipe& c, const std::string& espeak, const std::string& tmpDir, Rng& r) {
  if (!espeak.empty()) {
    const std::string file = tmpDir + "/speech_" + c.name + ".wav";
    if (runEspeak(espeak, c.line, file)) {
      Buf mono;
      int rate = 0;
      const auto bytes = readFile(file);
      // Removed before decoding, so an unusable file is not left behind either.
      std::remove(file.c_str());
      if (decodeWavMono(bytes, mono, rate) && !mono.empty()) return resample(mono, rate);
    }
  }
  return fakeVoice(c.line, r);
}

// ---- the clips

Buf synth(const ClipRecipe& c, Rng& r) {
  const std::string n = c.name;
  if (n == "BUTTON_CLICK") {
    Buf b(secs(0.045f));
    HighPass hp(2000);
    for (size_t i = 0; i < b.size(); ++i) {
      const float t = i / kSr;
      b[i] = (std::sin(2 * kPi * 1800 * t) * 0.6f + hp(r.next()) * 0.5f) * env(t, 0.0005f, 0.008f);
    }
    return b;
  }
  if (n == "BALL_HIT") {
    Buf b(secs(0.25f));
    BandPass bp(1400, 3);
    for (size_t i = 0; i < b.size(); ++i) {
      const float t = i / kSr;
      // A noise burst dying in about 10 ms gives the impact, while three tones that are not whole
      // multiples of each other ring on for about 35 ms.
      b[i] = (bp(r.next()) * 1.5f * env(t, 0.0005f, 0.01f) +
              (std::sin(2 * kPi * 720 * t) + 0.6f * std::sin(2 * kPi * 1210 * t) + 0.3f * std::sin(2 * kPi * 2300 * t)) *
                  env(t, 0.0008f, 0.035f));
    }
    return b;
  }
  if (n == "CROWD_MEDIUM" || n == "CROWD_HIGH") {
    const bool high = n == "CROWD_HIGH";
    // The extra half second is what makeLoop uses up for its crossfade.
    return makeLoop(crowd(r, 8.5f, high ? 1.0f : 0.55f, high ? 0.6f : 0.15f), secs(8));
  }
  if (n == "INGAME_CROWD_MUSIC") {
    Buf b = makeLoop(crowd(r, 8.5f, 0.5f, 0.2f), secs(8));
    // A stadium drum pattern over the crowd: 120 bpm, 4 bars.
    const float beat = 0.5f;
    // 64 steps of a quarter beat, 0.125 s each, fill the 8 s loop exactly. Changing the beat or
    // the step count breaks the seam.
    for (int q = 0; q < 64; ++q) {
      const size_t at = secs(q * beat / 4);
      if (q % 4 == 0) addWrapped(b, at, drum(r, 90, 0.12f), 0.9f);
      // Lands on steps 3, 6 and 14 of each 16-step bar, against the low drum on 0, 4, 8 and 12.
      if (q % 8 == 6 || q % 16 == 3) addWrapped(b, at, drum(r, 180, 0.06f), 0.5f);
      if (q % 2 == 1) addWrapped(b, at, drum(r, 320, 0.03f), 0.25f);
    }
    return b;
  }
  if (n == "CHEER_GIRLS") {
    Buf b = makeLoop(crowd(r, 4.5f, 0.35f, 0.8f), secs(4));
    addWrapped(b, 0, applause(r, 4, 30), 1.2f);
    for (int i = 0; i < 8; ++i) addWrapped(b, secs(i * 0.5f), drum(r, 110, 0.1f), 0.6f);
    addWrapped(b, secs(0.8f), whistle(0.35f, 2300), 0.25f);
    addWrapped(b, secs(2.6f), whistle(0.5f, 2600), 0.2f);
    return b;
  }
  if (n == "MAIN_MENU")
    return music(r, 112, {{60, 64, 67}, {67, 71, 74}, {69, 72, 76}, {65, 69, 72}, {60, 64, 67}, {67, 71, 74}, {65, 69, 72}, {67, 71, 74}},
                 false);
  if (n == "GACHA_BGMUSIC") return music(r, 132, {{62, 66, 69}, {69, 73, 76}, {71, 74, 78}, {67, 71, 74}}, true);
  if (n == "YOU_WIN" || n == "SPLASH_SOUND") {
    const bool win = n == "YOU_WIN";
    Buf b(secs(win ? 3.0f : 2.2f), 0.0f);
    const int notes[] = {60, 64, 67, 72, 76, 79};
    // The win plays 72, 76, 79, 84 at 0.14 s steps, and the same four notes then sound as a chord
    // at 0.56 s, where a fifth step would fall. The splash runs through all six notes from 60 at
    // 0.09 s steps.
    for (int i = 0; i < (win ? 4 : 6); ++i) addWrapped(b, secs(i * (win ? 0.14f : 0.09f)), pluck(noteHz(notes[i] + (win ? 12 : 0)), 0.6f, 0.7f), 0.4f);
    auto chord = pad(win ? std::vector<int>{72, 76, 79, 84} : std::vector<int>{60, 67, 72, 76}, win ? 2.3f : 1.6f);
    addWrapped(b, secs(win ? 0.56f : 0.55f), chord, 0.5f);
    if (win) addWrapped(b, secs(0.5f), applause(r, 2.4f, 40), 0.5f);
    return b;
  }
  if (n == "YOUWIN_CROWD") {
    Buf b = crowd(r, 5, 0.9f, 1.0f);
    addWrapped(b, 0, applause(r, 5, 60), 1.3f);
    for (size_t i = 0; i < b.size(); ++i) b[i] *= std::min(1.0f, i / (kSr * 0.3f)) * std::min(1.0f, (b.size() - i) / (kSr * 1.2f));
    return b;
  }
  if (n == "ROCKET_SOUND") {
    Buf b(secs(2.2f), 0.0f);
    BandPass bp(800, 2);
    for (size_t i = 0; i < secs(1.2f); ++i) {
      const float t = i / kSr;
      // Retunes the filter for each sample, from 600 up to 3480 Hz, while low and band carry on,
      // so the sweep has no clicks. The top stays under the constructor's cap, which this write
      // bypasses.
      bp.f = 2 * std::sin(kPi * (600 + 2400 * t) / kSr);
      b[i] = bp(r.next()) * std::min(1.0f, t / 0.2f) * 0.8f;
    }
    LowPass lp(900);
    for (size_t i = 0; i < secs(1.0f); ++i) {
      const float t = i / kSr;
      // The 1.2 s climb and 1 s burst exactly fill the 2.2 s buffer. Indexing is direct here, so
      // lengthening either part needs a longer buffer.
      b[secs(1.2f) + i] += lp(r.next()) * 3 * env(t, 0.002f, 0.25f);
    }
    return b;
  }
  if (n == "COINS_COLLECT") {
    Buf b(secs(0.7f), 0.0f);
    addWrapped(b, 0, pluck(noteHz(88), 0.4f, 0.3f), 0.6f);
    addWrapped(b, secs(0.09f), pluck(noteHz(93), 0.55f, 0.3f), 0.6f);
    return b;
  }
  if (n == "COINS_LOST" || n == "POWERUP_LOST") {
    const bool coins = n == "COINS_LOST";
    Buf b(secs(0.9f), 0.0f);
    if (coins) {
      for (int i = 0; i < 4; ++i) addWrapped(b, secs(i * 0.12f), pluck(noteHz(84 - i * 3), 0.3f, 0.4f), 0.5f);
    } else {
      float ph = 0;
      for (size_t i = 0; i < secs(0.8f); ++i) {
        const float t = i / kSr;
        // Slides from 900 Hz down to about 155 Hz at 0.8 s.
        ph += 2 * kPi * (900 * std::exp(-t * 2.2f)) / kSr;
        b[i] = (std::sin(ph) + 0.3f * std::sin(3 * ph)) * env(t, 0.01f, 0.35f) * 0.5f;
      }
    }
    return b;
  }
  if (n == "GACHA_REEL") {
    // Reel clicks speeding up, then slowing to a stop over about four seconds.
    Buf b(secs(4.2f), 0.0f);
    float t = 0;
    while (t < 4.0f) {
      addWrapped(b, secs(t), drum(r, 1200, 0.006f), 0.5f);
      // The gap between clicks shrinks from 0.12 s to 0.04 s during the first second, then grows
      // with the square of the time, reaching 0.24 s at t = 3.
      const float speed = t < 1.0f ? 0.12f - 0.08f * t : 0.04f + 0.05f * (t - 1.0f) * (t - 1.0f);
      // The lower bound guarantees that t advances, so the loop ends even if the curve above is
      // changed.
      t += std::max(0.035f, speed);
    }
    return b;
  }
  return Buf(secs(0.1f), 0.0f);
}

}  // namespace

// The table is filled during start-up, so static initialisers in other source files should not
// rely on it.
const std::vector<ClipRecipe>& clipRecipes() { return kClips; }

// Returns a pointer into the fixed table, valid for the program's life and not to be freed, or
// null for an unknown name.
const ClipRecipe* findRecipe(const std::string& name) {
  for (const auto& c : kClips)
    if (name == c.name) return &c;
  return nullptr;
}

std::vector<int16_t> makeClip(const ClipRecipe& c, const std::string& espeak, const std::string& tmpDir) {
  // Seeding per clip makes the result independent of which clips were made before it.
  Rng r(seedOf(c.name));
  Buf b = c.line ? speech(c, espeak, tmpDir, r) : synth(c, r);
  if (c.line) {
    // A short lead-in and tail so the words are not clipped by the mixer.
    b.insert(b.begin(), secs(0.05f), 0.0f);
    b.insert(b.end(), secs(0.15f), 0.0f);
  }
  // Loops peak at 0.6 and one-shots at 0.85, so beds sit under the effects. This comes after
  // mixing, where sums may exceed 1.
  normalise(b, c.loop ? 0.6f : 0.85f);
  if (!c.loop && !b.empty()) {
    // Fade the last 5 ms so one-shots end without a click.
    const size_t f = std::min(b.size(), secs(0.005f));
    // Works backwards from the end: the last sample is multiplied by 0 and the gain climbs over
    // 220 samples. Loops skip this, as it would leave a dip at the seam.
    for (size_t i = 0; i < f; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / f;
  }
  std::vector<int16_t> out(b.size());
  for (size_t i = 0; i < b.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

std::vector<uint8_t> encodeWav(const std::vector<int16_t>& s, int rate) {
  std::vector<uint8_t> out;
  // Bytes are written low first by shifting, so the output does not depend on the machine's byte
  // order.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  // Two bytes per sample. For 100 samples this is 200, the RIFF size becomes 236 and the file 244
  // bytes, since that size leaves out the first 8. It is even, so no padding byte is needed.
  const uint32_t data = static_cast<uint32_t>(s.size() * 2);
  out.insert(out.end(), {'R', 'I', 'F', 'F'});
  u32(36 + data);
  out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate * 2));
  u16(2);
  u16(16);
  out.insert(out.end(), {'d', 'a', 't', 'a'});
  u32(data);
  for (int16_t v : s) u16(static_cast<uint16_t>(v));
  return out;
}

// Walks the chunks and returns at the first data chunk, which must come after the format chunk.
// rate may already be changed when the result is false, and an empty data chunk returns true with
// no samples, so callers check for both.
bool decodeWavMono(const std::vector<uint8_t>& b, std::vector<float>& out, int& rate) {
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) | (static_cast<uint32_t>(b[at + 2]) << 16) |
           (static_cast<uint32_t>(b[at + 3]) << 24);
  };
  auto u16 = [&](size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); };
  if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) return false;
  int channels = 0, bits = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t len = u32(at + 4);
    const size_t body = at + 8;
    if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && body + 16 <= b.size()) {
      channels = u16(body + 2);
      rate = static_cast<int>(u32(body + 4));
      bits = u16(body + 14);
    } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
      if (channels <= 0 || (bits != 8 && bits != 16) || rate <= 0) return false;
      // espeak writes the streaming size 0x7ffff000 when it cannot seek; trust the file.
      const size_t avail = std::min<size_t>(len, b.size() - body);
      const size_t frame = static_cast<size_t>(channels) * (bits / 8);
      out.clear();
      // Stops at the last whole frame, dropping a partial one at the end.
      for (size_t p = body; p + frame <= body + avail; p += frame) {
        float v = 0;
        // Channels are averaged. 8-bit samples are unsigned around 128, so 192 becomes 0.5, while
        // 16-bit ones are signed.
        for (int ch = 0; ch < channels; ++ch)
          v += bits == 16 ? static_cast<int16_t>(u16(p + ch * 2)) / 32768.0f : (b[p + ch] - 128) / 128.0f;
        out.push_back(v / channels);
      }
      return true;
    }
    // Chunks start on even offsets, so an odd length of 5 is stepped over as 6.
    at = body + len + (len & 1);
  }
  return false;
}

std::string findEspeak() {
  const char* path = std::getenv("PATH");
  std::string p = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  // The <= lets an empty PATH or a trailing colon run one more pass, where the empty entry is
  // skipped. The first directory with an executable match wins.
  while (start <= p.size()) {
    const size_t colon = p.find(':', start);
    const std::string dir = p.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
    if (!dir.empty()) {
      const std::string cand = dir + "/espeak-ng";
      if (access(cand.c_str(), X_OK) == 0) return cand;
    }
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return "";
}

}  // namespace assetgen
