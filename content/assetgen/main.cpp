// assetgen: writes every interface picture, sound clip, the font and the GUI
// skin into an asset folder, so the game can load them by path. The output is
// the same bytes on every run; files whose bytes did not change are left
// untouched, so a rerun does not make their dates move.
//
//   assetgen OUT_DIR [--font-dir DIR] [--no-speech]
//   assetgen --contact-sheet ASSET_DIR OUT.png
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "content/assetgen/art.h"
#include "content/assetgen/figure_clips.h"
#include "content/assetgen/figure_meshes.h"
#include "content/assetgen/kit_textures.h"
#include "content/assetgen/layout_table.h"
#include "content/assetgen/sounds.h"
#include "content/assetgen/text.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Two modes share the name lists, the file helpers and the worker pool. One collects closures that
// each build and write their own output, runs them all, then deletes the scratch folder. The other
// reads back the PNGs the first one wrote, so it needs a filled asset folder, and puts them
// together on one sheet. The closures hold references to locals of the function that queued them,
// which works because the pool is joined before that function goes on.
const std::vector<std::string>& imageTypeNames() {
  // The list header is expanded with X turning each entry into a string, so the names keep the
  // header's order and a new entry there is picked up without a change here.
  static const std::vector<std::string> names = {
#define X(name) #name,
#include "framework/image_type_list.h"
#undef X
  };
  return names;
}

const std::vector<std::string>& soundClipNames() {
  static const std::vector<std::string> names = {
#define X(name) #name,
#include "framework/sound_clip_list.h"
#undef X
  };
  return names;
}

// Jobs report from several threads at once; the lock keeps each message on a line of its own.
std::mutex logMutex;
void say(const std::string& s) {
  std::lock_guard<std::mutex> lock(logMutex);
  std::fprintf(stderr, "assetgen: %s\n", s.c_str());
}

// A file that is missing or can't be opened gives an empty vector, not an error, so callers have
// to test for empty.
std::vector<uint8_t> readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Writes bytes unless the file already holds exactly them; via a temporary
// file and a rename so a reader never sees half a file.
bool writeIfChanged(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::error_code ec;
  // The size is compared first, so the old file is read only when the lengths agree.
  if (fs::exists(p, ec) && fs::file_size(p, ec) == bytes.size() && readFile(p) == bytes) return true;
  fs::create_directories(p.parent_path(), ec);
  // The temporary file sits beside its target, which keeps the rename within one folder. Its name
  // comes from the target's, so two jobs must not write the same path at the same time.
  const fs::path tmp = p.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      say("cannot write " + tmp.string());
      return false;
    }
  }
  // The stream went out of scope above, so it is closed before the file takes its final name. An
  // existing target is replaced.
  fs::rename(tmp, p, ec);
  if (ec) say("cannot rename " + tmp.string() + ": " + ec.message());
  return !ec;
}

// Write callback for stb_image_write: ctx is the vector encodePng passes in, and appending keeps
// the result right however many pieces the data comes in.
void appendBytes(void* ctx, void* data, int size) {
  auto* v = static_cast<std::vector<uint8_t>*>(ctx);
  v->insert(v->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
}

// Expects w * h * 4 bytes in rows without padding. Failure is reported as an empty vector, which
// callers check before writing.
std::vector<uint8_t> encodePng(int w, int h, const std::vector<uint8_t>& rgba) {
  std::vector<uint8_t> out;
  if (!stbi_write_png_to_func(appendBytes, &out, w, h, 4, rgba.data(), w * 4)) out.clear();
  return out;
}

// Runs the jobs on every core; false when any failed.
bool runAll(const std::vector<std::function<bool()>>& jobs) {
  // Shared ticket counter: each worker takes the next index, so a job runs exactly once. With 2
  // jobs and 4 threads, the threads that draw 2 and 3 simply stop. A failed job clears ok but the
  // others still run.
  std::atomic<size_t> next{0};
  std::atomic<bool> ok{true};
  // hardware_concurrency may return 0 when the count is unknown; that still gives one worker.
  const unsigned n = std::max(1u, std::min<unsigned>(std::thread::hardware_concurrency(), 32));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < jobs.size();)
        if (!jobs[i]()) ok = false;
    });
  // Jobs must signal failure by returning false: an exception that leaves a thread ends the
  // program, since the catch in main covers only the main thread.
  for (auto& t : pool) t.join();
  return ok;
}

// The font path here has no extension and has to match the Font/Graduate-Regular.ttf that generate
// writes.
std::string skinJson() {
  // The label style every screen's labels share (white, upper-left, wrapped);
  // the font is the game's display face.
  return R"({
  "font": "Font/Graduate-Regular",
  "fontSize": 20,
  "label": { "fontSize": 20, "textColor": [1, 1, 1, 1], "alignment": "UpperLeft", "wordWrap": true },
  "button": { "fontSize": 20, "textColor": [1, 1, 1, 1], "alignment": "MiddleCenter" },
  "box": { "textColor": [1, 1, 1, 1], "alignment": "UpperCenter" },
  "window": { "textColor": [1, 1, 1, 1], "alignment": "UpperCenter" },
  "toggle": { "textColor": [1, 1, 1, 1], "alignment": "MiddleCenter" },
  "textField": { "fontSize": 20, "textColor": [1, 1, 1, 1], "alignment": "MiddleLeft" }
}
)";
}

int generate(const fs::path& out, const fs::path& fontDir, bool speech) {
  const fs::path boldPath = fontDir / "DejaVuSans-Bold.ttf", regularPath = fontDir / "DejaVuSans.ttf";
  const auto bold = TextFace::load(boldPath.string());
  const auto regular = TextFace::load(regularPath.string());
  if (!bold || !regular) {
    say("DejaVu fonts not found in " + fontDir.string() + " (install fonts-dejavu-core)");
    return 1;
  }
  // Fonts only borrows these pointers; bold and regular own the faces and must live until the
  // painting jobs have finished.
  const Fonts fonts{bold.get(), regular.get()};

  std::vector<std::string> textures = imageTypeNames();
  for (const auto& e : extraTextureNames()) textures.push_back(e);

  // Checked before anything is written, and it lets the sound jobs dereference findRecipe's result
  // without a test of their own.
  for (const auto& s : soundClipNames())
    if (!findRecipe(s)) {
      say("no recipe for sound clip " + s);
      return 1;
    }
  // An empty path selects the synthesised voice, whether speech was switched off or no program was
  // found.
  const std::string espeak = speech ? findEspeak() : "";
  say(espeak.empty() ? "espeak-ng not found: commentary uses the synthesised stand-in"
                     : "commentary spoken by " + espeak);

  // Scratch space for the speech jobs. It is created before they start and removed only after all
  // of them have ended.
  const fs::path tmpDir = out / ".assetgen-tmp";
  std::error_code ec;
  fs::create_directories(tmpDir, ec);
  // espeak-ng opens the sound server even when it only writes a file; its client
  // keeps its runtime folder here instead of under the user's ~/.config/pulse.
  ::setenv("PULSE_RUNTIME_PATH", (tmpDir / "pulse").c_str(), 1);

  std::vector<std::function<bool()>> jobs;
  // Sounds first: the speech processes take longest and run beside the painting.
  for (const auto& s : soundClipNames())
    jobs.push_back([&, s] {
      const auto samples = makeClip(*findRecipe(s), espeak, tmpDir.string());
      return writeIfChanged(out / "SOUNDS" / (s + ".wav"), encodeWav(samples, kSampleRate));
    });
  for (const auto& name : textures)
    jobs.push_back([&, name] {
      const Canvas c = paintPicture(name, fonts);
      const auto png = encodePng(c.width(), c.height(), c.rgba8());
      if (png.empty()) {
        say("PNG encoding failed for " + name);
        return false;
      }
      return writeIfChanged(out / "TEXTURES" / (name + ".png"), png);
    });
  // The 3D content: kit, sky and ground textures, and every animation clip.
  const std::vector<std::pair<std::string, Canvas>> textures3d = paint3dTextures();
  // Later jobs keep references to elements of this vector, so it must be complete before the first
  // of them is queued; growing it afterwards could move the elements.
  std::vector<ClipDoc> clips;
  for (auto* make : {batsmanClips, bowlerClips, fielderClips, keeperClips, umpireClips, propClips})
    for (auto& c : make()) clips.push_back(std::move(c));
  for (const auto& c : clips)
    jobs.push_back([&out, &c] {
      const std::string j = clipJson(c);
      return writeIfChanged(out / "AnimationClips" / (c.name + ".anim.json"), std::vector<uint8_t>(j.begin(), j.end()));
    });
  const auto bodies = bodyMeshFiles();
  // Unlike the other outputs, a mesh's name is already its full path below the output folder,
  // extension included.
  for (const auto& m : bodies) jobs.push_back([&out, &m] { return writeIfChanged(out / m.first, m.second); });
  for (const auto& t : textures3d)
    jobs.push_back([&out, &t] {
      const auto png = encodePng(t.second.width(), t.second.height(), t.second.rgba8());
      return !png.empty() && writeIfChanged(out / "TEXTURES" / (t.first + ".png"), png);
    });
  jobs.push_back([&] {
    // The display face the screens name, with DejaVu Sans Bold standing in.
    const auto b = readFile(boldPath), r = readFile(regularPath);
    return writeIfChanged(out / "Font" / "Graduate-Regular.ttf", b) && writeIfChanged(out / "Font" / "DejaVuSans-Bold.ttf", b) &&
           writeIfChanged(out / "Font" / "DejaVuSans.ttf", r);
  });
  jobs.push_back([&] {
    const std::string j = skinJson();
    return writeIfChanged(out / "FontSkin" / "FontSkin.json", std::vector<uint8_t>(j.begin(), j.end()));
  });
  const bool ok = runAll(jobs);
  fs::remove_all(tmpDir, ec);
  // These are the sizes of the work lists, not counts of files written, so they read the same when
  // files were unchanged or a job failed.
  say(std::to_string(textures.size()) + " textures, " + std::to_string(soundClipNames().size()) + " sounds, " +
      std::to_string(textures3d.size()) + " 3D textures, " + std::to_string(clips.size()) + " clips, " + std::to_string(bodies.size()) + " body meshes" +
      (ok ? "" : " (with errors)"));
  return ok ? 0 : 1;
}

// One PNG with every texture as a labelled thumbnail, for review.
int contactSheet(const fs::path& assets, const fs::path& outFile, const fs::path& fontDir) {
  const auto face = TextFace::load((fontDir / "DejaVuSans.ttf").string());
  if (!face) return 1;
  std::vector<std::string> names = imageTypeNames();
  for (const auto& e : extraTextureNames()) names.push_back(e);
  const int cols = 20, cellW = 96, cellH = 80, thumbW = 88, thumbH = 52;
  // Rounds up so a part-filled last row still gets space: 41 names give (41 + 19) / 20 = 3 rows,
  // 40 give 2.
  const int rows = static_cast<int>((names.size() + cols - 1) / cols);
  Canvas sheet(cols * cellW, rows * cellH);
  sheet.clear(hex(0x20242b));
  std::vector<std::function<bool()>> jobs;
  // All cells exist before the jobs start and each job draws only into its own, so no lock is
  // needed.
  std::vector<Canvas> cells(names.size(), Canvas(cellW, cellH));
  for (size_t i = 0; i < names.size(); ++i)
    jobs.push_back([&, i] {
      Canvas& cell = cells[i];
      // A checkerboard shows transparency.
      for (int y = 0; y < thumbH; y += 6)
        for (int x = 0; x < thumbW; x += 6)
          cell.fillRect(4.0f + x, 4.0f + y, 6, 6, solid(((x + y) / 6) % 2 ? hex(0x3a3f47) : hex(0x2c3036)));
      const auto bytes = readFile(assets / "TEXTURES" / (names[i] + ".png"));
      int w = 0, h = 0, n = 0;
      unsigned char* px = bytes.empty() ? nullptr
                                        : stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
      if (px) {
        // The smaller ratio makes the whole picture fit with its shape kept. A 1024 x 512 picture
        // gets 88 / 1024 = 0.0859, so 88 x 44, centred at (4, 8). Small pictures are enlarged, and
        // the floor of 1 keeps very thin ones visible.
        const float s = std::min(static_cast<float>(thumbW) / w, static_cast<float>(thumbH) / h);
        const int tw = std::max(1, static_cast<int>(w * s)), th = std::max(1, static_cast<int>(h * s));
        const int ox = 4 + (thumbW - tw) / 2, oy = 4 + (thumbH - th) / 2;
        for (int y = 0; y < th; ++y)
          for (int x = 0; x < tw; ++x) {
            // Box-average the source pixels under this thumbnail pixel.
            const int sx0 = static_cast<int>(x / s), sx1 = std::max(sx0 + 1, static_cast<int>((x + 1) / s));
            // At that scale thumbnail row 0 covers source rows 0 to 10 and row 1 covers 11 to 22.
            // When enlarging, the range would be empty, so it is widened to one source pixel.
            const int sy0 = static_cast<int>(y / s), sy1 = std::max(sy0 + 1, static_cast<int>((y + 1) / s));
            float acc[4] = {0, 0, 0, 0};
            int cnt = 0;
            for (int sy = sy0; sy < std::min(sy1, h); ++sy)
              for (int sx = sx0; sx < std::min(sx1, w); ++sx, ++cnt) {
                const unsigned char* p = px + (static_cast<size_t>(sy) * w + sx) * 4;
                const float a = p[3] / 255.0f;
                // Colours are weighted by alpha so that the hidden colour of transparent pixels
                // doesn't tint the edges.
                acc[0] += p[0] / 255.0f * a, acc[1] += p[1] / 255.0f * a, acc[2] += p[2] / 255.0f * a, acc[3] += a;
              }
            // Leaves the checkerboard showing where all is transparent, and avoids dividing by
            // zero below.
            if (cnt == 0 || acc[3] <= 0) continue;
            // Colour is divided by the summed alpha, alpha by the pixel count: one opaque red and
            // one clear pixel give pure red at alpha 0.5.
            const Rgba c{acc[0] / acc[3], acc[1] / acc[3], acc[2] / acc[3], acc[3] / cnt};
            cell.fillRect(static_cast<float>(ox + x), static_cast<float>(oy + y), 1, 1, solid(c));
          }
        stbi_image_free(px);
      } else {
        // A solid red block marks a picture that is missing or can't be decoded.
        cell.fillRect(4, 4, thumbW, thumbH, solid(hex(0xaa0000)));
      }
      std::string label = names[i];
      // A 27-character name becomes lines of 20 and 7; anything past 40 characters is dropped.
      if (label.size() > 20) label = label.substr(0, 20) + "\n" + label.substr(20, 20);
      TextStyle ts;
      ts.fill = hex(0xdde3ea);
      drawTextFit(cell, *face, label, 2, 58, cellW - 4, 20, 9, ts);
      return true;
    });
  // The result is ignored because each job returns true, even for a missing picture.
  runAll(jobs);
  // Cells are pasted on one thread, row by row: cell 23 goes to column 3, row 1, at pixel (288,
  // 80).
  for (size_t i = 0; i < names.size(); ++i)
    sheet.draw(cells[i], static_cast<int>(i % cols) * cellW, static_cast<int>(i / cols) * cellH);
  const auto png = encodePng(sheet.width(), sheet.height(), sheet.rgba8());
  return !png.empty() && writeIfChanged(outFile, png) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  fs::path fontDir = "/usr/share/fonts/truetype/dejavu";
  bool speech = true;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    // Without a folder after it, --font-dir falls through to rest, and the count checks below then
    // lead to the usage text if an output folder was given too.
    if (args[i] == "--font-dir" && i + 1 < args.size()) fontDir = args[++i];
    else if (args[i] == "--no-speech") speech = false;
    else rest.push_back(args[i]);
  }
  try {
    if (rest.size() == 3 && rest[0] == "--contact-sheet") return contactSheet(rest[1], rest[2], fontDir);
    if (rest.size() == 1) return generate(rest[0], fontDir, speech);
  } catch (const std::exception& e) {
    say(std::string("failed: ") + e.what());
    return 1;
  }
  std::fprintf(stderr, "usage: assetgen OUT_DIR [--font-dir DIR] [--no-speech]\n"
                       "       assetgen --contact-sheet ASSET_DIR OUT.png\n");
  // Exit code 2 means wrong usage, 1 a failed run and 0 success.
  return 2;
}
