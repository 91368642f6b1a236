#include "runtime/image_prefetch.h"

#include <SOIL/SOIL.h>

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "runtime/absolute_path.h"
#include "runtime/viewer_notice.h"

namespace {

enum class EntryState { kQueued, kDecoding, kReady, kGone };

struct Entry {
    std::string path;  // as the loader spells it
    std::string file;  // the same file, independent of the working folder
    int forceChannels = 0;
    EntryState state = EntryState::kQueued;
    DecodedImage image;
};

struct Prefetch {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Entry> entries;  // never resized while the worker runs
    size_t firstWanted = 0;      // entries before it were taken or passed over
    size_t bytesAhead = 0;       // decoded and not yet taken
    size_t maxBytesAhead = 0;
    bool stop = false;
    bool done = false;  // the worker has let go of everything here
};

// Made and freed by hand, never by a static destructor: a process that ends
// during loading (a fatal error) must not wait for the worker, nor destroy
// what it uses. The worker is detached for that reason; the loading waits
// for its `done` instead of joining it.
Prefetch* prefetch = nullptr;
ImagePrefetchReport report;

// One decode at a time: SOIL keeps its decoder's state in globals.
std::mutex& decodeMutex() {
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

DecodedImage decodeNow(const char* file, int forceChannels) {
    std::lock_guard<std::mutex> lock(decodeMutex());
    DecodedImage image;
    image.pixels = SOIL_load_image(file, &image.width, &image.height, &image.channels, forceChannels);
    return image;
}

size_t byteSize(const Entry& entry) {
    if (!entry.image.pixels) return 0;
    const int channels = entry.forceChannels > 0 ? entry.forceChannels : entry.image.channels;
    return static_cast<size_t>(entry.image.width) * static_cast<size_t>(entry.image.height) *
           static_cast<size_t>(channels);
}

// Frees an entry's pixels; the caller holds the lock.
void drop(Prefetch& p, Entry& entry) {
    if (entry.state == EntryState::kReady) {
        p.bytesAhead -= byteSize(entry);
        SOIL_free_image_data(entry.image.pixels);
        entry.image = DecodedImage{};
    }
    if (entry.state != EntryState::kDecoding) entry.state = EntryState::kGone;
}

// Decodes entry i with the lock released.
void decodeEntry(Prefetch& p, size_t i, std::unique_lock<std::mutex>& lock) {
    Entry& entry = p.entries[i];
    entry.state = EntryState::kDecoding;
    lock.unlock();
    DecodedImage image = decodeNow(entry.file.c_str(), entry.forceChannels);
    lock.lock();
    entry.image = image;
    entry.state = EntryState::kReady;
    p.bytesAhead += byteSize(entry);
    // The loading may have passed this image while it was being decoded.
    if (i < p.firstWanted) drop(p, entry);
    p.changed.notify_all();
}

void work(Prefetch* p) {
    std::unique_lock<std::mutex> lock(p->mutex);
    for (size_t next = 0; next < p->entries.size() && !p->stop;) {
        if (p->entries[next].state == EntryState::kGone) {
            ++next;
        } else if (p->bytesAhead > 0 && p->bytesAhead >= p->maxBytesAhead) {
            p->changed.wait(lock);
        } else {
            decodeEntry(*p, next, lock);
            ++next;
        }
    }
    // Told while the lock is held: once the loading sees it, the worker
    // touches nothing of p again.
    p->done = true;
    p->changed.notify_all();
}

// The first entry at or after firstWanted for this image; entries.size() if none.
size_t findEntry(const Prefetch& p, const char* path, int forceChannels) {
    for (size_t i = p.firstWanted; i < p.entries.size(); ++i) {
        const Entry& entry = p.entries[i];
        if (entry.forceChannels == forceChannels && entry.path == path) return i;
    }
    return p.entries.size();
}

DecodedImage takeEntry(Prefetch& p, size_t k, std::unique_lock<std::mutex>& lock) {
    for (size_t i = p.firstWanted; i < k; ++i) drop(p, p.entries[i]);
    p.firstWanted = k;
    p.changed.notify_all();  // dropping may have made room
    p.changed.wait(lock, [&] { return p.entries[k].state == EntryState::kReady; });
    Entry& entry = p.entries[k];
    const DecodedImage image = entry.image;
    p.bytesAhead -= byteSize(entry);
    entry.image = DecodedImage{};
    entry.state = EntryState::kGone;
    p.firstWanted = k + 1;
    ++report.taken;
    p.changed.notify_all();
    return image;
}

}  // namespace

void startImagePrefetch(const std::vector<ImageRequest>& requests, size_t maxBytesAhead) {
    if (prefetch != nullptr) return;
    prefetch = new Prefetch;
    prefetch->maxBytesAhead = maxBytesAhead;
    report = ImagePrefetchReport{};
    report.requested = static_cast<int>(requests.size());
    for (const ImageRequest& request : requests) {
        Entry entry;
        entry.path = request.path;
        entry.file = absolutePath(request.path);
        entry.forceChannels = request.forceChannels;
        prefetch->entries.push_back(std::move(entry));
    }
    std::thread(work, prefetch).detach();
}

namespace {
// Why the decoder gave no pixels, in words for one line.
std::string whyNoPixels(const char* path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error) return error.message();
    if (!std::filesystem::is_regular_file(status)) return "not a file";
    if (std::filesystem::file_size(path, error) == 0) return "an empty file";
    return "not an image the decoder can read (damaged, cut short or of another format)";
}

DecodedImage decodedOrAhead(const char* path, int forceChannels) {
    if (prefetch != nullptr) {
        std::unique_lock<std::mutex> lock(prefetch->mutex);
        const size_t k = findEntry(*prefetch, path, forceChannels);
        if (k < prefetch->entries.size()) return takeEntry(*prefetch, k, lock);
        ++report.decodedHere;
    }
    return decodeNow(path, forceChannels);
}
}  // namespace

DecodedImage decodeImage(const char* path, int forceChannels) {
    DecodedImage image = decodedOrAhead(path, forceChannels);
    // What uses it stays empty and the show plays on; the viewer learns
    // which file and why, once.
    if (!image.pixels)
        softWarning("an image does not load, its texture stays empty: %s: %s", absolutePath(path).c_str(),
                    whyNoPixels(path).c_str());
    return image;
}

void finishImagePrefetch() {
    if (prefetch == nullptr) return;
    {
        std::unique_lock<std::mutex> lock(prefetch->mutex);
        prefetch->stop = true;
        prefetch->changed.notify_all();
        prefetch->changed.wait(lock, [] { return prefetch->done; });
    }
    for (Entry& entry : prefetch->entries) drop(*prefetch, entry);
    delete prefetch;
    prefetch = nullptr;
}

ImagePrefetchReport imagePrefetchReport() {
    if (prefetch == nullptr) return report;
    std::lock_guard<std::mutex> lock(prefetch->mutex);
    return report;
}
