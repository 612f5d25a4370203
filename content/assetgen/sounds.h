#pragma once
// The game's sound clips, made at build time: effects and music synthesised
// in code, commentary spoken by espeak-ng when it is installed (a synthesised
// stand-in otherwise). All 44.1 kHz, 16-bit mono PCM; same bytes every run.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 44100;

// What one clip is: how it is made and, for commentary, what is said.
struct ClipRecipe {
  const char* name;
  const char* line;  // spoken text; nullptr for a synthesised effect
  bool loop;         // seamless loop (crowd beds and music)
};
const std::vector<ClipRecipe>& clipRecipes();
const ClipRecipe* findRecipe(const std::string& name);

// Samples of the clip (mono, kSampleRate). espeakPath empty = no speech
// engine, use the synthesised stand-in. tmpDir holds espeak's output file.
std::vector<int16_t> makeClip(const ClipRecipe& recipe, const std::string& espeakPath, const std::string& tmpDir);

// A RIFF/WAVE file of 16-bit mono PCM.
std::vector<uint8_t> encodeWav(const std::vector<int16_t>& samples, int sampleRate);
// Reads 8/16-bit PCM WAV bytes to mono float at the file's rate; false if unusable.
bool decodeWavMono(const std::vector<uint8_t>& bytes, std::vector<float>& out, int& sampleRate);

// Where espeak-ng is installed ("" when it is not).
std::string findEspeak();

}  // namespace assetgen
