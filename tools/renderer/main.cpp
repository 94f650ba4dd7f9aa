// tulvicka-render <assets-dir>: renders the 168 frames of the five steps, the
// five button pictures and the window icon into the folders the program's
// build embeds them from.
#include "artwork.h"
#include "steps.h"
#include "writers.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

// Quality passed to every JPEG frame; changing it changes the bytes of every .jpg file written.
constexpr int kJpegQuality = 87;

// An output path paired with a deferred producer: nothing is rendered or encoded until a worker
// calls make.
struct Job {
    std::string path;
    std::function<Bytes()> make;
};

// Builds the whole list and creates every output folder before any thread starts, so workers only
// render and write; the list holds each step's frames, then buttons 1 to 5, then the icon.
std::vector<Job> jobs(const std::filesystem::path &assets)
{
    std::vector<Job> list;
    for (const Step &step : steps()) {
        const auto folder = assets / "frames" / step.folder;
        std::filesystem::create_directories(folder);
        for (int frame = 0; frame < step.frames; ++frame) {
            // A frame number listed in bitmapFrames becomes a 24-bit BMP named like "0.bmp"; every
            // other frame becomes a JPEG like "1.jpg".
            const bool bitmap = std::find(step.bitmapFrames.begin(), step.bitmapFrames.end(), frame) !=
                                step.bitmapFrames.end();
            const auto path = folder / (std::to_string(frame) + (bitmap ? ".bmp" : ".jpg"));
            // The step is captured by reference, so the Step objects that steps() yields must stay
            // alive until the workers have run every job.
            list.push_back({path.string(), [&step, frame, bitmap] {
                                const GreyImage image = renderFrame(step, frame);
                                return bitmap ? encodeBmp24(image) : encodeJpeg(image, kJpegQuality);
                            }});
        }
    }
    std::filesystem::create_directories(assets / "buttons");
    for (int button = 1; button <= 5; ++button)
        list.push_back({(assets / "buttons" / ("Command" + std::to_string(button) + ".bmp")).string(), [button] {
                            const GreyImage image = renderButton(button);
                            // Button 1 is written as a 24-bit BMP, buttons 2 to 5 as 8-bit grey
                            // BMPs.
                            return button == 1 ? encodeBmp24(image) : encodeBmp8Grey(image);
                        }});
    std::filesystem::create_directories(assets / "icon");
    // One icon file carrying the eye drawn at 32 and at 16 pixels.
    list.push_back({(assets / "icon" / "frmTulvicka.ico").string(),
                    [] { return encodeIco({drawEye(32), drawEye(16)}); }});
    return list;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: tulvicka-render <assets-dir>\n";
        return 2;
    }
    // The JPEG library reads these from the environment; they would change the files.
    for (const char *name : {"TJ_OPTIMIZE", "TJ_ARITHMETIC", "TJ_RESTART", "TJ_PROGRESSIVE"})
        unsetenv(name);

    const std::vector<Job> list = jobs(argv[1]);
    // Each job writes its own file, so the files are the same whatever order the threads take.
    std::atomic<size_t> next{0};
    std::mutex errorLock;
    std::string error;
    auto worker = [&] {
        // next++ hands out each index exactly once across threads; a worker stops at its first
        // index past the end, so with two workers one takes 0, the other 1, and whichever finishes
        // first takes 2.
        for (size_t i = next++; i < list.size(); i = next++) {
            try {
                writeFile(list[i].path, list[i].make());
            } catch (const std::exception &e) {
                const std::lock_guard lock(errorLock);
                // Only the last failure recorded survives; the failing job's file is skipped and
                // the other jobs still run.
                error = list[i].path + ": " + e.what();
            }
        }
    };
    std::vector<std::thread> threads;
    // Between 1 and 8 threads: hardware_concurrency reports 0 when unknown, which max turns into
    // 1, and 16 cores still give 8.
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned t = 0; t < count; ++t)
        threads.emplace_back(worker);
    for (std::thread &t : threads)
        t.join();
    // Checked only after every thread has joined: exit 1 if any job failed, 2 for wrong usage, 0
    // otherwise.
    if (!error.empty()) {
        std::cerr << "tulvicka-render: " << error << '\n';
        return 1;
    }
    return 0;
}
